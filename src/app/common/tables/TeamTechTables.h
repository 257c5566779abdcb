#pragma once

// The device of team-wide bonuses and the tech cores: key formulas, the device screen's preview
// and the feeding order of a tech chest.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace qorble::TeamTechTables {

// ---- TeamAdditionConfig ----
inline constexpr int kAttackBonus = 104;
inline constexpr int kLifeBonus = 105;
// Attack rows are level + 1, life rows level + 302; nothing for other attributes.
std::optional<std::int64_t> teamAdditionId(int attributeType, std::int64_t level);
// The row of (level, attributeType), found by a scan as the device screen does; nil when none.
platform::Value teamAdditionRow(int attributeType, std::int64_t level);
// Fight power the device screen shows for a bonus value: attack × 0.515, life × 0.0625, integer
// part.
std::int64_t teamAdditionFight(int attributeType, double value);

struct DevicePreview {
    platform::Value current;     // row of the current level (nil when missing)
    platform::Value next;        // row of the next level (nil when missing)
    bool showNext = false;       // next-level gains show while the level is below the role's
    double gain = 0;             // value difference to the next level
    std::int64_t fightGain = 0;  // fight power difference to the next level
    double cost = 0;             // soul jade of the current row
    std::optional<std::int64_t> upgradeConfigId;  // the current row's id for the request
};
DevicePreview devicePreview(int attributeType, std::int64_t level, std::int64_t roleLevel);

// ---- TechnologyConfig, TechnologyChestConfig, TechnologyAttributeConfig ----
std::int64_t techChestId(std::int64_t coreType, std::int64_t n);
std::int64_t techCoreOfChest(std::int64_t chestId);
std::int64_t techAttributeId(std::int64_t chestId, std::int64_t stage);
// A list of ids joined by ";" (technologyChest, technologyAttribute), as numbers, in order.
std::vector<std::int64_t> idChain(const platform::Value& row, std::string_view field);

// Whether a core can be opened: any server state other than 0 is open; otherwise only the first
// core after the claimed ones, and only once the role's level reaches its `needLv`.
// `states[i]` is the server state of core i + 1 (0 locked, 1 complete, 2 award claimed).
enum class CoreLock { kOpen, kNeedsLevel, kNeedsPreviousCore };
CoreLock coreLock(std::int64_t coreType, const std::vector<int>& states, std::int64_t roleLevel);

// The feeding state of a chest from its chain and the ids the server reports fed and claimed.
struct ChestProgress {
    std::size_t fed = 0;
    std::size_t length = 0;
    double progress = 0;                     // fed ÷ length
    std::optional<std::int64_t> nextToFeed;  // the first chain entry not fed
    std::optional<std::int64_t> removable;   // the last fed entry, while the award is unclaimed
    bool awardClaimable = false;             // every entry fed and the award not yet claimed
};
ChestProgress chestProgress(const std::vector<std::int64_t>& chain,
                            const std::vector<std::int64_t>& fedIds, bool awardClaimed);

// Whether an owned monster may be fed as a chain entry: that base id and stage, unplaced and
// never grown.
bool canFeedWith(const platform::Value& attributeRow, const platform::Value& monster);

}  // namespace qorble::TeamTechTables
