#pragma once

// The development server's scripted battle: two teams of units take turns until one side has
// nobody standing or the round limit passes (the attackers then lose); each unit uses its skill
// rows from the shipped tables, damage comes from the units' attributes, and every random draw
// comes from the fight's seed, so one seed always gives one record. The record is the one a
// fight reply carries, in the form the client plays.
//
// What the battle reads of a skill row (the rest is the client's presentation):
//   fightBuffId      buffs ("id;id") laid on every unit the skill reaches; the BuffConfig row's
//                    keyValues ("type:value;...") say what each does: 301/302 take that share
//                    of the carrier's maximum HP at the start of each of its actions, 401/402
//                    that many HP, 501 stuns for that many actions, 601 lifts a stun, 102/202
//                    heal (then the skill reaches the own side), 1xx/2xx change an attribute by
//                    an amount or a share; a buff lasts two of its carrier's actions
//   hitEffectAction  404 makes an ordinary skill reach every enemy; a hit-effect action that
//                    plays no shares of the hit gets a first stroke without numbers on each
//                    target, so that the real one (and a death) still plays
//   summon           "slot&monsterId;..." units that join the actor's side in free slots
//   transform        a stage the actor turns into (once), at full HP
// An ordinary skill reaches one unit (the front row first), the anger skill (used from 4 anger
// points on) every one.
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
    int reincarnation = 0;  // the MonsterReincarnationConfig row (its skills): monsterId * 10 + it
    int anger = 0;
};

struct FightSetup {
    std::vector<Fighter> attackers{};
    std::vector<Fighter> defenders{};
    int fightType = 1;  // written into the record; 9 is the tutorial battle
    int mapId = 1;
    int maxRounds = 30;  // 1-100
};

struct FightOutcome {
    bool attackerWon = false;
    // The record's ret_star: on a win 3, 2 or 1 as all, at least half or fewer of the
    // attackers still stand; on a loss -1, -2 or -3 as at most half, more or all of the
    // defenders still stand.
    int stars = 0;
    int rounds = 0;
    platform::Value record;  // fightType, attList, defList, warRecordList, endAttList,
                             // endDefList, ret_result (1 won, 2 lost), ret_star, mapId
};

// Units of a monster the tables do not know, or with a slot outside 1-6 or taken twice, are
// left out; a side left with nobody loses at once.
FightOutcome simulateFight(const FightSetup& setup, std::uint32_t seed, const BattleTables& tables);

}  // namespace devserver
