/*
 * Exercises the slayer page, where tapping a target sends a kill request and the reply is played
 * out over time. A test opens the page, answers SLAYER_BASE with the counters and the current
 * target, then taps, replies and steps the clock to check HP, counters, toasts and further
 * requests. The hits in a kill reply drive what follows: each uses up one kill, lowers the HP in
 * turn and sends off reward icons, whose gains end up in one toast. Subclasses of the fixture
 * change the player's level, VIP level or items before the page opens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/slayer/SlayerView.h"
#include "platform/ui/CheckBox.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kPage = "SLAYER_VIEW";

// Plain numbers go into value and lists separated by semicolons into content, which stays empty
// for the other rows.
Value row(int id, Value value, const char* content = "") {
    return Value::record({{"id", id}, {"value", value}, {"content", content}});
}
Value target(int id, int hp) {
    return Value::record({{"id", id}, {"name", "t" + std::to_string(id)}, {"icon", "resource/cards/card40011.png"}, {"maxHp", hp}});
}

Value base(std::initializer_list<std::pair<platform::Key, Value>> fields = {}) {
    // hadBuyCount is the number of purchases made and haveBuyCount the number allowed. With
    // nextTime 0 no refill countdown runs. Passing Value() for a field stands for a reply that
    // does not hold it.
    Value r = Value::record({{"nowCount", 50}, {"maxCount", 100}, {"nextTime", 0}, {"nowLevel", 1},
                             {"nowMonsterHp", 10}, {"hadBuyCount", 0}, {"haveBuyCount", 2}});
    for (const auto& [key, value] : fields) r.set(key, value);
    return r;
}

// Five targets of 10, 20, 30, 50 and 100 HP; 80 kills a purchase at 20, 40, 60 diamonds; the
// switch opens at level 60.
ViewHarness::Fixture fixture(int level, int vip, bool restoreItem = false) {
    return ViewHarness::Fixture{
        .profile = Value::record({{"level", level}, {"vipLevel", vip}, {"id", 7}}),
        .owned = Value::record({{"RoleOutfit", restoreItem ? Value::list({Value::record({{"id", 1}, {"baseOutfitId", 1005}, {"count", 1}})})
                                                           : Value::table()}}),
        .tables = {{"GameConfig", Value::record({{"23", row(23, 0, "4001;4002")}, {"24", row(24, 80)},
                                                 {"25", row(25, 0, "20;40;60")}, {"916", row(916, 60)},
                                                 {"901", row(901, 1)}})},
                   {"ClickMonsterConfig", Value::record({{"1", target(1, 10)}, {"2", target(2, 20)}, {"3", target(3, 30)},
                                                         {"4", target(4, 50)}, {"5", target(5, 100)}})}}};
}

class SlayerTest : public ::testing::Test {
  protected:
    // gtest needs a constructor without arguments, hence the defaults. Level 70 is above the
    // switch's level of 60, and VIP 0 shows that the level alone is enough.
    explicit SlayerTest(int level = 70, int vip = 0, bool restoreItem = false) : h(fixture(level, vip, restoreItem)) {}
    void open(const Value& reply = base()) {
        ASSERT_TRUE(h.open<SlayerView>(kPage)) << h.tree();
        ASSERT_TRUE(h.lastRequest("SLAYER_BASE"));
        h.reply("SLAYER_BASE", reply);
        // Removes the opening request from the log, so later counts cover only what the test
        // itself causes.
        h.clearRequests();
    }
    std::shared_ptr<SlayerView> page() { return h.view<SlayerView>(kPage); }
    std::size_t sent(const char* name) { return h.requestCount(name); }
    // Takes one number per hit, in playing order. The death flag is passed separately and not
    // worked out from the hits, so a test has to keep both in step: 1, 2, 8 on 10 HP needs dead =
    // 1.
    void kill(std::initializer_list<int> hits, int dead = 0) {
        Value list = Value::list({});
        for (int m : hits) list.asTable()->push(Value(m));
        h.reply("SLAYER_KILL", Value::record({{"atkList", list}, {"isDead", dead},
                                              {"outfitList", Value::list({Value::record({{"type", 1}, {"baseId", 2}, {"count", 100}})})}}));
    }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"ADDPOWER_VIEW", "CONFIRMTIPVIEW", "GETITEM_VIEW", "MAIN_VIEW"};
};

TEST_F(SlayerTest, TheFirstBaseReplyDrawsTheTargetAndLaterOnesOnlyTheCounters) {
    ASSERT_TRUE(h.open<SlayerView>(kPage));
    EXPECT_FALSE(h.shown(kPage, "Image_Monster")) << "hidden until the first reply";
    h.reply("SLAYER_BASE", base({{"nowMonsterHp", Value()}, {"nowLevel", 2}}));
    EXPECT_TRUE(h.shown(kPage, "Image_Monster"));
    EXPECT_EQ(h.text(kPage, "Text_MonName"), "t2");
    EXPECT_EQ(h.text(kPage, "Text_Hp"), "20/20") << "no HP held: the target's full HP";
    EXPECT_EQ(h.text(kPage, "Text_LeftNum"), "50");
    EXPECT_EQ(h.text(kPage, "Text_RightNum"), "/100");
    EXPECT_EQ(RedCache::getInstance().getKillMonsterValue(), 50);
    // Level 4, 1 HP and capacity 7 all differ from what is drawn and must be ignored; of these
    // fields just nowCount gets through. The page moves to the next target by itself when one
    // dies.
    h.reply("SLAYER_BASE", base({{"nowCount", 60}, {"nowLevel", 4}, {"nowMonsterHp", 1}, {"maxCount", 7}}));
    EXPECT_EQ(h.text(kPage, "Text_MonName"), "t2");
    EXPECT_EQ(h.text(kPage, "Text_Hp"), "20/20");
    EXPECT_EQ(h.text(kPage, "Text_LeftNum"), "60");
    EXPECT_EQ(h.text(kPage, "Text_RightNum"), "/100");
    EXPECT_EQ(RedCache::getInstance().getKillMonsterValue(), 60);
}

// Hits 1, 2, 8 on 10 HP: 9, 7, 0, 0.12 s apart; the dead target hides, 0.3 s later the next
// one stands at full HP and the rewards pop up; the six icons are summed 1 s after the last lands.
TEST_F(SlayerTest, AKillPlaysItsHitsOnTheClock) {
    open();
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    ASSERT_TRUE(h.lastRequest("SLAYER_KILL"));
    EXPECT_EQ(h.lastRequest("SLAYER_KILL")->fields.get("isOneKey"), Value(1)) << "level 70 ticks the switch";
    // Three hits cost three kills, 50 - 3 = 47, and the counter drops with the reply, before any
    // hit is played.
    kill({1, 2, 8}, 1);
    EXPECT_EQ(h.text(kPage, "Text_LeftNum"), "47");
    h.stepFrames(1);
    EXPECT_EQ(h.text(kPage, "Text_Hp"), "9/10");
    h.stepSeconds(0.12);
    EXPECT_EQ(h.text(kPage, "Text_Hp"), "7/10");
    h.stepSeconds(0.12);
    // The last hit of 8 meets 7 HP; the bar stops at 0 and does not go to -1.
    EXPECT_EQ(h.text(kPage, "Text_Hp"), "0/10");
    // Each hit sends off two icons, 3 x 2 = 6, and the hits above 1, here 2 and 8, add a mark
    // each.
    EXPECT_EQ(page()->ui("Node_effect")->getChildrenCount(), 8u) << "six icons and two multiplier marks";
    h.stepSeconds(0.14);
    EXPECT_FALSE(h.shown(kPage, "Image_Monster"));
    EXPECT_EQ(others.count("GETITEM_VIEW"), 0u);
    h.stepSeconds(0.3);
    EXPECT_TRUE(h.shown(kPage, "Image_Monster"));
    EXPECT_EQ(h.text(kPage, "Text_MonName"), "t2");
    EXPECT_EQ(h.text(kPage, "Text_Hp"), "20/20");
    EXPECT_EQ(others.count("GETITEM_VIEW"), 1u);
    EXPECT_THAT(h.toasts(), IsEmpty());
    // The last hit plays at 0.24 s and its icons fly for 0.5 s, so the sum is due at 1.74 s. The
    // steps up to here add up to 1.63 s plus the first frame, and the next 0.1 s passes the mark.
    h.stepSeconds(0.95);  // the last icon landed at 0.74 s
    EXPECT_THAT(h.toasts(), IsEmpty());
    h.stepSeconds(0.1);
    // Each point of a hit is worth 43 experience and 77 gold here: 1 + 2 + 8 = 11 points give 473
    // and 847. The 8 counts in full although 7 HP were left.
    EXPECT_THAT(h.toasts(), ElementsAre("经验+473 金币+847"));
    EXPECT_EQ(page()->landedIcons(), 0u);
}

TEST_F(SlayerTest, SixteenLandedIconsAreCountedAtOnce) {
    open();
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    // Eight hits with two icons each make 16. The last one plays at 7 x 0.12 = 0.84 s and its
    // icons land 0.5 s later. The hits add up to 9 points, so 9 x 43 = 387 and 9 x 77 = 693.
    kill({1, 1, 1, 1, 1, 1, 1, 2});
    h.stepSeconds(1.3);
    EXPECT_THAT(h.toasts(), IsEmpty());
    h.stepSeconds(0.1);  // the 16th lands at 1.34 s
    EXPECT_THAT(h.toasts(), ElementsAre("经验+387 金币+693"));
    h.stepSeconds(2);
    // Counting at the 16th icon also uses the icons up, so the one-second delay must not sum them
    // a second time.
    EXPECT_EQ(h.toasts().size(), 1u);
}

TEST_F(SlayerTest, TheLastTargetGivesWayToTheFirst) {
    // Target 5 is the last row, so its successor is 1, which starts at its own full 10 HP.
    open(base({{"nowLevel", 5}, {"nowMonsterHp", 3}}));
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    kill({4}, 1);
    h.stepSeconds(1);
    EXPECT_EQ(h.text(kPage, "Text_MonName"), "t1");
    EXPECT_EQ(h.text(kPage, "Text_Hp"), "10/10");
}

// Falling below capacity starts the refill, so the page asks for the base again.
TEST_F(SlayerTest, DroppingBelowCapacityAsksForTheRefill) {
    struct Case {
        int count;
        std::size_t asked;
    };
    // 100 - 1 = 99 crosses below the capacity of 100 and asks once. 50 was below it already, so
    // going to 49 asks nothing.
    for (const Case c : {Case{100, 1}, Case{50, 0}}) {
        SCOPED_TRACE(c.count);
        open(base({{"nowCount", c.count}}));
        ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
        h.clearRequests();
        kill({1});
        EXPECT_EQ(sent("SLAYER_BASE"), c.asked);
        h.close(kPage);
    }
}

// A kill-all tap holds further taps until its hits are played; plain taps never wait.
TEST_F(SlayerTest, OnlyAKillAllTapHoldsTheNextTap) {
    open();
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    // The replies in this test deal 3 + 3 + 3 = 9 points to a target of 10 HP, so it stays alive
    // and can be tapped throughout.
    kill({1, 1, 1});
    h.clearRequests();
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    EXPECT_EQ(sent("SLAYER_KILL"), 0u);
    h.stepSeconds(1);
    h.close("GETITEM_VIEW");
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    EXPECT_EQ(sent("SLAYER_KILL"), 1u);
    kill({1, 1, 1});
    // The switch goes off while the hits of a kill-all tap are still due; the wait below lets them
    // finish, so the taps after it are judged as plain ones.
    ASSERT_TRUE(h.tap(kPage, "CheckBox_KillAll"));
    ASSERT_FALSE(page()->ui<platform::ui::CheckBox>("CheckBox_KillAll")->isSelected());
    h.clearRequests();
    h.stepSeconds(1);
    h.close("GETITEM_VIEW");
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    kill({1, 1, 1});
    // The three hits just received have not been played yet, so with the switch on this tap would
    // be held back.
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    EXPECT_EQ(sent("SLAYER_KILL"), 2u);
    EXPECT_EQ(h.lastRequest("SLAYER_KILL")->fields.get("isOneKey"), Value(0));
}

TEST_F(SlayerTest, WithoutKillsNothingIsSentBeforeAConfirm) {
    struct Case {
        int bought, allowed;
        const char* shows;  // "limit" or the price asked
    };
    // Two purchases of two reach the limit. Three made is past the end of "20;40;60" and stays at
    // the last price, 60, while none made takes the first, 20.
    for (const Case c : {Case{2, 2, "limit"}, Case{3, 5, "60"}, Case{0, 5, "20"}}) {
        SCOPED_TRACE(c.bought);
        open(base({{"nowCount", 0}, {"hadBuyCount", c.bought}, {"haveBuyCount", c.allowed}}));
        others.clear();
        ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
        auto dialog = others.last("CONFIRMTIPVIEW");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->data.get("content").toText(), std::string(c.shows) == "limit"
                                                            ? functions::getString(3000061)
                                                            : functions::getString(3000049, {c.shows}));
        EXPECT_THAT(h.requests(), IsEmpty());
        if (std::string(c.shows) != "limit") {
            dialog->data.get("sureFunc").call({});
            EXPECT_TRUE(h.lastRequest("SLAYER_BUYSKILLCOUNT"));
            // The reply carries no fields, so the page does the sums itself: 0 + 80 kills from
            // config row 24, and one more purchase made.
            h.reply("SLAYER_BUYSKILLCOUNT");
            EXPECT_EQ(h.text(kPage, "Text_LeftNum"), "80");
            EXPECT_EQ(page()->counters().get("hadBuyCount"), Value(c.bought + 1));
        }
        h.close("CONFIRMTIPVIEW");
        h.close(kPage);
    }
}

class SlayerRestoreTest : public SlayerTest {
  protected:
    // The item has to be among the owned ones before the page opens, so it is passed through the
    // constructor.
    SlayerRestoreTest() : SlayerTest(70, 0, true) {}
};

TEST_F(SlayerRestoreTest, ARestoreItemComesFirstAndItsUseAsksForTheBase) {
    // With 0 kills the plain fixture gets the purchase prompt; an owned restore item takes its
    // place, and no price is asked.
    open(base({{"nowCount", 0}}));
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    ASSERT_TRUE(others.last("ADDPOWER_VIEW"));
    EXPECT_EQ(others.last("ADDPOWER_VIEW")->data.get("itemObj").get("id"), Value(1005));
    EXPECT_FALSE(others.last("CONFIRMTIPVIEW"));
    EXPECT_THAT(h.requests(), IsEmpty());
    // Using an item or gaining a level can change the kills held, so the page asks for the
    // counters again instead of working them out.
    h.reply("BAG_USEITEMS");
    EXPECT_EQ(sent("SLAYER_BASE"), 1u);
    h.clearRequests();
    functions::dispatchGlobalEvent("global_role_level_upgrade");
    EXPECT_EQ(sent("SLAYER_BASE"), 1u);
}

class SlayerLowTest : public SlayerTest {
  protected:
    // Level 10 and VIP 2 are both below their limits of 60 and 3.
    SlayerLowTest() : SlayerTest(10, 2) {}
};

TEST_F(SlayerLowTest, TheSwitchStaysOffBelowItsLevelAndVipThree) {
    open();
    auto box = page()->ui<platform::ui::CheckBox>("CheckBox_KillAll");
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(h.text(kPage, "Text_OpenTxt"), functions::getString(3000014, {3, 60}));
    ASSERT_TRUE(h.tap(kPage, "CheckBox_KillAll"));
    EXPECT_FALSE(box->isSelected());
    EXPECT_THAT(h.toasts(), ElementsAre(functions::getString(3000077, {3, 60})));
    h.close(kPage);
    // The level is still 10, so VIP 3 alone is enough. The page is closed and opened again so that
    // the box is set up with the new VIP level.
    Player::setVipLevel(3);
    open();
    EXPECT_TRUE(page()->ui<platform::ui::CheckBox>("CheckBox_KillAll")->isSelected());
}

TEST_F(SlayerTest, TheRefillCountsDownAndAsksAgainAtZero) {
    open(base({{"nextTime", 0}}));
    EXPECT_EQ(h.text(kPage, "Text_CDTime"), "00:00");
    h.stepSeconds(3);
    // A nextTime of 0 means that no countdown runs, so showing 00:00 must not count as having just
    // reached zero.
    EXPECT_EQ(sent("SLAYER_BASE"), 0u);
    h.reply("SLAYER_BASE", base({{"nextTime", 75}}));
    EXPECT_EQ(h.text(kPage, "Text_CDTime"), "01:15");
    h.stepSeconds(1.02);
    EXPECT_EQ(h.text(kPage, "Text_CDTime"), "01:14");
    // 1.02 + 73 = 74.02 s of the 75 have passed, so nothing is asked yet. The next 1.05 s bring it
    // to 75.07 and the request goes out.
    h.stepSeconds(73);
    EXPECT_EQ(sent("SLAYER_BASE"), 0u);
    h.stepSeconds(1.05);
    EXPECT_EQ(h.text(kPage, "Text_CDTime"), "00:00");
    EXPECT_EQ(sent("SLAYER_BASE"), 1u);
    // The request is left unanswered here, and the page must not repeat it on each tick while it
    // stands at zero.
    h.stepSeconds(3);
    EXPECT_EQ(sent("SLAYER_BASE"), 1u);
}

TEST_F(SlayerTest, APageClosedMidHitsDoesNothingMore) {
    open();
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    kill({1, 2, 8}, 1);
    // At 0.13 s two hits have been played; the third, due at 0.24 s, is still pending, as are the
    // next target, the reward popup and the toast. Closing has to cancel them all, because the
    // clock runs on without the page.
    h.stepSeconds(0.13);
    h.close(kPage);
    h.stepSeconds(3);
    EXPECT_EQ(others.count("GETITEM_VIEW"), 0u);
    EXPECT_THAT(h.toasts(), IsEmpty());
}

// A target the table lacks shows an empty bar instead of dividing by nothing.
TEST_F(SlayerTest, ATargetWithoutARowShowsAnEmptyBar) {
    // The fixture's table ends at target 5, so 9 has no name and no full HP to divide by. The page
    // reports it in the log.
    open(base({{"nowLevel", 9}, {"nowMonsterHp", 5}}));
    EXPECT_EQ(h.text(kPage, "Text_Hp"), "");
    EXPECT_THAT(h.printed, ::testing::Contains(::testing::HasSubstr("slayer: target 9")));
    ASSERT_TRUE(h.tap(kPage, "Image_Monster"));
    // A hit must also be playable without a row, and the page has to stay open afterwards.
    kill({2});
    h.stepSeconds(1);
    EXPECT_TRUE(h.view<BaseUI>(kPage));
}

TEST_F(SlayerTest, CloseOpensTheHomeScreen) {
    open();
    ASSERT_TRUE(h.tap(kPage, "Button_Close"));
    EXPECT_EQ(others.count("MAIN_VIEW"), 1u);
}

}  // namespace
}  // namespace qorble
