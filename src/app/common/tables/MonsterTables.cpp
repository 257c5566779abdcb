/*
 * Derives monster ids, break-through costs, talent states and skill timings from table rows. A
 * monster's star, stage and reincarnationNum together select its break cost row, which both
 * canBreakThrough and breakRefundCost rely on. Talents are handled under two rules, one by stage
 * and level and one for reborn talents by stage alone. No state is kept here; the rows are passed
 * in or read from SysData.
 */
#include "app/common/tables/MonsterTables.h"

#include <array>

#include "app/common/RowUtils.h"
#include "app/common/SysData.h"

namespace qorble::MonsterTables {

using platform::Value;

// The stage is the last decimal digit: monster 1203 at stage 2 is 12032, and the two functions
// below split it again. This holds only for stages 0-9.
std::int64_t stageId(std::int64_t monsterId, std::int64_t stage) { return monsterId * 10 + stage; }
std::int64_t monsterOfStageId(std::int64_t stageRowId) { return stageRowId / 10; }
std::int64_t stageOfStageId(std::int64_t stageRowId) { return stageRowId % 10; }

std::int64_t reincarnationId(std::int64_t monsterId, std::int64_t reincarnation) {
    return monsterId * 10 + reincarnation;
}

std::optional<std::int64_t> intensifyId(std::int64_t level, std::int64_t starLevel) {
    if (starLevel < 4 || starLevel > 7 || level < 0 || level > 300) return std::nullopt;
    // Blocks of 301 ids per star, as in EquipTables::equipIntensifyId: star 4 level 10 is 11 and
    // star 5 level 10 is 312.
    return (starLevel - 4) * 301 + level + 1;
}

std::optional<int> stageLabelTextId(std::int64_t stage) {
    if (stage < 2 || stage > 4) return std::nullopt;
    return 2000061 + static_cast<int>(stage - 2);
}

bool canBreakThrough(const Value& monster) {
    if (rows::num(monster, "evolveLevel") < 10) return false;
    // The cost row for the present stage doubles as the permission: where the table has none,
    // there is no further stage to break into.
    return SysData::getBreakCostBaseData(rows::toInt(rows::num(monster, "star")),
                                         rows::toInt(rows::num(monster, "stage")),
                                         rows::toInt(rows::num(monster, "reincarnationNum")))
        .isTable();
}

Value breakRefundCost(const Value& monster) {
    return SysData::getBreakCostBaseData(rows::toInt(rows::num(monster, "star")),
                                         rows::toInt(rows::num(monster, "stage")) - 1,
                                         rows::toInt(rows::num(monster, "reincarnationNum")));
}

std::optional<int> talentSlot(std::int64_t talentStage, std::int64_t talentLevel) {
    static constexpr std::array<std::pair<int, int>, 7> kSlots{
        {{1, 2}, {1, 5}, {2, 0}, {2, 5}, {3, 0}, {3, 5}, {4, 0}}};
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        if (kSlots[i].first == talentStage && kSlots[i].second == talentLevel) {
            return static_cast<int>(i + 1);
        }
    }
    return std::nullopt;
}

std::optional<int> rebornTalentSlot(std::int64_t talentStage) {
    if (talentStage < 2 || talentStage > 4) return std::nullopt;
    return static_cast<int>(talentStage - 1);
}

bool isTalentActive(const Value& talentRow, std::int64_t monsterStage, std::int64_t evolveLevel,
                    bool reincarnated) {
    const double stage = rows::num(talentRow, "stage");
    const double level = rows::num(talentRow, "level");
    // Level counts only within the talent's own stage. A talent at stage 2 level 5 is off for
    // stage 2 level 4, but on for stage 3 level 0. Reincarnation turns it on whatever the stage.
    return reincarnated || monsterStage > stage || (monsterStage >= stage && evolveLevel >= level);
}

bool isRebornTalentActive(const Value& talentRow, std::int64_t monsterStage) {
    return monsterStage >= rows::num(talentRow, "stage");
}

std::vector<std::int64_t> talentIds(const Value& reincarnationRow) {
    return rows::integerList(rows::text(reincarnationRow, "monsterGift"));
}

BondTarget bondTarget(const Value& bondRow) {
    BondTarget target;
    // The name is taken from the target's stage 1 row, whatever stage an owned copy has reached.
    target.stageRow = SysData::getMonsterStageBaseData(bondRow.get("targetMonsterId"), 1);
    target.name = target.stageRow.isTable() ? rows::text(target.stageRow, "name") : "???";
    return target;
}

SkillTiming skillTiming(const Value& skillRow) {
    SkillTiming timing;
    timing.traceDelay = rows::num(skillRow, "triggetTraceTime", 0);
    timing.hitDelay = rows::num(skillRow, "triggetHitTime", 0);
    const double end = rows::num(skillRow, "triggetEndTime", 0.1);
    // An end time of 0.1 or less, including the default for a missing field, means no pause; 0.5
    // is kept as 0.5.
    timing.endPause = end > 0.1 ? end : 0;
    return timing;
}

bool traceEffectPerTarget(const Value& skillRow) {
    return rows::fieldIs(skillRow, "traceEffectType", 1);
}

std::set<std::int64_t> buffEffectIds(const std::vector<Value>& buffRows) {
    std::set<std::int64_t> ids;
    for (const Value& buff : buffRows) {
        const std::int64_t id = rows::toInt(rows::num(buff, "effectsId"));
        // Id 0 is left out as no effect, and the set keeps an effect shared by several buffs once:
        // ids 7, 0, 7, 3 give {3, 7}.
        if (id != 0) ids.insert(id);
    }
    return ids;
}

}  // namespace qorble::MonsterTables
