#pragma once

// The global event bus of the function library: an event key maps to its subscribers
// (object id, method name) in subscription order.
//
//   functions::dispatchGlobalEvent("NetEvent", {msgId, flag, data});
//
// A dispatch calls the subscribers present when it began, newest first; one whose object is
// gone or lacks the method is dropped. A repeated subscription of the same object and method
// to a key is refused. Modules subscribe through ClientMessage::listenGlobalEvent, which also
// removes the subscription when the object is released.

#include <cstddef>
#include <string_view>

#include "app/utils/FunctionsObjects.h"
#include "platform/Value.h"

namespace qorble::functions {

// False, and nothing changes, when the pair already subscribes to the key.
bool addGlobalCallback(std::string_view key, ObjectId targetID, std::string_view funcName);
// Removes every subscription of the pair under the key.
void removeGlobalCallback(std::string_view key, ObjectId targetID, std::string_view funcName);
void dispatchGlobalEvent(std::string_view key, const platform::Args& args = {});
// Subscribers of a key, gone ones included until a dispatch meets them.
std::size_t globalSubscriberCount(std::string_view key);

}  // namespace qorble::functions

namespace qorble::functions {

// Creates the object-id counter, the object registry and the global event bus of this start
// when they do not exist yet; leaves them as they are otherwise.
void initObjectsAndEvents();

}  // namespace qorble::functions
