#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/FunctionsText.h"
#include "app/views/venture/work/WorkMainView.h"
#include "app/views/venture/BattleRecord.h"
#include "support/AnsweredOpen.h"
#include "support/StandInViews.h"
#include "WorkFixture.h"

namespace qorble {
namespace {

using namespace worktest;
using ::testing::IsEmpty;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kMain = "WORKMAIN_VIEW";

// Joins a node name and a tile number: Button_job and 2 give Button_job2.
std::string tile(const char* name, int i) { return name + std::to_string(i); }

class WorkMainViewTest : public ::testing::Test {
  protected:
    void open(const Value& own) {
        ASSERT_TRUE(testsupport::openAnswered<WorkMainView>(h, kMain, "WORK_MAININFO", own));
    }
    // Looks the view up anew on each call, so after closing it gives null and not a stale pointer.
    std::shared_ptr<WorkMainView> main() { return h.view<WorkMainView>(kMain); }
    // Closes the clouds with the button and answers the page request sent 1.2 s later.
    void moveTo(const char* button, const char* request, const Value& reply) {
        ASSERT_TRUE(h.tap(kMain, button)) << h.tree();
        // Just past the 1.2 s delay. A shorter step would find no request yet.
        h.stepSeconds(1.25);
        ASSERT_TRUE(h.lastRequest(request)) << h.requestLog();
        h.reply(request, reply);
        // Gives the clouds time to finish opening, so that the caller's next tap is not swallowed
        // by the mask.
        h.stepSeconds(1.25);
        h.clearRequests();
    }

    ViewHarness h{fixture()};
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"WORKINSIDE_VIEW", "WORKSEE_VIEW", "WORKREVENGE_VIEW", "WORKSEEK_VIEW", "LOOKTEAM_VIEW"};
};

// Own pages with k open plots: tiles 1..k follow their records, k + 1 is the challenge, the rest
// are locked; another player's page locks every tile past its plots, with no challenge.
TEST_F(WorkMainViewTest, TilesFollowTheOpenPlots) {
    // One plot, a middle count and the full island. With six plots there is no tile k + 1, so no
    // challenge is expected.
    for (int k : {1, 3, 6}) {
        SCOPED_TRACE(k);
        Value list = Value::list({});
        // The second plot is a working one, the others are idle, so both looks are checked as soon
        // as k reaches 2.
        for (int i = 1; i <= k; ++i) list.asTable()->push(i == 2 ? plot(1) : plot());
        open(with(page({}), {{"list", list}}));
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            // For k = 3, tiles 1 and 3 are idle, 2 works, 4 is the challenge, and 5 and 6 are
            // locked. For k = 1, tile 2 is the challenge and does not count as working.
            const bool present = i <= k, next = i == k + 1, working = i == 2 && present;
            EXPECT_EQ(h.enabled(kMain, tile("Button_job", i)), present || next);
            EXPECT_EQ(h.shown(kMain, tile("Image_suo", i)), !present && !next);
            EXPECT_EQ(h.shown(kMain, tile("Image_jia", i)), present && !working);
            EXPECT_EQ(h.shown(kMain, tile("Node_work", i)), working);
            EXPECT_EQ(h.shown(kMain, tile("Image_fangzi", i)), !working);
            // Tile 1 is left out: with at least one open plot it cannot be the challenge.
            if (i > 1) {
                EXPECT_EQ(h.shown(kMain, tile("ArmatureNode_pz", i)), next);
            }
        }
        EXPECT_EQ(main()->myData().get("maxNum"), Value(k));
        // The next pass must start from a newly opened screen, not from one that already shows k
        // plots.
        h.close(kMain);
    }
    open(page({plot()}));
    // Three plots, the second working: tile 4 would be the challenge on an own page but must stay
    // locked here.
    moveTo("Button_qiangduo", "WORK_HUNTPLAYERINFO", otherPage({plot(), plot(1), plot()}));
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h.enabled(kMain, tile("Button_job", i)), i <= 3);
        EXPECT_EQ(h.shown(kMain, tile("Image_suo", i)), i > 3);
        EXPECT_FALSE(h.shown(kMain, tile("Image_jia", i))) << "no plus signs on other pages";
        if (i > 1) {
            EXPECT_FALSE(h.shown(kMain, tile("ArmatureNode_pz", i)));
        }
    }
}

TEST_F(WorkMainViewTest, AWorkingTileShowsTroubleAssistantStarsAndItsCountdown) {
    // Started 24 hours less 3 seconds ago, so a 24-hour period has exactly 3 seconds left.
    const double start = kNowMs - (24 * kHourMs - 3000);
    // Plot 2 carries all the extras, plot 3 ran out six hours ago with its state still 0, and plot
    // 4 has state 1, which shows a text in place of a countdown.
    open(page({plot(), plot(3, {{"plantTime", start}, {"troubleMonsterId", 2}, {"assRoleId", 91}, {"assName", "小美"}, {"star", 2}}),
               plot(1, {{"plantTime", kNowMs - 30 * kHourMs}}), plot(2, {{"state", 1}})}));
    EXPECT_TRUE(h.shown(kMain, "ArmatureNode_fire2"));
    EXPECT_TRUE(h.shown(kMain, "ArmatureNode_daoluan2"));
    EXPECT_TRUE(h.shown(kMain, "Image_assName2"));
    EXPECT_EQ(h.text(kMain, "Text_assName2"), "小美");
    // The first number is the tile and the second the star: two stars light star 2 and leave star
    // 3 dark.
    EXPECT_TRUE(h.shown(kMain, "Image_star2_2"));
    EXPECT_FALSE(h.shown(kMain, "Image_star2_3"));
    EXPECT_EQ(h.picture(kMain, "Image_icon2"), "resource/common/common_icon1.png") << "badges";
    EXPECT_EQ(h.picture(kMain, "Image_icon3"), "resource/common/common_icon2.png") << "gold";
    EXPECT_FALSE(h.shown(kMain, "ArmatureNode_fire3"));
    EXPECT_FALSE(h.shown(kMain, "Image_assName3"));
    EXPECT_EQ(h.text(kMain, "Text_time2"), "00:00:03");
    EXPECT_EQ(h.text(kMain, "Text_time3"), "00:00:00") << "the period is over while the state is still 0";
    EXPECT_EQ(h.text(kMain, "Text_time4"), functions::getString(3000031));
    // Two seconds more than are left, so a countdown without a floor would go below zero.
    h.stepSeconds(5);
    EXPECT_EQ(h.text(kMain, "Text_time2"), "00:00:00") << "stops at zero";
}

// The counts line shows the own counts on every page; badges cap at 99.
TEST_F(WorkMainViewTest, CountsAndBadgesComeFromTheOwnPage) {
    // Each count tests another case: 0 hides its badge, 150 is over the cap, and 4 is an ordinary
    // number.
    open(page({plot()}, {{"help", 0}, {"rob", 150}, {"ass", 4}}));
    // The line takes the counts in the order help, rob, ass, and shows 150 in full. Only the badge
    // is cut to 99.
    const std::string counts = functions::getString(3000030, {Value(0), Value(150), Value(4)});
    EXPECT_EQ(h.text(kMain, "Text_cishu"), counts);
    EXPECT_EQ(h.text(kMain, "Text_red1"), "99");
    EXPECT_FALSE(h.shown(kMain, "Image_red3")) << "no rescues left";
    EXPECT_EQ(h.text(kMain, "Text_name"), functions::getString(3000029, {Value("我")}));
    // The name holds format marks and a tag, so a label that treated it as a format would come out
    // changed.
    moveTo("Button_qiangduo", "WORK_HUNTPLAYERINFO", otherPage({plot()}, "%s%d<b>"));
    EXPECT_EQ(h.text(kMain, "Text_cishu"), counts);
    EXPECT_EQ(h.text(kMain, "Text_red2"), "99");
    EXPECT_EQ(h.text(kMain, "Text_name"), functions::getString(3000029, {Value("%s%d<b>")})) << "a name is a value";
}

// The first reply opens the screen without clouds; each move closes them, asks 1.2 s later,
// and swallows taps meanwhile; another player's page opens them on arrival.
TEST_F(WorkMainViewTest, CloudsCloseBeforeEachMoveAndOpenOnTheNextPage) {
    open(page({plot(), plot()}));
    EXPECT_FALSE(h.shown(kMain, "ArmatureNode_cloud"));
    EXPECT_TRUE(main()->cloudsOpen());
    ASSERT_TRUE(h.tap(kMain, "Button_qiangduo"));
    EXPECT_FALSE(main()->cloudsOpen());
    EXPECT_THAT(h.requests(), IsEmpty());
    // tap returns false when the touch does not reach the button.
    EXPECT_FALSE(h.tap(kMain, "Button_job1")) << "the mask swallows taps";
    // 1.1 s is still short of the delay. The next 0.15 s brings the total to 1.25 s and passes it.
    h.stepSeconds(1.1);
    EXPECT_THAT(h.requests(), IsEmpty());
    h.stepSeconds(0.15);
    auto sent = h.lastRequest("WORK_HUNTPLAYERINFO");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_TRUE(sent->fields.get("targetName").isNil()) << "the server picks the target";
    // Exactly one request also proves that the swallowed tap on the tile sent nothing.
    EXPECT_EQ(h.requests().size(), 1u);
    h.reply("WORK_HUNTPLAYERINFO", otherPage({plot()}));
    EXPECT_TRUE(main()->cloudsOpen());
    EXPECT_EQ(main()->mode(), WorkMainView::Mode::Raid);
    EXPECT_FALSE(h.shown(kMain, "Node_me"));
    EXPECT_TRUE(h.shown(kMain, "Node_other"));
    // Lets the opening finish before the next move, which starts with a tap of its own.
    h.stepSeconds(1.25);
    h.clearRequests();
    moveTo("Button_return", "WORK_MAININFO", page({plot()}));
    EXPECT_TRUE(main()->cloudsOpen());
    EXPECT_EQ(main()->mode(), WorkMainView::Mode::Own);
    EXPECT_TRUE(h.shown(kMain, "Node_me"));
    EXPECT_FALSE(h.shown(kMain, "Node_other"));
}

// The clouds' follow-up and the tile countdowns live on the screen: closed, it asks nothing.
TEST_F(WorkMainViewTest, AClosedIslandAsksNothingMore) {
    // The second plot is working, so a countdown is running as well when the screen closes.
    open(page({plot(), plot(1)}));
    ASSERT_TRUE(h.tap(kMain, "Button_qiangduo"));
    h.close(kMain);
    // Well past the 1.2 s at which the pending move would have sent its request.
    h.stepSeconds(3);
    EXPECT_THAT(h.requests(), IsEmpty());
}

// Raid mode: any tap plunders, idle plots too; each plunder lowers the own count and reloads
// the page by name; a refused plunder does neither.
TEST_F(WorkMainViewTest, RaidTapsPlunderAndEachPlunderReloadsThePage) {
    open(page({plot()}, {{"rob", 5}}));
    moveTo("Button_qiangduo", "WORK_HUNTPLAYERINFO", otherPage({plot(), plot(2)}, "阿强", 8801));
    // Plot 1 is idle, which shows that a raid does not need a working plot.
    ASSERT_TRUE(h.tap(kMain, "Button_job1"));
    auto sent = h.lastRequest("WORK_HUNT");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("roleid"), Value("8801"));
    EXPECT_EQ(sent->fields.get("num"), Value(1));
    EXPECT_FALSE(others.last("WORKINSIDE_VIEW"));
    // Cleared before the replies, so that the checks below see only what the replies themselves
    // cause.
    h.clearRequests();
    h.reply("WORK_HUNT", Value::table(), 0);
    EXPECT_EQ(main()->myData().get("rob"), Value(5));
    EXPECT_THAT(h.requests(), IsEmpty());
    // The second argument marks the fight as won and the extra fields carry the loot. The own
    // count goes from 5 to 4.
    h.reply("WORK_HUNT", venturetest::battleRecord(10, 1, {{"addType", 2}, {"addValue", 30}}));
    EXPECT_EQ(main()->myData().get("rob"), Value(4));
    // Only the middle number changes. The 3 and the 2 are the help and ass counts the page helper
    // fills in.
    EXPECT_EQ(h.text(kMain, "Text_cishu"), functions::getString(3000030, {Value(3), Value(4), Value(2)}));
    ASSERT_TRUE(h.lastRequest("WORK_HUNTPLAYERINFO")) << h.requestLog();
    EXPECT_EQ(h.lastRequest("WORK_HUNTPLAYERINFO")->fields.get("targetName"), Value("阿强"));
}

// Visit mode: only plots with a troublemaker open; rescues that are not draws lower the count
// and reload the visit page.
TEST_F(WorkMainViewTest, VisitOpensTroubledPlotsAndReloadsAfterARescue) {
    open(page({plot(), plot()}, {{"help", 3}}));
    // The reply comes without a tap on this screen, as it does when the friend list asked for it.
    // The page must switch to visit mode from the reply alone.
    h.reply("WORK_FIRENDMAININFO", otherPage({plot(), plot(1, {{"troubleMonsterId", 3}}), plot(2)}, "好友", 5500));
    h.stepSeconds(1.25);
    EXPECT_EQ(main()->mode(), WorkMainView::Mode::Visit);
    EXPECT_FALSE(h.shown(kMain, "Button_fuchou"));
    EXPECT_TRUE(h.shown(kMain, "Button_return2"));
    // Plot 1 is idle and plot 3 works without a troublemaker. Both taps land but give only a
    // toast.
    for (const char* calm : {"Button_job1", "Button_job3"}) {
        ASSERT_TRUE(h.tap(kMain, calm));
        EXPECT_THAT(h.requests(), IsEmpty());
        EXPECT_FALSE(others.last("WORKINSIDE_VIEW"));
    }
    EXPECT_EQ(h.toasts().back(), functions::getString(3000046));
    ASSERT_TRUE(h.tap(kMain, "Button_job2"));
    auto sent = h.lastRequest("WORK_FIRENDWORKINFO");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("roleid"), Value("5500"));
    EXPECT_EQ(sent->fields.get("num"), Value(2));
    h.clearRequests();

    // The rescue result is fed in directly. res 2 is a draw and leaves the count at 3, while res 3
    // lowers it to 2.
    h.reply("WORK_RESCUE", Value::record({{"res", 2}}));
    EXPECT_EQ(main()->myData().get("help"), Value(3)) << "a draw";
    EXPECT_THAT(h.requests(), IsEmpty());
    h.reply("WORK_RESCUE", Value::record({{"res", 3}}));
    EXPECT_EQ(main()->myData().get("help"), Value(2));
    ASSERT_TRUE(h.lastRequest("WORK_FIRENDMAININFO"));
    // A visit reloads by id, whereas a raid reloads by name.
    EXPECT_EQ(h.lastRequest("WORK_FIRENDMAININFO")->fields.get("roleid"), Value("5500"));
}

// Own plots open through their info; the next plot opens at once in its challenge state, even
// right after a friend's plot set another request.
TEST_F(WorkMainViewTest, OwnTapsSetThePlotScreensRequestBeforeEachOpening) {
    open(page({plot(), plot(1, {{"baseMonsterId", 2002}}), plot(2, {{"baseMonsterId", 3003}})}, {{"help", 2}}));
    // Moves to a friend's page so that the tap below sets the friend's request on the plot screen.
    // It stays unanswered, and the own page then returns.
    h.reply("WORK_FIRENDMAININFO", otherPage({plot(1, {{"troubleMonsterId", 1}})}, "好友", 5500));
    h.stepSeconds(1.25);
    ASSERT_TRUE(h.tap(kMain, "Button_job1"));
    ASSERT_TRUE(h.lastRequest("WORK_FIRENDWORKINFO"));
    h.reply("WORK_MAININFO", page({plot(), plot(1, {{"baseMonsterId", 2002}}), plot(2, {{"baseMonsterId", 3003}})}, {{"help", 2}}));
    h.stepSeconds(1.25);
    h.clearRequests();
    // Three plots are open, so tile 4 is the challenge and has no server record to ask for.
    ASSERT_TRUE(h.tap(kMain, "Button_job4"));
    EXPECT_THAT(h.requests(), IsEmpty());
    auto opened = others.last("WORKINSIDE_VIEW");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->data.get("index"), Value(4));
    EXPECT_EQ(opened->data.get("maxNum"), Value(3));
    EXPECT_EQ(opened->data.get("helpCount"), Value(2));
    // An id left over from the friend's plot would make the own plot open as the friend's.
    EXPECT_TRUE(opened->data.get("roleId").isNil());
    // Holds the baseMonsterId of each working plot, packed from 1: idle plot 1 adds no entry, so
    // plots 2 and 3 fill places 1 and 2.
    const Value working = opened->data.get("workList");
    ASSERT_EQ(working.length(), 2u);
    EXPECT_EQ(working.get(1), Value(2002));
    EXPECT_EQ(working.get(2), Value(3003));
    h.close("WORKINSIDE_VIEW");
    ASSERT_TRUE(h.tap(kMain, "Button_job3"));
    ASSERT_TRUE(h.lastRequest("WORK_WORKINFO")) << h.requestLog();
    EXPECT_EQ(h.lastRequest("WORK_WORKINFO")->fields.get("num"), Value(3));
}

TEST_F(WorkMainViewTest, SideButtonsOpenTheirScreensAndCompareLooksAtTheShownPlayer) {
    open(page({plot()}));
    // Calls the handler itself, so the check does not depend on whether the button can be reached
    // on the own page.
    main()->OnCompareClick({});
    EXPECT_FALSE(others.last("LOOKTEAM_VIEW")) << "nobody else is shown";
    const std::pair<const char*, const char*> lists[] = {{"Button_baifang", "WORK_GETFIREND"},
                                                         {"Button_fuchou", "WORK_REVENGELIST"}};
    for (const auto& [button, request] : lists) {
        ASSERT_TRUE(h.tap(kMain, button));
        ASSERT_TRUE(h.lastRequest(request)) << h.requestLog();
        // An empty list is still a valid answer and must open its screen.
        h.reply(request, Value::record({{"list", Value::list({})}}));
        // The string_view compares the text. Comparing the two pointers would not be reliable.
        const char* list = std::string_view(request) == "WORK_GETFIREND" ? "WORKSEE_VIEW" : "WORKREVENGE_VIEW";
        EXPECT_TRUE(others.last(list));
        h.close(list);
    }
    moveTo("Button_qiangduo", "WORK_HUNTPLAYERINFO", otherPage({plot()}, "阿强", 8801));
    ASSERT_TRUE(h.tap(kMain, "Button_search"));
    EXPECT_TRUE(others.last("WORKSEEK_VIEW"));
    EXPECT_TRUE(main()->cloudsOpen()) << "the search leaves the clouds as they are";
    h.close("WORKSEEK_VIEW");
    ASSERT_TRUE(h.tap(kMain, "Button_compare"));
    ASSERT_TRUE(others.last("LOOKTEAM_VIEW"));
    // The id is passed to the screen as a number, while the server requests carry it as text.
    EXPECT_EQ(others.last("LOOKTEAM_VIEW")->data.get("roleId2"), Value(8801));
    h.close("LOOKTEAM_VIEW");
    ASSERT_TRUE(h.tap(kMain, "Button_close"));
    EXPECT_FALSE(main());
}

// Server-synced timing rows that cannot make whole steps give no countdown, without a hang.
TEST(WorkMainViewTiming, UnusableTimingRowsShowNoCountdown) {
    struct Case {
        Value period, step;
    };
    // A zero step, both values missing, and 5 hours that 2-hour steps cannot divide evenly.
    const Case cases[] = {{Value(24), Value(0)}, {Value(), Value()}, {Value(5), Value(2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period.toText() + "/" + c.step.toText());
        // Row 1807 holds the period and row 1808 the step. The config must be changed before the
        // harness is built, so each case builds its own harness.
        Value config = gameConfig();
        config.set("1807", with(configRow(1807, 0), {{"value", c.period}}));
        config.set("1808", with(configRow(1808, 0), {{"value", c.step}}));
        ViewHarness h{fixture(config)};
        auto bars = testsupport::standInBars();
        h.open<BaseUI>(kMain);
        h.reply("WORK_MAININFO", page({plot(1)}));
        ASSERT_TRUE(h.view<WorkMainView>(kMain));
        EXPECT_EQ(h.text(kMain, "Text_time1"), "");
        EXPECT_THAT(h.printed, ::testing::Contains(::testing::HasSubstr("unusable work period")));
        // Runs the clock on with a working plot on the page, so a countdown that started anyway
        // would have its chance to loop or fail.
        h.stepSeconds(2);
    }
}

}  // namespace
}  // namespace qorble
