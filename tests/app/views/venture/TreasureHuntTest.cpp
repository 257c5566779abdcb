#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/views/venture/TreasureHuntSelLevelView.h"
#include "app/views/venture/TreasureHuntView.h"
#include "support/AnsweredOpen.h"
#include "support/StandInViews.h"
#include "app/views/venture/BattleRecord.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kPage = "TREASUREHUNT_VIEW";
constexpr const char* kChooser = "TREASUREHUNTSELLEVE_VIEW";

// Builds one row of the difficulty table. The dungeon id is fixed at 3 to match the configid that
// info() replies with. In award, ";" separates rewards and the last number of each is its count:
// "2&1002&1;2&1003&2" fills two cells, and the second ends in "x2".
Value difficulty(int id, int d, double need, const char* award) {
    return Value::record({{"id", id}, {"baseDuplicateId", 3}, {"difficulty", d}, {"needFight", need},
                          {"award", award}, {"monsterTeamId", 1}});
}

// Dungeon 3's five difficulties with the requirements 10000 to 17000000; a player of 512000.
class TreasureHuntTest : public ::testing::Test {
  protected:
    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper, not
    // the test that called it.
    void open(const Value& info) {
        ASSERT_TRUE(testsupport::openAnswered<TreasureHuntView>(h, kPage, "TREASURE_HUNT_INFO", info));
    }
    // The given fields are set after the defaults, so a test names only what differs:
    // info({{"configid", 9}}) keeps two tries and the price of 30.
    static Value info(std::initializer_list<std::pair<platform::Key, Value>> fields = {}) {
        Value r = Value::record({{"configid", 3}, {"canFightTime", 2}, {"buyTime", 0}, {"maxTime", 2}, {"costMoney", 30}});
        for (const auto& [key, value] : fields) r.set(key, value);
        return r;
    }
    std::shared_ptr<TreasureHuntView> page() { return h.view<TreasureHuntView>(kPage); }
    std::string tabText(int index, const char* node) {
        return h.textOf(page()->tab(index)->seekByName(node), node);
    }
    // A missing node counts as hidden, so a false result does not prove that the node exists.
    bool tabShows(int index, const char* node) {
        auto n = page()->tab(index)->seekByName(node);
        return n && n->isVisible();
    }
    // Finds the row by its id field rather than by table key. An unknown id gives an empty Value.
    static Value dungeon(int id) {
        Value found;
        Cache::getBaseDuplicateConfig().asTable()->forEach([&](const platform::Key&, const Value& row) {
            if (row.get("id") == Value(id)) found = row;
        });
        return found;
    }
    std::string introOf(int id) { return dungeon(id).get("openingTimeIntro").toText(); }

    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}, {"id", 7}, {"fight", 512000}}),
        .tables = {{"DuplicateConfig",
                    Value::record({{"11", difficulty(11, 1, 10000, "2&1002&1;2&1003&2")},
                                   {"12", difficulty(12, 2, 512000, "2&1002&1")},
                                   {"13", difficulty(13, 3, 2560000, "")},
                                   {"14", difficulty(14, 4, 8500000, "2&1002&1;2&1003&1;2&1004&1;2&1005&1")},
                                   {"15", difficulty(15, 5, 17000000, "2&1002&1")}})}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"CONFIRMTIPVIEW", "RULETIP_VIEW"};
};

TEST_F(TreasureHuntTest, TheOpenDungeonIsMarkedAndShown) {
    open(info());
    // Pages count from 0 and dungeon ids from 1, so configid 3 opens page 2.
    EXPECT_EQ(page()->openPage(), 2);
    EXPECT_EQ(page()->shownPage(), 2);
    EXPECT_TRUE(h.shown(kPage, "Image_anbg"));
    EXPECT_FALSE(h.shown(kPage, "Text_openTimed"));
    EXPECT_EQ(h.text(kPage, "Text_fightCount"), "2");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabShows(i, "Text_openTime"), i != 2);
        EXPECT_EQ(page()->tab(i)->seekByName("Button_icon")->getColor().r,
                  i == 2 ? 255 : TreasureHuntView::kDimmed.r);
        EXPECT_EQ(tabText(i, "Text_name"), dungeon(i + 1).get("name").toText());
    }
}

// Another dungeon's page shows its opening days; the fight still chooses in today's dungeon.
TEST_F(TreasureHuntTest, AnyPageFightsInTheOpenDungeon) {
    open(info());
    h.tap(page()->tab(0));
    EXPECT_EQ(page()->shownPage(), 0);
    EXPECT_TRUE(h.shown(kPage, "Text_openTimed"));
    EXPECT_EQ(h.text(kPage, "Text_openTimed"), introOf(1));
    EXPECT_FALSE(h.shown(kPage, "Image_anbg"));
    ASSERT_TRUE(h.tap(kPage, "Button_fight"));
    auto chooser = h.view<TreasureHuntSelLevelView>(kChooser);
    ASSERT_TRUE(chooser);
    // The chooser receives dungeon 3, although page 0, which is dungeon 1, is on show.
    EXPECT_EQ(chooser->getData(), Value(3));
}

TEST_F(TreasureHuntTest, TappingTheShownTabChangesNothing) {
    open(info());
    // One second lets the bubble finish growing to full scale. A restarted speech would then show
    // as a scale below 1 a frame later.
    h.stepSeconds(1);
    auto bubble = page()->ui("speak_bg_7");
    ASSERT_FLOAT_EQ(bubble->getScale(), 1);
    h.tap(page()->tab(2));
    h.stepFrames(1);
    EXPECT_FLOAT_EQ(bubble->getScale(), 1) << "the speech was not restarted";
    h.tap(page()->tab(1));
    h.stepFrames(1);
    EXPECT_LT(bubble->getScale(), 1) << "a new page speaks afresh";
}

// Without tries: the purchase while purchases remain, at the price of the opening reply.
TEST_F(TreasureHuntTest, NoTriesOffersAPurchaseUntilTheLimit) {
    // One of three purchases is already used, so two remain before the limit text appears.
    open(info({{"canFightTime", 0}, {"buyTime", 1}, {"maxTime", 3}}));
    ASSERT_TRUE(h.tap(kPage, "Button_fight"));
    auto dialog = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->data.get("content").toText(), functions::getString(3000063, {30, 1, 1, 3}));
    EXPECT_THAT(h.requests(), IsEmpty());
    // Runs the dialog's confirm callback by hand. Only this sends the purchase, as the empty
    // request list above shows.
    dialog->data.get("sureFunc").call({});
    ASSERT_TRUE(h.lastRequest("TREASURE_HUNT_BUY"));
    h.close("CONFIRMTIPVIEW");
    h.reply("TREASURE_HUNT_BUY");
    EXPECT_EQ(h.text(kPage, "Text_fightCount"), "1");
    page()->getData().set("canFightTime", 0);
    others.clear();
    ASSERT_TRUE(h.tap(kPage, "Button_fight"));
    // The reply carried no fields, so the page itself counted the purchase: the third value went
    // from 1 to 2.
    EXPECT_EQ(others.last("CONFIRMTIPVIEW")->data.get("content").toText(), functions::getString(3000063, {30, 1, 2, 3}));
    h.close("CONFIRMTIPVIEW");
    // Delivers a second purchase directly, without the confirm callback. That makes 3 of 3, and
    // the next tap gets the limit text with no chooser.
    h.reply("TREASURE_HUNT_BUY");
    page()->getData().set("canFightTime", 0);
    others.clear();
    ASSERT_TRUE(h.tap(kPage, "Button_fight"));
    EXPECT_EQ(others.last("CONFIRMTIPVIEW")->data.get("content").toText(), functions::getString(3000061));
    EXPECT_FALSE(h.view<BaseUI>(kChooser));
}

// Power 512000 meets difficulty 2 exactly; the rest show their lock and requirement.
TEST_F(TreasureHuntTest, TheChooserUnlocksByFightPowerAndClosesOnTheFightReply) {
    open(info());
    ASSERT_TRUE(h.tap(kPage, "Button_fight"));
    ASSERT_TRUE(h.view<BaseUI>(kChooser));
    const char* names[] = {"简单", "普通", "专家", "苦难", "噩梦"};
    const char* locks[] = {"", "", "2560000", "8500000", "17000000"};
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(h.text(kChooser, "ScrollView_list", row, "Text_levelName"), names[row - 1]);
        const bool open = row <= 2;
        EXPECT_EQ(h.node(kChooser, "ScrollView_list", row, "Button_fight")->isVisible(), open);
        EXPECT_EQ(h.node(kChooser, "ScrollView_list", row, "Node_lock")->isVisible(), !open);
        if (!open) {
            EXPECT_EQ(h.text(kChooser, "ScrollView_list", row, "Text_unlockPower"), locks[row - 1]);
        }
    }
    EXPECT_TRUE(h.node(kChooser, "ScrollView_list", 1, "Image_icon2")->isVisible());
    EXPECT_FALSE(h.node(kChooser, "ScrollView_list", 1, "Image_icon3")->isVisible()) << "two rewards, two cells";
    EXPECT_THAT(h.text(kChooser, "ScrollView_list", 1, "Text_name2"), ::testing::EndsWith("x2"));
    // Difficulty 3 has an empty award string, so even its first cell stays hidden.
    EXPECT_FALSE(h.node(kChooser, "ScrollView_list", 3, "Image_icon1")->isVisible());

    ASSERT_TRUE(h.tap(kChooser, "ScrollView_list", 2, "Button_fight"));
    // The request carries the difficulty number 2, not the table row's id 12.
    EXPECT_EQ(h.lastRequest("TREASURE_HUNT_FIGHT")->fields.get("diffid"), Value(2));
    // The last argument, 0, is the reply's result code and makes this a failure, even though the
    // body holds a valid try count.
    h.reply("TREASURE_HUNT_FIGHT", Value::record({{"canFightTime", 1}}), 0);
    EXPECT_TRUE(h.view<BaseUI>(kChooser)) << "a failed fight keeps the chooser";
    h.reply("TREASURE_HUNT_FIGHT", venturetest::battleRecord(4, 1, {{"canFightTime", 1}, {"cid", 12}}));
    EXPECT_FALSE(h.view<BaseUI>(kChooser));
    EXPECT_EQ(h.text(kPage, "Text_fightCount"), "1");
}

TEST_F(TreasureHuntTest, ADungeonTheTableLacksMarksNoneAndFightsNothing) {
    open(info({{"configid", 9}}));
    // With no matching dungeon the open page is -1. Tries remain in this reply, so the silent
    // fight button comes from the unknown dungeon and not from the count.
    EXPECT_EQ(page()->openPage(), -1);
    EXPECT_THAT(h.printed, ::testing::Contains(::testing::HasSubstr("no dungeon 9")));
    ASSERT_TRUE(h.tap(kPage, "Button_fight"));
    EXPECT_FALSE(h.view<BaseUI>(kChooser));
    EXPECT_THAT(h.requests(), IsEmpty());
}

// Dungeon 3 names no lines of its own: it speaks only lines 1001 to 1005.
TEST_F(TreasureHuntTest, ADungeonWithoutLinesSpeaksTheFirstFive) {
    open(info());
    std::set<std::string> allowed;
    for (int id = 1001; id <= 1005; ++id) allowed.insert(Cache::getWordDataById(id).get("content").toText());
    std::set<std::string> heard;
    // Samples the bubble every 2.3 seconds for 69 seconds, long enough for the line to change many
    // times. The set keeps distinct lines, so its size shows that the speech varies.
    for (int cycle = 0; cycle < 30; ++cycle) {
        heard.insert(h.text(kPage, "Text_QipaoMsg"));
        h.stepSeconds(2.3);
    }
    for (const auto& line : heard) EXPECT_TRUE(allowed.count(line)) << line;
    EXPECT_GT(heard.size(), 1u);
}

TEST_F(TreasureHuntTest, RulesAndClose) {
    open(info());
    ASSERT_TRUE(h.tap(kPage, "Button_rule"));
    EXPECT_EQ(others.last("RULETIP_VIEW")->data.toText(), functions::getString(3000011));
    h.close("RULETIP_VIEW");
    ASSERT_TRUE(h.tap(kPage, "Button_close"));
    EXPECT_FALSE(h.view<BaseUI>(kPage));
}

}  // namespace
}  // namespace qorble
