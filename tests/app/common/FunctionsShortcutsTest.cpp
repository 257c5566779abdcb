/*
 * Checks the small shortcuts around the launch configuration, live objects and the host restart.
 * Probe objects supply real ids, so an event can be resolved while its object lives and again
 * after it is released. The restart tests go through a fake host that queues the request, which
 * runs only when the test delivers it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/utils/Print.h"
#include "support/FakeHost.h"
#include "support/ProbeObject.h"

namespace qorble::functions {
namespace {

using platform::Value;

class Shortcuts : public testsupport::ProbeTest {};

TEST_F(Shortcuts, IsDebugFollowsTheLaunchFlag) {
    // The flag is a number, and a value other than 1 has to count as set too.
    config().debug = 0;
    EXPECT_FALSE(isDebug());
    config().debug = 2;
    EXPECT_TRUE(isDebug());
}

TEST_F(Shortcuts, OrderByEventResolvesTheIdUntilTheObjectIsGone) {
    auto order = probe("order");
    Value event = Value::record({{"orderID", order->getObjectID()}});
    EXPECT_EQ(getOrderByEvent(event), order);
    EXPECT_EQ(getOrderByEvent(Value::record({{"orderID", std::to_string(order->getObjectID())}})),
              order);
    // The event holds just the numeric id, so it does not keep the object alive and the same
    // lookup now finds nothing.
    order.reset();
    EXPECT_EQ(getOrderByEvent(event), nullptr);
    EXPECT_EQ(getOrderByEvent(Value()), nullptr);
}

TEST_F(Shortcuts, ObjectStringListsTheIdsOfObjectsOnly) {
    EXPECT_EQ(getObjectString(Value()), "{}");
    EXPECT_EQ(getObjectString(Value::table()), "{}");
    auto a = probe("a");
    auto b = probe("b");
    Value list = Value::list({Value(a), Value("not an object"), Value(b)});
    // Each id is followed by a comma, the last one too, and the text entry is skipped: ids 7 and 8
    // would give "(7,8,)".
    EXPECT_EQ(getObjectString(list), "(" + std::to_string(a->getObjectID()) + "," +
                                         std::to_string(b->getObjectID()) + ",)");
}

TEST(ReloadLua, AsksTheHostToRestartOnceTheCallerHasUnwound) {
    ScopedRuntime runtime;
    platform::testing::FakeHost fake;
    int restarts = 0;
    platform::HostEntryPoints entry;
    entry.Restart = [&] { ++restarts; };
    fake.host().setEntryPoints(entry);
    EXPECT_TRUE(reloadLua());
    EXPECT_EQ(restarts, 0);  // deferred to the next drain
    fake.deliver();
    EXPECT_EQ(restarts, 1);
}

TEST(ReloadLua, WithoutAHostSaysSoAndReturnsFalse) {
    ScopedRuntime runtime;
    std::vector<std::string> printed;
    setPrintSink([&](std::string_view line) { printed.emplace_back(line); });
    EXPECT_FALSE(reloadLua());
    ASSERT_EQ(printed.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, so this tests the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(printed[0].rfind("reloadLua: ", 0), 0u);
}

}  // namespace
}  // namespace qorble::functions
