/*
 * Drives the welfare tab bar with its actual page views in the test harness. Opening the bar must
 * bring up the first page and its request, and tapping tab 3 must close that page and open
 * another. Replies are fed in by hand, since each page fills itself from the answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/activity/ActUpListView.h"
#include "app/views/activity/BringCoinView.h"
#include "app/views/activity/DailyGiftView.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

// The shipped bar over the real pages: each tab's page asks for its own data, and a tap on
// another tab replaces it.
TEST(WelfareRoad, TheBarOpensRealPagesThatAskAndAnswer) {
    ViewHarness h(ViewHarness::Fixture{});
    ASSERT_TRUE(h.open<ActUpListView>("ACTUPLIST_VIEW")) << h.tree();
    ASSERT_TRUE(h.view<BringCoinView>("BRINGCOIN_VIEW")) << "the first tab's page";
    ASSERT_TRUE(h.lastRequest("BRING_COININFO")) << h.requestLog();
    // One of three uses is spent, so the count reads 3 - 1 = 2, as "2/3".
    h.reply("BRING_COININFO", Value::record({{"maxCount", 3}, {"nowCount", 1}, {"costMoney", 10}, {"baseCoin", 500}}));
    EXPECT_EQ(h.text("BRINGCOIN_VIEW", "Text_count"), "2/3");

    // Emptied so that the requests checked below can only come from the tap.
    h.clearRequests();
    ASSERT_TRUE(h.tap("ACTUPLIST_VIEW", "ScrollView_tab", 3, "Image_tab")) << h.tree();
    EXPECT_FALSE(h.view<BaseUI>("BRINGCOIN_VIEW"));
    ASSERT_TRUE(h.view<DailyGiftView>("DAILYGIFT_VIEW"));
    EXPECT_TRUE(h.lastRequest("DAILY_GIFTINFO")) << h.requestLog();
    h.reply("DAILY_GIFTINFO", Value::record({{"configId", 1}, {"state", 1}}));
    ASSERT_TRUE(h.tap("DAILYGIFT_VIEW", "ScrollView_list", 1, "Button_get")) << h.tree();
    EXPECT_TRUE(h.lastRequest("TO_GET_DAILYGIFT"));
}

}  // namespace
}  // namespace qorble
