/*
 * Fills the player's profile and guild record from reply records and checks what the getters then
 * give. Profile writes go through a tracked record, so each raises global_role_data_ plus the
 * field name, and the fixture logs key, old value and new value of each as one text. Guild writes
 * leave that log empty. Currency amounts are read from profile fields, so their test asks once
 * before the profile is filled and once after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/cache/Player.h"
#include "support/ProbeObject.h"

namespace {

using platform::Value;
using namespace qorble;

// The order in which initPlayerData copies the fields. It is checked as well as used: the log must
// show these names one after the other, so a field added to the copy or moved in it needs the same
// change here. The indexes used below count from 0: 0 is id, 19 is nowEnergy and 25 is sex.
const std::vector<std::string> kCopyOrder = {"id",
                                             "name",
                                             "fight",
                                             "vipLevel",
                                             "vipExp",
                                             "exp",
                                             "money",
                                             "coin",
                                             "badge",
                                             "fatigue",
                                             "influenceId",
                                             "lastFatigueUpdateTime",
                                             "maxArenaPkTime",
                                             "arenaPkTime",
                                             "icon",
                                             "lastPkUpdateTime",
                                             "userId",
                                             "level",
                                             "soul",
                                             "nowEnergy",
                                             "chipCount",
                                             "newPlayerHelp",
                                             "iconStr",
                                             "titleStr",
                                             "title",
                                             "sex"};

class PlayerTest : public ::testing::Test {
  protected:
    PlayerTest() {
        // One handler serves all the fields; the key in the payload tells them apart.
        for (const auto& field : kCopyOrder)
            listener->listenGlobalEvent("global_role_data_" + field, "onA");
        listener->onCall("onA", [this](testsupport::ProbeObject&, const platform::Args& args) {
            const Value& change = args.at(0);
            writes.push_back(change.get("key").asText() + ":" + change.get("oldValue").toText() +
                             "->" + change.get("value").toText());
        });
    }

    ScopedRuntime runtime;
    std::shared_ptr<testsupport::ProbeObject> listener =
        testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "role");
    std::vector<std::string> writes;
};

TEST_F(PlayerTest, ARoleRecordIsCopiedFieldByFieldInOrderEachWriteAnnounced) {
    Value role = Value::table();
    // Every field gets 7 except sex, which is left empty to show that the copy does not skip a
    // field the reply lacks.
    for (const auto& field : kCopyOrder) role.set(field, field == "sex" ? Value() : Value(7));
    role.set("notARoleField", 1);
    Player::initPlayerData(Value::record({{"role", role}}));

    // Asserted instead of expected, since the loop below indexes writes by the positions of
    // kCopyOrder.
    ASSERT_EQ(writes.size(), 26u);
    // Cuts each text at its first colon to compare the field name alone: "id:0->7" gives "id".
    for (std::size_t i = 0; i < kCopyOrder.size(); ++i)
        EXPECT_EQ(writes[i].substr(0, writes[i].find(':')), kCopyOrder[i]);
    EXPECT_EQ(writes[0], "id:0->7");
    EXPECT_EQ(writes[19], "nowEnergy:1->7") << "nowEnergy starts at 1";
    EXPECT_EQ(writes[25], "sex:nil->nil") << "a missing field is written too, empty";
    EXPECT_TRUE(Player::getSex().isNil());
    EXPECT_EQ(Player::getLevel(), Value(7));
    EXPECT_TRUE(Player::role()->get("notARoleField").isNil()) << "only the 26 fields";

    // The record cannot be listed: no role field shows among the wrapper's entries.
    for (const auto& [key, value] : Player::role()->entries())
        for (const auto& field : kCopyOrder) EXPECT_NE(key, platform::Key(field));

    writes.clear();
    // Fields are taken from the role record inside the reply. A level beside it is ignored, so the
    // level stays 7 and does not become 9.
    Player::initPlayerData(Value::record({{"level", 9}}));
    Player::initPlayerData(Value("role"));
    EXPECT_TRUE(writes.empty()) << "no role record: nothing written, nothing raised";
    EXPECT_EQ(Player::getLevel(), Value(7));
}

// A write is not compared with the old value, so 40 over 40 still gives fatigue:40->40. A listener
// must not take the event as proof of a change.
TEST_F(PlayerTest, EveryWriteIsAnnouncedAlsoAnUnchangedOne) {
    Player::setFatigue(40);
    Player::setFatigue(40);
    Player::setFatigue(Value());
    EXPECT_EQ(writes,
              (std::vector<std::string>{"fatigue:0->40", "fatigue:40->40", "fatigue:40->nil"}));
}

// Here before is the amount in a fresh profile and after the amount once the role record has been
// copied.
TEST_F(PlayerTest, CurrencyAmountsByMoneyId) {
    struct Case {
        Value moneyId;
        double before, after;
    };
    // Ids 1, 2, 3, 4 and 12 read money, coin, badge, fatigue and chipCount. Ids 5 and 6 give 0
    // although exp and vipExp are filled with 55 and 66. The text "4" finds fatigue just as the
    // number does, and nil gives 0 instead of failing.
    const std::vector<Case> cases = {{1, 0, 11}, {2, 0, 22},   {3, 0, 33},
                                     {4, 0, 44}, {12, 0, 120}, {5, 0, 0},
                                     {6, 0, 0},  {"4", 0, 44}, {Value(), 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(Player::getMoneyByBaseId(c.moneyId), c.before);
    // Each field gets a different amount, so an id that reads the wrong field shows up as a wrong
    // number.
    Player::initPlayerData(Value::record({{"role", Value::record({{"money", 11},
                                                                  {"coin", 22},
                                                                  {"badge", 33},
                                                                  {"fatigue", 44},
                                                                  {"chipCount", 120},
                                                                  {"exp", 55},
                                                                  {"vipExp", 66}})}}));
    for (const auto& c : cases)
        EXPECT_EQ(Player::getMoneyByBaseId(c.moneyId), c.after) << c.moneyId.toText();
    Player::setFatigue("");
    EXPECT_EQ(Player::getMoneyByBaseId(4), 0) << "an empty field counts 0";
}

TEST_F(PlayerTest, TheGuildRecordRefillsOnlyFromAGuildReply) {
    // Without an influence record the whole reply is passed over, even the contribution, which
    // stands beside influence and not inside it.
    Player::initPlayerUnioinData(Value::record({{"contribution", 5}}));
    EXPECT_TRUE(Player::getUnionContribution().isNil()) << "no influence: unchanged";

    // Level, name and maximum role count come from the influence record, the position from the
    // reply around it.
    Player::initPlayerUnioinData(Value::record({{"influence", Value::record({{"level", 3},
                                                                             {"name", "Owls"},
                                                                             {"roleCount", 12},
                                                                             {"maxCount", 30},
                                                                             {"exp", 50},
                                                                             {"fullExp", 100}})},
                                                {"contribution", 5},
                                                {"position", 4}}));
    EXPECT_EQ(Player::getUnionLevel(), Value(3));
    EXPECT_EQ(Player::getUnionName(), Value("Owls"));
    EXPECT_EQ(Player::getUnionMaxRoleCount(), Value(30));
    EXPECT_EQ(Player::getUnionPosition(), Value(4));
    EXPECT_TRUE(writes.empty()) << "guild writes raise nothing";

    // A guild reply replaces the record instead of merging into it. This one brings only a level,
    // so the name Owls and the contribution 5 are gone.
    Player::initPlayerUnioinData(Value::record({{"influence", Value::record({{"level", 4}})}}));
    EXPECT_EQ(Player::getUnionLevel(), Value(4));
    EXPECT_TRUE(Player::getUnionName().isNil()) << "a field the reply lacks becomes empty";
    EXPECT_TRUE(Player::getUnionContribution().isNil());
}

TEST_F(PlayerTest, AwardSetsKeyChaptersAsTheyCameAndPassesAsTexts) {
    // Chapter ids keep the type they came in, so 3 is found by the number and "4" by the text.
    // Pass ids are turned into texts, 12 into "12". A lookup with the other type finds nil, so a
    // caller must know which set it is asking.
    Player::updatePlayerUnionGiftState(
        Value::record({{"roleChapterIdList", Value::list({3, "4"})},
                       {"rolePassIdList", Value::list({12, "13", 123456789012345.0})}}));
    Value record = Player::unionData();
    EXPECT_TRUE(record.get("chapterIdList").get(3).truthy());
    EXPECT_TRUE(record.get("chapterIdList").get("4").truthy());
    EXPECT_TRUE(record.get("chapterIdList").get("3").isNil());
    EXPECT_TRUE(record.get("passIdList").get("12").truthy());
    EXPECT_TRUE(record.get("passIdList").get(12).isNil());
    EXPECT_TRUE(record.get("passIdList").get("13").truthy());
    // The long number is keyed by all of its digits, not by a rounded or exponent form.
    EXPECT_TRUE(record.get("passIdList").get("123456789012345").truthy());

    // Held across the next update to tell a new set from one emptied in place: emptying would
    // leave this one with size 0 instead of 3.
    Value oldPasses = record.get("passIdList");
    // A reply without the lists still counts as an update and leaves an empty set, not nil and not
    // the old passes.
    Player::updatePlayerUnionGiftState(Value::table());
    EXPECT_EQ(oldPasses.asTable()->size(), 3u) << "a new set, the old one is not changed";
    EXPECT_TRUE(Player::unionData().get("passIdList").asTable()->empty());
}

}  // namespace
