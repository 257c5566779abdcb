/*
 * Checks that a runtime owns its state: slots appear on first use, a restart drops them newest
 * first, and the print sink goes with the runtime it was set on. ScopedRuntime keeps one runtime
 * live for a block.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/utils/Print.h"

namespace qorble {
namespace {

// The slot destructors write through this pointer, so it must point at a living vector until the
// last runtime is gone.
std::vector<std::string>* g_destroyed = nullptr;

struct First {
    ~First() { g_destroyed->push_back("first"); }
    int value = 0;
};
struct Second {
    ~Second() { g_destroyed->push_back("second"); }
};

TEST(Runtime, SlotsAreFreshPerStartAndReleasedNewestFirst) {
    std::vector<std::string> destroyed;
    g_destroyed = &destroyed;
    {
        ScopedRuntime runtime;
        runtime->slot<First>().value = 5;
        runtime->slot<Second>();
        EXPECT_EQ(runtime->slot<First>().value, 5);
        Runtime::restart();
        EXPECT_EQ((std::vector<std::string>{"second", "first"}), destroyed);
        EXPECT_EQ(Runtime::current().slot<First>().value, 0) << "a restart starts from fresh state";
        // findSlot only looks; slot would have created a Second here.
        EXPECT_EQ(Runtime::current().findSlot<Second>(), nullptr);
    }
    EXPECT_FALSE(Runtime::hasCurrent());
    EXPECT_THROW(Runtime::current(), std::logic_error);
    g_destroyed = nullptr;
}

TEST(Runtime, PrintGoesThroughTheSinkOfTheLiveRuntime) {
    ScopedRuntime runtime;
    std::vector<std::string> lines;
    setPrintSink([&](std::string_view line) { lines.emplace_back(line); });
    gprint("hello");
    EXPECT_EQ(lines, std::vector<std::string>{"hello"});
    Runtime::restart();
    gprint("to stderr");  // the new runtime has no sink yet
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace qorble
