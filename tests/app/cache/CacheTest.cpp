/*
 * Fills config tables by hand and checks what the static Cache returns from them: default rows,
 * indexes derived from a table, reward strings split into lists, and owned counts. A test stores
 * its tables, then queries. The first query that needs an index builds it from the table stored at
 * that moment, and the tables replaced later in these tests leave it as it was, so the order of
 * store and query matters. Lookups that miss answer nil, a default row or a number, depending on
 * the call, and some print a line that the tests compare.
 */
#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/TableModule.h"
#include "support/TableFixture.h"

namespace qorble {
namespace {

using platform::Value;
using test::row;
using test::tableOf;

class CacheTest : public ::testing::Test, public test::TableFixture {
  protected:
    // The cache is static: without the reset, tables and indexes built by one test would answer
    // the queries of the next.
    void SetUp() override { Cache::resetBaseData(); }

    // Stores a table as if read from its module: with the guard.
    static void store(const std::string& name, const Value& table) {
        Cache::storeTable(name, table);
        // With the guard, a missing key prints a line that starts with this text and ends in the
        // key, such as MonsterConfig:99999. Tables stored straight through Cache::storeTable go in
        // without it.
        Cache::guardTable(table, missingKeyLine(name, ""));
    }

    static std::vector<double> ids(const Value& list, const char* field = "id") {
        std::vector<double> out;
        for (const Value& item : list.asTable()->array()) out.push_back(item.get(field).asNumber());
        return out;
    }
};

TEST_F(CacheTest, MissingRowsFallBackToTheFourDefaultRows) {
    // Row 4003 has no name or icons of its own; they come from the stage row with monsterId 4003
    // and stage 1. Row 5005 has a name, which must survive.
    store("MonsterConfig", tableOf({row(4003, {{"star", 3}}), row(5005, {{"name", "own name"}})}));
    store("MonsterStageConfig", tableOf({row(50051, {{"monsterId", 4003},
                                                     {"stage", 1},
                                                     {"name", "小龙"},
                                                     {"icon", "card4003.png"},
                                                     {"headIcon", "head4003.png"}})}));
    store("SkillConfig", tableOf({row(601006)}));
    store("BuffConfig", tableOf({row(2600911)}));

    Value monster = Cache::getMonsterDataById(99999);
    EXPECT_EQ(lines, std::vector<std::string>{"error:can't access to MonsterConfig:99999"});
    EXPECT_EQ(monster.get("id"), Value(4003));
    EXPECT_EQ(monster.get("name"), Value("小龙"));
    EXPECT_EQ(monster.get("headIcon"), Value("head4003.png"));
    EXPECT_EQ(Cache::getMonsterBaseData().path({"4003", "icon"}), Value("card4003.png"))
        << "stored into the shared row";
    EXPECT_EQ(Cache::getMonsterDataById("5005").get("name"), Value("own name"));
    EXPECT_EQ(Cache::getMonsterDataById(5005), Cache::getMonsterDataById("5005"));

    EXPECT_EQ(Cache::getSkillConfig(1).get("id"), Value(601006));
    EXPECT_EQ(Cache::getBuffConfig("2").get("id"), Value(2600911));
    EXPECT_EQ(Cache::getMonsterStageDataByID(3).get("id"), Value(50051));
    EXPECT_TRUE(Cache::getEquipDataById(1).isNil())
        << "an absent table prints nothing and gives nothing";
}

TEST_F(CacheTest, DerivedIndexesAreKeyedByIntegersAndBuiltOnce) {
    store("MonsterStageConfig", tableOf({row(1, {{"monsterId", 5005}, {"stage", 1}}),
                                         row(2, {{"monsterId", 5005}, {"stage", 2}})}));
    EXPECT_EQ(Cache::getMonsterStageDataBy2Id(5005, 2).get("id"), Value(2));
    // The index has integer keys and doesn't convert its arguments, so the string 5005 finds
    // nothing, unlike the id lookups on the tables themselves.
    EXPECT_TRUE(Cache::getMonsterStageDataBy2Id("5005", 1).isNil());
    EXPECT_TRUE(Cache::getMonsterStageDataBy2Id(5005, 3).isNil());

    Cache::storeTable("MonsterStageConfig", tableOf({row(9, {{"monsterId", 5005}, {"stage", 1}})}));
    EXPECT_EQ(Cache::getMonsterStageDataBy2Id(5005, 1).get("id"), Value(1))
        << "the index keeps the earlier rows";

    store("DuplicateConfig", tableOf({row(11, {{"baseDuplicateId", 3}, {"difficulty", 1}}),
                                      row(12, {{"baseDuplicateId", 3}, {"difficulty", 2}})}));
    EXPECT_EQ(Cache::getDuplicateConfigByBaseId(3).get(2).get("id"), Value(12));

    store("CindervaleProfitConfig",
          tableOf({row(30, {{"type", 1}}), row(10, {{"type", 1}}), row(20, {{"type", 2}})}));
    // Stored as 30, 10 and returned sorted by id; a type without rows gives nil, not an empty
    // list.
    EXPECT_EQ(ids(Cache::getCindervaleProfitDatasByType(1)), (std::vector<double>{10, 30}));
    EXPECT_TRUE(Cache::getCindervaleProfitDatasByType(5).isNil());
}

TEST_F(CacheTest, RewardEntriesResolveThroughTypeConfig) {
    store("TypeConfig", tableOf({row(0, {{"linkConfig", ""}}), row(-2, {{"linkConfig", ""}}),
                                 row(-1, {{"linkConfig", "RandomRuleConfig"}}),
                                 row(2, {{"linkConfig", "OutfitConfig"}}),
                                 row(4, {{"linkConfig", "MonsterConfig"}}),
                                 row(6, {{"linkConfig", "FruitConfig"}})}));
    // Both tables have a row 1001, so only the type can tell the potion from the fruit.
    store("OutfitConfig", tableOf({row(1001, {{"name", "体力药水"}})}));
    store("FruitConfig", tableOf({row(1001, {{"name", "果实"}})}));
    store("MonsterConfig", tableOf({row(4003, {{"name", "龙"}})}));

    for (int type : {0, -2, -1}) EXPECT_TRUE(Cache::getDataByTypeAndId(type, 1001).isNil()) << type;
    EXPECT_EQ(Cache::getDataByTypeAndId("2", "1001"), Cache::getDataByTypeAndId(2, 1001));
    EXPECT_EQ(Cache::getDataByTypeAndId(2, 1001).get("name"), Value("体力药水"));
    EXPECT_EQ(Cache::getDataByTypeAndId(6, 1001).get("name"), Value("果实"));
    EXPECT_EQ(Cache::getDataByTypeAndId(4, 1).get("id"), Value(4003))
        << "monsters take the default row";
    EXPECT_TRUE(Cache::getDataByTypeAndId(9, 1).isNil());
}

TEST_F(CacheTest, ChapterIndexStoresFieldsAndKeepsEarlierRows) {
    store("ChapterConfig", tableOf({row(2007, {{"type", 2},
                                               {"chapterIndex", 7},
                                               {"commonFullStarAwardId", "2&1001&5;1&2&300"},
                                               {"commonStr", "200701;200702;200703"}})}));
    // This first query builds the chapter index, which also writes the split award list into the
    // rows. The award lookup below reads it from the row.
    EXPECT_EQ(Cache::getChapterID(2, 7), Value(2007));
    Value award = Cache::getChapterAwardData(2007);
    ASSERT_EQ(award.length(), 2u);
    // A semicolon separates entries and an ampersand the fields, both counted from 1: entry 2 is
    // 1&2&300 and its field 3 is 300, still a string.
    EXPECT_EQ(award.path({2, 3}), Value("300"));
    EXPECT_EQ(Cache::getChapterPassIDs("2007").get(3), Value("200703"));

    // The two misses print in debug builds only.
    const std::vector<std::string> misses{"找不到章节难度数据 itype=\t3",
                                          "找不到章节数据itype=\t2\tchapterIndex=\t8"};
    for (int debug : {0, 2}) {
        config().debug = debug;
        config().fmtPrint = true;
        lines.clear();
        // Type 3 has no chapters, so the first line reports the type alone; type 2 exists without
        // an index 8, so the second reports both.
        EXPECT_TRUE(Cache::getChapterData(3, 1).isNil());
        EXPECT_TRUE(Cache::getChapterData(2, 8).isNil());
        EXPECT_EQ(lines, debug ? misses : std::vector<std::string>()) << "DEBUG " << debug;
    }

    // A synchronisation replaces the table: the fields are gone from the new row, the index
    // keeps the old one.
    Cache::storeTable("ChapterConfig", tableOf({row(2007, {{"type", 2}, {"chapterIndex", 7}})}));
    // The table lookup sees the new row, where no award list was written, since the index isn't
    // built again.
    EXPECT_TRUE(Cache::getChapterAwardData(2007).isNil());
    EXPECT_EQ(Cache::getChapterData(2, 7).get("awardData"), award);
}

TEST_F(CacheTest, SoundIndexReflectsTheTableAsFirstRead) {
    // Type 1 rows are music found by window, type 2 rows sounds found by window and button. Rows
    // 1001 and 1002 share a window, so the later one replaces the earlier in the index.
    store("SoundConfig",
          tableOf({row(1001, {{"type", 1}, {"window", "LOGIN_VIEW"}, {"path", "sound/login.mp3"}}),
                   row(1002, {{"type", 1}, {"window", "LOGIN_VIEW"}, {"path", "sound/later.mp3"}}),
                   row(2001, {{"type", 2},
                              {"window", "LOGIN_VIEW"},
                              {"button", "btn_start"},
                              {"path", "click"}})}));
    EXPECT_EQ(Cache::getMusicDataByViewKey("LOGIN_VIEW").get("path"), Value("sound/later.mp3"))
        << "the last wins";
    EXPECT_EQ(Cache::getSoundDataByViewKey("LOGIN_VIEW", "btn_start").get("id"), Value(2001));
    EXPECT_TRUE(Cache::getMusicDataByViewKey("MAIN_VIEW").isNil());
    Cache::storeTable(
        "SoundConfig",
        tableOf({row(1001, {{"type", 1}, {"window", "LOGIN_VIEW"}, {"path", "sound/new.mp3"}})}));
    EXPECT_EQ(Cache::getMusicDataByViewKey("LOGIN_VIEW").get("path"), Value("sound/later.mp3"));
}

TEST_F(CacheTest, EndlessTowerLookups) {
    store("AbyssChapterConfig", tableOf({row(218, {{"difficulty", 3}, {"pass", 18}})}));
    EXPECT_EQ(Cache::getAbyssChapter(3, 18).get("id"), Value(218));
    // Cleared first, so the comparison holds the line of this miss alone.
    lines.clear();
    EXPECT_TRUE(Cache::getAbyssChapter(9, 1).isNil());
    EXPECT_EQ(lines, std::vector<std::string>{
                         "error:analysisDataWithKeys can't access to AbyssChapterConfig:9"});

    store("AbyssRankAwardConfig",
          tableOf({row(1, {{"difficulty", 2}, {"rank", 10}, {"awardMoney", 500}})}));
    EXPECT_EQ(Cache::getAbyssRankAward(2, 10), Value(500));
    // A missing rank award is the number -1, so a test for nil won't catch it.
    EXPECT_EQ(Cache::getAbyssRankAward(2, 11), Value(-1));

    store("AbyssStarConfig",
          tableOf({row(1, {{"difficulty", 1}, {"chestNeedMoney", "100;200;300"}})}));
    // Chests count from 1: the second part of 100;200;300 is 200. A chest past the list or an
    // unknown difficulty gives nil.
    EXPECT_EQ(Cache::getAbyssStarChestNeedMoney(1, 2), Value("200"));
    EXPECT_TRUE(Cache::getAbyssStarChestNeedMoney(1, 4).isNil());
    EXPECT_TRUE(Cache::getAbyssStarChestNeedMoney(2, 1).isNil());

    store("AbyssStarAwardConfig",
          tableOf({row(1, {{"difficulty", 1}, {"totalStars", 30}, {"award", "1&2&100"}}),
                   row(2, {{"difficulty", 1}, {"totalStars", 10}, {"award", "2&1001&1;1&1&5"}})}));
    Value awards = Cache::getAbyssStarAward(1);
    EXPECT_EQ(ids(awards, "totalStars"), (std::vector<double>{10, 30}));
    // After sorting by stars the first item is the row with 10, whose award is 2&1001&1;1&1&5;
    // entry 2, field 3 is 5.
    EXPECT_EQ(awards.path({1, "awardData", 2, 3}), Value("5"));
}

TEST_F(CacheTest, MasterShopRecordsAndDialogueOrder) {
    store("TypeConfig", tableOf({row(2, {{"linkConfig", "OutfitConfig"}})}));
    store(
        "OutfitConfig",
        tableOf({row(1001, {{"name", "徽章箱"}, {"badge", 25}, {"star", 3}, {"icon", "i.png"}})}));
    // Row 23 sells item 9999, which has no row, so group 3 keeps two records; in order they are 21
    // and 22, although 22 is stored first.
    store("MasterShopConfig",
          tableOf(
              {row(22, {{"groupId", 3}, {"order", 6}, {"discount", 9}, {"goods", "2&1001&1"}}),
               row(21, {{"groupId", 3}, {"order", 1}, {"discount", 10}, {"goods", "2&1001&1"}}),
               row(23, {{"groupId", 3}, {"order", 2}, {"discount", 10}, {"goods", "2&9999&1"}})}));
    Value list = Cache::getMasterShopConfig().get(3);
    ASSERT_EQ(list.length(), 2u) << "goods that name no row are left out";
    Value record = list.get(2);
    EXPECT_EQ(record.get("id"), Value(22));
    // The price is the badge price times the discount in tenths, rounded down: 25 * 9 / 10 = 22.5,
    // so 22.
    EXPECT_EQ(record.get("prise"), Value(22));
    EXPECT_EQ(record.get("org_prise"), Value(25));
    EXPECT_EQ(record.get("subtype"), Value("2"));
    EXPECT_EQ(record.get("base_id"), Value("1001"));
    EXPECT_EQ(record.get("is_off"), Value(true));
    EXPECT_EQ(record.get("is_buy"), Value(false));
    std::vector<std::string> fields;
    // Pins the order in which the fields are walked as well as their names, so adding a field to
    // the record changes the list.
    record.asTable()->forEach(
        [&](const platform::Key& k, const Value&) { fields.push_back(k.text()); });
    EXPECT_EQ(fields,
              (std::vector<std::string>{"name", "org_prise", "star", "pos", "is_off", "subtype",
                                        "base_id", "prise", "is_buy", "icon", "id", "discount"}));

    store("DialogConfig", tableOf({row(1, {{"dialogId", 7}, {"order", 2}}),
                                   row(2, {{"dialogId", 7}, {"order", 1}})}));
    EXPECT_EQ(ids(Cache::getDialogData(7), "order"), (std::vector<double>{1, 2}));
    EXPECT_TRUE(Cache::getDialogData(8).isNil());
}

TEST_F(CacheTest, BagTabsAndEffects) {
    store("TypeConfig", tableOf({row(2, {{"showOrder", 1}}), row(7, {{"showOrder", 5}}),
                                 row(4, {{"showOrder", 3}}), row(1, {{"showOrder", 0}}), row(9)}));
    // The orders are 0 for the absent one, then 1, 3 and 5. Type 1 is stored but has no tab.
    EXPECT_EQ(ids(Cache::getBagShowTypeList()), (std::vector<double>{9, 2, 4, 7}))
        << "an absent order counts as 0";
    EXPECT_NE(Cache::getBagShowTypeList(), Cache::getBagShowTypeList()) << "a new list each call";

    store("Effect", tableOf({row(5, {{"path", "effect/hit.json"}, {"projectName", "hit"}})}));
    EXPECT_EQ(Cache::getEffectPath(5), Value("effect/hit.json"));
    EXPECT_EQ(Cache::getEffectProjectName("5"), Value("hit"));
    EXPECT_TRUE(Cache::getEffectPath(6).isNil());
}

TEST_F(CacheTest, KeyedIndexSplitterAndOwnedCounts) {
    Value entries = Cache::getTableByConfigStr("2&1001&5;1&2&300");
    ASSERT_EQ(entries.length(), 2u);
    EXPECT_EQ(entries.get(1).length(), 3u);
    EXPECT_EQ(entries.path({2, 3}), Value("300"));
    EXPECT_EQ(Cache::getTableByConfigStr("2&1001").get(1).length(), 2u) << "kept, not skipped";
    // The gap between the two semicolons counts as an entry, so positions after it don't shift.
    EXPECT_EQ(Cache::getTableByConfigStr("a;;b").length(), 3u);
    EXPECT_EQ(Cache::getTableByConfigStr("").path({1, 1}), Value(""));

    Cache::setMoneySource([](const Value& id) { return id == Value(4) ? 57.0 : 0.0; });
    Cache::setItems(Value::list({row(1, {{"baseOutfitId", 1001}, {"count", 3}})}));
    Cache::setFruitStuff(Value::list({row(2, {{"baseConfigId", 70}, {"count", 8}})}));
    // The first argument selects the source: 1 asks the money callback, 2 the items by
    // baseOutfitId, 7 the fruit list by baseConfigId. Type 3 gives 0 even though 1001 is owned as
    // an item.
    EXPECT_EQ(Cache::getRoleItemCount(1, 4), 57);
    EXPECT_EQ(Cache::getRoleItemCount(1, 5), 0);
    EXPECT_EQ(Cache::getRoleItemCount(2, 1001), 3);
    EXPECT_EQ(Cache::getRoleItemCount(7, 70), 8);
    EXPECT_EQ(Cache::getRoleItemCount(3, 1001), 0);

    store("AbyssChapterConfig", tableOf({row(1, {{"difficulty", 1}, {"pass", 1}})}));
    Value first = Cache::analysisDataWithKeys("AbyssChapterConfig", {"difficulty", "pass"});
    // The index is kept under the table name alone: the keys of the first call decide its shape,
    // and other keys passed later are ignored.
    EXPECT_EQ(Cache::analysisDataWithKeys("AbyssChapterConfig", {"id"}), first)
        << "one index per table";
    EXPECT_TRUE(Cache::analysisDataWithKeys("Absent", {"id"}).asTable()->empty());
}

TEST_F(CacheTest, RestoreItemIsTheOwnedOneRestoringLeast) {
    // An attribute holds a kind, the restored id and the amount. Rows 4 and 5 also name id 4, with
    // an amount of 1, but one has type 2005 and the other starts with 2, so neither counts.
    store("OutfitConfig", tableOf({row(1, {{"type", 2001}, {"attribute", "1&4&120"}}),
                                   row(2, {{"type", 2001}, {"attribute", "1&4&60"}}),
                                   row(3, {{"type", 2001}, {"attribute", "1&7&5"}}),
                                   row(4, {{"type", 2005}, {"attribute", "1&4&1"}}),
                                   row(5, {{"type", 2001}, {"attribute", "2&4&1"}})}));
    EXPECT_TRUE(Cache::getItemByUseAwardBaseId(4).isNil()) << "before the item list";
    Cache::setItems(Value::list({row(11, {{"baseOutfitId", 1}}), row(12, {{"baseOutfitId", 3}}),
                                 row(13, {{"baseOutfitId", 4}}), row(14, {{"baseOutfitId", 5}})}));
    // The result is the config row, id 1, not the owned item 11. Row 2 would restore less but
    // isn't owned yet.
    EXPECT_EQ(Cache::getItemByUseAwardBaseId(4).get("id"), Value(1));
    EXPECT_EQ(Cache::getItemByUseAwardBaseId(7).get("id"), Value(3));
    // Replaces the whole list. Now 120 and 60 are both owned, and 60 wins.
    Cache::setItems(Value::list({row(11, {{"baseOutfitId", 1}}), row(15, {{"baseOutfitId", 2}})}));
    Value best = Cache::getItemByUseAwardBaseId(4);
    EXPECT_EQ(best.get("id"), Value(2));
    // The amount is stored as a number, while the split parts stay strings.
    EXPECT_EQ(best.get("attributeValue"), Value(60));
    EXPECT_EQ(best.path({"attributeArr", 2}), Value("4"));
    Cache::setItems(Value::list({row(16, {{"baseOutfitId", 4}})}));
    EXPECT_TRUE(Cache::getItemByUseAwardBaseId(4).isNil());
}

}  // namespace
}  // namespace qorble
