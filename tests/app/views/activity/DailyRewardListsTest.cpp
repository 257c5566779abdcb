/*
 * Runs the daily single recharge, daily gift and daily accumulate pages against small config
 * tables and canned replies. A table is built by tiers() and put into the harness by withTable(),
 * the page is opened and answered, and rowsOf() reads the visible list back for comparison. The
 * lists must combine the config rows with the reply, which may cover fewer tiers than the table.
 * The countdown test also overrides the process-wide clock and has to restore it at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/activity/DailyAccumulateView.h"
#include "app/views/activity/DailyGiftView.h"
#include "app/views/activity/DailySingleView.h"
#include "platform/Clock.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"
#include "support/CaseName.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kList = "ScrollView_list";
// Five rewards despite the name, one more than the four slots of a row, so every row built from it
// is full.
constexpr const char* kFour = "2&1002&1;2&1003&2;1&1&30;1&2&500;2&1008&1";

Value list(std::initializer_list<Value> items) { return Value::list(items); }

// Tier rows ids 1..n with the given times (daily gift rows have none).
Value tiers(const std::vector<double>& times, const char* award = kFour) {
    Value table = Value::table();
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Ids count from 1 while the vector counts from 0: times[5] belongs to tier 6, titled
        // "档6".
        const int id = static_cast<int>(i + 1);
        Value row = Value::record({{"id", id}, {"subtitle", "档" + std::to_string(id)}, {"award", award}});
        // A time of 0 leaves the field out of the row altogether, which is how the daily gift
        // tables are made.
        if (times[i] > 0) row.set("times", times[i]);
        table.set(std::to_string(id), row);
    }
    return table;
}

// The name must be the config table that the tested view reads, since the fixture holds no other.
ViewHarness::Fixture withTable(const char* name, Value table) {
    ViewHarness::Fixture f;
    f.tables = {{name, std::move(table)}};
    return f;
}

// Copied values, not nodes, so a row taken before a reply can still be read after the list is
// rebuilt.
struct Row {
    std::string title;
    bool enabled;
    std::string label;
};

// Goes down the list from row 1 and stops at the first one without a Button_get. The caller
// therefore learns the row count from the result, and a page without rows gives an empty vector.
std::vector<Row> rowsOf(ViewHarness& h, const char* view) {
    std::vector<Row> out;
    for (int row = 1;; ++row) {
        auto button = std::dynamic_pointer_cast<platform::ui::Widget>(h.node(view, kList, row, "Button_get"));
        if (!button) return out;
        out.push_back({h.text(view, kList, row, "Text_title"), button->isEnabled(), h.text(view, kList, row, "Button_get")});
    }
}

TEST(DailySingle, ClaimableTiersFirstButtonsByStateAndClaimsLeft) {
    // Tier 6 allows four claims, the others one. There are seven tiers, yet the reply below covers
    // six, so tier 7 has to get by on its config row.
    ViewHarness h(withTable("SingleRechargeConfig", tiers({1, 1, 1, 1, 1, 4, 1})));
    StandInViews others{"ITEMINFO_VIEW"};
    ASSERT_TRUE(h.open<DailySingleView>("DAILYSINGLE_VIEW"));
    ASSERT_TRUE(h.lastRequest("DAILY_SINGLEINFO")) << h.requestLog();
    // The three lists belong together by position: the third entries say that tier 3 has one claim
    // and state 2.
    h.reply("DAILY_SINGLEINFO", Value::record({{"idList", list({1, 2, 3, 4, 5, 6})},
                                               {"countList", list({0, 0, 1, 0, 0, 1})},
                                               {"stateList", list({0, 1, 2, 0, 1, 0})}}));
    const auto rows = rowsOf(h, "DAILYSINGLE_VIEW");
    ASSERT_EQ(rows.size(), 7u) << h.tree();
    // Tiers 2 and 5 have state 1 and come first. All others follow by id, so the claimed tier 3
    // stays between 1 and 4 and does not sink to the end.
    const char* order[] = {"档2", "档5", "档1", "档3", "档4", "档6", "档7"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].title, order[i]) << i;
        EXPECT_EQ(rows[i].enabled, i < 2) << i;
        // Index 3 is "档3", the one tier with state 2. States 0 and 1 share the label and differ in
        // the enabled flag.
        EXPECT_EQ(rows[i].label, i == 3 ? "已领取" : "领取") << i;
    }
    EXPECT_EQ(h.text("DAILYSINGLE_VIEW", kList, 6, "Text_count"), "剩余领取次数：3/4") << "times 4, one claim";
    EXPECT_EQ(h.text("DAILYSINGLE_VIEW", kList, 7, "Text_count"), "剩余领取次数：1/1") << "a tier the reply lacks";
    // Four of five rewards show, with "×" between name and count.
    EXPECT_TRUE(h.node("DAILYSINGLE_VIEW", kList, 1, "Image_frame4")->isVisible());
    EXPECT_THAT(h.text("DAILYSINGLE_VIEW", kList, 1, "Text_name1"), ::testing::EndsWith("×1"));
    ASSERT_TRUE(h.tap("DAILYSINGLE_VIEW", kList, 1, "Image_frame2"));
    EXPECT_TRUE(others.last("ITEMINFO_VIEW")) << "a reward opens its detail";
    h.close("ITEMINFO_VIEW");

    h.clearRequests();
    EXPECT_FALSE(h.tap("DAILYSINGLE_VIEW", kList, 3, "Button_get")) << "a claimed tier takes no tap";
    // Row 2 shows tier 5, so the 5 in the request proves that the tier's id is sent and not its
    // row number.
    ASSERT_TRUE(h.tap("DAILYSINGLE_VIEW", kList, 2, "Button_get"));
    auto sent = h.lastRequest("TO_GET_DAILYSINGLE");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields.get("configId"), Value(5));
    EXPECT_EQ(h.requests().size(), 1u);

    // After the claim tier 2 alone is claimable. The order becomes 2, 1, 3, 4, 5, 6, 7, which
    // moves tier 5 from row 2 to row 5 and puts tier 1 in row 2.
    h.reply("TO_GET_DAILYSINGLE", Value::record({{"idList", list({2, 5})},
                                                 {"countList", list({0, 1})},
                                                 {"stateList", list({1, 2})},
                                                 {"baseGoods", "2&1002&1"}}));
    EXPECT_EQ(rowsOf(h, "DAILYSINGLE_VIEW")[1].label, "领取");
    EXPECT_EQ(h.text("DAILYSINGLE_VIEW", kList, 5, "Text_title"), "档5");
    EXPECT_EQ(h.text("DAILYSINGLE_VIEW", kList, 5, "Button_get"), "已领取") << "rebuilt from the claim reply";
    EXPECT_TRUE(h.view<BaseUI>("GETITEM_VIEW")) << "then the goods";
}

TEST(DailySingle, AClaimThatGrantsNothingOpensNoPopUpAndErrorsChangeNothing) {
    ViewHarness h(withTable("SingleRechargeConfig", tiers({1, 1})));
    h.open<DailySingleView>("DAILYSINGLE_VIEW");
    h.reply("DAILY_SINGLEINFO", Value::record({{"idList", list({1})}, {"countList", list({0})}, {"stateList", list({1})}}));
    // A flag of -1 marks a refusal. The reply names tier 1 without a state, so applying it would
    // risk the enabled button that the next line expects to survive.
    h.reply("TO_GET_DAILYSINGLE", Value::record({{"idList", list({1})}}), -1);
    EXPECT_EQ(rowsOf(h, "DAILYSINGLE_VIEW")[0].enabled, true) << "a refused claim keeps the list";
    h.reply("TO_GET_DAILYSINGLE", Value::record({{"idList", list({1})}, {"stateList", list({2})}, {"baseGoods", ""}}));
    EXPECT_FALSE(h.view<BaseUI>("GETITEM_VIEW"));
    EXPECT_EQ(rowsOf(h, "DAILYSINGLE_VIEW")[0].label, "已领取");
}

// configId is the id of today's row and state tells whether its gift can still be taken. The
// buttons list must have four entries, because the test indexes it by row.
struct GiftCase {
    int configId, state;
    std::vector<std::pair<bool, std::string>> buttons;  // rows 1-4
};

class DailyGiftDays : public ::testing::TestWithParam<GiftCase> {};

TEST_P(DailyGiftDays, OnlyTodaysRowFollowsTheState) {
    const GiftCase& c = GetParam();
    ViewHarness h(withTable("EverydayGiftConfig", tiers({0, 0, 0, 0}, "2&1002&1;2&1003&1")));
    h.open<DailyGiftView>("DAILYGIFT_VIEW");
    ASSERT_TRUE(h.lastRequest("DAILY_GIFTINFO"));
    // Rows before configId read as claimed, the row itself follows the state, and later rows are
    // disabled with the plain label. With configId 3 and state 1, rows 1 and 2 are claimed, row 3
    // is enabled and row 4 waits.
    h.reply("DAILY_GIFTINFO", Value::record({{"configId", c.configId}, {"state", c.state}}));
    const auto rows = rowsOf(h, "DAILYGIFT_VIEW");
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].title, "档" + std::to_string(i + 1)) << "id order";
        EXPECT_EQ(rows[i].enabled, c.buttons[i].first) << i;
        EXPECT_EQ(rows[i].label, c.buttons[i].second) << i;
    }
    EXPECT_FALSE(h.node("DAILYGIFT_VIEW", kList, 1, "Image_frame3")->isVisible()) << "two rewards: 3 and 4 hidden";
    EXPECT_FALSE(h.node("DAILYGIFT_VIEW", kList, 1, "Text_name4")->isVisible());
    EXPECT_TRUE(h.node("DAILYGIFT_VIEW", kList, 1, "Image_frame2")->isVisible());
}

// The last two cases lie outside the table: with 0 every row comes after today and none is
// claimed, with 8 every row lies behind it and all are claimed, though the state is 1 in both.
INSTANTIATE_TEST_SUITE_P(
    Today, DailyGiftDays,
    ::testing::Values(GiftCase{3, 1, {{false, "已领取"}, {false, "已领取"}, {true, "领取"}, {false, "领取"}}},
                      GiftCase{3, 2, {{false, "已领取"}, {false, "已领取"}, {false, "已领取"}, {false, "领取"}}},
                      GiftCase{0, 1, {{false, "领取"}, {false, "领取"}, {false, "领取"}, {false, "领取"}}},
                      GiftCase{8, 1, {{false, "已领取"}, {false, "已领取"}, {false, "已领取"}, {false, "已领取"}}}),
    [](const ::testing::TestParamInfo<GiftCase>& info) {
        // Both numbers go into the name because configId 3 occurs twice, and GoogleTest refuses
        // two cases of the same name.
        const auto& c = info.param;
        return testsupport::caseName("Config", c.configId, "State", c.state);
    });

TEST(DailyGift, TodaysTitleIsColouredAndItsClaimSendsNoRow) {
    ViewHarness h(withTable("EverydayGiftConfig", tiers({0, 0, 0})));
    h.open<DailyGiftView>("DAILYGIFT_VIEW");
    h.reply("DAILY_GIFTINFO", Value::record({{"configId", 2}, {"state", 1}}));
    auto colour = [&](int row) {
        return std::dynamic_pointer_cast<platform::ui::Text>(h.node("DAILYGIFT_VIEW", kList, row, "Text_title"))->getTextColor();
    };
    // Compares the colours with each other and not with fixed values: today's row 2 differs, while
    // a past and a coming row share one colour.
    EXPECT_NE(colour(2), colour(1));
    EXPECT_EQ(colour(1), colour(3));
    ASSERT_TRUE(h.tap("DAILYGIFT_VIEW", kList, 2, "Button_get"));
    auto sent = h.lastRequest("TO_GET_DAILYGIFT");
    ASSERT_TRUE(sent);
    // The request leaves out configId, in contrast to the single recharge claim, which names its
    // tier.
    EXPECT_TRUE(sent->fields.get("configId").isNil());
}

TEST(DailyLists, MidnightCountdownStopsAtZeroAndAsksNothing) {
    // With no offset from UTC, midnight falls on a multiple of 86400 seconds, so day 20000 less
    // two seconds is two seconds before midnight.
    platform::Clock::setUtcOffsetOverride(0);
    platform::Clock::setOverrideMilliseconds((86400LL * 20000 - 2) * 1000);  // 23:59:58
    {
        // The inner block destroys the harness and its view before the clock is restored, so the
        // page does not run on with the real time.
        ViewHarness h(withTable("CumulativeRechargeConfig", Value::table()));
        h.open<DailyAccumulateView>("DAILYACCUMULATE_VIEW");
        EXPECT_EQ(h.text("DAILYACCUMULATE_VIEW", "Text_time"), "0时00分02秒");
        h.reply("DAILY_ACCUMULATEINFO", Value::record({{"sumRecharge", 648}}));
        EXPECT_EQ(h.text("DAILYACCUMULATE_VIEW", "Text_sum"), "今日已累积充值648元") << "the header without rows";
        EXPECT_TRUE(rowsOf(h, "DAILYACCUMULATE_VIEW").empty());
        h.clearRequests();
        // The extra 0.05 carries the clock just past the tick, so the later whole seconds do not
        // land exactly on one.
        h.stepSeconds(1.05);
        EXPECT_EQ(h.text("DAILYACCUMULATE_VIEW", "Text_time"), "0时00分01秒");
        h.stepSeconds(1);
        EXPECT_EQ(h.text("DAILYACCUMULATE_VIEW", "Text_time"), "0时00分00秒");
        h.stepSeconds(3);
        EXPECT_EQ(h.text("DAILYACCUMULATE_VIEW", "Text_time"), "0时00分00秒");
        // Covers all five seconds, including the moment zero is reached: the page must not ask the
        // server for a new day.
        EXPECT_TRUE(h.requests().empty()) << h.requestLog();
    }
    // Both overrides outlive the test unless they are undone, and later tests in the same process
    // would get the wrong time.
    platform::Clock::clearOverride();
    platform::Clock::setUtcOffsetOverride(std::nullopt);
}

}  // namespace
}  // namespace qorble
