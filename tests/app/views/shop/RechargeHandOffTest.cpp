#include "app/views/shop/RechargeHandOff.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/manager/ViewManager.h"
#include "platform/Device.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::TargetPlatform;
using platform::Value;
using testsupport::ViewHarness;

struct PlatformReset {
    ~PlatformReset() { platform::Device::resetTargetPlatform(); }
};

// A purchase of the 30-yuan tier under every platform, server type and debug level, with the
// command line's developer switch on: only a phone's payment and a developer build's test
// purchase ever leave, and nothing leaves on a closed-beta server.
TEST(RechargeHandOff, WhatLeavesByBuildPlatformServerAndDebugLevel) {
    const PlatformReset reset;
    const Value tier = Value::record({{"costRMB", 30}, {"getDiamonds", 300}});
    ViewHarness h(ViewHarness::Fixture{});
    std::vector<Value> paid;
    RechargeHandOff::phonePayment() = [&](const Value& cost) { paid.push_back(cost); };
    for (TargetPlatform target : {TargetPlatform::Windows, TargetPlatform::Mac, TargetPlatform::Linux,
                                  TargetPlatform::Android, TargetPlatform::iOS}) {
        for (const Value& serverType : {Value(), Value(1), Value(2)}) {
            for (int debug : {0, 2}) {
                SCOPED_TRACE(std::string(platform::Device::name(target)) + " server " +
                             serverType.toText() + " debug " + std::to_string(debug));
                h.stepSeconds(3);  // the last case's toasts are gone
                h.clearRequests();
                paid.clear();
                h.serverType = serverType;
                config().debug = debug;
                config().developer = true;  // the run-time switch turns on nothing here
                platform::Device::setTargetPlatform(target);

                RechargeHandOff::buy(tier);

                const bool phone = target == TargetPlatform::Android || target == TargetPlatform::iOS;
                if (serverType.toNumber() == 2.0) {
                    EXPECT_THAT(h.toasts(), ::testing::ElementsAre(std::string(ViewManager::kClosedBetaRecharge)));
                    EXPECT_TRUE(paid.empty());
                    EXPECT_TRUE(h.requests().empty()) << h.requestLog();
                } else if (phone) {
                    EXPECT_THAT(paid, ::testing::ElementsAre(Value(30)));
                    EXPECT_TRUE(h.requests().empty()) << "nothing to the game server";
                    EXPECT_TRUE(h.toasts().empty());
                } else if (developerBuild()) {
                    ASSERT_EQ(h.requests().size(), 1u) << h.requestLog();
                    EXPECT_EQ(h.requests()[0].name, "RECHARGE_TEST");
                    EXPECT_EQ(h.requests()[0].fields.get("money"), Value(300));
                    EXPECT_TRUE(paid.empty());
                } else {
                    EXPECT_TRUE(h.requests().empty()) << "a release build sends no test purchase";
                    EXPECT_THAT(h.toasts(), ::testing::ElementsAre(std::string(RechargeHandOff::kNoDesktopRecharge)));
                    EXPECT_TRUE(paid.empty());
                }
            }
        }
    }
}

TEST(RechargeHandOff, APhoneWithoutItsHandlerPaysNothingAndSendsNothing) {
    const PlatformReset reset;
    ViewHarness h(ViewHarness::Fixture{});
    platform::Device::setTargetPlatform(TargetPlatform::Android);
    RechargeHandOff::buy(Value::record({{"costRMB", 6}, {"getDiamonds", 60}}));
    EXPECT_TRUE(h.requests().empty());
}

}  // namespace
}  // namespace qorble
