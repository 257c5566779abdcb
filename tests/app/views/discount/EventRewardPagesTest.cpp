/*
 * Tests three event pages whose rewards arrive after an animation or a button change: the
 * seven-day sign-in, the seven-star gift and the prize wheel. In each, a tap sends a request and
 * the reply starts what follows, so the tests step the harness clock to look between the stages.
 * Sign-in and wheel hold the goods pop-up back until the highlight or the wheel has stopped, and
 * show it without a run when the drawn day or prize has no place to stop. The replies are written
 * by hand, which fixes every outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/views/discount/LuxurySignView.h"
#include "app/views/discount/SevenStarView.h"
#include "app/views/discount/TurnTableView.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Widget.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"
#include "support/CaseName.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kSign = "LUXURYSIGN_VIEW";
// Indexed by day, with entry 0 as filler because days count from 1. Day 2 sits in slot 4 and day 3
// in slot 7, so the nodes cannot be looked up by day number directly.
constexpr int kSlotOfDay[] = {0, 1, 4, 7, 5, 2, 6, 3};

// Claimed days are given as 0-based indexes joined by ";", so "0;1" means days 1 and 2. In the
// award list each day's count equals its number, which lets a test see from "x3" that day 3 landed
// in the right slot.
Value signData(const char* days, int state = 0) {
    return Value::record({{"activity", Value::record({{"type", 2}, {"subtype", 12},
                                                      {"award", "2&1001&1;2&1002&2;2&1003&3;2&1004&4;2&1005&5;2&1006&6;2&1007&7"}})},
                          {"day", days},
                          {"state", state}});
}

bool lit(ViewHarness& h, int day) {  // the highlighted slot is the one not bright
    auto frame = std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kSign, "Image_frame" + std::to_string(kSlotOfDay[day])));
    return frame && !frame->isBright();
}

bool stamped(ViewHarness& h, int day) { return h.shown(kSign, "Image_got" + std::to_string(kSlotOfDay[day])); }

TEST(LuxurySign, DaysSitInTheirSlotsAndClaimedDaysAreStamped) {
    ViewHarness h(ViewHarness::Fixture{});
    auto view = h.open<LuxurySignView>(kSign, signData("0;1"));
    ASSERT_TRUE(view);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(stamped(h, day), day <= 2) << day;
        EXPECT_THAT(h.text(kSign, "Text_name" + std::to_string(kSlotOfDay[day])), ::testing::EndsWith("x" + std::to_string(day)));
    }
    EXPECT_TRUE(h.enabled(kSign, "Button_sign"));
    h.close(kSign);
    // An empty list must mean no claimed day, not index 0, or day 1 would be stamped. State 1
    // disables the button on its own, whatever the days say.
    h.open<LuxurySignView>(kSign, signData("", 1));
    for (int day = 1; day <= 7; ++day) EXPECT_FALSE(stamped(h, day)) << "\"\" claims no day";
    EXPECT_FALSE(h.enabled(kSign, "Button_sign")) << "state 1";
}

TEST(LuxurySign, TheRunCyclesTheUnclaimedDaysAndStopsOnTheTargetAtStep21) {
    ViewHarness h(ViewHarness::Fixture{});
    auto view = h.open<LuxurySignView>(kSign, signData(""));
    ASSERT_TRUE(h.tap(kSign, "Button_sign"));
    auto sent = h.lastRequest("GET_SIGN_AWARD");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields.get("type"), Value(2));
    EXPECT_EQ(sent->fields.get("subtype"), Value(12));
    // The reply's day is 0-based, so 0 is day 1. With all seven days open, step n lands on
    // candidate n mod 7, counted from 0: step 1 on day 2, step 21 on day 1.
    h.reply("GET_SIGN_AWARD", Value::record({{"day", 0}, {"baseGoods", "2&1001&1"}}));
    EXPECT_FALSE(h.enabled(kSign, "Button_sign"));
    EXPECT_EQ(view->highlightedDay(), 2) << "step 1 at once, on the second candidate";
    EXPECT_TRUE(lit(h, 2));
    EXPECT_FALSE(lit(h, 1));
    h.stepSeconds(0.04);
    EXPECT_EQ(view->highlightedDay(), 3);
    // This brings the clock to 6.2 s, just before the last step. The target is also passed during
    // earlier rounds, so the check has to sit right before the stop to mean anything.
    h.stepSeconds(6.3 - 0.04 - 0.1);
    EXPECT_NE(view->highlightedDay(), 1) << "not yet at step 21";
    h.stepSeconds(0.15);
    EXPECT_EQ(view->highlightedDay(), 1) << "step 21, 6.3 s after the reply";
    EXPECT_TRUE(lit(h, 1));
    // Now 7.25 s after the reply and 0.95 s after the stop, so stamp and goods are still held
    // back. The next 0.15 s crosses the full second.
    h.stepSeconds(0.9);
    EXPECT_FALSE(h.view<BaseUI>("GETITEM_VIEW"));
    EXPECT_FALSE(stamped(h, 1));
    h.stepSeconds(0.15);
    EXPECT_TRUE(h.view<BaseUI>("GETITEM_VIEW")) << "the goods 1 s after the stop";
    EXPECT_TRUE(stamped(h, 1));
    h.stepSeconds(3);
    EXPECT_EQ(view->highlightedDay(), 1) << "it stays";
}

struct OddRun {
    const char* days;
    int target;  // 0-based in the reply
    int stopsOn;  // 0: no run
};

class LuxurySignOddRuns : public ::testing::TestWithParam<OddRun> {};

TEST_P(LuxurySignOddRuns, StampAndGoodsOneSecondAfterWhereverItStops) {
    const OddRun& c = GetParam();
    ViewHarness h(ViewHarness::Fixture{});
    auto view = h.open<LuxurySignView>(kSign, signData(c.days));
    // The reply is delivered without a tap on the button, so rows whose days are all claimed can
    // be tested the same way.
    h.reply("GET_SIGN_AWARD", Value::record({{"day", c.target}, {"baseGoods", "2&1001&1"}}));
    EXPECT_EQ(view->highlightedDay(), c.stopsOn);
    // These cases have no cycling to wait for, so the one-second delay counts from the reply
    // itself: nothing at 0.95 s, the goods at 1.05 s.
    h.stepSeconds(0.95);
    EXPECT_FALSE(h.view<BaseUI>("GETITEM_VIEW"));
    h.stepSeconds(0.1);
    EXPECT_TRUE(h.view<BaseUI>("GETITEM_VIEW"));
    const int day = c.target + 1;
    // Target 9 would be day 10, which has no slot. The check also keeps kSlotOfDay from being read
    // past its end.
    if (day >= 1 && day <= 7) {
        EXPECT_TRUE(stamped(h, day));
    }
    h.stepSeconds(5);
    EXPECT_EQ(view->highlightedDay(), c.stopsOn) << "no endless run";
}

// target counts from 0 and stopsOn from 1, so target 6 stops on day 7. A run needs the target
// among the unclaimed days; without that nothing is highlighted, but the goods must still appear.
INSTANTIATE_TEST_SUITE_P(Runs, LuxurySignOddRuns,
                         ::testing::Values(OddRun{"0;1;2;3;4;5", 6, 7},      // one day left: at once
                                           OddRun{"0;1;2;3;4;5;6", 3, 0},    // none left
                                           OddRun{"0;1", 0, 0},              // a day already claimed
                                           OddRun{"", 9, 0}),
    [](const ::testing::TestParamInfo<OddRun>& info) {
        const auto& c = info.param;
        // The name is built from the target alone, and gtest requires unique names within a suite,
        // so a new row needs a target not used yet.
        return testsupport::caseName("Target", c.target);
    });              // outside the week

// The event name carries font markup on purpose, because the page puts it into a description that
// is itself markup. State 1 means the gift can be claimed, state 0 that a recharge comes first.
Value starData(int state, int subtype = 16) {
    return Value::record({{"activity", Value::record({{"type", 3}, {"subtype", subtype}, {"award", "2&1002&5"},
                                                      {"name", "<font color=\"0,0,0\">七星</font>"}})},
                          {"state", state}});
}

TEST(SevenStar, AClaimTurnsTheButtonClaimedAndTheNameStaysText) {
    ViewHarness h(ViewHarness::Fixture{});
    StandInViews others{"ITEMINFO_VIEW"};
    auto view = h.open<SevenStarView>("SEVENSTAR_VIEW", starData(1, 18));
    // The title picture is chosen by subtype, which is why this test passes 18 instead of the
    // default.
    EXPECT_EQ(h.picture("SEVENSTAR_VIEW", "Image_title"), "resource/activity/activity_zi18.png");
    EXPECT_THAT(view->description(), HasSubstr("100"));
    EXPECT_THAT(view->description(), HasSubstr("七星"));
    EXPECT_THAT(view->description(), Not(HasSubstr("<font color=\"0,0,0\">"))) << "the name is escaped";
    EXPECT_EQ(h.text("SEVENSTAR_VIEW", "Button_get"), "领 取");
    ASSERT_TRUE(h.tap("SEVENSTAR_VIEW", "Button_get"));
    auto sent = h.lastRequest("GET_SEVENSTAR_AWARD");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields.get("type"), Value(3));
    EXPECT_EQ(sent->fields.get("subtype"), Value(18));
    // The reply brings goods but no state, so the page has to switch its button to claimed by
    // itself.
    h.reply("GET_SEVENSTAR_AWARD", Value::record({{"baseGoods", "2&1002&5"}}));
    EXPECT_EQ(h.text("SEVENSTAR_VIEW", "Button_get"), "已领取");
    EXPECT_FALSE(h.enabled("SEVENSTAR_VIEW", "Button_get"));
    EXPECT_TRUE(h.view<BaseUI>("GETITEM_VIEW"));
    h.close("GETITEM_VIEW");
    ASSERT_TRUE(h.tap("SEVENSTAR_VIEW", "Image_icon1"));
    auto detail = others.last("ITEMINFO_VIEW");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->data.get("id"), Value(1002));
}

TEST(SevenStar, BeforeARechargeTheButtonLeadsHomeThenToTheShop) {
    ViewHarness h(ViewHarness::Fixture{});
    StandInViews others{"MAIN_VIEW", "SHOP_VIEW"};
    h.open<SevenStarView>("SEVENSTAR_VIEW", starData(0));
    EXPECT_EQ(h.text("SEVENSTAR_VIEW", "Button_get"), "充值");
    ASSERT_TRUE(h.tap("SEVENSTAR_VIEW", "Button_get"));
    ASSERT_EQ(others.openings().size(), 2u);
    // The order matters: the main view is opened first and the shop after it, so the shop ends up
    // as the later of the two.
    EXPECT_EQ(others.openings()[0].id, "MAIN_VIEW");
    EXPECT_EQ(others.openings()[1].id, "SHOP_VIEW");
    EXPECT_EQ(others.openings()[1].data.get("pageIndex"), Value(4));
    EXPECT_EQ(others.openings()[1].data.get("costRMB"), Value(100));
    EXPECT_FALSE(h.lastRequest("GET_SEVENSTAR_AWARD"));
}

constexpr const char* kWheel = "TURNTABLE_VIEW";

Value wheelData() {
    // The award text has three parts split by "|". The second lists the six prizes in sector
    // order, the third the two costs: 1 of item 1008 or 10 of item 1009. needGoodList holds what
    // the player owns, 25 and 40.
    return Value::record(
        {{"activity", Value::record({{"type", 3}, {"subtype", 17},
                                     {"award", "1211|2&1001&1;2&1002&1;2&1003&1;2&1004&1;2&1005&1;2&1006&1|2&1008&1;2&1009&10"}})},
         {"needGoodList", Value::list({Value::record({{"baseId", 1008}, {"count", 25}}),
                                       Value::record({{"baseId", 1009}, {"count", 40}})})}});
}

// The wheel's turn, counterclockwise and within one turn.
double shownAngle(TurnTableView& view) {
    // The node's rotation is negative for this direction, hence the minus. fmod keeps the sign of
    // its input, so a negative result is lifted by 360 to land between 0 and 360. After both spins
    // below, 2350 degrees become 190.
    const double a = std::fmod(-view.ui("Image_wheel")->getRotation(), 360.0);
    return a < 0 ? a + 360 : a;
}

TEST(TurnTable, SpinsToTheDrawnPrizeAndLowersTheCountsByTimes) {
    ViewHarness h(ViewHarness::Fixture{});
    auto view = h.open<TurnTableView>(kWheel, wheelData());
    ASSERT_TRUE(view);
    int jitter = 0;
    // Replaces chance with a fixed offset so the end angle is known. The lambda holds jitter by
    // reference, so changing the variable later steers the next spin without setting the source
    // again. Six prizes make sectors of 60 degrees, and 23 either way stays inside the 30 on each
    // side of the centre.
    view->setRandomSource([&jitter](int low, int high) {
        EXPECT_EQ(low, -23);
        EXPECT_EQ(high, 23);
        return jitter;
    });
    // Cost first, then the number owned.
    EXPECT_EQ(h.text(kWheel, "Text_cost1"), "1/25");
    EXPECT_EQ(h.text(kWheel, "Text_cost2"), "10/40");
    EXPECT_THAT(h.picture(kWheel, "Image_cost1"), ::testing::EndsWith("_1.png"));

    ASSERT_TRUE(h.tap(kWheel, "Button_draw"));
    EXPECT_EQ(h.lastRequest("GET_TURNTABLE_AWARD")->fields.get("oneKey"), Value(0));
    h.reply("GET_TURNTABLE_AWARD", Value::record({{"awardGood", Value::record({{"baseId", 1001}})},
                                                  {"baseGoodsList", "2&1001&1"}, {"times", 1}}));
    // The count drops as soon as the reply arrives, before the wheel has stopped.
    EXPECT_EQ(h.text(kWheel, "Text_cost1"), "1/24");
    EXPECT_TRUE(view->spinning());
    h.clearRequests();
    ASSERT_TRUE(h.tap(kWheel, "Button_draw"));
    EXPECT_THAT(h.requests(), IsEmpty()) << "no draw while it turns";
    h.stepFrames(18);  // 0.3 s
    EXPECT_NEAR(-view->ui("Image_wheel")->getRotation(), 107, 1) << "the first step";
    // 5.9 s in total, just short of the end; the next 0.2 s takes it past the last step.
    h.stepSeconds(5.6);
    EXPECT_FALSE(h.view<BaseUI>("GETITEM_VIEW"));
    h.stepSeconds(0.2);
    EXPECT_FALSE(view->spinning());
    EXPECT_NEAR(-view->ui("Image_wheel")->getRotation(), 1080, 0.01) << "three whole turns to sector 1";
    EXPECT_TRUE(h.view<BaseUI>("GETITEM_VIEW")) << "the goods after the last step";
    h.close("GETITEM_VIEW");

    // Ten draws, prize 4 in sector 4 (prize 4 of the list), r 10: 1270 degrees, ending at 190.
    jitter = 10;
    auto ten = view->ui<platform::ui::CheckBox>("CheckBox_ten");
    ten->setSelected(true);
    ASSERT_TRUE(h.tap(kWheel, "Button_draw"));
    EXPECT_EQ(h.lastRequest("GET_TURNTABLE_AWARD")->fields.get("oneKey"), Value(1));
    h.reply("GET_TURNTABLE_AWARD", Value::record({{"awardGood", Value::record({{"baseId", 1004}})},
                                                  {"baseGoodsList", "2&1001&1;2&1004&9"}, {"times", 10}}));
    EXPECT_EQ(h.text(kWheel, "Text_cost1"), "1/14");
    // Each owned count falls by the reply's times: 25 - 1 - 10 is 14 and 40 - 1 - 10 is 29. The
    // figure before the slash stays the price of one draw.
    EXPECT_EQ(h.text(kWheel, "Text_cost2"), "10/29");
    h.stepFrames(18);
    // The node's rotation runs on from the first spin's 1080, so that is taken off first. 126 of
    // 1270 is the same share of the way as 107 of 1080, about a tenth.
    EXPECT_NEAR(-view->ui("Image_wheel")->getRotation() - 1080, 126, 1);
    h.stepSeconds(6);
    // Three turns, plus three sectors of 60 to reach sector 4, plus the offset of 10 make 1270,
    // which is 190 within one turn.
    EXPECT_DOUBLE_EQ(view->angle(), 190);
    EXPECT_NEAR(shownAngle(*view), 190, 0.01);
    auto pop = h.view<BaseUI>("GETITEM_VIEW");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->getData().get("list").length(), 2u) << "all the goods of the ten draws";
}

TEST(TurnTable, APrizeTheWheelLacksShowsItsGoodsWithoutTurning) {
    ViewHarness h(ViewHarness::Fixture{});
    auto view = h.open<TurnTableView>(kWheel, wheelData());
    // Item 4242 is in none of the six sectors, so there is no angle to turn to. The player still
    // has to see the goods, and the draw is still counted.
    h.reply("GET_TURNTABLE_AWARD", Value::record({{"awardGood", Value::record({{"baseId", 4242}})},
                                                  {"baseGoodsList", "2&1001&1"}, {"times", 1}}));
    EXPECT_FALSE(view->spinning());
    EXPECT_TRUE(h.view<BaseUI>("GETITEM_VIEW"));
    EXPECT_EQ(view->ui("Image_wheel")->getRotation(), 0);
    // The -1 marks the reply as refused. The count stays at the 24 left by the accepted draw
    // before it.
    h.reply("GET_TURNTABLE_AWARD", Value::record({{"awardGood", Value::record({{"baseId", 1001}})}}), -1);
    EXPECT_EQ(h.text(kWheel, "Text_cost1"), "1/24") << "a refused draw changes nothing";
}

}  // namespace
}  // namespace qorble
