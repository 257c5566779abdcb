#pragma once

// Shortcuts of the function library for commands to the host.

namespace qorble::functions {

// Asks the host to restart the client's logic from its files (after the current call stack has
// unwound). False, with a line through the global print, when there is no host to ask.
bool reloadLua();

}  // namespace qorble::functions
