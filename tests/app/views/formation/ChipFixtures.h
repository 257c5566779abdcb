#pragma once

// Chips for the tests of the chip screens: owned-chip records and a small chip table whose
// figures are easy to work by hand.
//
//   teamChip(31, 101, 11, 1, {{"level", 2}});   // id, row, wearer, slot
//   Fixture{..., .tables = chipTables()}

#include <string>
#include <utility>
#include <vector>

#include "app/views/formation/TeamFixtures.h"
#include "support/ViewHarness.h"

namespace qorble::teamtest {

// Level 0, no experience, in the main bag.
inline platform::Value teamChip(int id, int base, int wearer, int index, Fields extra = {}) {
    return withFields(platform::Value::record({{"id", id},
                                               {"baseChipId", base},
                                               {"monsterId", wearer},
                                               {"index", index},
                                               {"level", 0},
                                               {"exp", 0},
                                               {"inBag", true}}),
                      extra);
}

inline platform::Value chipRow(int id, const char* name, int star, int type, double p4,
                               double p5, int getExp, int maxLevel = 5) {
    return platform::Value::record({{"id", id},
                                    {"name", name},
                                    {"icon", "ui/resource/kx_item/kx_item" + std::to_string(id) + ".png"},
                                    {"star", star},
                                    {"attributeType", type},
                                    {"param1", 0},
                                    {"param2", 0},
                                    {"param3", 0},
                                    {"param4", p4},
                                    {"param5", p5},
                                    {"maxIntensifyLevel", maxLevel},
                                    {"getExp", getExp}});
}

// 101 attack (6 stars), 102 life (3), 103 defence (7), 104 crit (2), 105 hit (5), 106 attack
// (1), 107 rage (4); highest level 5; levels 0-4 need 100 experience each at every star.
inline std::vector<std::pair<std::string, platform::Value>> chipTables() {
    platform::Value chips = platform::Value::table();
    for (const platform::Value& row :
         {chipRow(101, "攻击芯片", 6, 104, 10, 40.7, 100), chipRow(102, "生命芯片", 3, 105, 8, 200, 100),
          chipRow(103, "防御芯片", 7, 106, 2, 30, 250), chipRow(104, "暴击芯片", 2, 107, 1, 5, 50),
          chipRow(105, "命中芯片", 5, 110, 1, 12, 80), chipRow(106, "小攻击芯片", 1, 104, 1, 4, 20),
          chipRow(107, "怒气芯片", 4, 114, 0.5, 3.9, 40)})
        chips.set(row.get("id").toText(), row);
    platform::Value needs = platform::Value::table();
    int id = 1;
    for (int star = 1; star <= 7; ++star)
        for (int level = 0; level <= 4; ++level, ++id)
            needs.set(std::to_string(id), platform::Value::record({{"id", id},
                                                                   {"starLevel", star},
                                                                   {"level", level},
                                                                   {"needExp", 100}}));
    return {{"ChipConfig", chips}, {"ChipIntensifyConfig", needs}};
}

// 11 wears attack (31, slot 1) and defence (32, slot 3); 12 wears life (33, slot 1). Free in
// the bag: 41 attack 6* (level 2), 42 life 3*, 43 defence 7*, 44 crit 2*, 45 hit 5*, 46 attack
// 1*, 48 without a table row. 47 lies in the temporary bag.
inline testsupport::ViewHarness::Fixture chipFixture() {
    using platform::Value;
    return testsupport::ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}}),
        .owned = Value::record(
            {{"RoleMonster",
              Value::list({teamMonster(11, 5001, 1, 5, 1), teamMonster(12, 5002, 1, 5, 2)})},
             {"RoleChip",
              Value::list({teamChip(31, 101, 11, 1), teamChip(32, 103, 11, 3),
                           teamChip(33, 102, 12, 1), teamChip(41, 101, 0, 0, {{"level", 2}}),
                           teamChip(42, 102, 0, 0), teamChip(43, 103, 0, 0), teamChip(44, 104, 0, 0),
                           teamChip(45, 105, 0, 0), teamChip(46, 106, 0, 0),
                           teamChip(47, 103, 0, 0, {{"inBag", false}}), teamChip(48, 999, 0, 0)})}}),
        .tables = chipTables()};
}

}  // namespace qorble::teamtest
