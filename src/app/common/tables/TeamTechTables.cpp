/*
 * Derives the device screen's bonus preview and the state of tech cores and chests from config
 * rows plus server state given by the caller. devicePreview joins teamAdditionRow with
 * teamAdditionFight for two neighbouring levels. For chests, idChain yields the ordered chain that
 * chestProgress compares with the fed ids. Nothing is stored between calls.
 */
#include "app/common/tables/TeamTechTables.h"

#include <algorithm>
#include <cmath>

#include "app/common/RowUtils.h"
#include "app/cache/Cache.h"

namespace qorble::TeamTechTables {

using platform::Value;

std::optional<std::int64_t> teamAdditionId(int attributeType, std::int64_t level) {
    if (attributeType == kAttackBonus) return level + 1;
    // Attack levels 0 to 300 fill ids 1 to 301, so life level 0 starts at 302. An attack level of
    // 301 would run into the life block.
    if (attributeType == kLifeBonus) return level + 302;
    return std::nullopt;
}

Value teamAdditionRow(int attributeType, std::int64_t level) {
    return rows::firstMatch(Cache::getTeamAdditionBaseData(),
                            {{"level", level}, {"attributeType", attributeType}});
}

std::int64_t teamAdditionFight(int attributeType, double value) {
    // Any attribute other than attack is weighted as life. An attack value of 100 gives 51.5, cut
    // to 51.
    const double weight = attributeType == kAttackBonus ? 0.515 : 0.0625;
    return rows::toInt(std::trunc(value * weight));
}

DevicePreview devicePreview(int attributeType, std::int64_t level, std::int64_t roleLevel) {
    DevicePreview preview;
    preview.current = teamAdditionRow(attributeType, level);
    preview.next = teamAdditionRow(attributeType, level + 1);
    preview.showNext = level < roleLevel && preview.next.isTable();
    const double now = rows::num(preview.current, "value");
    const double then = rows::num(preview.next, "value");
    if (preview.showNext) {
        preview.gain = then - now;
        // Both powers are cut to integers before subtracting, so the gain matches the two
        // displayed figures: attack 100 to 103 gives 53 - 51 = 2, whereas weighting the difference
        // of 3 alone would give 1.
        preview.fightGain =
            teamAdditionFight(attributeType, then) - teamAdditionFight(attributeType, now);
    }
    preview.cost = rows::num(preview.current, "badge");
    if (preview.current.isTable()) {
        preview.upgradeConfigId = rows::toInt(rows::num(preview.current, "id"));
    }
    return preview;
}

// Core 2, chest 3 gives 203, and its stage 4 attribute gives 2034. Ids stay distinct while n is
// below 100 and the stage is a single digit.
std::int64_t techChestId(std::int64_t coreType, std::int64_t n) { return coreType * 100 + n; }
std::int64_t techCoreOfChest(std::int64_t chestId) { return chestId / 100; }
std::int64_t techAttributeId(std::int64_t chestId, std::int64_t stage) {
    return chestId * 10 + stage;
}

std::vector<std::int64_t> idChain(const Value& row, std::string_view field) {
    return rows::integerList(rows::text(row, field));
}

CoreLock coreLock(std::int64_t coreType, const std::vector<int>& states, std::int64_t roleLevel) {
    // Must come before the subtraction, which would otherwise turn into a huge unsigned index.
    if (coreType < 1) return CoreLock::kNeedsPreviousCore;
    const auto at = static_cast<std::size_t>(coreType - 1);
    if (at < states.size() && states[at] != 0) return CoreLock::kOpen;
    // The first core after the claimed ones: every earlier core has its award claimed.
    for (std::size_t i = 0; i < at; ++i) {
        // A state of 1 is not enough here: the award must be claimed. With states 2, 0, core 2
        // goes on to the level check while core 3 stops at core 2. A core the list doesn't reach
        // counts as unclaimed.
        if (i >= states.size() || states[i] != 2) return CoreLock::kNeedsPreviousCore;
    }
    const Value core = Cache::getTechnologyById(coreType);
    const auto needLevel = rows::optNum(core, "needLv");
    // A core without a needLv has no level requirement and falls through to open.
    if (needLevel && static_cast<double>(roleLevel) < *needLevel) return CoreLock::kNeedsLevel;
    return CoreLock::kOpen;
}

ChestProgress chestProgress(const std::vector<std::int64_t>& chain,
                            const std::vector<std::int64_t>& fedIds, bool awardClaimed) {
    ChestProgress state;
    state.length = chain.size();
    for (const std::int64_t id : chain) {
        const bool fed = std::find(fedIds.begin(), fedIds.end(), id) != fedIds.end();
        if (fed) {
            ++state.fed;
            // Once a gap is found, later fed entries still count but can't become removable. For
            // chain 11, 12, 13 with 11 and 13 fed, fed is 2, the next is 12 and the removable one
            // is 11.
            if (!state.nextToFeed) state.removable = id;
        } else if (!state.nextToFeed) {
            state.nextToFeed = id;
        }
    }
    if (awardClaimed) state.removable.reset();
    state.progress = state.length ? static_cast<double>(state.fed) / state.length : 0;
    state.awardClaimable = state.length > 0 && state.fed == state.length && !awardClaimed;
    return state;
}

bool canFeedWith(const Value& attributeRow, const Value& monster) {
    // The -1 fallback keeps an attribute row lacking monsterId or stage from matching a monster
    // whose own field reads 0.
    return rows::num(monster, "baseMonsterId") == rows::num(attributeRow, "monsterId", -1) &&
           rows::num(monster, "stage") == rows::num(attributeRow, "stage", -1) &&
           rows::num(monster, "index") == 0 && rows::num(monster, "level") == 1 &&
           rows::num(monster, "evolveLevel") == 0 && rows::num(monster, "reincarnationNum") == 0;
}

}  // namespace qorble::TeamTechTables
