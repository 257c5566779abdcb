#pragma once

// The process-wide records of start-up (module `gData`), created by the composition root:
//   g_Data         an empty map that stays empty;
//   g_LoginServer  the login record {ip, port, scope, token, account_id, mainViewOpened},
//                  its fields absent until the login fills them;
//   g_ServerType   the type of the server logged in to.
// All live in the runtime, so a restart of the client's logic starts from empty records.

#include "platform/Value.h"

namespace qorble {

// Created on first use (the composition root's step 9 creates them).
platform::Value g_Data();
platform::Value g_LoginServer();
// Logout: replaces the login record with an empty one.
void resetLoginServer();

// The chosen server's "type" (nil formal, 1 internal test, 2 closed beta), set by each
// successful LOGIN answer; it outlives the login screen.
platform::Value g_ServerType();
void setServerType(const platform::Value& type);

}  // namespace qorble
