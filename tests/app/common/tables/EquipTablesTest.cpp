/*
 * Checks the arithmetic and table lookups behind equipment, suits, chips, fruit grids and
 * ingredients. Rules that need no table run as plain TESTs on rows built in place. Rules that read
 * a config table run on a fixture with a live runtime, and each of those tests puts its own small
 * table before the first lookup. Many row ids pack two inputs into one number, so an offset wrong
 * by one would silently pick a neighbouring row.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/tables/EquipTables.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using namespace EquipTables;

// GoogleTest builds a new fixture object for each TEST_F, so each test gets its own runtime, made
// before the body runs and destroyed after it.
class EquipTablesTest : public ::testing::Test {
  protected:
    ScopedRuntime runtime;
};

TEST(EquipRules, StatsAndKeys) {
    EXPECT_FALSE(canStrengthenOrRefine(3));
    EXPECT_TRUE(canStrengthenOrRefine(4));
    // The last two arguments are the multipliers for growth (3) and refining (2). Fractions are
    // cut off, not rounded: att is 100 + 2.5 * 3 = 107.5, so 107, and refineHp is 1.9 * 2 = 3.8,
    // so 3.
    const auto stats = equipStats(Value::record({{"att", 100},
                                                 {"attGrow", 2.5},
                                                 {"hp", 50},
                                                 {"hpGrow", 0.75},
                                                 {"attRefine", 3.3},
                                                 {"hpRefine", 1.9}}),
                                  3, 2);
    EXPECT_EQ(stats.att, 107);
    EXPECT_EQ(stats.hp, 52);
    EXPECT_EQ(stats.refineAtt, 6);
    EXPECT_EQ(stats.refineHp, 3);
    EXPECT_EQ(equipIntensifyId(0, 4), 1) << "a 4-star piece at level 0 reads row 1";
    // Each star from 4 up owns a block of 301 rows for levels 0 to 300, so the id is (star - 4) *
    // 301 + level + 1, here 1204.
    EXPECT_EQ(equipIntensifyId(300, 7), 3 * 301 + 301);
    // The key is 1000000 + group * 100 + pieces: 1000000 + 30100 + 2.
    EXPECT_EQ(suitBuffId(301, 2), 1030102);
    EXPECT_EQ(suitBuffId(703, 6), 1070306);
    EXPECT_EQ(suitGroupId(7, 3), 703);
    EXPECT_EQ(chipIntensifyId(0, 2), 1);
    // Chips use blocks of 61 rows starting at 2 stars, so level 60 at 3 stars gives 61 + 60 + 1 =
    // 122. Level 61 would spill into the next block and gets no id.
    EXPECT_EQ(chipIntensifyId(60, 3), 61 + 61);
    EXPECT_FALSE(chipIntensifyId(61, 3));
    EXPECT_EQ(suitPanelPlaces(6), 6);
    // Piece counts round up to a panel of 4 or 6 places, and a single piece gets no panel.
    EXPECT_EQ(suitPanelPlaces(5), 6);
    EXPECT_EQ(suitPanelPlaces(4), 4);
    EXPECT_EQ(suitPanelPlaces(2), 4);
    EXPECT_EQ(suitPanelPlaces(1), 0);
    EXPECT_FALSE(showsSuitEffect(1));
    EXPECT_TRUE(showsSuitEffect(2));
}

TEST_F(EquipTablesTest, SuitBonusesByPiecesNeeded) {
    // Group 701 is put in as 6, 2, 4 pieces, so the checks on full[0] and full[2] prove that the
    // result is sorted by num. A bonus is reached once its num is no more than the pieces worn:
    // with 4 worn, 2 and 4 are reached and 6 is not.
    testsupport::putTable("EquipGroupConfig",
                          {Value::record({{"id", 1}, {"groupId", 301}, {"num", 2}}),
                           Value::record({{"id", 33}, {"groupId", 701}, {"num", 6}}),
                           Value::record({{"id", 31}, {"groupId", 701}, {"num", 2}}),
                           Value::record({{"id", 32}, {"groupId", 701}, {"num", 4}})});
    const auto small = suitBonuses(301, 2);
    ASSERT_EQ(small.size(), 1u) << "group 301 offers only its 2-piece bonus";
    EXPECT_TRUE(small[0].reached);
    const auto full = suitBonuses(701, 4);
    ASSERT_EQ(full.size(), 3u);
    EXPECT_EQ(full[0].row.get("num"), Value(2));
    EXPECT_EQ(full[2].row.get("num"), Value(6));
    EXPECT_TRUE(full[1].reached);
    EXPECT_FALSE(full[2].reached);
}

TEST_F(EquipTablesTest, ChipSelectionLeavesOutAttributesAlreadyWorn) {
    testsupport::putTable("ChipConfig", {Value::record({{"id", 4001}, {"attributeType", 104}}),
                                         Value::record({{"id", 4002}, {"attributeType", 104}}),
                                         Value::record({{"id", 4003}, {"attributeType", 105}})});
    const Value worn = Value::record({{"id", 1}, {"baseChipId", 4001}});
    const Value attack = Value::record({{"id", 2}, {"baseChipId", 4002}});
    const Value life = Value::record({{"id", 3}, {"baseChipId", 4003}});
    // The attack chip has a different base chip from the worn one but the same attributeType, 104,
    // so it is the attribute that blocks it and not the chip id.
    const auto offered = chipCandidates({attack, life}, {worn});
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], life);
    EXPECT_EQ(chipCandidates({attack, life}, {worn}, worn).size(), 2u)
        << "the chip being replaced does not block its own attribute";

    EXPECT_FALSE(
        chipCanLevelUp(Value::record({{"level", 60}}), Value::record({{"maxIntensifyLevel", 60}})));
    EXPECT_TRUE(
        chipCanLevelUp(Value::record({{"level", 59}}), Value::record({{"maxIntensifyLevel", 60}})));
}

TEST_F(EquipTablesTest, ChipSummonCostByEnergyLevel) {
    testsupport::putTable("ChipGainConfig", {Value::record({{"id", 1}, {"costSoul", 200}}),
                                             Value::record({{"id", 3}, {"costSoul", 600}})});
    EXPECT_EQ(chipEnergyLevel(0), 1);
    EXPECT_EQ(chipSummonCost(0), 200);
    // The energy level is the row id, so level 3 reads costSoul 600. Level 0 is first raised to 1,
    // which gives row 1's 200 above.
    EXPECT_EQ(chipSummonCost(3), 600);
    EXPECT_EQ(chipSummonCost(4), 200) << "a missing row shows 200";
}

TEST(FruitRules, TiersStarsAndCells) {
    // Expected values for tiers 1 to 15, read at tier - 1. Cells grow by one per tier up to 7 at
    // tier 7 and then stay there, while stars keep rising.
    const int stars[] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7};
    const int cells[] = {1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    for (int tier = 1; tier <= 15; ++tier) {
        EXPECT_EQ(fruitStarOfTier(tier), stars[tier - 1]) << tier;
        EXPECT_EQ(fruitCellsOfTier(tier), cells[tier - 1]) << tier;
    }
    EXPECT_FALSE(fruitStarOfTier(16));
    EXPECT_FALSE(fruitCellsOfTier(0));
    EXPECT_EQ(fruitId(2, 15), 2015);
    EXPECT_EQ(fruitMaterialId(6, 12), 612);
}

TEST(FruitRules, FillableCells) {
    // cells holds the capacity of each level and filled the number already used. A next pair is
    // (level, cell): {1, 1, 0} offers cell 2 of level 2 and, as level 2 is no longer empty, cell 1
    // of level 3. The percentage is filled over total capacity, cut down: 1 of 6 gives 16. An
    // empty filled list counts as all zeros.
    const std::vector<int> cells{1, 2, 3};
    const struct {
        std::vector<int> filled;
        std::vector<std::pair<int, int>> next;
        int percent;
    } cases[] = {
        {{0, 0, 0}, {{1, 1}}, 0}, {{1, 0, 0}, {{2, 1}}, 16}, {{1, 1, 0}, {{2, 2}, {3, 1}}, 33},
        {{1, 2, 3}, {}, 100},     {{}, {{1, 1}}, 0},
    };
    for (const auto& c : cases) {
        const FruitGrid grid{c.filled, cells};
        EXPECT_EQ(fillableFruitCells(grid), c.next);
        EXPECT_EQ(fruitGridPercent(grid), c.percent);
    }
}

TEST_F(EquipTablesTest, FruitGridBonusSumsFilledCells) {
    testsupport::putTable(
        "FruitLevelConfig",
        {Value::record({{"id", 1001}, {"type", 1}, {"level", 1}, {"num", 1}, {"fruitId", 1001}}),
         Value::record({{"id", 1002}, {"type", 1}, {"level", 2}, {"num", 2}, {"fruitId", 1002}}),
         Value::record({{"id", 2001}, {"type", 2}, {"level", 1}, {"num", 1}, {"fruitId", 2001}})});
    testsupport::putTable("FruitConfig", {Value::record({{"id", 1001}, {"attributeValue", 10}}),
                                          Value::record({{"id", 1002}, {"attributeValue", 25}}),
                                          Value::record({{"id", 2001}, {"attributeValue", 99}})});
    // Each entry counts the filled cells of one level, and each cell adds its fruit's
    // attributeValue: 1 * 10 + 2 * 25 = 60. Type 2 has a row worth 99 but no filled cell, so it
    // adds nothing.
    EXPECT_EQ(fruitGridBonus(1, {1, 2}), 60);
    EXPECT_EQ(fruitGridBonus(1, {1}), 10);
    EXPECT_EQ(fruitGridBonus(2, {}), 0);
}

TEST(IngredientRules, SellPriceAndSources) {
    EXPECT_EQ(ingredientSellPrice(Value::record({{"sell", 40}})), 40);
    EXPECT_EQ(ingredientSellPrice(Value::record({})), 301);
    // Zero and empty parts are dropped while the order of the rest is kept.
    EXPECT_EQ(getGotoIds(Value::record({{"getGotoId", "100101;0;;20010"}})),
              (std::vector<std::int64_t>{100101, 20010}));
    EXPECT_TRUE(getGotoIds(Value::record({{"getGotoId", ""}})).empty());
}

}  // namespace
}  // namespace qorble
