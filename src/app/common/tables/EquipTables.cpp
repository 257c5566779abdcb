/*
 * Turns equipment, chip and fruit rows into ids, stats and screen decisions. No state is kept here
 * between calls: rows arrive as arguments or are looked up in SysData. Key functions that check
 * their range return nullopt outside it, while the plain arithmetic ones compute from whatever
 * they get. Fruit grids are per-tier counts with tier 1 at index 0, so tier numbers and indexes
 * differ by one.
 */
#include "app/common/tables/EquipTables.h"

#include <algorithm>
#include <cmath>

#include "app/common/RowUtils.h"
#include "app/common/SysData.h"

namespace qorble::EquipTables {

using platform::Value;

bool canStrengthenOrRefine(std::int64_t star) { return star > 3; }

EquipStats equipStats(const Value& equipRow, double level, double refineLevel) {
    EquipStats stats;
    // Base and growth are summed before flooring, so fractions of both count: att 10.5 with
    // attGrow 0.5 at level 3 gives 12, where flooring each part first would give 11.
    stats.att = rows::toInt(
        std::floor(rows::num(equipRow, "att") + rows::num(equipRow, "attGrow") * level));
    stats.hp =
        rows::toInt(std::floor(rows::num(equipRow, "hp") + rows::num(equipRow, "hpGrow") * level));
    stats.refineAtt = rows::toInt(std::floor(rows::num(equipRow, "attRefine") * refineLevel));
    stats.refineHp = rows::toInt(std::floor(rows::num(equipRow, "hpRefine") * refineLevel));
    return stats;
}

std::optional<std::int64_t> equipIntensifyId(std::int64_t level, std::int64_t starLevel) {
    if (starLevel < 4 || starLevel > 7 || level < 0 || level > 300) return std::nullopt;
    // Each star owns a block of 301 ids, one for each level 0-300. Star 4 level 0 is 1, star 5
    // level 0 is 302 and star 7 level 300 is 1204. The range check above keeps a level from
    // spilling into the next star's block.
    return (starLevel - 4) * 301 + level + 1;
}

std::int64_t suitBuffId(std::int64_t groupId, std::int64_t num) {
    // Group 401 with 2 pieces gives 1040102. The piece count has two digits, so a num of 100 or
    // more would run into the next group's ids.
    return 1000000 + groupId * 100 + num;
}

std::int64_t suitGroupId(std::int64_t star, std::int64_t n) { return star * 100 + n; }

std::vector<SuitBonus> suitBonuses(std::int64_t groupId, std::int64_t piecesWorn) {
    std::vector<SuitBonus> bonuses;
    for (const Value& row : SysData::getEquipGroupByGroupId(groupId)) {
        // Rows past the third are dropped in the order SysData returns them; nothing is sorted
        // here.
        if (bonuses.size() == 3) break;
        bonuses.push_back({row, static_cast<double>(piecesWorn) >= rows::num(row, "num")});
    }
    return bonuses;
}

int suitPanelPlaces(std::size_t pieces) {
    if (pieces > 4) return 6;
    if (pieces >= 2) return 4;
    return 0;
}

bool showsSuitEffect(std::int64_t piecesOfGroupWorn) { return piecesOfGroupWorn >= 2; }

std::optional<std::int64_t> chipIntensifyId(std::int64_t level, std::int64_t starLevel) {
    if (starLevel < 2 || starLevel > 7 || level < 0 || level > 60) return std::nullopt;
    // Same layout as equipIntensifyId with 61 levels per star from star 2: star 2 level 0 is 1,
    // star 3 level 0 is 62 and star 7 level 60 is 366.
    return (starLevel - 2) * 61 + level + 1;
}

std::vector<Value> chipCandidates(const std::vector<Value>& candidates,
                                  const std::vector<Value>& wornChips, const Value& replacedChip) {
    std::vector<double> taken;
    for (const Value& worn : wornChips) {
        // The replaced chip's attribute must stay free, or a chip of the same attribute could not
        // be swapped in for it. A nil replacedChip means that no worn chip is skipped.
        if (!replacedChip.isNil() && worn == replacedChip) continue;
        const Value row = SysData::getChipBaseDataById(worn.get("baseChipId"));
        if (const auto type = rows::optNum(row, "attributeType")) taken.push_back(*type);
    }
    std::vector<Value> offered;
    for (const Value& chip : candidates) {
        const Value row = SysData::getChipBaseDataById(chip.get("baseChipId"));
        const auto type = rows::optNum(row, "attributeType");
        // A candidate without an attributeType cannot clash with a worn chip, so it stays on
        // offer.
        if (type && std::find(taken.begin(), taken.end(), *type) != taken.end()) continue;
        offered.push_back(chip);
    }
    return offered;
}

bool chipCanLevelUp(const Value& chip, const Value& chipRow) {
    return rows::num(chip, "level") < rows::num(chipRow, "maxIntensifyLevel");
}

std::int64_t chipEnergyLevel(std::int64_t reported) { return reported == 0 ? 1 : reported; }

double chipSummonCost(std::int64_t energyLevel) {
    return rows::num(SysData::getChipGainBaseData(chipEnergyLevel(energyLevel)), "costSoul", 200);
}

std::int64_t fruitId(std::int64_t kind, std::int64_t tier) { return kind * 1000 + tier; }

std::optional<int> fruitStarOfTier(std::int64_t tier) {
    if (tier < 1 || tier > 15) return std::nullopt;
    if (tier <= 3) return 1;
    if (tier <= 6) return 2;
    // Integer division pairs the tiers from 7 up: 7 and 8 give 3, 9 and 10 give 4, and 15 gives 7.
    return static_cast<int>(3 + (tier - 7) / 2);
}

std::optional<int> fruitCellsOfTier(std::int64_t tier) {
    if (tier < 1 || tier > 15) return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(tier, 7));
}

std::vector<std::pair<int, int>> fillableFruitCells(const FruitGrid& grid) {
    std::vector<std::pair<int, int>> cells;
    for (std::size_t t = 0; t < grid.cells.size(); ++t) {
        // filled may be shorter than cells; a tier without an entry, or with a negative one,
        // counts as empty.
        const int filled = t < grid.filled.size() ? std::max(grid.filled[t], 0) : 0;
        if (filled >= grid.cells[t]) continue;
        // With cells {1, 2, 3} and filled {1, 1, 0}, tier 1 is full, tier 2 offers (2, 2), and
        // tier 3 offers (3, 1) because tier 2 has one filled cell. Several tiers can thus be open
        // at once.
        const bool mayStart = t == 0 || (t - 1 < grid.filled.size() && grid.filled[t - 1] > 0);
        if (filled > 0 || mayStart) cells.emplace_back(static_cast<int>(t + 1), filled + 1);
    }
    return cells;
}

int fruitGridPercent(const FruitGrid& grid) {
    long long filled = 0;
    long long total = 0;
    for (std::size_t t = 0; t < grid.cells.size(); ++t) {
        total += std::max(grid.cells[t], 0);
        if (t < grid.filled.size())
            filled += std::clamp(grid.filled[t], 0, std::max(grid.cells[t], 0));
    }
    // Filled counts were clamped to their tier's size, so the result stays within 0-100. A grid
    // without cells gives 0 instead of dividing by zero.
    return total ? static_cast<int>(filled * 100 / total) : 0;
}

double fruitGridBonus(std::int64_t kind, const std::vector<int>& filledPerTier) {
    double bonus = 0;
    for (const Value& tier : SysData::getFruitConfig(kind)) {
        const double level = rows::num(tier, "level");
        // level is a tier number from 1 and is used as an index below, so rows outside
        // filledPerTier must be skipped first.
        if (level < 1 || level > static_cast<double>(filledPerTier.size())) continue;
        const int filled = filledPerTier[static_cast<std::size_t>(level) - 1];
        if (filled <= 0) continue;
        const Value fruit = SysData::getFruitDataById(tier.get("fruitId"));
        bonus += filled * rows::num(fruit, "attributeValue");
    }
    return bonus;
}

std::int64_t fruitMaterialId(std::int64_t star, std::int64_t n) { return star * 100 + n; }

double ingredientSellPrice(const Value& ingredientRow) {
    return rows::num(ingredientRow, "sell", 301);
}

std::vector<std::int64_t> getGotoIds(const Value& row) {
    std::vector<std::int64_t> ids = rows::integerList(rows::text(row, "getGotoId"));
    // remove only moves the kept ids forward and returns the new end; erase then cuts the tail.
    // Zeros are dropped and the order is kept.
    ids.erase(std::remove(ids.begin(), ids.end(), 0), ids.end());
    return ids;
}

}  // namespace qorble::EquipTables
