#pragma once

// The client's side of the native host, set up once per start of the client's logic (the
// composition root's network step): the host's entry points (OnUIMsg, OnData and
// SendReLoginPacket) and the seams that modules built earlier left for the session to fill
// (the table synchronisation's hooks, the view manager's player level and the leave messages
// of the ultimate fight and the world boss, the cache's currency amounts).
//
//   HostServices::install();   // the current host, when there is one

namespace qorble::HostServices {

void install();

}  // namespace qorble::HostServices
