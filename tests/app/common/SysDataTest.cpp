/*
 * Checks the configuration queries of SysData against small tables built in memory: costs, rule
 * lookups, sorted row lists, reward-list display, attribute lists and two formulas. A table-driven
 * test first hands its rows to putTable and then queries, all while the fixture's ScopedRuntime is
 * alive. Where a row or a table is absent, the queries are expected to answer with zero, nil or an
 * empty result. RewardDisplayTest extends the same fixture with item and monster tables shared by
 * its tests. The attribute and formula tests are plain TESTs, because they pass everything in as
 * arguments and put no tables.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/common/SysData.h"
#include "app/utils/Print.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::putTable;

class SysDataTest : public ::testing::Test {
  protected:
    // Built before each test body and destroyed after it, so every test gets its own runtime.
    // WithoutTablesEveryQueryGivesItsEmptyResult depends on this: it expects no rows left over
    // from a test that ran earlier in the same process.
    ScopedRuntime runtime;
};

// ---- GameConfig costs ----

TEST_F(SysDataTest, EvolveGoldReadsRows1001To1004ForStars4To7Only) {
    // The row id is star + 997, so star 4 reads 1001 and star 7 reads 1004. Every wanted row holds
    // a different value, which makes a shifted id show up as a wrong amount.
    putTable("GameConfig", {Value::record({{"id", 1001}, {"value", 100}}),
                            Value::record({{"id", 1002}, {"value", 200}}),
                            Value::record({{"id", 1003}, {"value", 300}}),
                            Value::record({{"id", 1004}, {"value", 400}}),
                            // Ids a careless formula would reach for stars 3 and 8.
                            Value::record({{"id", 1000}, {"value", 9}}),
                            Value::record({{"id", 1005}, {"value", 9}})});
    // Stars 3 and 8 are the edges of the range. Their computed ids, 1000 and 1005, do exist here
    // with value 9, so the expected 0 can only come from a check on the star and not from a
    // missing row.
    const struct {
        int star;
        double gold;
    } cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 100}, {5, 200}, {6, 300}, {7, 400}, {8, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SysData::getMonsterEvolveConsumeCoin(c.star), c.gold) << "star " << c.star;
    }
}

TEST_F(SysDataTest, RefineGoldReadsRow1007PlusStar) {
    // Star 4 reads 1007 + 4 = 1011 and star 7 reads 1014. Row 1012 is absent, so star 5 takes the
    // missing-row path.
    putTable("GameConfig", {Value::record({{"id", 1011}, {"value", 44}}),
                            Value::record({{"id", 1014}, {"value", 77}})});
    EXPECT_EQ(SysData::getRefineConsumeCoin(4), 44);
    EXPECT_EQ(SysData::getRefineConsumeCoin(7), 77);
    EXPECT_EQ(SysData::getRefineConsumeCoin(5), 0) << "a missing row costs nothing";
}

TEST_F(SysDataTest, ResearchChestIsTheContentOfRow1110PlusIndex) {
    // Index 2 reads row 1110 + 2 = 1112. The row also has a numeric value of 0, so a query that
    // read value, as the cost queries do, would fail here. Index 3 has no row and gives nil, not
    // an empty text.
    putTable("GameConfig", {Value::record({{"id", 1112}, {"value", 0}, {"content", "1&2&500"}})});
    EXPECT_EQ(SysData::getResearchBox(2), Value("1&2&500"));
    EXPECT_TRUE(SysData::getResearchBox(3).isNil());
}

TEST_F(SysDataTest, WithoutTablesEveryQueryGivesItsEmptyResult) {
    // The empty result depends on the return type: costs and experience give 0, single rows give
    // nil, lists come back empty, and an optional has no value. Callers can therefore use the
    // result without first asking whether the table was loaded.
    EXPECT_EQ(SysData::getMonsterEvolveConsumeCoin(4), 0);
    EXPECT_EQ(SysData::getMonsterUpgradeNeedExp(1, 4), 0);
    EXPECT_TRUE(SysData::getBreakCostBaseData(5, 1, 0).isNil());
    EXPECT_EQ(SysData::checkCanReincarnation(5005), SysData::Reincarnation{});
    EXPECT_TRUE(SysData::getShowDataByComposeStr("2&1001&1").empty());
    EXPECT_TRUE(SysData::getAllFirstName().empty());
    EXPECT_FALSE(SysData::getDeComposeOutfit(1, 6).has_value());
    EXPECT_TRUE(SysData::getComposeDataById(1001).empty());
}

// ---- Level and rule scans ----

TEST_F(SysDataTest, ScansMatchEveryNamedField) {
    // Rows 1 and 2 differ only in reincarnation. A scan that compared just star and stage could
    // not tell them apart for the query (7, 1, 1), which must give row 2.
    putTable("BreakCostConfig",
             {Value::record({{"id", 1}, {"star", 7}, {"stage", 1}, {"reincarnation", 0}}),
              Value::record({{"id", 2}, {"star", 7}, {"stage", 1}, {"reincarnation", 1}}),
              Value::record({{"id", 3}, {"star", 5}, {"stage", 2}, {"reincarnation", 0}})});
    // Both rows are for level 1, so starLevel has to take part in the match: (1, 5) needs 15
    // experience, while the 4-star row says 10.
    putTable("MonsterIntensifyConfig",
             {Value::record({{"id", 1}, {"level", 1}, {"starLevel", 4}, {"needExp", 10}}),
              Value::record({{"id", 303}, {"level", 1}, {"starLevel", 5}, {"needExp", 15}})});
    // One table serves several operations, told apart by compoundType. Rows 6 and 13 have the same
    // type and star, yet getComposeConsumeCoin(1, 6) must give 600 from compoundType 1 and
    // getDeComposeConsumeDiamond(1, 6) must give 50 from compoundType 2. Row 17 is found by its
    // castingItemId instead.
    putTable("CompoundConfig",
             {Value::record(
                  {{"id", 6}, {"compoundType", 1}, {"type", 1}, {"star", 6}, {"needMoney", 600}}),
              Value::record(
                  {{"id", 12}, {"compoundType", 1}, {"type", 2}, {"star", 6}, {"needMoney", 1200}}),
              Value::record({{"id", 13},
                             {"compoundType", 2},
                             {"type", 1},
                             {"star", 6},
                             {"needMoney", 50},
                             {"getOutfit", "2&1161&5"}}),
              Value::record({{"id", 17},
                             {"compoundType", 3},
                             {"type", 0},
                             {"star", 0},
                             {"castingItemId", 1162},
                             {"needMoney", 3}})});
    // Both rows have plaryerNum 4 and row 2 is listed first, so getting row 6 shows that the
    // player count alone does not decide the match.
    putTable("WagerConfig", {Value::record({{"id", 2}, {"type", 1}, {"plaryerNum", 4}}),
                             Value::record({{"id", 6}, {"type", 2}, {"plaryerNum", 4}})});

    EXPECT_EQ(SysData::getBreakCostBaseData(7, 1, 1).get("id"), Value(2))
        << "a reincarnated 7-star monster reads the reincarnation-1 row";
    EXPECT_TRUE(SysData::getBreakCostBaseData(4, 1, 0).isNil()) << "4-star monsters cannot break";
    EXPECT_EQ(SysData::getMonsterUpgradeNeedExp(1, 5), 15);
    EXPECT_EQ(SysData::getComposeConsumeCoin(1, 6), 600) << "five 6-star monsters read row 6";
    EXPECT_EQ(SysData::getComposeConsumeCoin(2, 6), 1200);
    EXPECT_EQ(SysData::getComposeConsumeCoin(1, 7), 0) << "7-star pieces cannot be combined";
    EXPECT_EQ(SysData::getDeComposeConsumeDiamond(1, 6), 50);
    EXPECT_EQ(SysData::getCompoundBaseDataByCastItemId(1162).get("id"), Value(17));
    EXPECT_EQ(SysData::getWagerBaseData(4).get("id"), Value(6)) << "only king's-war rows (type 2)";
}

TEST_F(SysDataTest, ReincarnationNeedsARowAboveZero) {
    // Monster 5005 has only a row for reincarnation 0, which counts as no reincarnation at all.
    // Monster 4003 has rows 0 and 1 and gives {true, 1}. Monster 7001 has rows 1 and 2, so the
    // scan has to keep going after its first hit to report 2.
    putTable("MonsterReincarnationConfig",
             {Value::record({{"id", 50050}, {"monsterId", 5005}, {"reincarnation", 0}}),
              Value::record({{"id", 40030}, {"monsterId", 4003}, {"reincarnation", 0}}),
              Value::record({{"id", 40031}, {"monsterId", 4003}, {"reincarnation", 1}}),
              Value::record({{"id", 70011}, {"monsterId", 7001}, {"reincarnation", 1}}),
              Value::record({{"id", 70012}, {"monsterId", 7001}, {"reincarnation", 2}})});
    EXPECT_EQ(SysData::checkCanReincarnation(5005), (SysData::Reincarnation{false, 0}));
    EXPECT_EQ(SysData::checkCanReincarnation(4003), (SysData::Reincarnation{true, 1}));
    EXPECT_EQ(SysData::checkCanReincarnation(7001), (SysData::Reincarnation{true, 2}))
        << "the highest row, not the first met";
    // Two rows exist for monster 4003, so the second argument must take part in the choice.
    EXPECT_EQ(SysData::getMonsterReincarnationBaseData(4003, 1).get("id"), Value(40031));
}

// ---- Row lists ----

TEST_F(SysDataTest, ListsAreFilteredAndSortedByTheirField) {
    // The rows go in as type 3, then type 1, with a row of another group behind them. The result
    // must be types 1 and 3, which shows both the sorting and the group filter.
    putTable("EquipConfig", {Value::record({{"id", 3}, {"baseGroupId", 301}, {"type", 3}}),
                             Value::record({{"id", 1}, {"baseGroupId", 301}, {"type", 1}}),
                             Value::record({{"id", 9}, {"baseGroupId", 302}, {"type", 2}})});
    putTable("EverydayGiftConfig",
             {Value::record({{"id", 3}}), Value::record({{"id", 1}}), Value::record({{"id", 2}})});
    // Row 3 belongs to monster 4003 but also has order 1. Without the filter on baseMonsterId it
    // would compete with row 2 for the key "1" in the list of monster 5005.
    putTable("MonsterMatchConfig",
             {Value::record(
                  {{"id", 1}, {"baseMonsterId", 5005}, {"order", 2}, {"targetMonsterId", 4003}}),
              Value::record(
                  {{"id", 2}, {"baseMonsterId", 5005}, {"order", 1}, {"targetMonsterId", 4004}}),
              Value::record(
                  {{"id", 3}, {"baseMonsterId", 4003}, {"order", 1}, {"targetMonsterId", 5005}})});

    const auto suit = SysData::getEquipSuitByGroupId(301);
    // ASSERT ends the test on a wrong size, because the lines below index into the vector and
    // would read past its end.
    ASSERT_EQ(suit.size(), 2u);
    EXPECT_EQ(suit[0].get("type"), Value(1));
    EXPECT_EQ(suit[1].get("type"), Value(3));

    const auto gifts = SysData::getDailyGiftBaseData();
    ASSERT_EQ(gifts.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gifts[i].get("id"), Value(i + 1));

    const Value bonds = SysData::getMonsterMatchList(5005);
    EXPECT_EQ(bonds.get("1").get("targetMonsterId"), Value(4004)) << "keyed by the order's text";
    EXPECT_EQ(bonds.get("2").get("targetMonsterId"), Value(4003));
    // The text "1" and the number 1 are different keys in a Value, so this result cannot be walked
    // by position like the two vectors above.
    EXPECT_TRUE(bonds.get(1).isNil());
}

TEST_F(SysDataTest, RandomNamesKeepDuplicatesAndFilterBySex) {
    putTable("RandomNameConfig",
             {Value::record({{"id", 1}, {"sex", 1}, {"firstName", "李"}, {"lastName", "强"}}),
              Value::record({{"id", 2}, {"sex", 2}, {"firstName", "李"}, {"lastName", "娜"}}),
              Value::record({{"id", 3}, {"sex", 1}, {"firstName", "王"}, {"lastName", "刚"}})});
    // There is one entry per row, so 李 appears twice. A uniform pick from this list gives 李 two
    // times out of three; removing duplicates would change those odds to one in two.
    EXPECT_EQ(SysData::getAllFirstName(), (std::vector<std::string>{"李", "李", "王"}));
    EXPECT_EQ(SysData::getAllLastNameBySex(1), (std::vector<std::string>{"强", "刚"}));
    EXPECT_TRUE(SysData::getAllLastNameBySex(3).empty());
}

// ---- Reward-list display ----

class RewardDisplayTest : public SysDataTest {
  protected:
    // OutfitConfig and FruitConfig both have a row 1001, so an id alone does not identify a piece.
    // The number in front of it chooses the table: "2&1001&3" is three of the outfit row, while
    // "1&2&500" is 500 of row 2 in MoneyConfig.
    void SetUp() override {
        putTable("MoneyConfig",
                 {Value::record({{"id", 2}, {"name", "金币"}, {"icon", "gold.png"}, {"star", 1}})});
        outfits = putTable(
            "OutfitConfig",
            {Value::record({{"id", 1001}, {"name", "石头"}, {"icon", "stone.png"}, {"star", 3}})});
        putTable("FruitConfig", {Value::record({{"id", 1001}, {"name", "果子"}, {"star", 1}})});
        // A monster's display data is split over two tables. The star is here, while name and
        // headIcon are in MonsterStageConfig, once per stage.
        putTable("MonsterConfig", {Value::record({{"id", 5005}, {"star", 6}}),
                                   Value::record({{"id", 4003}, {"star", 4}})});
        putTable(
            "MonsterStageConfig",
            {Value::record({{"id", 50051},
                            {"monsterId", 5005},
                            {"stage", 1},
                            {"name", "龙一"},
                            {"headIcon", "head5005.png"}}),
             Value::record({{"id", 50052}, {"monsterId", 5005}, {"stage", 2}, {"name", "龙二"}})});
    }
    // The table as returned by putTable, kept so that tests can compare it with the table SysData
    // hands out and can put a guard on it.
    Value outfits;
};

TEST_F(RewardDisplayTest, OneEntryPerRealPieceInTextOrder) {
    // A bad piece is skipped on its own and does not spoil its neighbours. In " 2&1001&3 ;
    // ;1&2&500;" the blanks are trimmed, the blank and empty pieces dropped, and ids 1001 and 2
    // remain. Types 0, -1 and -2 name no table, a type such as x or 2.5 is not accepted, an id
    // without a row shows nothing, and a repeated piece is shown twice.
    const struct {
        const char* list;
        std::vector<int> ids;
    } cases[] = {
        {"", {}},
        {";;", {}},
        {"2&1001&3", {1001}},
        {" 2&1001&3 ; ;1&2&500;", {1001, 2}},
        {"-1&77&1;2&1001&1;-2&0&5;0&0&0", {1001}},
        {"x&1001&1;2&y&1;2&1001&1", {1001}},
        {"2&9999&1;6&1001&2", {1001}},
        {"2&1001&1;2&1001&1", {1001, 1001}},
        {"&&;&;2.5&1001&1", {}},
    };
    for (const auto& c : cases) {
        const auto entries = SysData::getShowDataByComposeStr(c.list);
        std::vector<int> ids;
        for (const Value& e : entries) ids.push_back(static_cast<int>(e.get("id").asInt()));
        EXPECT_EQ(ids, c.ids) << "list \"" << c.list << "\"";
    }
}

TEST_F(RewardDisplayTest, EntryCarriesRowTypeStarNameIconAndCount) {
    // The second piece stops after the id. It still gets an entry, so code that reads num must be
    // ready for nil.
    const auto entries = SysData::getShowDataByComposeStr("2&1001&3;2&1001");
    ASSERT_EQ(entries.size(), 2u);
    const Value& e = entries[0];
    EXPECT_EQ(e.get("data"), outfits.get("1001")) << "the shared row itself";
    // tableId is the type number written in the list, not a row id; the monster entry in the next
    // test carries 4.
    EXPECT_EQ(e.get("tableId"), Value(2));
    EXPECT_EQ(e.get("star"), Value(3));
    EXPECT_EQ(e.get("name"), Value("石头"));
    EXPECT_EQ(e.get("icon"), Value("resource/icon_item/icon_touxiang1.png"))
        << "a picture that does not exist falls back to the common item image";
    EXPECT_EQ(e.get("num"), Value(3));
    EXPECT_TRUE(entries[1].get("num").isNil()) << "no count part, no count";
}

TEST_F(RewardDisplayTest, MonsterEntryTakesStageOneNameAndHeadAndMonsterStar) {
    const auto entries = SysData::getShowDataByComposeStr("4&5005&1;4&1234&1");
    ASSERT_EQ(entries.size(), 1u) << "a monster without a row shows nothing, not the default row";
    EXPECT_EQ(entries[0].get("name"), Value("龙一"));
    EXPECT_EQ(entries[0].get("star"), Value(6));
    EXPECT_EQ(entries[0].get("tableId"), Value(4));
}

TEST_F(RewardDisplayTest, AMissingRowOfAGuardedTablePrintsTheGuardLine) {
    std::vector<std::string> lines;
    // Collects the printed lines so that their text, ids and order can be compared. The sink has
    // to be in place before the query, since the lookups are what print.
    setPrintSink([&lines](std::string_view line) { lines.emplace_back(line); });
    // The guard text ends in a colon because the missing key is appended to it. Guarding only adds
    // the report: the two missing pieces are still dropped and the third still gives its entry.
    Cache::guardTable(outfits, "error:can't access to OutfitConfig:");
    Cache::guardTable(Cache::getMonsterBaseData(), "error:can't access to MonsterConfig:");
    EXPECT_EQ(SysData::getShowDataByComposeStr("2&9999&1;4&1234&1;2&1001&1").size(), 1u);
    // Each missing row prints exactly one line, and the row that is found prints none. Looking up
    // a missing row twice while building an entry would double its line and fail here.
    EXPECT_EQ(lines, (std::vector<std::string>{"error:can't access to OutfitConfig:9999",
                                               "error:can't access to MonsterConfig:1234"}));
}

TEST_F(RewardDisplayTest, ComposeDataSplitsOneEntry) {
    const auto data = SysData::parseComposeData("2&1001&3");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->type, 2);
    EXPECT_EQ(data->table, outfits);
    EXPECT_EQ(data->id, 1001);
    EXPECT_EQ(data->count, 3);
    EXPECT_FALSE(SysData::parseComposeData("a&1&1"));
    EXPECT_FALSE(SysData::parseComposeData(""));
    // A well-formed piece with an unknown type still parses, with a nil table. A result therefore
    // does not prove that there is a table to read; only malformed text such as "a&1&1" gives no
    // result.
    EXPECT_TRUE(SysData::parseComposeData("-1&5&1")->table.isNil());
}

TEST_F(RewardDisplayTest, RecipeShowsItsNeedString) {
    putTable("ComposeConfig", {Value::record({{"id", 1001}, {"needString", "1&2&100;6&1001&2"}})});
    // The id is passed as text here although the row holds the number 1001. The row's needString
    // then goes through the same list format as any reward list.
    const auto entries = SysData::getComposeDataById("1001");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].get("name"), Value("金币"));
    EXPECT_EQ(entries[1].get("num"), Value(2));
}

// ---- Attribute lists ----

TEST(SysDataAttributes, AttributeListStaysAlignedPastBadPieces) {
    // The ids and values are parallel vectors, so a piece must be taken whole or dropped whole. In
    // "104;105:9" the first piece has no value; storing its id anyway would pair 104 with 9. In
    // "104:;:5;105:abc;106:7" only 106 with 7 survives, and "104:1:2" is dropped for having three
    // parts.
    const struct {
        const char* list;
        std::vector<std::string> ids;
        std::vector<double> values;
    } cases[] = {
        {"", {}, {}},
        {"104:450", {"104"}, {450}},
        {"204:0.15;105:900", {"204", "105"}, {0.15, 900}},
        {"104;105:9", {"105"}, {9}},
        {"104:;:5;105:abc;106:7", {"106"}, {7}},
        {"104:1:2", {}, {}},
        {";;104:3;", {"104"}, {3}},
    };
    for (const auto& c : cases) {
        const auto parsed = SysData::parseBuffkeyValue(c.list);
        EXPECT_EQ(parsed.ids, c.ids) << c.list;
        EXPECT_EQ(parsed.values, c.values) << c.list;
    }
}

TEST(SysDataAttributes, NamesWeightsAndImagesByAttributeId) {
    // fightOf16 is the fight value of 16 points, which makes the weights easy to read: 104 counts
    // 0.5 per point, 105 counts 1/16, 107 counts 15 and the others 1. Ids 204, 205 and 214 behave
    // like 104, 105 and 114, and an id may arrive as text. An unknown, non-numeric or nil id gets
    // the fallback name, weight 1 and no image.
    const struct {
        Value id;
        const char* name;
        double fightOf16;
        bool image;
    } cases[] = {
        {104, "攻击", 8, true},
        {Value("104"), "攻击", 8, true},
        {204, "攻击", 8, true},
        {105, "生命", 1, true},
        {205, "生命", 1, true},
        {114, "怒气", 16, false},
        {214, "怒气", 16, false},
        {101, "伤害", 16, false},
        {107, "暴击", 240, true},
        {121, "未知", 16, false},
        {Value("abc"), "未知", 16, false},
        {Value(), "未知", 16, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SysData::getAttriNameByType(c.id), c.name) << c.id.toText();
        EXPECT_EQ(SysData::getChipFight(c.id, 16), c.fightOf16) << c.id.toText();
        EXPECT_EQ(SysData::getAttriIconByType(c.id).has_value(), c.image) << c.id.toText();
    }
    EXPECT_EQ(SysData::getAttriIconByType(104), "resource/formation/formation_shuxing3.png");
}

TEST(SysDataAttributes, FieldNamesDifferBetweenEquipmentAndMonsters) {
    // Equipment and monsters word the same field differently, and a field may be known to one
    // query only, so the two cannot be swapped. A field without a name gives 未知.
    EXPECT_EQ(SysData::getEquipAttriNameByField("att"), "攻击力");
    EXPECT_EQ(SysData::getMonsterAttriNameByField("att"), "攻击");
    EXPECT_EQ(SysData::getEquipAttriNameByField("hpRefine"), "生命值精炼");
    EXPECT_EQ(SysData::getMonsterAttriNameByField("wreck"), "未知");
    EXPECT_EQ(SysData::getEquipAttriNameByField("penetration"), "未知");
}

TEST(SysDataFormulas, ChipValueIsAQuarticInTheLevel) {
    // The value is p1*L^4 + p2*L^3 + p3*L^2 + p4*L + p5. Level 2 gives 8 - 8 + 8 + 6 + 10 = 24,
    // and level 3 gives 40.5 - 27 + 18 + 9 + 10 = 50.5, where the half shows that nothing is
    // rounded.
    const Value chip = Value::record(
        {{"param1", 0.5}, {"param2", -1}, {"param3", 2}, {"param4", 3}, {"param5", 10}});
    EXPECT_EQ(SysData::getChipParam(0, chip), 10) << "level 0 gives p5";
    EXPECT_DOUBLE_EQ(SysData::getChipParam(2, chip), 0.5 * 16 - 8 + 8 + 6 + 10);
    EXPECT_DOUBLE_EQ(SysData::getChipParam(3, chip), 0.5 * 81 - 27 + 18 + 9 + 10) << "unrounded";
    EXPECT_EQ(SysData::getChipParam(5, Value()), 0) << "no row, no value";
    // Uses the same weights as attributes 104 and 105: 101 * 0.5 = 50.5 and 33 / 16 = 2.0625,
    // again without rounding.
    EXPECT_DOUBLE_EQ(SysData::getEquipFight(101, 33), 50.5 + 2.0625);
}

}  // namespace
}  // namespace qorble
