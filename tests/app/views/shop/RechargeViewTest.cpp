#include "app/views/shop/RechargeView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/shop/RechargeHandOff.h"
#include "app/Config.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kView = "RECHARGE_VIEW";

class RechargeViewTest : public ::testing::Test {
  protected:
    RechargeViewTest()
        : h(ViewHarness::Fixture{.profile = Value::record({{"level", 30}, {"vipLevel", 17}, {"vipExp", 900000}})}) {}

    ViewHarness h;
    StandInViews others{"MAIN_VIEW", "VIPPROVILEGE_VIEW", "GETITEM_VIEW", "CONFIRMTIPVIEW"};
    StandInViews bars = testsupport::standInBars();
};

TEST_F(RechargeViewTest, TiersComeWithTheFirstReplyAndTheClaimedGiftMakesRoom) {
    auto view = h.open<RechargeView>(kView);
    ASSERT_TRUE(view) << h.tree();
    ASSERT_TRUE(h.lastRequest("RECHARGE_SHOUCHONG"));
    EXPECT_FALSE(view->page().firstShown()) << "no rows before the reply";
    EXPECT_FALSE(h.node(kView, "icon_vipnext")->isVisible()) << "VIP 17: no next level";
    const std::string slotCaption = h.text(kView, "name_sc1");

    h.reply("RECHARGE_SHOUCHONG", Value::record({{"firstGiftState", 0}, {"RechargeInfo", Value::list({60})}}));
    EXPECT_EQ(view->page().firstShown(), 1);
    EXPECT_FALSE(h.text(kView, "ScrollView_recharge", 1, "Text_getDiamonds").empty());
    EXPECT_EQ(h.text(kView, "name_sc1"), slotCaption) << "the gift slots stay as laid out";
    h.clearRequests();
    ASSERT_TRUE(h.tap(kView, "btn_get"));
    // ShopView answers a tap in the same state with a CONFIRMTIPVIEW hint; this screen stays
    // silent.
    EXPECT_TRUE(h.requests().empty());
    EXPECT_EQ(others.count("CONFIRMTIPVIEW"), 0u) << "state 0: nothing at all";

    h.reply("RECHARGE_SHOUCHONG", Value::record({{"firstGiftState", 1}}));
    ASSERT_TRUE(h.tap(kView, "btn_get"));
    ASSERT_TRUE(h.lastRequest("GET_AWARD_SHOUCHONG"));
    // Both are read before the reply, which hides the panel. Here the list keeps its place in the
    // layout but shifts up by the panel's height, while ShopView makes its list taller instead.
    const float y = h.node(kView, "ScrollView_recharge")->getPositionY();
    const float room = h.node(kView, "Panel_shouchong")->getContentSize().height;
    h.reply("GET_AWARD_SHOUCHONG", Value::record({{"firstGiftState", 2}, {"outfitList", "2&1002&1"}}));
    EXPECT_FALSE(h.node(kView, "Panel_shouchong")->isVisible());
    EXPECT_FALSE(h.node(kView, "text_tishi")->isVisible());
    EXPECT_FLOAT_EQ(h.node(kView, "ScrollView_recharge")->getPositionY(), y + room) << "moved up";
    EXPECT_EQ(others.count("GETITEM_VIEW"), 1u);
}

TEST_F(RechargeViewTest, ItsBuyTakesTheOneHandOff) {
    h.open<RechargeView>(kView);
    h.reply("RECHARGE_SHOUCHONG", Value::record({{"firstGiftState", 0}}));
    // Drops the request made on opening; otherwise the release branch below would find the log
    // non-empty.
    h.clearRequests();
    ASSERT_TRUE(h.tap(kView, "ScrollView_recharge", 1, "btn_buy"));
    // The result depends on how the test itself was built, so one run covers one of the two
    // branches.
    if (developerBuild()) {
        EXPECT_TRUE(h.lastRequest("RECHARGE_TEST"));
    } else {
        EXPECT_TRUE(h.requests().empty()) << "no test purchase from a release build";
        EXPECT_THAT(h.toasts(), ::testing::ElementsAre(std::string(RechargeHandOff::kNoDesktopRecharge)));
    }
    ASSERT_TRUE(h.tap(kView, "btn_tequan"));
    EXPECT_EQ(others.count("VIPPROVILEGE_VIEW"), 1u);
    h.close("VIPPROVILEGE_VIEW");
    ASSERT_TRUE(h.tap(kView, "btn_close"));
    EXPECT_EQ(others.count("MAIN_VIEW"), 1u);
}

}  // namespace
}  // namespace qorble
