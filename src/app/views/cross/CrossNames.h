#pragma once

// How the cross-server screens name and match players of any server. Names come from other
// players and are shown as plain text: they fill a value of a format, never the format.
//
//   cross::displayName(12, "Ann");     // "s12.Ann"
//   cross::displayName(-1, "x");       // "轮空" (an empty side of a match)
//   cross::sameServer(12, "12");       // true: server ids compare as numbers
//   cross::sameRole(70001, "70001");   // true: role ids compare as texts

#include <string>

#include "platform/Value.h"

namespace qorble::cross {

// A side whose server id reads as -1 holds no player.
bool isEmptySide(const platform::Value& serverId);
// "s%d.%s" of the server id and the name; text 2000076 for an empty side.
std::string displayName(const platform::Value& serverId, const platform::Value& name);
// Both read as the same number.
bool sameServer(const platform::Value& a, const platform::Value& b);
// Both present with the same text form (12 and "12" are the same role).
bool sameRole(const platform::Value& a, const platform::Value& b);
// The text's UTF-8 characters one a line, for names written top to bottom.
std::string upright(const std::string& text);

}  // namespace qorble::cross
