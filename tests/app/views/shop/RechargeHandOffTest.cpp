/*
 * Follows one call of RechargeHandOff::buy to the places where it can show: the pay messages a
 * fake phone activity receives, the requests sent to the game server, and the toasts. PhoneHarness
 * joins a ViewHarness to such an activity, so a test can read them together after a purchase. The
 * expected result is picked in a fixed order: server type 2 first, then phone or desktop, then the
 * kind of build. The target platform is set through static calls and outlives a harness, so it has
 * to be put back at the end.
 */
#include "app/views/shop/RechargeHandOff.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/common/GData.h"
#include "app/manager/ViewManager.h"
#include "app/sdk/SdkHandler.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "support/FakeActivity.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::TargetPlatform;
using platform::Value;
using testsupport::ViewHarness;

// A harness whose host has a phone activity behind the channel bridge.
struct PhoneHarness {
    // The target is set first and SdkHandler::Init() runs last, when the activity has its platform
    // code, channel and version and is attached to the bridge. A new activity field belongs above
    // that call.
    PhoneHarness() {
        platform::Device::setTargetPlatform(TargetPlatform::Android);
        auto& bridge = h.host().host().activity();
        activity = std::make_shared<platform::testing::FakeActivity>(bridge);
        activity->platform = "kz";
        activity->channel = 7;
        activity->versionCode = 3;
        activity->imei = "imei-1";
        bridge.setActivity(activity);
        SdkHandler::Init();
    }
    // The test below leaves the target at the last one it tried, iOS; without the reset later
    // tests in the same process would run as a phone.
    ~PhoneHarness() { platform::Device::resetTargetPlatform(); }
    // The amounts of the pay messages the activity got.
    std::vector<Value> paid() const {
        // A pay message whose payload does not parse still adds an entry, so a broken one makes
        // the list non-empty instead of going unseen.
        std::vector<Value> amounts;
        for (const auto& message : activity->received)
            if (message.id == SdkHandler::MSG_SDK_PAY)
                amounts.push_back(platform::tryParseJson(message.payload).value_or(Value()).get("Payamount"));
        return amounts;
    }

    // Declared before the activity because the constructor body reaches the bridge through it, and
    // so destroyed after that member.
    ViewHarness h{ViewHarness::Fixture{}};
    std::shared_ptr<platform::testing::FakeActivity> activity;
};

// A purchase of the 30-yuan tier under every platform, server type and debug level, with the
// command line's developer switch on: only a phone's payment and a developer build's test
// purchase ever leave, and nothing leaves on a closed-beta server.
TEST(RechargeHandOff, WhatLeavesByBuildPlatformServerAndDebugLevel) {
    PhoneHarness phone;
    ViewHarness& h = phone.h;
    // The two amounts differ, so a mix-up shows: a phone pays costRMB, 30, while a test purchase
    // sends getDiamonds, 300.
    const Value tier = Value::record({{"costRMB", 30}, {"getDiamonds", 300}});
    for (TargetPlatform target : {TargetPlatform::Windows, TargetPlatform::Mac, TargetPlatform::Linux,
                                  TargetPlatform::Android, TargetPlatform::iOS}) {
        for (const Value& serverType : {Value(), Value(1), Value(2)}) {
            for (int debug : {0, 2}) {
                SCOPED_TRACE(std::string(platform::Device::name(target)) + " server " +
                             serverType.toText() + " debug " + std::to_string(debug));
                h.stepSeconds(3);  // the last case's toasts are gone
                h.clearRequests();
                phone.activity->received.clear();
                setServerType(serverType);  // the chosen server's type
                config().debug = debug;
                config().developer = true;  // the run-time switch turns on nothing here
                platform::Device::setTargetPlatform(target);

                RechargeHandOff::buy(tier);

                const bool onPhone = target == TargetPlatform::Android || target == TargetPlatform::iOS;
                // Checked before the platform because type 2 stops even a phone's payment. Of the
                // 30 cases 10 end here, 8 on a phone and 12 on a desktop.
                if (serverType.toNumber() == 2.0) {
                    EXPECT_THAT(h.toasts(), ::testing::ElementsAre(std::string(ViewManager::kClosedBetaRecharge)));
                    EXPECT_TRUE(phone.paid().empty());
                    EXPECT_TRUE(h.requests().empty()) << h.requestLog();
                } else if (onPhone) {
                    EXPECT_THAT(phone.paid(), ::testing::ElementsAre(Value(30)));
                    EXPECT_TRUE(h.requests().empty()) << "nothing to the game server";
                    EXPECT_TRUE(h.toasts().empty());
                } else if (developerBuild()) {
                    // developerBuild() picks this branch, not config().developer, which is true in
                    // every case. The size is asserted because the next lines index the first
                    // request.
                    ASSERT_EQ(h.requests().size(), 1u) << h.requestLog();
                    EXPECT_EQ(h.requests()[0].name, "RECHARGE_TEST");
                    EXPECT_EQ(h.requests()[0].fields.get("money"), Value(300));
                    EXPECT_TRUE(phone.paid().empty());
                } else {
                    EXPECT_TRUE(h.requests().empty()) << "a release build sends no test purchase";
                    EXPECT_THAT(h.toasts(), ::testing::ElementsAre(std::string(RechargeHandOff::kNoDesktopRecharge)));
                    EXPECT_TRUE(phone.paid().empty());
                }
            }
        }
    }
}

TEST(RechargeHandOff, APhoneWithoutAHandlerPaysNothingAndSendsNothing) {
    ViewHarness h(ViewHarness::Fixture{});
    platform::Device::setTargetPlatform(TargetPlatform::Android);
    auto& bridge = h.host().host().activity();
    auto activity = std::make_shared<platform::testing::FakeActivity>(bridge);
    activity->platform = "qq";  // a platform code without a handler
    activity->channel = 7;
    activity->versionCode = 3;
    bridge.setActivity(activity);
    SdkHandler::Init();
    // Drops what arrived up to the end of Init(), so the loop below sees just what the purchase
    // caused. Other messages may come; the pay id may not.
    activity->received.clear();
    RechargeHandOff::buy(Value::record({{"costRMB", 6}, {"getDiamonds", 60}}));
    platform::Device::resetTargetPlatform();
    EXPECT_TRUE(h.requests().empty());
    for (const auto& message : activity->received) EXPECT_NE(message.id, SdkHandler::MSG_SDK_PAY);
}

}  // namespace
}  // namespace qorble
