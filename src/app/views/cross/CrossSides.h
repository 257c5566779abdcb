#pragma once

// How the king's-war screens tell the sides of a match apart. Role ids repeat across servers
// and arrive as numbers or texts, so each kind of id has one comparison.
//
//   cross::isEmptySide(-1);            // true: a bye
//   cross::sameServer(12, "12");       // true: server ids compare as numbers
//   cross::sameRole(70001, "70001");   // true: role ids compare as texts
//   cross::upright("甲乙");            // "甲\n乙": names written top to bottom

#include <string>

#include "platform/Value.h"

namespace qorble::cross {

// A side whose server id reads as -1 holds no player.
bool isEmptySide(const platform::Value& serverId);
// Both read as the same number.
bool sameServer(const platform::Value& a, const platform::Value& b);
// Both present with the same text form (12 and "12" are the same role).
bool sameRole(const platform::Value& a, const platform::Value& b);
// The text's UTF-8 characters one a line.
std::string upright(const std::string& text);

}  // namespace qorble::cross
