#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/common/RichText.h"
#include "app/views/discount/ConsumeAwardView.h"
#include "app/views/discount/DisShopView.h"
#include "app/views/discount/RechargeAwardView.h"
#include "support/ConfigTables.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;
using ::testing::ElementsAre;

// Rewards are separated by ";" and each is type&id&count, so the default award has two: one of
// item 1002, and 500 of type 1, id 2. Here times is how often the row can be claimed.
Value rewardRow(int id, int times, const char* award = "2&1002&1;1&2&500") {
    return Value::record({{"id", id}, {"subtitle", "档位" + std::to_string(id)}, {"award", award},
                          {"times", times}, {"requirementId", 100 + id}});
}

ViewHarness::Fixture pages() {
    ViewHarness::Fixture f;
    // The rows are deliberately not all in id order, so a page that kept the table's order would
    // fail. The two rebate tables differ in length, which lets a test tell from the row count
    // which one was read.
    f.tables = {
        {"ConsumeAwardConfig", testsupport::tableOf({rewardRow(2, 4), rewardRow(1, 4), rewardRow(3, 4),
                                                     rewardRow(4, 4)})},
        {"SingleRebateConfig", testsupport::tableOf({rewardRow(1, 1), rewardRow(2, 1)})},
        {"CumulativeRebateConfig", testsupport::tableOf({rewardRow(1, 1), rewardRow(2, 1), rewardRow(3, 1)})},
        {"DiscountShopConfig",
         testsupport::tableOf({Value::record({{"id", 2}, {"subtitle", "礼包二"}, {"goods", "2&1002&2;1&2&100"},
                                              {"prePrice", 400}, {"nowPrice", 200}, {"timesLimit", 3}}),
                               Value::record({{"id", 1}, {"subtitle", "礼包一"},
                                              {"goods", "2&1002&1;1&2&100;2&1003&5;2&1008&1"},
                                              {"prePrice", 200}, {"nowPrice", 100}, {"timesLimit", 2}})})},
    };
    return f;
}

Value activity(int subtype) { return Value::record({{"type", 2}, {"subtype", subtype}}); }

// Reads the ids in display order, so the order of the rows can be compared in one go.
std::vector<std::int64_t> idsOf(const RewardListPage& page) {
    std::vector<std::int64_t> ids;
    for (const Value& row : page.shownRows()) ids.push_back(row["id"].asInt());
    return ids;
}

class DiscountPages : public ::testing::Test {
  protected:
    ViewHarness h{pages()};
    StandInViews others{"GETITEM_VIEW", "ITEMINFO_VIEW"};
};

TEST_F(DiscountPages, SpendingRowsShowClaimableThenNotReachedThenClaimed) {
    // The three lists belong together by position: id 3 has count 0 and state 1, id 1 has count 1
    // and state 2. Id 2 is beyond the end of the shorter lists, and id 4 is not listed at all;
    // both fall back to 0.
    auto page = h.open<ConsumeAwardView>(
        "CONSUMEAWARD_VIEW",
        Value::record({{"activity", activity(15)}, {"SumConsume", 640}, {"idList", Value::list({3, 1, 2})},
                       {"countList", Value::list({0, 1})}, {"stateList", Value::list({1, 2})}}));
    ASSERT_TRUE(page) << h.tree();
    // State 1 comes first, then state 0, then state 2, with ids rising inside a group. That gives
    // 3, then 2 and 4, then 1.
    EXPECT_THAT(idsOf(*page), ElementsAre(3, 2, 4, 1)) << "row 2 has no count or state: 0";
    EXPECT_EQ(h.text("CONSUMEAWARD_VIEW", "Text_sum"), "640");
    const char* list = "ScrollView_list";
    EXPECT_EQ(h.text("CONSUMEAWARD_VIEW", list, 1, "Text_subtitle"), "档位3");
    // The text is what remains out of the total: row 4 shows id 1, claimed once out of 4, so 3/4.
    EXPECT_EQ(h.text("CONSUMEAWARD_VIEW", list, 4, "Text_times"), "3/4");
    EXPECT_EQ(h.text("CONSUMEAWARD_VIEW", list, 4, "btn_get"), "已领取");
    EXPECT_EQ(h.text("CONSUMEAWARD_VIEW", list, 2, "btn_get"), "领 取");
    EXPECT_TRUE(h.node("CONSUMEAWARD_VIEW", list, 1, "Panel_item2")->isVisible());
    EXPECT_FALSE(h.node("CONSUMEAWARD_VIEW", list, 1, "Panel_item3")->isVisible()) << "two rewards";

    EXPECT_FALSE(h.tap("CONSUMEAWARD_VIEW", list, 2, "btn_get")) << "not reached: no claim";
    ASSERT_TRUE(h.tap("CONSUMEAWARD_VIEW", list, 1, "btn_get")) << h.tree();
    auto sent = h.lastRequest("GET_CONSUME_AWARD");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields["configId"], Value(3));
    // Only the claim just made is on record, so the tap on the unreached row sent nothing either.
    EXPECT_EQ(h.requests().size(), 1u) << h.requestLog();

    // The reply's state 2 moves id 3 into the claimed group, where it sorts after id 1. The list
    // is sorted again without being reopened.
    h.reply("GET_CONSUME_AWARD", Value::record({{"configId", 3}, {"state", 2}, {"count", 1},
                                                {"baseGoods", Value::list({Value::record(
                                                                  {{"type", 1}, {"id", 2}, {"count", 500}})})}}));
    EXPECT_THAT(idsOf(*page), ElementsAre(2, 4, 1, 3));
    EXPECT_EQ(others.count("GETITEM_VIEW"), 1u);
}

TEST(RewardListOrder, GroupsHoldForAnyId) {
    // The ids run against the states, 150, 5 and 1, so a comparison that let the id outweigh the
    // state would fail.
    const Value claimable = Value::record({{"id", 150}, {"state", 1}});
    const Value waiting = Value::record({{"id", 5}, {"state", 0}});
    const Value claimed = Value::record({{"id", 1}, {"state", 2}});
    EXPECT_TRUE(RewardListPage::shownBefore(claimable, waiting));
    EXPECT_TRUE(RewardListPage::shownBefore(waiting, claimed));
    // A row must not come before itself: standard sorting needs a strict order, and its behaviour
    // is undefined without one.
    EXPECT_FALSE(RewardListPage::shownBefore(claimable, claimable));
}

TEST_F(DiscountPages, TheRechargePageTakesItsTableAndClaimFromTheOpenType) {
    struct Case {
        int openType;
        std::size_t rows;
        const char* claim;
        const char* hint;
    };
    // Open type 1 reads the single rebate table with 2 rows, type 2 the cumulative one with 3.
    // Each also has its own claim request and hint.
    for (const Case c : {Case{1, 2, "GET_SINGLEREC_AWARD", "单笔充值指定金额即可领取对应奖励"},
                         Case{2, 3, "GET_TOTALREC_AWARD", "活动期间累计充值达到指定金额即可领取对应奖励"}}) {
        SCOPED_TRACE(c.openType);
        auto page = h.open<RechargeAwardView>(
            "RECHARGEAWARD_VIEW", Value::record({{"activity", activity(12 + c.openType)}, {"openType", c.openType},
                                                 {"idList", Value::list({2})}, {"countList", Value::list({0})},
                                                 {"stateList", Value::list({1})}}));
        ASSERT_TRUE(page) << h.tree();
        EXPECT_EQ(page->shownRows().size(), c.rows);
        EXPECT_EQ(h.text("RECHARGEAWARD_VIEW", "Text_hint"), c.hint);
        h.clearRequests();
        ASSERT_TRUE(h.tap("RECHARGEAWARD_VIEW", "ScrollView_list", 1, "btn_get"));
        auto sent = h.lastRequest(c.claim);
        ASSERT_TRUE(sent) << h.requestLog();
        EXPECT_EQ(sent->fields["configId"], Value(2));
        h.reply(c.claim, Value::record({{"configId", 2}, {"state", 2}, {"count", 1}}));
        // Once claimed, the row drops to the end of the list, so it is looked up at the last
        // position. One claim out of 1 leaves 0/1.
        EXPECT_EQ(h.text("RECHARGEAWARD_VIEW", "ScrollView_list", c.rows, "Text_times"), "0/1");
        h.close("RECHARGEAWARD_VIEW");
    }
}

TEST_F(DiscountPages, TheShopListsOffersByIdWithTheServersCountsAndBuys) {
    auto shop = h.open<DisShopView>(
        "DISCOUNTSHOP_VIEW",
        Value::record({{"activity", activity(11)}, {"roleTimesLimit", Value::record({{"2", 1}})}}));
    ASSERT_TRUE(shop) << h.tree();
    const char* list = "ScrollView_list";
    auto title = [&](int row) {
        // The title is a RichText object kept in the cell's user data, so it is fetched by key and
        // not by node name. The fallback text turns a missing title into a readable mismatch
        // instead of a null dereference.
        auto rich = h.cell("DISCOUNTSHOP_VIEW", list, row)->getUserData(DisShopView::kTitleKey).asObjectOf<RichText>();
        return rich && rich->getText() ? *rich->getText() : std::string("<no title>");
    };
    EXPECT_EQ(title(1), "礼包一（限购<font color=\"0,255,0\">0</font>次）");
    // The number is the server's count as it stands. The table's timesLimit of 3 for this offer
    // does not enter into it.
    EXPECT_EQ(title(2), "礼包二（限购<font color=\"0,255,0\">1</font>次）");
    EXPECT_EQ(h.text("DISCOUNTSHOP_VIEW", list, 1, "Text_nowPrice"), "100");
    EXPECT_EQ(h.text("DISCOUNTSHOP_VIEW", list, 1, "Text_prePrice"), "200");
    // A cell shows at most three goods: offer 1 has four and fills them all, offer 2 has two and
    // hides the third panel.
    EXPECT_TRUE(h.node("DISCOUNTSHOP_VIEW", list, 1, "Panel_item3")->isVisible()) << "three of four goods";
    EXPECT_FALSE(h.node("DISCOUNTSHOP_VIEW", list, 2, "Panel_item3")->isVisible());

    ASSERT_TRUE(h.tap("DISCOUNTSHOP_VIEW", list, 1, "Panel_item1"));
    ASSERT_TRUE(others.last("ITEMINFO_VIEW"));
    EXPECT_EQ(others.last("ITEMINFO_VIEW")->data["id"], Value(1002));
    h.close("ITEMINFO_VIEW");

    // Row 2 is offer 2 only because the offers are sorted by id; the table lists it first.
    ASSERT_TRUE(h.tap("DISCOUNTSHOP_VIEW", list, 2, "btn_buy"));
    auto sent = h.lastRequest("DIS_BUY_GOODS");
    ASSERT_TRUE(sent) << h.requestLog();
    // The purchase names the offer together with the event's type and subtype, which come from the
    // activity the page was opened with.
    EXPECT_EQ(sent->fields["itemId"], Value(2));
    EXPECT_EQ(sent->fields["subtype"], Value(11));
    EXPECT_EQ(sent->fields["type"], Value(2));

    h.reply("DIS_BUY_GOODS", Value::record({{"itemid", 2}, {"itemTimesLimit", 2}, {"baseGoodsList", Value::table()}}));
    EXPECT_EQ(title(2), "礼包二（限购<font color=\"0,255,0\">2</font>次）");
    EXPECT_EQ(others.count("GETITEM_VIEW"), 0u) << "no goods, no pop-up";
    // The count goes into a title that is parsed as markup, so text from the reply must not end up
    // there. Anything but a number shows as 0. The goods list is not empty this time, so the
    // pop-up does open.
    h.reply("DIS_BUY_GOODS", Value::record({{"itemid", 1}, {"itemTimesLimit", "<b>9</b>"},
                                            {"baseGoodsList", Value::list({Value::record(
                                                                  {{"type", 2}, {"id", 1002}, {"count", 1}})})}}));
    EXPECT_EQ(title(1), "礼包一（限购<font color=\"0,255,0\">0</font>次）") << "a count that is no number";
    EXPECT_EQ(others.count("GETITEM_VIEW"), 1u);
}

}  // namespace
}  // namespace qorble
