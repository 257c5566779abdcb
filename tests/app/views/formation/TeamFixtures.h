#pragma once

// Records of the player's monsters and equipment as the server sends them, for the tests of the
// team and equipment screens: the fields those screens read, with plain defaults that a test
// overrides where its case lies.
//
//   teamMonster(11, 5001, 1, 5, 2, {{"evolveLevel", 2}});   // id, species, stage, star, slot
//   teamEquip(201, 6011, 1, 6, 11, {{"level", 5}});          // id, base, type, star, wearer

#include <initializer_list>
#include <utility>

#include "platform/Value.h"
#include "support/TableFixture.h"

namespace qorble::teamtest {

using Fields = std::initializer_list<std::pair<platform::Key, platform::Value>>;

inline platform::Value withFields(platform::Value record, Fields extra) {
    for (const auto& [key, value] : extra) record.set(key, value);
    return record;
}

// A configuration table of the rows, each filed under its id's text.
using test::tableOf;

// Level 10, no evolution or rebirth, power 100, attack 10, life 100, battle position 0.
inline platform::Value teamMonster(int id, int base, int stage, int star, int index,
                                   Fields extra = {}) {
    return withFields(platform::Value::record({{"id", id},
                                               {"baseMonsterId", base},
                                               {"stage", stage},
                                               {"star", star},
                                               {"index", index},
                                               {"state", 0},
                                               {"level", 10},
                                               {"evolveLevel", 0},
                                               {"reincarnationNum", 0},
                                               {"fight", 100},
                                               {"att", 10},
                                               {"hp", 100}}),
                      extra);
}

// Never strengthened nor refined, attack 100, life 1000.
inline platform::Value teamEquip(int id, int base, int type, int star, int wearer,
                                 Fields extra = {}) {
    return withFields(platform::Value::record({{"id", id},
                                               {"baseEquipId", base},
                                               {"type", type},
                                               {"star", star},
                                               {"level", 0},
                                               {"refineLevel", 0},
                                               {"sumUpCoin", 0},
                                               {"monsterId", wearer},
                                               {"att", 100},
                                               {"hp", 1000}}),
                      extra);
}

}  // namespace qorble::teamtest
