#pragma once

// Equipment, chip, fruit and compose tables: key formulas and the rules of the equipment, chip
// and fruit screens over their rows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace qorble::EquipTables {

// ---- Equipment ----
// Strengthening and refining are offered for pieces above 3 stars.
bool canStrengthenOrRefine(std::int64_t star);
// What the detail view shows for an owned piece over its EquipConfig row.
struct EquipStats {
    std::int64_t att = 0;        // floor(att + attGrow × level)
    std::int64_t hp = 0;         // floor(hp + hpGrow × level)
    std::int64_t refineAtt = 0;  // floor(attRefine × refineLevel)
    std::int64_t refineHp = 0;   // floor(hpRefine × refineLevel)
};
EquipStats equipStats(const platform::Value& equipRow, double level, double refineLevel);
// EquipIntensifyConfig as shipped: (starLevel − 4) × 301 + level + 1.
std::optional<std::int64_t> equipIntensifyId(std::int64_t level, std::int64_t starLevel);
// The suit bonus buff: 1000000 + groupId × 100 + num.
std::int64_t suitBuffId(std::int64_t groupId, std::int64_t num);
// The suit group of a star: star × 100 + n.
std::int64_t suitGroupId(std::int64_t star, std::int64_t n);
// The bonuses a suit's detail lists (at most three, by pieces needed), each marked reached.
struct SuitBonus {
    platform::Value row;
    bool reached = false;
};
std::vector<SuitBonus> suitBonuses(std::int64_t groupId, std::int64_t piecesWorn);
// The suit panel: six places for a suit of more than four pieces, four for two to four, none
// otherwise.
int suitPanelPlaces(std::size_t pieces);
// A worn piece shows its suit effect when two or more pieces of its group are worn.
bool showsSuitEffect(std::int64_t piecesOfGroupWorn);

// ---- Chips ----
// ChipIntensifyConfig as shipped: (starLevel − 2) × 61 + level + 1.
std::optional<std::int64_t> chipIntensifyId(std::int64_t level, std::int64_t starLevel);
// The chips a monster may still take: the candidates whose attribute none of its other worn
// chips already raises (the chip in the slot being changed does not count).
std::vector<platform::Value> chipCandidates(const std::vector<platform::Value>& candidates,
                                            const std::vector<platform::Value>& wornChips,
                                            const platform::Value& replacedChip = {});
// Whether a chip can still gain a level: below its row's `maxIntensifyLevel`.
bool chipCanLevelUp(const platform::Value& chip, const platform::Value& chipRow);
// The energy level of chip summoning: 0 stands for 1.
std::int64_t chipEnergyLevel(std::int64_t reported);
// Divine soul one summon costs at an energy level; 200 without the row.
double chipSummonCost(std::int64_t energyLevel);

// ---- Fruits ----
std::int64_t fruitId(std::int64_t kind, std::int64_t tier);
// Star of a fruit tier: 1 for 1-3, 2 for 4-6, 3 for 7-8, 4 for 9-10, 5 for 11-12, 6 for 13-14,
// 7 for 15; nothing outside 1-15.
std::optional<int> fruitStarOfTier(std::int64_t tier);
// Cells of a grid tier: the tier number up to 7, then 7; nothing outside 1-15.
std::optional<int> fruitCellsOfTier(std::int64_t tier);
// A grid: filled cells per tier, tier 1 first, and the cells each tier has.
struct FruitGrid {
    std::vector<int> filled;
    std::vector<int> cells;
};
// The cells that can be filled next, as (tier from 1, cell from 1), lowest tier first: in each
// tier that is not full, the cell after its last filled one, where an empty tier may start only
// when it is tier 1 or its previous tier has a filled cell.
std::vector<std::pair<int, int>> fillableFruitCells(const FruitGrid& grid);
// The grid's filled share in whole per cent, rounded down.
int fruitGridPercent(const FruitGrid& grid);
// The bonus of a grid: the sum over filled cells of their tier's fruit `attributeValue`.
double fruitGridBonus(std::int64_t kind, const std::vector<int>& filledPerTier);

// ---- Ingredients ----
std::int64_t fruitMaterialId(std::int64_t star, std::int64_t n);
// Gold per unit sold; 301 for a row without `sell`.
double ingredientSellPrice(const platform::Value& ingredientRow);
// The where-to-get goto ids of an item or ingredient row, in order.
std::vector<std::int64_t> getGotoIds(const platform::Value& row);

}  // namespace qorble::EquipTables
