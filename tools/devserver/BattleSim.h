#pragma once

// The development server's scripted battle: two teams of units take turns until one side has
// nobody standing or the round limit passes; each unit uses its skill rows from the shipped
// tables, damage comes from the units' attributes, and every random draw comes from the fight's
// seed, so one seed always gives one record. The record is the one a fight reply carries, in
// the form the client plays.
//
//   BattleTables tables = BattleTables::load("assets/");
//   FightOutcome o = simulateFight({.attackers = {{.monsterId = 3001, .level = 5, .pos = 1}},
//                                   .defenders = {{.monsterId = 4001, .level = 3, .pos = 2}}},
//                                  seed, tables);
//   reply = o.record;   // then the caller adds its own fields (rewards, chapter state)
//
// It is no game server's battle: it only has to write records the client can play and to let
// a stronger team win more often than not.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace devserver {

// The shipped tables the battle reads, name -> map from id text to row.
struct BattleTables {
    platform::Value monsters;       // MonsterConfig
    platform::Value stages;         // MonsterStageConfig
    platform::Value reincarnation;  // MonsterReincarnationConfig (the skill rows of a monster)
    platform::Value skills;         // SkillConfig
    platform::Value buffs;          // BuffConfig

    // Reads them from the shipped folder (its src/basedata/); throws std::runtime_error naming
    // the file when one cannot be read.
    static BattleTables load(const std::string& assetsFolder);
};

struct Fighter {
    int monsterId = 0;
    int level = 1;
    int stage = 1;  // the awakening stage: the MonsterStageConfig row is monsterId * 10 + stage
    int pos = 1;    // the slot, 1-6
    // Over the attributes the tables give (a weaker or stronger side in a test or a fight).
    std::optional<int> hp{};
    std::optional<int> att{};
    std::optional<int> defense{};
};

struct FightSetup {
    std::vector<Fighter> attackers;
    std::vector<Fighter> defenders;
    int fightType = 1;  // written into the record; 9 is the tutorial battle
    int mapId = 1;
    int maxRounds = 30;
};

struct FightOutcome {
    bool attackerWon = false;
    int stars = 0;  // 1-3 on a win (by the attackers who still stand), 0 on a loss
    int rounds = 0;
    platform::Value record;  // fightType, attList, defList, warRecordList, endAttList,
                             // endDefList, ret_result (1 won, 2 lost), ret_star, mapId
};

// Units of a monster the tables do not know, or with a slot outside 1-6 or taken twice, are
// left out; a side left with nobody loses at once.
FightOutcome simulateFight(const FightSetup& setup, std::uint32_t seed,
                           const BattleTables& tables);

}  // namespace devserver
