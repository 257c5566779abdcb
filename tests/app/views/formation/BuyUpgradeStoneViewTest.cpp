/*
 * Checks the dialog that confirms buying upgrade stones: the price it shows, and the tick that
 * stops the prompt for the rest of the day. The tick is stored only on confirm, and
 * UpgradeStonePrompt is then asked about several days by moving a fixed clock.
 */
#include "app/views/formation/BuyUpgradeStoneView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "app/views/formation/UpgradeStonePrompt.h"
#include "platform/Clock.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Clock;
using platform::Value;
using ::testing::IsEmpty;
using testsupport::ViewHarness;

constexpr const char* kView = "BUYUPGRADESTONE_VIEW";
constexpr std::int64_t kJan12 = 1768212000000;  // 10:00 on 12 January 2026
// Exactly 24 hours after kJan12, so the same hour on the next day.
constexpr std::int64_t kJan13 = 1768298400000;
constexpr std::int64_t kNov2 = 1793613600000;   // same key as 12 January

class BuyUpgradeStoneViewTest : public ::testing::Test {
  protected:
    // The harness member is already built when this body runs. The zero offset makes local days
    // equal UTC days, whatever the machine's time zone.
    BuyUpgradeStoneViewTest() {
        Clock::setUtcOffsetOverride(0);
        Clock::setOverrideMilliseconds(kJan12);
    }
    // The overrides are static state on Clock and would otherwise carry over into later tests.
    ~BuyUpgradeStoneViewTest() override {
        Clock::clearOverride();
        Clock::setUtcOffsetOverride(std::nullopt);
    }
    // Leaves the clock at the given time, so later calls in the same test see that day.
    bool silencedOn(std::int64_t ms) {
        Clock::setOverrideMilliseconds(ms);
        return UpgradeStonePrompt::silencedToday();
    }

    ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"level", 30}})}};
};

TEST_F(BuyUpgradeStoneViewTest, ShowsTheNumberAndTheirPriceWithTheTickHidden) {
    ASSERT_TRUE(h.open<BuyUpgradeStoneView>(kView, Value(3))) << h.tree();
    EXPECT_EQ(h.text(kView, "text_num"), "3");
    EXPECT_EQ(h.text(kView, "text_coin"), "6000") << "3 x 2000, the shop's price of item 1002";
    EXPECT_FALSE(h.shown(kView, "img_gou"));
    ASSERT_TRUE(h.tap(kView, "img_check"));
    EXPECT_TRUE(h.shown(kView, "img_gou"));
    ASSERT_TRUE(h.tap(kView, "img_check"));
    EXPECT_FALSE(h.shown(kView, "img_gou"));
}

// Builds its own harness because the fixture's one keeps the shop table. With the table empty,
// four stones cost 0 instead of failing.
TEST(BuyUpgradeStoneViewPrice, WithoutAShopRowTheTotalIsZero) {
    ViewHarness h{ViewHarness::Fixture{.tables = {{"ShopConfig", Value::table()}}}};
    ASSERT_TRUE(h.open<BuyUpgradeStoneView>(kView, Value(4)));
    EXPECT_EQ(h.text(kView, "text_coin"), "0");
}

TEST_F(BuyUpgradeStoneViewTest, TickThenCancelStoresNothing) {
    ASSERT_TRUE(h.open<BuyUpgradeStoneView>(kView, Value(2)));
    ASSERT_TRUE(h.tap(kView, "img_check"));
    ASSERT_TRUE(h.tap(kView, "btn_cancel"));
    EXPECT_FALSE(h.view<BuyUpgradeStoneView>(kView));
    EXPECT_FALSE(silencedOn(kJan12));
}

// The two dates are first shown to share a key. Since 2 November must still not be silenced, a
// match on the key alone is not enough.
TEST_F(BuyUpgradeStoneViewTest, AConfirmedTickSilencesThatLocalDayOnlyNotTheDaySharingItsKey) {
    ASSERT_EQ(UpgradeStonePrompt::keyFor(Clock::localTime(kJan12 / 1000)),
              UpgradeStonePrompt::keyFor(Clock::localTime(kNov2 / 1000)));
    ASSERT_TRUE(h.open<BuyUpgradeStoneView>(kView, Value(2)));
    ASSERT_TRUE(h.tap(kView, "img_check"));
    ASSERT_TRUE(h.tap(kView, "btn_sure"));
    EXPECT_FALSE(h.view<BuyUpgradeStoneView>(kView));
    EXPECT_THAT(h.requests(), IsEmpty()) << "the upgrade screen is not open";
    EXPECT_TRUE(silencedOn(kJan12));
    EXPECT_FALSE(silencedOn(kJan13));
    EXPECT_FALSE(silencedOn(kNov2));
}

// The tick starts off, so confirming straight away must leave the prompt active.
TEST_F(BuyUpgradeStoneViewTest, AConfirmWithoutTheTickStoresNothing) {
    ASSERT_TRUE(h.open<BuyUpgradeStoneView>(kView, Value(2)));
    ASSERT_TRUE(h.tap(kView, "btn_sure"));
    EXPECT_FALSE(silencedOn(kJan12));
}

}  // namespace
}  // namespace qorble
