/*
 * Checks the lucky draw screen by feeding it server answers and reading its texts, badges and
 * outgoing requests. The screen is opened by name and then given a LUCKYEXTRACT answer that sets
 * the free-draw time, the counter and the prices; later LUCKYEXTRACT_BUY answers play the result
 * of a draw. Tickets come from the owned items and the counter's restart value from the GameConfig
 * table, both fixed when the harness is built. Time is simulated, so the countdown, the reward
 * delay and the button lock are tested by adding up steps.
 */
#include "app/views/lucky_extract/LuckyExtractView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/cache/RedCache.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"
#include "support/CaseName.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kView = "LUCKYEXTRACT_VIEW";
// The same number is used for the owned item's baseOutfitId and for the value of config row 15;
// they must agree for the screen to count the item as tickets.
constexpr int kTicket = 1099;

// Row 13: the mid-draw counter restarts at 5; row 15: the ticket item.
ViewHarness::Fixture drawFixture(double tickets) {
    ViewHarness::Fixture f;
    Value items = Value::table();
    // Holding no tickets means that the item row is absent, not that a row has a count of 0.
    if (tickets > 0)
        items.asTable()->push(Value::record({{"id", 1}, {"baseOutfitId", kTicket}, {"count", tickets}}));
    f.owned = Value::record({{"RoleOutfit", items}});
    f.tables = {{"GameConfig", Value::record({{"13", Value::record({{"id", 13}, {"value", 5}})},
                                              {"15", Value::record({{"id", 15}, {"value", kTicket}})}})}};
    return f;
}

class LuckyExtractViewTest : public ::testing::Test {
  protected:
    explicit LuckyExtractViewTest(double tickets = 3) : h(drawFixture(tickets)) {}

    std::shared_ptr<LuckyExtractView> open(double freeTimeMs, double midCount = 3) {
        h.open<BaseUI>(kView);
        // The prices are fixed so that the tests can look for them: 20 shows as "x20", and 2268
        // turns up both on the button and in the confirmation question. Time is in milliseconds.
        h.reply("LUCKYEXTRACT", Value::record({{"freeTime", freeTimeMs},
                                               {"midCount", midCount},
                                               {"midMoney", 20},
                                               {"highMoney", 2268}}));
        auto view = h.view<LuckyExtractView>(kView);
        // Throws because this helper returns a value, where the ASSERT macros cannot be used; the
        // message carries the node tree and the request log to show how far the opening came.
        if (!view) throw std::runtime_error("LUCKYEXTRACT_VIEW did not open:\n" + h.tree() + h.requestLog());
        return view;
    }
    // Empty when no draw was requested, so comparing it with a type fails cleanly. The types seen
    // here are 1 for a ticket, 2 for the mid draw, 3 for the high draw and a negative count for
    // several tickets.
    std::optional<Value> sentType() {
        auto sent = h.lastRequest("LUCKYEXTRACT_BUY");
        if (!sent) return std::nullopt;
        return sent->fields["type"];
    }
    bool shown(const char* name) { return h.shown(kView, name); }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews others{"GETITEM_VIEW", "CONFIRMTIPVIEW", "MAIN_VIEW", "SHOP_VIEW"};
};

TEST_F(LuckyExtractViewTest, TheCountdownRoundsUpAndEndsInTheFreeDraw) {
    // 1500 ms is 1.5 s and shows as 2 s; rounding down would show one second and promise the free
    // draw too early.
    auto view = open(1500);
    EXPECT_EQ(h.text(kView, "Text_midCD"), "00:00:02");
    EXPECT_TRUE(shown("Node_midCD"));
    EXPECT_FALSE(shown("Text_coneCost"));
    EXPECT_EQ(h.text(kView, "Text_midCost"), "x20");
    EXPECT_EQ(h.text(kView, "Text_highCost"), "x2268");
    EXPECT_EQ(RedCache::getInstance().getLuckyExtractAllValue(), 3) << "tickets only";
    // Passes both displayed seconds. The price then gives way to the free label, and the badge
    // total goes from 3 tickets to 3 + 1 = 4.
    h.stepSeconds(2.1);
    EXPECT_EQ(view->secondsLeft(), 0);
    EXPECT_FALSE(shown("Node_midCD"));
    EXPECT_FALSE(shown("img_midCost"));
    EXPECT_TRUE(shown("Text_coneCost"));
    EXPECT_EQ(RedCache::getInstance().getLuckyExtractAllValue(), 4) << "the free draw counts";
}

TEST_F(LuckyExtractViewTest, AMidDrawUsesTheFreeOneAndTurnsTheCounter) {
    // Zero time left makes the free draw ready from the start, and a counter of 1 means that the
    // next mid draw uses up the round.
    auto view = open(0, 1);
    EXPECT_TRUE(shown("Text_coneCost")) << "ready at once";
    EXPECT_EQ(RedCache::getInstance().getLuckyExtractAllValue(), 4);
    ASSERT_TRUE(h.tap(kView, "img_buyOne"));
    EXPECT_EQ(sentType(), Value(2));
    h.reply("LUCKYEXTRACT_BUY", Value::record({{"type", 2}, {"resultList", "2&1001&1"}}));
    // Using the free draw starts a full day again and takes it out of the badge total: 4 becomes
    // 3, the tickets being untouched.
    EXPECT_EQ(h.text(kView, "Text_midCD"), "24:00:00");
    EXPECT_TRUE(shown("img_midCost"));
    EXPECT_EQ(RedCache::getInstance().getLuckyExtractAllValue(), 3);
    // The counter goes from 1 to 0 and starts over at the configured 5 instead of showing 0; the
    // paid draw below then takes it to 4.
    EXPECT_EQ(view->midCount(), 5) << "restarted at row 13";
    EXPECT_EQ(h.text(kView, "Text_midCount"), "5");
    h.stepSeconds(1.05);
    EXPECT_EQ(h.text(kView, "Text_midCD"), "23:59:59");

    // 1.05 + 1.5 = 2.55 s since the draw, so two whole seconds have gone from the countdown:
    // 23:59:58.
    h.stepSeconds(1.5);  // past the lock
    h.reply("LUCKYEXTRACT_BUY", Value::record({{"type", 2}}));
    EXPECT_EQ(view->midCount(), 4);
    EXPECT_EQ(h.text(kView, "Text_midCD"), "23:59:58") << "a paid draw leaves the countdown running";
}

// Each case is the number of tickets held and the type expected from the multi-draw button. Every
// case builds its own harness because the tickets are part of the fixture data.
class TicketDraws : public ::testing::TestWithParam<std::tuple<double, double>> {};

TEST_P(TicketDraws, TheMultiButtonDrawsUpToTenAndNoTicketSendsNothing) {
    const auto [tickets, sent] = GetParam();
    ViewHarness h{drawFixture(tickets)};
    StandInViews bars = testsupport::standInBars();
    h.open<BaseUI>(kView);
    h.reply("LUCKYEXTRACT", Value::record({{"freeTime", 5000}}));
    ASSERT_TRUE(h.view<LuckyExtractView>(kView));
    EXPECT_EQ(h.shown(kView, "Button_lianchou"), tickets > 0);
    if (tickets > 0) {
        // The label names the real number of draws: 7 tickets give 7, 15 are cut to 10.
        EXPECT_EQ(h.text(kView, "Text_lianchou"), "抽" + Value(std::min(tickets, 10.0)).toText() + "次");
        ASSERT_TRUE(h.tap(kView, "Button_lianchou"));
        ASSERT_TRUE(h.lastRequest("LUCKYEXTRACT_BUY"));
        // Several tickets are sent as a negative count, 7 as -7 and 15 as -10, while a single one
        // is sent as the plain type 1.
        EXPECT_EQ(h.lastRequest("LUCKYEXTRACT_BUY")->fields["type"], Value(sent));
        h.reply("LUCKYEXTRACT_BUY", Value::table(), 0);  // refused: ends the wait, changes nothing
        // Forgets the multi draw's request, so that the one found after the next tap must come
        // from the single-ticket button.
        h.clearRequests();
    }
    ASSERT_TRUE(h.tap(kView, "img_itemChange"));
    if (tickets > 0) {
        EXPECT_EQ(h.lastRequest("LUCKYEXTRACT_BUY")->fields["type"], Value(1));
    } else {
        EXPECT_FALSE(h.lastRequest("LUCKYEXTRACT_BUY"));
        EXPECT_THAT(h.toasts(), ::testing::Contains("抽奖次数不足"));
    }
}

// Covers a count below the limit of ten, one above it, a single ticket and none. With no ticket
// the expected type is not looked at, since the button is hidden.
INSTANTIATE_TEST_SUITE_P(Held, TicketDraws,
                         ::testing::Values(std::tuple{7.0, -7.0}, std::tuple{15.0, -10.0},
                                           std::tuple{1.0, 1.0}, std::tuple{0.0, 0.0}),
    [](const ::testing::TestParamInfo<std::tuple<double, double>>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be unique, so a value such as -7 cannot go in as it is.
        const auto& c = info.param;
        return testsupport::caseName("Held", std::get<0>(c), "Change", std::get<1>(c));
    });

TEST_F(LuckyExtractViewTest, ADrawLocksTheButtonsAndShowsTheRewardsLater) {
    open(5000);
    // The draw's answer alone starts the effect and the lock; no button was touched. The middle
    // part of the result, 1001, comes back below as the reward's baseId.
    h.reply("LUCKYEXTRACT_BUY", Value::record({{"type", 1}, {"resultList", "2&1001&1"}}));
    EXPECT_TRUE(shown("Node_effect"));
    h.clearRequests();
    h.stepSeconds(1.1);
    EXPECT_FALSE(others.last("GETITEM_VIEW")) << "not before 1.2 s";
    // The taps still hit their nodes, so it is the screen that must ignore them. The high draw
    // would ask for confirmation before sending anything, hence the separate check for that view.
    for (const char* button : {"img_itemChange", "Button_lianchou", "img_buyOne", "img_buyTen"})
        ASSERT_TRUE(h.tap(kView, button)) << button;
    EXPECT_THAT(h.requests(), ::testing::IsEmpty());
    EXPECT_FALSE(others.last("CONFIRMTIPVIEW"));
    // 1.3 s after the draw: past the 1.2 s at which the rewards open, yet before 1.4 s, so a tap
    // must still do nothing. The next step reaches 1.5 s and the buttons work again.
    h.stepSeconds(0.2);
    ASSERT_TRUE(others.last("GETITEM_VIEW"));
    EXPECT_EQ(others.last("GETITEM_VIEW")->data["list"][1]["baseId"], Value(1001));
    h.close("GETITEM_VIEW");
    ASSERT_TRUE(h.tap(kView, "img_buyOne"));
    EXPECT_THAT(h.requests(), ::testing::IsEmpty()) << "locked to 1.4 s";
    h.stepSeconds(0.2);
    ASSERT_TRUE(h.tap(kView, "img_buyOne"));
    EXPECT_EQ(sentType(), Value(2));
}

TEST_F(LuckyExtractViewTest, TheHighDrawAsksFirst) {
    open(5000);
    ASSERT_TRUE(h.tap(kView, "img_buyTen"));
    EXPECT_FALSE(h.lastRequest("LUCKYEXTRACT_BUY")) << "cancelling sends nothing";
    auto confirm = others.last("CONFIRMTIPVIEW");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->data["content"], Value("是否花费2268钻石进行十连抽？"));
    // Calls what the confirming button would call. The request leaves here and not with the tap,
    // so a draw of 2268 diamonds cannot start from one touch.
    confirm->data["sureFunc"].call({});
    EXPECT_EQ(sentType(), Value(3));
}

TEST_F(LuckyExtractViewTest, CloseAndRecharge) {
    open(5000);
    ASSERT_TRUE(h.tap(kView, "Button_close"));
    EXPECT_TRUE(others.last("MAIN_VIEW"));
    // Opened afresh because closing has led back to the home screen. Recharging goes to page 4 of
    // the shop.
    open(5000);
    ASSERT_TRUE(h.tap(kView, "Button_recharge"));
    ASSERT_TRUE(others.last("SHOP_VIEW"));
    EXPECT_EQ(others.last("SHOP_VIEW")->data["pageIndex"], Value(4));
}

}  // namespace
}  // namespace qorble
