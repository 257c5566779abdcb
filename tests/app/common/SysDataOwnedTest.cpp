/*
 * Fills the cache with a player's monsters, equipment, chips and items, then checks which records
 * each query picks out. The pattern is the same throughout: helpers build small records, a Cache
 * setter turns the list into a map by bag id, and SysData filters that map by slot, star, wearer
 * or bag. The maps belong to the runtime, which the fixture creates anew for each test, so no test
 * sees another's records. A map has to be set before single records can be stored in it. The last
 * tests cover that storage itself.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/cache/CacheExtend.h"
#include "app/common/SysData.h"
#include "support/ConfigTables.h"

namespace qorble {
namespace {

using platform::Value;

using testsupport::idsOf;

// The defaults describe an untrained, resting monster: level 1, evolve level 0, 5 stars. Tests
// change one value at a time to see which one shuts it out. Index is the team slot, with 0 for
// none.
Value monster(int id, int base, int index, int star = 5, int level = 1, int evolve = 0) {
    return Value::record({{"id", id},
                          {"baseMonsterId", base},
                          {"index", index},
                          {"star", star},
                          {"level", level},
                          {"evolveLevel", evolve}});
}

// baseEquipId is derived from the slot type, so a type 4 piece has base id 104. A monsterId of 0
// means nobody wears it; level and refineLevel start at 0, unlike a monster's level of 1.
Value equip(int id, int monsterId, int type, int star = 5, int level = 0, int refine = 0) {
    return Value::record({{"id", id},
                          {"baseEquipId", 100 + type},
                          {"monsterId", monsterId},
                          {"type", type},
                          {"star", star},
                          {"level", level},
                          {"refineLevel", refine}});
}

// inBag is a Value, not a bool, so that tests can pass true, false, nil or the number 1.
Value chip(int id, Value inBag, int monsterId = 0, int index = 0) {
    return Value::record({{"id", id},
                          {"baseChipId", 4001},
                          {"monsterId", monsterId},
                          {"index", index},
                          {"inBag", inBag}});
}

class OwnedTest : public ::testing::Test {
  protected:
    ScopedRuntime runtime;
};

// Before a list arrives the map itself is nil, yet queries must still answer: lists come back
// empty, counts are 0 and single lookups are nil. The asTable() calls also require the map-like
// results to be real tables, since they are dereferenced.
TEST_F(OwnedTest, BeforeTheListsArriveEveryQueryIsEmpty) {
    EXPECT_TRUE(Cache::getMonsters().isNil());
    EXPECT_TRUE(SysData::getAllBattleMonsters().empty());
    EXPECT_TRUE(SysData::getAllCanBattleMonsters().empty());
    EXPECT_TRUE(SysData::getMonsterByBagId(1).isNil());
    EXPECT_EQ(SysData::getAllFightMonsterActiveMatch().asTable()->size(), 0u);
    EXPECT_TRUE(SysData::getUnWearEquipList().empty());
    EXPECT_FALSE(SysData::checkHasEquipByType(1));
    EXPECT_EQ(SysData::getEquipListByMonsterId(1).asTable()->size(), 0u);
    EXPECT_TRUE(SysData::getAllChipInTempBag().empty());
    EXPECT_TRUE(SysData::getChipById(1).isNil());
    EXPECT_EQ(SysData::getItemNumsByBaseOutfitId(1001), 0);
    EXPECT_EQ(SysData::getBagNumsOfFruitStuff(101), 0);
    EXPECT_EQ(Cache::getItemCountByBaseId(1001), 0);
    EXPECT_TRUE(SysData::getAllCrystal().empty());
}

TEST_F(OwnedTest, TeamSlotsSplitBattleMonstersPartnersAndRest) {
    // Slots 1 and 6 are the ends of the battle range, 7 and 12 those of the partners, and 0 is
    // resting. Monsters 21 and 22 rest but share base ids 4001 and 4007 with placed ones, which
    // leaves 20 as the only candidate.
    Cache::setMonsters(Value::list({monster(1, 4001, 1), monster(6, 4006, 6), monster(7, 4007, 7),
                                    monster(12, 4012, 12), monster(20, 4020, 0),
                                    monster(21, 4001, 0), monster(22, 4007, 0)}));
    EXPECT_EQ(idsOf(SysData::getAllBattleMonsters()), (std::vector<std::int64_t>{1, 6}));
    EXPECT_EQ(idsOf(SysData::getAllBattlePartners()), (std::vector<std::int64_t>{7, 12}));
    EXPECT_EQ(idsOf(SysData::getAllRestMonsters()), (std::vector<std::int64_t>{20, 21, 22}));
    EXPECT_EQ(idsOf(SysData::getAllCanBattleMonsters()), (std::vector<std::int64_t>{20}))
        << "a second monster of a placed base id (battle or partner) is no candidate";
    // The bag id may be given as text or as a number and finds the same record.
    EXPECT_EQ(SysData::getMonsterByBagId("6"), SysData::getMonsterByBagId(6));
    EXPECT_EQ(SysData::getMonsterByBagId(6), SysData::getAllBattleMonsters()[1])
        << "the shared record, comparable by identity";
}

TEST_F(OwnedTest, CombineAndStarDownCandidates) {
    // Both lists take only resting monsters at level 1 and evolve level 0. Stars then decide: 5
    // can only be combined, 7 only starred down, and 6 appears in both. The last three rows are
    // 6-star monsters, each ruled out by one thing: level 2, evolve level 1, or team slot 3.
    const struct {
        Value record;
        bool compose;
        bool decompose;
    } cases[] = {
        {monster(1, 1, 0, 7), false, true},        {monster(2, 2, 0, 6), true, true},
        {monster(3, 3, 0, 5), true, false},        {monster(4, 4, 0, 6, 2), false, false},
        {monster(5, 5, 0, 6, 1, 1), false, false}, {monster(6, 6, 3, 6), false, false},
    };
    Value list = Value::table();
    for (const auto& c : cases) list.asTable()->push(c.record);
    Cache::setMonsters(list);
    const auto compose = idsOf(SysData::getComposeMonsterList());
    const auto decompose = idsOf(SysData::getDeComposeMonsterList());
    for (const auto& c : cases) {
        const auto id = c.record.get("id").asInt();
        // Comparing with exactly 1 means a monster that should be listed also fails if it is
        // listed twice.
        EXPECT_EQ(std::count(compose.begin(), compose.end(), id) == 1, c.compose)
            << "monster " << id;
        EXPECT_EQ(std::count(decompose.begin(), decompose.end(), id) == 1, c.decompose)
            << "monster " << id;
    }
}

TEST_F(OwnedTest, EquipmentWornFreeAndCandidates) {
    // Pieces 4 and 5 are worn by monster 9. Of the free ones, 1 is strengthened and 6 is refined,
    // so neither may be combined or starred down; 2 has 6 stars and fits both lists; 3 has 7 stars
    // and can only be starred down.
    Cache::setEquips(Value::list({equip(1, 0, 1, 5, 1), equip(2, 0, 2, 6), equip(3, 0, 3, 7),
                                  equip(4, 9, 1, 6), equip(5, 9, 4, 5), equip(6, 0, 5, 6, 0, 1)}));
    EXPECT_EQ(idsOf(SysData::getUnWearEquipList()), (std::vector<std::int64_t>{1, 2, 3, 6}));
    EXPECT_EQ(idsOf(SysData::getAllWearEquips()), (std::vector<std::int64_t>{4, 5}));
    EXPECT_EQ(idsOf(SysData::getComposeEquipList()), (std::vector<std::int64_t>{2}))
        << "a strengthened 5-star piece is neither material nor a star-down candidate";
    EXPECT_EQ(idsOf(SysData::getDeComposeEquipList()), (std::vector<std::int64_t>{2, 3}));
    // The result is keyed by slot type, not by bag id: slot 1 holds piece 4 and slot 4 holds piece
    // 5.
    const Value worn = SysData::getEquipListByMonsterId(9);
    EXPECT_EQ(worn.get(1).get("id"), Value(4));
    EXPECT_EQ(worn.get(4).get("id"), Value(5));
    EXPECT_TRUE(SysData::checkHasEquipByType(5));
    EXPECT_FALSE(SysData::checkHasEquipByType(4)) << "only worn pieces have slot 4";
    EXPECT_EQ(SysData::getEquipByBaseEquipMonsterId(104, 9).get("id"), Value(5));
    EXPECT_TRUE(SysData::getEquipByBaseEquipMonsterId(104, 0).isNil());
}

TEST_F(OwnedTest, PositiveAttributesKeepTheEightFieldsAboveZero) {
    // Covers each way a field is judged: zero and negative values are dropped, a fraction above
    // zero stays, and the text "3" comes back as the number 3.
    const Value record = Value::record({{"att", 10},
                                        {"hp", 0},
                                        {"defense", -1},
                                        {"crit", 0.5},
                                        {"penetration", 7},
                                        {"dodge", "3"}});
    const Value attributes = SysData::getMonsterPositiveAttributes(record);
    EXPECT_EQ(attributes.get("att"), Value(10));
    EXPECT_EQ(attributes.get("crit"), Value(0.5));
    EXPECT_EQ(attributes.get("dodge"), Value(3));
    EXPECT_TRUE(attributes.get("hp").isNil());
    EXPECT_TRUE(attributes.get("defense").isNil());
    EXPECT_TRUE(attributes.get("penetration").isNil()) << "not one of the eight";
    EXPECT_EQ(SysData::getEquipPositiveAttributes(Value()).asTable()->size(), 0u);
}

TEST_F(OwnedTest, TemporaryBagChipsAreFoundOnlyByBagId) {
    // Chips 1, 3 and 5 name monster 9, but only chip 1 is in the main bag. The inBag values of 3,
    // 4 and 5 are false, nil and the number 1, and all three put the chip in the temporary bag.
    Cache::setChips(Value::list({chip(1, true, 9, 2), chip(2, true), chip(3, false, 9, 3),
                                 chip(4, Value()), chip(5, 1, 9, 4)}));
    EXPECT_EQ(SysData::getChipByBagId(3).get("id"), Value(3));
    EXPECT_TRUE(SysData::getChipById(3).isNil());
    EXPECT_EQ(SysData::getChipById(1).get("id"), Value(1));
    EXPECT_EQ(idsOf(SysData::getAllChipInBag()), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(idsOf(SysData::getAllChipInTempBag()), (std::vector<std::int64_t>{3, 4, 5}))
        << "only a true inBag is the main bag";
    // Being assigned to a monster is not enough: 3 and 5 have a monsterId too, but the worn list
    // is drawn from the main bag only.
    EXPECT_EQ(idsOf(SysData::getAllWearChips()), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(idsOf(SysData::getAllUnWearChips()), (std::vector<std::int64_t>{2}));
    const Value carried = SysData::getChipListByMonsterId(9);
    EXPECT_EQ(carried.asTable()->size(), 1u);
    // Keyed by the chip's index, so chip 1 is found under 2.
    EXPECT_EQ(carried.get(2).get("id"), Value(1));
}

TEST_F(OwnedTest, ContractItemsAreTheNineCastingRungs) {
    Value items = Value::table();
    int id = 1;
    // Half of these ten are kept. The others sit close to the kept ids, such as 1161 and 1165 on
    // either side of 1162 to 1164, so a check by range alone would let them through.
    for (int base : {1161, 1162, 1163, 1164, 1165, 1171, 1172, 1175, 1184, 1185}) {
        items.asTable()->push(Value::record({{"id", id++}, {"baseOutfitId", base}, {"count", 2}}));
    }
    Cache::setItems(items);
    std::vector<std::int64_t> bases;
    for (const Value& item : SysData::getAllCrystal())
        bases.push_back(item.get("baseOutfitId").asInt());
    EXPECT_EQ(bases, (std::vector<std::int64_t>{1162, 1163, 1164, 1172, 1184}));
}

TEST_F(OwnedTest, BondsOfTheBattleTeam) {
    // Base 4001 has bonds to 4050 and 4060, and 4002 also has one to 4050. Monster 4007 has a bond
    // as well but stands in slot 7, a partner slot, so its target 4070 must not appear.
    testsupport::putTable(
        "MonsterMatchConfig",
        {Value::record(
             {{"id", 1}, {"baseMonsterId", 4001}, {"order", 1}, {"targetMonsterId", 4050}}),
         Value::record(
             {{"id", 2}, {"baseMonsterId", 4001}, {"order", 2}, {"targetMonsterId", 4060}}),
         Value::record(
             {{"id", 3}, {"baseMonsterId", 4002}, {"order", 1}, {"targetMonsterId", 4050}}),
         Value::record(
             {{"id", 4}, {"baseMonsterId", 4007}, {"order", 1}, {"targetMonsterId", 4070}})});
    Value m1 = monster(1, 4001, 1);
    // matchList holds the bonds already active on the monster; the query returns it under the base
    // id 4001, not the bag id 1.
    m1.set("matchList", Value::list({1}));
    Cache::setMonsters(Value::list({m1, monster(2, 4002, 2), monster(7, 4007, 7)}));
    auto targets = SysData::getAllFightMonsterMatchList();
    // Sorted so that the check does not depend on the order in which monsters are visited.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::int64_t>{4050, 4050, 4060}))
        << "duplicates stay; partners bring no bonds";
    const Value active = SysData::getAllFightMonsterActiveMatch();
    EXPECT_EQ(active.get(4001), m1.get("matchList"));
    EXPECT_TRUE(active.get(4007).isNil());
}

// ---- The owned-object maps ----

TEST_F(OwnedTest, ListsReplaceMapsAndSkipRecordsWithoutIds) {
    // Only the first entry can be filed. The others have no id, are not a record at all, or have a
    // table as their id; they are skipped without stopping the rest of the list.
    Cache::setItems(
        Value::list({Value::record({{"id", 5}, {"baseOutfitId", 1001}, {"count", 3}}),
                     Value::record({{"baseOutfitId", 1002}, {"count", 1}}), Value("junk"),
                     Value::record({{"id", Value::table()}, {"count", 1}})}));
    EXPECT_EQ(Cache::getItems().asTable()->size(), 1u);
    EXPECT_EQ(Cache::getItemCountByBaseId(1001), 3);
    EXPECT_EQ(Cache::getItemCountByBaseId(1002), 0);
    // Setting nil drops the old records but leaves a map behind, unlike the nil state before the
    // first list.
    Cache::setItems(Value());
    EXPECT_TRUE(Cache::getItems().isTable()) << "an absent list gives an empty map";
    EXPECT_EQ(Cache::getItems().asTable()->size(), 0u);
}

TEST_F(OwnedTest, RecordsStoreOnlyIntoMapsThatExist) {
    const Value record = equip(3, 0, 1);
    EXPECT_FALSE(Cache::storeRoleRecord(Cache::kRoleEquip, record));
    Cache::updateEquips(Value::list({record}));
    EXPECT_TRUE(Cache::getEquips().isNil()) << "before the equipment list nothing is stored";
    // An empty list is enough to create the map, after which the same update is stored.
    Cache::setEquips(Value::table());
    Cache::updateEquips(Value::list({record}));
    EXPECT_EQ(SysData::getEquipByBagId(3), record);
    // Removal takes the id as text or number and reports whether something was removed, so the
    // second call returns false. An unknown map name is refused in the same way.
    EXPECT_TRUE(Cache::removeRoleRecord(Cache::kRoleEquip, "3"));
    EXPECT_FALSE(Cache::removeRoleRecord(Cache::kRoleEquip, 3));
    EXPECT_FALSE(Cache::storeRoleRecord("RoleNothing", record));
}

TEST_F(OwnedTest, IngredientCountsByConfigId) {
    // Counts go by baseConfigId, the ingredient's config id, not by the bag id 1 or the
    // baseOutfitId that items use.
    Cache::setFruitStuff(
        Value::list({Value::record({{"id", 1}, {"baseConfigId", 101}, {"count", 7}})}));
    EXPECT_EQ(SysData::getBagNumsOfFruitStuff(101), 7);
    EXPECT_EQ(Cache::getFruitMaterialCountByBaseId(101), 7);
    EXPECT_EQ(SysData::getBagNumsOfFruitStuff(102), 0);
}

TEST_F(OwnedTest, MapsDoNotOutliveTheRuntime) {
    Cache::setMonsters(Value::list({monster(1, 4001, 1)}));
    // After a restart the map is nil again, not just empty, so the next session starts as if no
    // list had arrived.
    Runtime::restart();
    EXPECT_TRUE(Cache::getMonsters().isNil());
}

}  // namespace
}  // namespace qorble
