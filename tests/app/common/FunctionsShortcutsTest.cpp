#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/utils/Print.h"
#include "support/FakeHost.h"

namespace qorble::functions {
namespace {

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
    EXPECT_EQ(printed[0].rfind("reloadLua: ", 0), 0u);
}

}  // namespace
}  // namespace qorble::functions
