#pragma once

// A table of small game utilities.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Value.h"

namespace qorble::GameUtils {

// Placeholder words of the formatted texts.
inline constexpr std::string_view USERNAME = "username";
inline constexpr std::string_view DIAMOND = "diamond";
inline constexpr std::string_view GOLD = "gold";
inline constexpr std::string_view SILVER = "silver";
inline constexpr std::string_view TILI = "tili";
inline constexpr std::string_view MAP = "map";
inline constexpr std::string_view NPC = "npc";
inline constexpr std::string_view ITEM = "item";
inline constexpr std::string_view NUMBER = "number";

// True with probability p: a random whole number 1-100 not above p x 100.
bool getRate(double p);
// `count` distinct numbers from a shuffled list 1..max (one when count is 1 or less); never
// more than max of them. `min` is accepted and, as before, not used.
std::vector<std::int64_t> getRandom(std::int64_t min, std::int64_t max, std::int64_t count = 1);
// 360 minus the direction from the first point to the second, in degrees.
double getAngle(platform::Vec2 from, platform::Vec2 to);
// For every entry of the key-word table (key word -> "a|b|c") whose key word occurs in the text,
// each of its "|"-separated terms replaced by "**".
std::string KeyWorldFilter(std::string_view text, const platform::Value& keyWords);
// Seconds as two-digit hours, minutes and seconds joined by the full-width colon "：".
std::string getTimeFormat(std::int64_t seconds);
// Minutes within the hour and seconds, two digits each, joined by ":".
std::string getTimeFormat2(std::int64_t seconds);
// The text split at a separator, empty pieces kept.
std::vector<std::string> split(std::string_view text, std::string_view separator);
// "$" + word + position (1-based) replaced by the value wrapped in "<color=R>" and "</color>".
std::string getFormatString(std::string_view text,
                            const std::vector<std::pair<std::string, std::string>>& words);
// "$" + key replaced by the value.
std::string getFormatString2(std::string_view text,
                             const std::vector<std::pair<std::string, std::string>>& values);
// Prints a time stamp with a label.
void testTime(std::string_view label);

}  // namespace qorble::GameUtils
