#pragma once

// Shortcuts of the function library: the debug level, orders by their event record, the id
// list of objects for log lines, and commands to the host.

#include <string>

#include "platform/Object.h"
#include "platform/Value.h"

namespace qorble::functions {

// True when the launch flag DEBUG is above 0.
bool isDebug();

// The order object named by an order event record's `orderID`; null when it is gone.
platform::ObjectPtr getOrderByEvent(const platform::Value& event);

// "{}" for an empty or absent list; else "(" + "id," for every element that has an object id
// + ")".
std::string getObjectString(const platform::Value& objects);

// Asks the host to restart the client's logic from its files (after the current call stack has
// unwound). False, with a line through the global print, when there is no host to ask.
bool reloadLua();

}  // namespace qorble::functions
