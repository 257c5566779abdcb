#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/Cache.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsSettings.h"
#include "app/common/FunctionsText.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarResultLayer.h"
#include "app/views/venture/endless/EndLessWarSaoDang.h"
#include "app/views/venture/endless/EndlessMainLayer.h"
#include "app/views/venture/endless/InspireLayer.h"
#include "platform/Clock.h"
#include "platform/ui/CheckBox.h"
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

constexpr const char* kTower = "ENDLESS_MAIN";
constexpr const char* kSweep = "ENDLESS_SANG_DANG";

// A run on difficulty 1, pass 1 of the shipped chapters, with the fields the server keeps.
Value run(std::initializer_list<std::pair<platform::Key, Value>> fields = {}) {
    // The passed fields are set after the defaults, so they replace or extend them. The defaults
    // describe a run that can be swept: lift is above 0 and nowPass is within the 100 passes, so
    // the sweep button shows and the reset button does not.
    Value r = Value::record({{"nowLevel", 1}, {"nowPass", 1}, {"nowStar", 6}, {"maxStar", 40},
                             {"lift", 2}, {"nerve", 20}, {"addAtk", 10}, {"addHp", 0},
                             {"resetCount", 0}, {"canResetCount", 2}, {"firstOpen", true}});
    for (const auto& [key, value] : fields) r.set(key, value);
    return r;
}

class EndlessTowerTest : public ::testing::Test {
  protected:
    // Returns nothing because a fatal gtest assertion needs a void function.
    void open(const Value& record) {
        ASSERT_TRUE(testsupport::openAnswered<EndlessMainLayer>(h, kTower, "ABYSS_MAIN", record));
    }
    std::shared_ptr<EndlessMainLayer> tower() { return h.view<EndlessMainLayer>(kTower); }

    ViewHarness h{ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}, {"id", 7}, {"money", 250}}),
        .tables = {{"GameConfig", Value::record({{"1302", Value::record({{"id", 1302}, {"value", 0}, {"content", "50;100;200"}})},
                                                 {"1307", Value::record({{"id", 1307}, {"value", 10}, {"content", ""}})},
                                                 {"1310", Value::record({{"id", 1310}, {"value", 3}, {"content", ""}})}})}}}};
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"STAR_TIPS", "LESS_RANK_MIAN_VIEW", "RULETIP_VIEW", "CONFIRMTIPVIEW"};
};

TEST_F(EndlessTowerTest, TheRunIsDrawnFromItsRecord) {
    open(run());
    EXPECT_EQ(h.text(kTower, "Text_tuijian1"), functions::getString(9000006, {"1万"}));
    EXPECT_EQ(h.text(kTower, "Text_tuijian3"), functions::getString(9000006, {"3.1万"}));
    EXPECT_EQ(h.text(kTower, "Text_guanka"), functions::getString(9000004, {1}));
    EXPECT_EQ(h.text(kTower, "Text_nandu"), functions::getString(9000005, {"一"}));
    EXPECT_EQ(h.text(kTower, "Text_zuigao"), "40");
    EXPECT_EQ(h.text(kTower, "Text_yongqi"), "20");
    EXPECT_TRUE(h.shown(kTower, "Button_yijian"));
    EXPECT_FALSE(h.shown(kTower, "Button_chongzhi"));

    // All passes cleared: the pass shows 100, reset instead of sweep, the tiers as they were.
    h.reply("ABYSS_MAIN", run({{"nowPass", 101}}));
    // A nowPass of 101 is one past the last pass and the text is capped at 100. lift is still 2
    // here, so it is the pass number that swaps the two buttons.
    EXPECT_EQ(h.text(kTower, "Text_guanka"), functions::getString(9000004, {100}));
    EXPECT_TRUE(h.shown(kTower, "Button_chongzhi"));
    EXPECT_FALSE(h.shown(kTower, "Button_yijian"));
    EXPECT_EQ(h.text(kTower, "Text_tuijian1"), functions::getString(9000006, {"1万"}));
}

TEST_F(EndlessTowerTest, TheBadgeSaysWhetherTheRunCanGoOn) {
    open(run());
    struct Case {
        Value lift, canReset;
        double badge;
    };
    // The columns are lift, canResetCount and the expected badge. Either a lift or a reset left
    // gives 1, and 0 with 0 clears it. A missing canResetCount counts as a reset being available,
    // which is not the same as 0.
    for (const Case& c : {Case{0, 0, 0}, Case{0, Value(), 1}, Case{2, 0, 1}, Case{0, 1, 1}}) {
        SCOPED_TRACE(c.lift.toText() + " " + c.canReset.toText());
        Value r = run({{"lift", c.lift}});
        r.set("canResetCount", c.canReset);
        h.reply("ABYSS_MAIN", r);
        EXPECT_EQ(RedCache::getInstance().getEndlessValue(), c.badge);
    }
}

// Later replies merge: known fields change, new ones are not added.
TEST_F(EndlessTowerTest, RepliesMergeOnlyTheFieldsTheRecordHolds) {
    open(run());
    h.reply("ABYSS_FIGHT", Value::record({{"nowStar", 9}, {"nerve", 25}, {"surprise", 1}}));
    EXPECT_EQ(tower()->getData().get("nowStar"), Value(9));
    // run() has no surprise field, so the merge drops it while nowStar goes from 6 to 9. A field
    // has to be in the opening record before a later reply can change it.
    EXPECT_TRUE(tower()->getData().get("surprise").isNil());
    EXPECT_EQ(h.text(kTower, "Text_benci"), "9");
    h.reply("ABYSS_INSPIRE", Value::record({{"nerve", 5}, {"addAtk", 35}}));
    EXPECT_EQ(h.text(kTower, "Text_yongqi"), "5");
    EXPECT_EQ(h.text(kTower, "Text_gongji"), "35");
    // The last argument, 0, marks the reply as failed, so its nowPass of 6 must not reach the
    // record.
    h.reply("ABYSS_SAO_DANG", Value::record({{"nowPass", 6}}), 0);
    EXPECT_EQ(tower()->getData().get("nowPass"), Value(1)) << "a reply that failed changes nothing";
}

// The star reward after ABYSS_MAIN opens once; the record then forgets it, so a fight reply
// that carries one does not open it by itself.
TEST_F(EndlessTowerTest, AWaitingStarRewardOpensOnceAfterTheMainReply) {
    open(run({{"giftSign", 1}, {"awards", "2&1002&5"}}));
    ASSERT_EQ(others.count("STAR_TIPS"), 1u);
    // The view's data is a list read from index 1, and its entry carries the awards text
    // unchanged.
    EXPECT_EQ(others.last("STAR_TIPS")->data.get(1).get("awards"), Value("2&1002&5"));
    EXPECT_TRUE(tower()->getData().get("giftSign").isNil());
    EXPECT_TRUE(tower()->getData().get("awards").isNil());
    // giftSign and awards are nil by now, so the merge skips them as unknown fields and the count
    // stays at 1. Had they been cleared to 0 or an empty text, they would still be known fields
    // and this reply would fill them again.
    h.reply("ABYSS_FIGHT", Value::record({{"giftSign", 1}, {"awards", "2&1002&1"}, {"nowStar", 9}}));
    EXPECT_EQ(others.count("STAR_TIPS"), 1u);
    EXPECT_TRUE(tower()->getData().get("giftSign").isNil());
}

TEST_F(EndlessTowerTest, TheResetAsksAtTheNextPriceOrSaysTheLimitIsReached) {
    struct Case {
        Value resetCount, canReset;
        const char* price;  // nullptr: the limit prompt
    };
    // resetCount picks from "50;100;200" counting from zero: 0 gives 50, 1 gives 100, and 7 runs
    // past the end and stays at the last price, 200. A missing canResetCount still allows the
    // reset, while 0 leads to the limit prompt.
    for (const Case& c : {Case{1, 2, "100"}, Case{0, Value(), "50"}, Case{7, 1, "200"}, Case{1, 0, nullptr}}) {
        SCOPED_TRACE(c.resetCount.toText());
        // The reset button is hidden on the default run with its lift of 2, so the cases set lift
        // to 0 to have it on screen.
        Value r = run({{"lift", 0}, {"resetCount", c.resetCount}});
        r.set("canResetCount", c.canReset);
        open(r);
        // Drops what earlier cases recorded, so last() below can find only the dialog raised by
        // this tap.
        others.clear();
        ASSERT_TRUE(h.tap(kTower, "Button_chongzhi")) << h.tree();
        auto dialog = others.last("CONFIRMTIPVIEW");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->data.get("content").toText(),
                  c.price ? functions::getString(9000020, {c.price}) : functions::getString(3000061));
        EXPECT_THAT(h.requests(), IsEmpty());
        h.close("CONFIRMTIPVIEW");
        h.close(kTower);
    }
}

// A confirmed reset sends RESET_ABYSS; its reply brings the difficulty notice back, which goes
// with the tower.
TEST_F(EndlessTowerTest, AResetReopensTheDifficultyNotice) {
    // firstOpen false makes the page raise the difficulty notice, with level 5 written as 五. The
    // record then holds true, so the notice counts as seen.
    open(run({{"lift", 0}, {"nowLevel", 5}, {"nowPass", 9}, {"firstOpen", false}}));
    ASSERT_TRUE(h.view<BaseUI>("LEVEL_TIPS"));
    EXPECT_EQ(h.text("LEVEL_TIPS", "Level"), functions::getString(9000005, {"五"}));
    EXPECT_EQ(tower()->getData().get("firstOpen"), Value(true));
    ASSERT_TRUE(h.tap("LEVEL_TIPS", "Button_enter"));
    EXPECT_FALSE(h.view<BaseUI>("LEVEL_TIPS"));

    ASSERT_TRUE(h.tap(kTower, "Button_chongzhi"));
    others.last("CONFIRMTIPVIEW")->data.get("sureFunc").call({});
    ASSERT_TRUE(h.lastRequest("RESET_ABYSS"));
    h.close("CONFIRMTIPVIEW");
    // firstOpen has been true since the first notice and this reply does not carry it, so the
    // notice that follows is raised by the reset reply itself.
    h.reply("RESET_ABYSS", Value::record({{"lift", 3}, {"nowPass", 1}}));
    EXPECT_TRUE(h.view<BaseUI>("LEVEL_TIPS")) << "shown again after the reset";
    EXPECT_EQ(h.text(kTower, "Text_shengming"), "3");
    h.close(kTower);
    EXPECT_FALSE(h.view<BaseUI>("LEVEL_TIPS"));
}

// The sweep list opens on the frame after its start reply, runs to five rows with the configured
// courage and stars, and when closed early hands its last reply to the tower.
TEST_F(EndlessTowerTest, ASweepClosedAtRowThreeStopsAndShowsItsStarReward) {
    open(run());
    ASSERT_TRUE(h.tap(kTower, "Button_yijian"));
    EXPECT_TRUE(h.lastRequest("ABYSS_SAO_DANG_START"));
    h.reply("ABYSS_SAO_DANG_START");
    EXPECT_FALSE(h.view<BaseUI>(kSweep));
    h.stepFrames(2);
    auto sweep = h.view<EndLessWarSaoDang>(kSweep);
    ASSERT_TRUE(sweep);
    // Requests are cleared before each reply, so finding one in the next round proves that the
    // list asked again by itself. The 1.05 s wait lets that request go out; row 3 has no wait, so
    // the close comes before a fourth request. Each reply sets nowPass to row + 1, which ends at
    // 4.
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(h.lastRequest("ABYSS_SAO_DANG")) << h.requestLog();
        h.clearRequests();
        h.reply("ABYSS_SAO_DANG", Value::record({{"autoSign", row}, {"nowPass", row + 1},
                                                 {"giftSign", row == 3 ? 1 : 0}, {"awards", "2&1001&" + std::to_string(row)}}));
        if (row < 3) h.stepSeconds(1.05);
    }
    EXPECT_EQ(sweep->getItemsData().back().get("text1"), Value(10));
    EXPECT_EQ(sweep->getItemsData().back().get("text2"), Value(3));
    EXPECT_EQ(tower()->getData().get("nowPass"), Value(4)) << "the tower merges each sweep";
    // The reward came with row 3 but is held back while the list is open; closing the list
    // releases it.
    EXPECT_EQ(others.count("STAR_TIPS"), 0u);
    ASSERT_TRUE(h.tap(kSweep, "btn_close"));
    ASSERT_EQ(others.count("STAR_TIPS"), 1u);
    EXPECT_EQ(others.last("STAR_TIPS")->data.get(1).get("awards"), Value("2&1001&3"));
    // Rows follow each other about once a second, so three seconds without a request show that
    // closing ended the sweep.
    h.stepSeconds(3);
    EXPECT_THAT(h.requests(), IsEmpty());
}

TEST_F(EndlessTowerTest, ButtonsOpenTheirViewsWithTheRecord) {
    open(run());
    ASSERT_TRUE(h.tap(kTower, "Button_jiangli"));
    EXPECT_EQ(others.last("LESS_RANK_MIAN_VIEW")->data, tower()->getData());
    h.close("LESS_RANK_MIAN_VIEW");
    ASSERT_TRUE(h.tap(kTower, "Button_guize"));
    EXPECT_EQ(others.last("RULETIP_VIEW")->data.toText(), functions::getString(9000001));
    h.close("RULETIP_VIEW");
    ASSERT_TRUE(h.tap(kTower, "Button_guwu"));
    ASSERT_TRUE(h.view<InspireLayer>("INSPIRE_VIEW"));
    EXPECT_EQ(h.text("INSPIRE_VIEW", "Text_yongqi"), "20");
    ASSERT_TRUE(h.tap("INSPIRE_VIEW", "Button_close"));
    for (int tier = 1; tier <= 3; ++tier) {
        ASSERT_TRUE(h.tap(kTower, "Button_tiaozhan" + std::to_string(tier)));
        EXPECT_EQ(h.lastRequest("ABYSS_FIGHT")->fields.get("level"), Value(tier));
        // The failed reply leaves the tower on screen, so the next tier can be tapped.
        h.reply("ABYSS_FIGHT", Value::table(), 0);
    }
}

// The inspire options send their row; the box is saved with the time on every close and
// silences the reminder for the rest of that local day only.
TEST_F(EndlessTowerTest, InspireSendsItsOptionsAndSavesTheReminderOnClose) {
    const std::int64_t now = platform::Clock::nowSeconds();
    const auto local = platform::Clock::localTime(now);
    // Takes off the seconds since local midnight and adds a day less 60 s, which gives 23:59:00
    // today. At 14:30:15 that is 52215 s off and 86340 s on.
    const std::int64_t beforeMidnight = now - (local.hour * 3600 + local.minute * 60 + local.second) + 86400 - 60;
    platform::Clock::setOverrideMilliseconds(beforeMidnight * 1000);
    // A destructor also runs when an ASSERT leaves the test early, so the override cannot leak
    // into later tests.
    struct ClearClock {
        ~ClearClock() { platform::Clock::clearOverride(); }
    } clearClock;
    open(run());
    ASSERT_TRUE(h.tap(kTower, "Button_guwu"));
    // The ids run on from one group to the next: attack ends at 3 and life starts at 4.
    const std::pair<const char*, int> options[] = {{"Button_att1", 1}, {"Button_att3", 3}, {"Button_life1", 4}, {"Button_life3", 6}};
    for (const auto& [button, configId] : options) {
        ASSERT_TRUE(h.tap("INSPIRE_VIEW", button));
        EXPECT_EQ(h.lastRequest("ABYSS_INSPIRE")->fields.get("configId"), Value(configId));
        h.reply("ABYSS_INSPIRE", Value::record({{"nerve", 8}}));
    }
    // The dialog and the tower behind it both redraw from the same reply.
    EXPECT_EQ(h.text("INSPIRE_VIEW", "Text_yongqi"), "8");
    EXPECT_EQ(h.text(kTower, "Text_yongqi"), "8");
    ASSERT_TRUE(h.tap("INSPIRE_VIEW", "CheckBox_tishi"));
    ASSERT_TRUE(h.tap("INSPIRE_VIEW", "Button_tiaozhan"));
    // Leaving through the challenge button has to save as well, not just the close button.
    EXPECT_EQ(functions::getUserLocalInfo("totayTips", "").toText(), "1");
    EXPECT_EQ(functions::getUserLocalInfo("totayTipsLocalTime", "").toText(), std::to_string(beforeMidnight));
    // True here means the reminder is silenced, whatever the name suggests: the box was ticked and
    // the saved time lies on the same local day. The reopened dialog ticks its box on the same
    // condition.
    EXPECT_TRUE(functions::isShowInspireTips());
    ASSERT_TRUE(h.tap(kTower, "Button_guwu"));
    EXPECT_TRUE(h.view<InspireLayer>("INSPIRE_VIEW")->ui<platform::ui::CheckBox>("CheckBox_tishi")->isSelected());
    // This has to come before the clock moves. Closing saves the box with the current time, so a
    // ticked box saved after midnight would silence the new day too.
    h.close("INSPIRE_VIEW");
    // Goes from 23:59:00 to 00:01:00. Just two minutes pass, so the check tells a change of date
    // from a 24-hour limit.
    platform::Clock::advanceOverride(120 * 1000);
    EXPECT_FALSE(functions::isShowInspireTips()) << "a new day";
    ASSERT_TRUE(h.tap(kTower, "Button_guwu"));
    EXPECT_FALSE(h.view<InspireLayer>("INSPIRE_VIEW")->ui<platform::ui::CheckBox>("CheckBox_tishi")->isSelected());
    ASSERT_TRUE(h.tap("INSPIRE_VIEW", "Button_close"));
    // The new day had unticked the box, so this close saves 0 together with the new time.
    EXPECT_EQ(functions::getUserLocalInfo("totayTips", "").toText(), "0");
    EXPECT_EQ(functions::getUserLocalInfo("totayTipsLocalTime", "").toText(), std::to_string(beforeMidnight + 120));
}

// A won tower battle that brings a star reward: the result is tapped away, the inspire dialog
// follows (the reminder is not silenced) and the torn-down battle opens the reward.
TEST_F(EndlessTowerTest, AFightsStarRewardOpensWhenItsBattleIsTornDown) {
    open(run());
    ASSERT_TRUE(h.tap(kTower, "Button_tiaozhan2"));
    // The totals agree with the gains and the default run: nerve 20 + 5 = 25 and nowStar 6 + 3 =
    // 9.
    h.reply("ABYSS_FIGHT", venturetest::battleRecord(5, 1, {{"addNerve", 5}, {"addStar", 3}, {"nerve", 25}, {"nowStar", 9},
                                                         {"giftSign", 1}, {"awards", "2&1002&2"}}));
    EXPECT_EQ(h.text(kTower, "Text_benci"), "9") << "the reply merges at once";
    // The battle is stepped one frame at a time. The limit of 600 turns a battle that does not
    // finish into a failed assertion with the view tree, instead of an endless loop.
    for (int frame = 0; frame < 600 && !h.view<WarResultLayer>("FIGHT_WAR_RESULT"); ++frame) h.stepFrames(1);
    ASSERT_TRUE(h.view<WarResultLayer>("FIGHT_WAR_RESULT")) << h.tree();
    // The reward is known since the reply, but it must not cover the battle or its result.
    EXPECT_EQ(others.count("STAR_TIPS"), 0u);
    h.stepSeconds(2);
    h.tapAt({320, 900});
    h.stepSeconds(1);
    EXPECT_FALSE(WarController::getInstance().isWar());
    ASSERT_TRUE(h.view<InspireLayer>("INSPIRE_VIEW")) << h.tree();
    // The 25 comes from the fight reply, so the dialog is filled from the merged record and not
    // from the one the page opened with.
    EXPECT_EQ(h.text("INSPIRE_VIEW", "Text_yongqi"), "25");
    ASSERT_EQ(others.count("STAR_TIPS"), 1u);
    EXPECT_EQ(others.last("STAR_TIPS")->data.get(1).get("awards"), Value("2&1002&2"));
}

}  // namespace
}  // namespace qorble
