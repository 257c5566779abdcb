#pragma once

// The debug battle of WAR_DEBUG: a battle record read from "fightTest1.rd" in the working
// folder, played instead of the login.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace qorble {

inline constexpr std::string_view kDebugBattleFile = "fightTest1.rd";
// The last fight reply, written in developer mode and replayed from the battle screen.
inline constexpr std::string_view kLastBattleFile = "fightTest.rd";

struct DebugBattleRecord {
    std::optional<platform::Value> record;  // a table when read
    std::string error;                      // why not, otherwise
};

// Every white-space character goes, inside JSON strings too.
std::string removeWhiteSpace(std::string_view text);

// Reads the whole file, removes its white space and decodes it as JSON; a missing, unreadable,
// oversized or malformed file, or one that is not a record, gives an error naming the file.
DebugBattleRecord readDebugBattleRecord(const std::string& path);

// The path of the last fight reply's file: in the writable folder.
std::string lastBattlePath();

}  // namespace qorble
