#pragma once

// Event constants shared across the client (module `EventConfig`).

#include <string_view>

namespace qorble {

// Key of the force flag in an order record: exactly true puts the record on the receiver's
// force queue, which runs even while the receiver is paused.
inline constexpr std::string_view FORCE_EXECUTE = "force_execute";

namespace EVENT_DEFINE {
// No sender, no listener.
inline constexpr std::string_view TEST = "Test";
// Global event with the bottom-bar index (1-6) of the page opened or brought back.
inline constexpr std::string_view DOWN_SELINDEX_CHANGE = "DOWN_SELINDEX_CHANGE";
// Global event with the chat channel of a pushed chat message.
inline constexpr std::string_view ACCEPT_CHAT_MESSAGE = "ACCEPT_CHAT_MESSAGE";
// Global event with the count of unread mails.
inline constexpr std::string_view SHOW_NEW_EAMIL_COUNT = "SHOW_NEW_EAMIL_COUNT";
}  // namespace EVENT_DEFINE

}  // namespace qorble
