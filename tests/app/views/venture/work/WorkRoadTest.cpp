/*
 * Plays one plot's whole life through the real island and plot screens, from the hub to the
 * collected reward, with only the bars and the reward popup replaced. Each stage taps a button,
 * checks the request and feeds the reply that the next stage depends on, so the steps cannot be
 * reordered. The island stays open under the plot screen, and both must follow the same replies
 * and the same clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/venture/work/WorkInsideView.h"
#include "app/views/venture/work/WorkMainView.h"
#include "app/views/venture/BattleRecord.h"
#include "support/StandInViews.h"
#include "WorkFixture.h"

namespace qorble {
namespace {

using namespace worktest;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kHub = "VENTUREMAIN_VIEW";
constexpr const char* kMain = "WORKMAIN_VIEW";
constexpr const char* kInside = "WORKINSIDE_VIEW";

// The road of a new plot: from the hub to the island, the guard's challenge played to its
// result, a contract and a worker chosen, the work started, six hours on the clock, collected.
TEST(WorkRoad, FromTheHubToACollectedPlot) {
    // A six-hour period in two-hour steps gives three steps. The role owns a single monster with
    // id 11, base id 3001 and fight power 60000.
    ViewHarness h{fixture(gameConfig(6, 2), Value::record({{"RoleMonster", Value::list({monster(11, 3001, 60000, 3)})}}))};
    StandInViews bars = testsupport::standInBars();
    StandInViews popups{"GETITEM_VIEW"};
    ASSERT_TRUE(h.open<BaseUI>(kHub));
    ASSERT_TRUE(h.tap(kHub, "Image_enter4")) << h.tree();
    ASSERT_TRUE(h.lastRequest("WORK_MAININFO")) << h.requestLog();
    h.reply("WORK_MAININFO", page({plot()}));
    ASSERT_TRUE(h.view<WorkMainView>(kMain)) << h.tree();

    h.clearRequests();
    ASSERT_TRUE(h.tap(kMain, "Button_job2"));
    auto inside = h.view<WorkInsideView>(kInside);
    ASSERT_TRUE(inside) << h.tree();
    ASSERT_EQ(inside->state(), WorkInsideView::State::Challenge);
    ASSERT_TRUE(h.tap(kInside, "Button_challenge"));
    h.reply("WORK_CHALLENGE", venturetest::battleRecord(7, 1, {{"num", 2}}));
    // The length of the fight is not fixed, so it runs frame by frame until the result shows, with
    // 600 frames as the limit against an endless wait.
    for (int frame = 0; frame < 600 && !h.view<BaseUI>("FIGHT_WAR_RESULT"); ++frame) h.stepFrames(1);
    ASSERT_TRUE(h.view<BaseUI>("FIGHT_WAR_RESULT")) << h.tree();
    // The result may need more than one tap to close. The loop stops as soon as it is gone, so no
    // spare tap hits the screen below.
    for (int tap = 0; tap < 3 && h.view<BaseUI>("FIGHT_WAR_RESULT"); ++tap) {
        h.tapAt({320, 900});
        h.stepSeconds(1);
    }
    EXPECT_FALSE(h.view<BaseUI>("FIGHT_WAR_RESULT"));
    ASSERT_TRUE(h.lastRequest("WORK_MAININFO"));
    h.reply("WORK_MAININFO", page({plot(), plot()}));
    EXPECT_EQ(h.text(kMain, "Text_time2"), "") << "the island under it shows the new, idle plot";
    ASSERT_EQ(inside->state(), WorkInsideView::State::Preparation);
    ASSERT_TRUE(h.shown(kInside, "Button_jade")) << h.tree();

    ASSERT_TRUE(h.tap(kInside, "Button_jade"));
    ASSERT_TRUE(h.tap("WORKREWARD_VIEW", "Image_di1")) << h.tree();
    ASSERT_TRUE(h.tap(kInside, "Image_add"));
    ASSERT_TRUE(h.tap("WORKSELMONSTER_VIEW", "ScrollView_list", 1, "btn_toggle")) << h.tree();
    // Fight power 60000 gives a bonus of 59.54 percent. With a base of 384 the full income is 384
    // × 1.5954 = 612.63, rounded up to 613.
    EXPECT_EQ(h.text(kInside, "Text_rename2"), "魂玉x613");
    h.clearRequests();
    ASSERT_TRUE(h.tap(kInside, "Button_start"));
    auto start = h.lastRequest("WORK_STARTWORK");
    ASSERT_TRUE(start) << h.requestLog();
    EXPECT_EQ(start->fields.get("num"), Value(2));
    EXPECT_EQ(start->fields.get("baseOutfitId"), Value(11));
    // The worker is sent as text, the contract as a number. Both happen to be 11 here.
    EXPECT_EQ(start->fields.get("monsterId"), Value("11"));
    // monsterAdd is in hundredths of a percent, so 5954 is the 59.54 percent promised before the
    // start.
    const Value working = detail(3, {{"baseMonsterId", 3001}, {"monsterAdd", 5954}, {"helpAdd", 0}});
    h.reply("WORK_STARTWORK", Value::record({{"cindervale", working}, {"systemTime", kNowMs}}));
    ASSERT_EQ(inside->state(), WorkInsideView::State::Working);
    ASSERT_TRUE(h.lastRequest("WORK_MAININFO"));
    h.reply("WORK_MAININFO", page({plot(), plot(3, {{"baseMonsterId", 3001}})}));
    EXPECT_EQ(h.view<WorkMainView>(kMain)->workingMonsters(), (std::set<double>{3001}));
    // A step counts from its beginning, so one of three is credited at once: 612.63 / 3 = 204.21,
    // rounded up to 205.
    EXPECT_EQ(h.text(kInside, "Text_name4"), "魂玉x205");
    EXPECT_EQ(h.text(kInside, "Text_explortime"), "06:00:00");

    // Moves the clock by the whole period, in seconds. Both screens must reach the end without a
    // new reply.
    advance(h, 6 * 3600);
    EXPECT_EQ(h.text(kInside, "Text_name4"), "魂玉x613") << "all three steps";
    EXPECT_FALSE(h.shown(kInside, "Text_income"));
    EXPECT_TRUE(h.shown(kInside, "Image_imgfont4"));
    EXPECT_EQ(h.text(kMain, "Text_time2"), "00:00:00");

    h.clearRequests();
    ASSERT_TRUE(h.tap(kInside, "Button_speed"));
    // With the period over, this button collects the reward.
    ASSERT_TRUE(h.lastRequest("WORK_GETAWARD"));
    h.reply("WORK_GETAWARD", Value::record({{"profit", 613}}));
    ASSERT_TRUE(popups.last("GETITEM_VIEW"));
    EXPECT_EQ(popups.last("GETITEM_VIEW")->data.get("list").get(1).get("count"), Value(613));
    ASSERT_TRUE(h.lastRequest("WORK_WORKINFO"));
    h.close("GETITEM_VIEW");
    h.reply("WORK_MAININFO", page({plot(), plot()}));
    // The reply has a time but no plot record, which the screen takes as an empty plot. The time
    // includes the six hours played.
    h.reply("WORK_WORKINFO", Value::record({{"systemTime", kNowMs + 6 * kHourMs}}));
    EXPECT_EQ(inside->state(), WorkInsideView::State::Preparation) << "the server emptied the plot";
    ASSERT_TRUE(h.tap(kInside, "Button_close"));
    EXPECT_TRUE(h.shown(kMain, "Button_job2"));
    ASSERT_TRUE(h.tap(kMain, "Button_close"));
    EXPECT_FALSE(h.view<BaseUI>(kMain));
}

}  // namespace
}  // namespace qorble
