#pragma once

// Monster, stage, growth, skill and buff tables: their key formulas, default rows and the rules
// the monster screens and the battle presentation apply to their rows.

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/Value.h"

namespace qorble::MonsterTables {

// Default rows the accessors fall back to; the shipped tables hold them.
inline constexpr std::int64_t kDefaultMonsterId = 4003;
inline constexpr std::int64_t kDefaultStageId = 50051;
inline constexpr std::int64_t kDefaultSkillId = 601006;
inline constexpr std::int64_t kDefaultBuffId = 2600911;

// MonsterStageConfig: monsterId × 10 + stage, and back.
std::int64_t stageId(std::int64_t monsterId, std::int64_t stage);
std::int64_t monsterOfStageId(std::int64_t stageRowId);
std::int64_t stageOfStageId(std::int64_t stageRowId);
// MonsterReincarnationConfig: monsterId × 10 + reincarnation.
std::int64_t reincarnationId(std::int64_t monsterId, std::int64_t reincarnation);
// MonsterIntensifyConfig as shipped: blocks of 301 per star from 4 (level + 1, + 302, ...);
// nothing for stars without rows.
std::optional<std::int64_t> intensifyId(std::int64_t level, std::int64_t starLevel);
// Text ids that label stages 2-4 in the monster detail; nothing for stage 1.
std::optional<int> stageLabelTextId(std::int64_t stage);

// A break-through is offered once the evolution level reaches 10 and a cost row exists.
bool canBreakThrough(const platform::Value& monster);
// The cost row a break-through refund returns: that of (star, stage − 1, reincarnation).
platform::Value breakRefundCost(const platform::Value& monster);

// Talent slots of the monster detail. A row-0 talent sits by (stage, level) in slots 1-7; a
// row-1 talent by stage in slots 1-3; nothing for any other place.
std::optional<int> talentSlot(std::int64_t talentStage, std::int64_t talentLevel);
std::optional<int> rebornTalentSlot(std::int64_t talentStage);
bool isTalentActive(const platform::Value& talentRow, std::int64_t monsterStage,
                    std::int64_t evolveLevel, bool reincarnated);
bool isRebornTalentActive(const platform::Value& talentRow, std::int64_t monsterStage);
// The talent ids of a `monsterGift` list, as numbers, in order; malformed pieces left out.
std::vector<std::int64_t> talentIds(const platform::Value& reincarnationRow);

// How a bond shows its target: the stage-1 row's head and name, or text 2000116 and "???".
struct BondTarget {
    platform::Value stageRow;  // nil when the target has no stage-1 row
    std::string name;          // "???" without the row
};
BondTarget bondTarget(const platform::Value& bondRow);
inline constexpr int kUnknownBondTextId = 2000116;

// Timings of a skill's phases in seconds.
struct SkillTiming {
    double traceDelay = 0;  // after the start phase
    double hitDelay = 0;    // from the beginning of the trace phase
    double endPause = 0;    // after the hit phase; only pauses above 0.1 apply
};
SkillTiming skillTiming(const platform::Value& skillRow);
// Whether the trace effect plays once per target (traceEffectType 1).
bool traceEffectPerTarget(const platform::Value& skillRow);

// The looping effects a unit shows for its buffs: one per effect id other than 0.
std::set<std::int64_t> buffEffectIds(const std::vector<platform::Value>& buffRows);

}  // namespace qorble::MonsterTables
