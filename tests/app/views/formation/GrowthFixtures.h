#pragma once

// The player's monsters and items for the tests of the monster growth screens, over the shipped
// species (5001-5005 are star 5 with ownExp 2500 and attGrow 30, hpGrow 300; 7001 star 7 may be
// reborn once). Experience is made easy to work by hand: every level of a star-5 monster up to
// 40 needs 1000 (no row above), and the experience items give 1001: 300, 1002 (the stone): 1000,
// 1003: 700, 1004: 2000, 1005: 5000; 1051-1053 are the break-through items, with a full break-cost table.
//
//   ViewHarness h{growthFixture(12, {teamMonster(11, 5001, 1, 5, 1, {{"exp", 400}})}, items)};

#include <initializer_list>
#include <string>

#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/views/formation/TeamFixtures.h"
#include "support/ViewHarness.h"

namespace qorble::teamtest {

// The shipped name of a species' stage.
inline std::string stageName(int species, int stage) {
    return rows::text(SysData::getMonsterStageBaseData(platform::Value(species), platform::Value(stage)),
                      "name");
}

inline platform::Value expItem(int id, int base, int count) {
    return platform::Value::record({{"id", id}, {"baseOutfitId", base}, {"count", count}});
}

// A fresh monster: in no slot, level 1, never evolved nor reborn.
inline platform::Value freshMonster(int id, int base, int star, Fields extra = {}) {
    return withFields(teamMonster(id, base, 1, star, 0, {{"level", 1}}), extra);
}

inline testsupport::ViewHarness::Fixture growthFixture(int playerLevel,
                                                       std::initializer_list<platform::Value> monsters,
                                                       std::initializer_list<platform::Value> items = {}) {
    platform::Value needs = platform::Value::table();
    for (int level = 1; level <= 40; ++level)
        needs.set(std::to_string(level), platform::Value::record({{"id", level},
                                                                  {"level", level},
                                                                  {"starLevel", 5},
                                                                  {"needExp", 1000}}));
    platform::Value outfits = platform::Value::table();
    const std::pair<int, int> exp[] = {{1001, 300}, {1002, 1000}, {1003, 700}, {1004, 2000}, {1005, 5000}};
    for (const auto& [id, value] : exp)
        outfits.set(std::to_string(id),
                    platform::Value::record({{"id", id},
                                             {"name", "经验" + std::to_string(id)},
                                             {"icon", "resource/bg/bg_logo.png"},  // its small "_1" variant is shipped
                                             {"star", 3},
                                             {"attribute", std::to_string(value)}}));
    // The break-through items.
    for (int id : {1051, 1052, 1053})
        outfits.set(std::to_string(id),
                    platform::Value::record({{"id", id}, {"name", "突破石" + std::to_string(id)},
                                             {"icon", "resource/bg/bg_logo.png"}, {"star", 4}}));
    // Break-through costs by (star, stage left, rebirths).
    struct Break {
        int star, stage, rebirths;
        const char* cost;
    };
    platform::Value breaks = platform::Value::table();
    int row = 0;
    for (const Break& b : {Break{5, 1, 0, "2&1051&64"}, Break{5, 2, 0, "2&1051&97;2&1052&146"},
                           Break{5, 3, 0, "2&1051&129;2&1053&73"}, Break{6, 1, 0, "2&1051&713"},
                           Break{6, 2, 0, "2&1051&1070;2&1052&1607"},
                           Break{6, 3, 0, "2&1051&1427;2&1053&1168"}, Break{7, 1, 0, "2&1051&5612"},
                           Break{7, 2, 0, "2&1051&8419;2&1052&13286"},
                           Break{7, 3, 0, "2&1051&11225;2&1053&7665"}, Break{7, 1, 1, "2&1051&6692"},
                           Break{7, 2, 1, "2&1051&10038;2&1052&17794"},
                           Break{7, 3, 1, "2&1051&13383;2&1053&11634"}}) {
        ++row;
        breaks.set(std::to_string(row), platform::Value::record({{"id", row},
                                                                 {"star", b.star},
                                                                 {"stage", b.stage},
                                                                 {"reincarnation", b.rebirths},
                                                                 {"costItem", b.cost}}));
    }
    return testsupport::ViewHarness::Fixture{
        .profile = platform::Value::record({{"level", playerLevel}}),
        .owned = platform::Value::record({{"RoleMonster", platform::Value::list(monsters)},
                                          {"RoleOutfit", platform::Value::list(items)}}),
        .tables = {{"MonsterIntensifyConfig", needs}, {"OutfitConfig", outfits}, {"BreakCostConfig", breaks}}};
}

}  // namespace qorble::teamtest
