// The owned-object maps under the item-change pushes: bag marks and badges, the lucky-draw
// ticket, maps that have not arrived yet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/utils/ToString.h"
#include "support/ConfigTables.h"
#include "support/ProbeObject.h"

namespace {

using platform::Value;
using namespace qorble;
using namespace qorble::Cache;

// Base id of the item that counts as a lucky-draw ticket. GameConfig row 15 carries it, and the
// tests give the same id to the items that should count.
constexpr int kTicket = 9001;

// Hears the bag and the lucky-draw badges in one list, so a test can check the order between the
// two as well as their payloads.
class ItemChangeTest : public ::testing::Test {
  protected:
    ItemChangeTest() {
        testsupport::putTable("GameConfig",
                              {Value::record({{"id", 15}, {"value", kTicket}, {"content", ""}})});
        for (const char* event : {"global_red_bag", "global_red_luckyextract"})
            listener->listenGlobalEvent(event, "onA");
        listener->onCall("onA", [this](testsupport::ProbeObject&, const platform::Args& args) {
            events.push_back(args.at(0).toText());
        });
    }
    static Value item(Value id, int base, Value count) {
        return Value::record({{"id", id}, {"baseOutfitId", base}, {"count", count}});
    }
    static Value listOf(std::initializer_list<Value> records) { return Value::list(records); }
    RedCache& red() { return RedCache::getInstance(); }

    ScopedRuntime runtime;
    std::shared_ptr<testsupport::ProbeObject> listener =
        testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "badge");
    std::vector<std::string> events;
};

// Each case starts from empty maps, may store one record, pushes another and reads the mark and
// the badge that result.
TEST_F(ItemChangeTest, AGrowingOrNewObjectIsMarkedAndCountedOnItsBagType) {
    struct Case {
        const char* name;
        std::string_view map;
        Value stored;  // nil: none
        Value pushed;
        Value mark;  // isNewAdd after the push
        int bagType;
        double badge;  // that bag type's count of new objects after the push
    };
    const Value seen = item(1, 5001, 3);
    // Built as a record of its own, because set changes a record in place and the never-marked
    // case needs seen without a mark.
    Value marked = item(1, 5001, 3);
    marked.set("isNewAdd", 1);
    // Items and fruit material add amounts: growth adds the difference, 5 - 3 = 2, and a new
    // object its whole count, 4 or 6. Monsters, equipment and chips add one for each new object.
    // An object already held that did not grow adds 0 and hands its old mark, or none, to the
    // pushed record.
    const std::vector<Case> cases = {
        {"an item grown from 3 to 5", kRoleOutfit, seen, item(1, 5001, 5), 2, 2, 2},
        {"an item shrunk from 3 to 2 keeps its mark", kRoleOutfit, marked, item(1, 5001, 2), 1, 2,
         0},
        {"an item shrunk, never marked", kRoleOutfit, seen, item(1, 5001, 2), Value(), 2, 0},
        {"a new item counts its whole count", kRoleOutfit, Value(), item(1, 5001, 4), 2, 2, 4},
        {"a new monster counts one", kRoleMonster, Value(),
         Value::record({{"id", 7}, {"baseMonsterId", 4003}}), 2, 4, 1},
        {"the same monster again", kRoleMonster, Value::record({{"id", 7}, {"isNewAdd", 1}}),
         Value::record({{"id", 7}, {"level", 2}}), 1, 4, 0},
        {"new equipment", kRoleEquip, Value(), Value::record({{"id", 8}}), 2, 3, 1},
        {"a new chip", kRoleChip, Value(), Value::record({{"id", 9}}), 2, 5, 1},
        {"new fruit material", kRoleFruitMaterial, Value(),
         Value::record({{"id", 10}, {"count", 6}}), 2, 7, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the counts of the case before, so that the total below can be compared with the
        // badge of this one case. The config row and the maps are put in after it.
        Runtime::restart();
        testsupport::putTable("GameConfig", {Value::record({{"id", 15}, {"value", kTicket}})});
        // The maps must be set before the push, since a map that is still nil takes no records.
        Cache::setItems(Value::table());
        Cache::setMonsters(Value::table());
        Cache::setEquips(Value::table());
        Cache::setChips(Value::table());
        Cache::setFruitStuff(Value::table());
        // Stored directly instead of pushed, so the old record adds nothing to the badge.
        if (!c.stored.isNil()) Cache::storeRoleRecord(c.map, c.stored);

        Cache::CommonItemRefresh(
            Value::record({{"type", 1}, {platform::Key(c.map), listOf({c.pushed})}}));
        Value stored = Cache::getRoleMap(c.map).get(c.pushed.get("id").toText());
        EXPECT_EQ(stored, c.pushed) << "the pushed record itself replaces the old one";
        EXPECT_EQ(stored.get("isNewAdd"), c.mark);
        EXPECT_EQ(RedCache::getInstance().getBagValueByType(c.bagType), c.badge);
        EXPECT_EQ(RedCache::getInstance().getBagValue(), c.badge);
    }
}

TEST_F(ItemChangeTest, OnePushRefreshesTheBagOnceAndMapsNotYetArrivedTakeNothing) {
    Cache::setItems(Value::table());
    // The total of 3 is 2 + 1 from the two items with ids. The third record adds nothing in spite
    // of its count, nor do the chip without a map and the key that names no map.
    Cache::CommonItemRefresh(Value::record(
        {{"type", 1},
         {"ret_code", 0},
         {"RoleOutfit",
          listOf({item(1, 5001, 2), item(2, 5002, 1), Value::record({{"count", 3}})})},
         {"RoleChip", listOf({Value::record({{"id", 5}})})},
         {"NotAMap", listOf({item(3, 5001, 1)})}}));
    EXPECT_EQ(events, (std::vector<std::string>{"3"})) << "one bag refresh with the total";
    EXPECT_TRUE(Cache::getChips().isNil()) << "the chip list has not arrived";
    EXPECT_EQ(table::size(Cache::getItems()), 2u) << "a record without an id is left out";

    events.clear();
    Cache::setChips(Value::table());
    Cache::CommonItemRefresh(Value::record({{"type", 1}}));
    EXPECT_EQ(events, (std::vector<std::string>{"3"})) << "also when nothing was stored";

    // The id must be written out in full to serve as a key; a form with an exponent would not be
    // found by its digits.
    Cache::CommonItemRefresh(Value::record(
        {{"type", 1}, {"RoleChip", listOf({Value::record({{"id", 123456789012345.0}})})}}));
    EXPECT_FALSE(Cache::getChips().get("123456789012345").isNil()) << "ids keyed by all digits";
}

TEST_F(ItemChangeTest, TheLuckyDrawTicketFollowsItsItem) {
    // Object 2 is the ticket, so the first read gives its count of 2; object 1 is of another base
    // id and adds none.
    Cache::setItems(listOf({item(1, 5001, 1), item(2, kTicket, 2)}));
    EXPECT_EQ(red().getLuckyExtractValue(), 2) << "counted from the item map once";

    Cache::CommonItemRefresh(
        Value::record({{"type", 1}, {"RoleOutfit", listOf({item(2, kTicket, 5)})}}));
    // The two payloads differ in kind: the lucky draw announces the amount now held, 5, and the
    // bag announces the growth, 5 - 2 = 3.
    EXPECT_EQ(events, (std::vector<std::string>{"5", "3"})) << "the lucky draw, then the bag";
    EXPECT_EQ(red().getLuckyExtractValue(), 5);

    events.clear();
    // A removal lists bare ids instead of records. They may be numbers or texts: 1 here and "2"
    // below both find their object.
    Cache::CommonItemDelete(Value::record({{"type", -1}, {"RoleOutfit", listOf({1})}}));
    EXPECT_TRUE(events.empty()) << "removals raise no bag event";
    EXPECT_EQ(red().getLuckyExtractValue(), 5) << "another item leaves the tickets";

    Cache::CommonItemDelete(Value::record({{"type", -1}, {"RoleOutfit", listOf({"2"})}}));
    EXPECT_EQ(events, (std::vector<std::string>{"0"}));
    EXPECT_EQ(red().getLuckyExtractValue(), 0);
    EXPECT_TRUE(table::isEmpty(Cache::getItems()));
    EXPECT_EQ(red().getBagValueByType(2), 3) << "the bag badges are not lowered";
}

TEST_F(ItemChangeTest, OwnedAmountsByKind) {
    Player::setFatigue(37);
    Cache::setItems(listOf({item(1, 5001, 4)}));
    Cache::setFruitStuff(
        listOf({Value::record({{"id", 3}, {"baseConfigId", 6001}, {"count", 8}})}));
    EXPECT_EQ(Cache::getRoleItemCount(1, 4), 0) << "the profile answers only once installed";
    // The first argument picks the source. Kind 1 asks the installed function, so the same call
    // gives 0 before this line and the fatigue of 37 after it; kinds 2 and 7 read the item and
    // fruit material maps.
    Cache::setMoneySource(Player::getMoneyByBaseId);
    EXPECT_EQ(Cache::getRoleItemCount(1, 4), 37);
    EXPECT_EQ(Cache::getRoleItemCount(2, 5001), 4);
    EXPECT_EQ(Cache::getRoleItemCount(7, 6001), 8);
    // The item map holds four of 5001, but kind 3 does not look there, so the amount is 0.
    EXPECT_EQ(Cache::getRoleItemCount(3, 5001), 0);
}

}  // namespace
