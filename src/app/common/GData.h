#pragma once

// The two process-wide records of start-up (module `gData`), created by the composition root:
//   g_Data         an empty map that stays empty;
//   g_LoginServer  the login record {ip, port, scope, token, account_id, mainViewOpened},
//                  its fields absent until the login fills them.
// Both live in the runtime, so a restart of the client's logic starts from empty records.

#include "platform/Value.h"

namespace qorble {

// Created on first use (the composition root's step 9 creates them).
platform::Value g_Data();
platform::Value g_LoginServer();
// Logout: replaces the login record with an empty one.
void resetLoginServer();

}  // namespace qorble
