#pragma once

// The development login (--dev-login): plays the login road against the development server by
// tapping the screens' own controls as a player would: a new account through the registration
// panel when the login fields are empty, the first listed server when none is chosen, start,
// the drawn name on role creation, and the notice board's enter button. It says where it got
// to; headless, the run ends once the home screen is asked for (exit code 0), or with code 1
// when it is not reached within a minute or before a counted run's frames end.
//
// With `play` (--dev-play) it goes on past the home screen: the tutorial by tapping its finger
// and dialogues, the second pass with the strongest monster off the team, the team again, the
// shop until it refuses, the welcome mail, a world chat line; the run then ends with code 0
// (code 1, with where it stood, when a step is refused or the road takes over five minutes).
//
// It acts only against this machine: the account system's hosts and the chosen server must
// be loopback addresses, or it does nothing but say so.

#include <optional>
#include <string>

namespace platform {
class Node;
}

namespace qorble::DevLogin {

// Runs on the node (the first scene) for as long as it lives; `endRun` ends the run at the end
// of the road.
void start(platform::Node& scene, bool endRun, bool play = false);

// Where the road stands while it is under way in this start; nothing when it has ended or was
// never started (a run whose frames end first says so and fails).
std::optional<std::string> unfinished();

}  // namespace qorble::DevLogin
