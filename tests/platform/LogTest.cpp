/*
 * Checks how log lines travel through stacked sinks: the newest gets a line first, and passOn
 * hands it to the next older one. Sinks may end in any order, and a line passed on with none below
 * goes to standard error.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

using platform::Log;
using Lines = std::vector<std::string>;

// A sink that marks its lines and hands them on, as the client's log file does.
struct Relay {
    explicit Relay(std::string mark)
        : sink([this, mark](std::string_view line) {
              seen.emplace_back(line);
              Log::passOn(mark + std::string(line));
          }) {}
    // Declared before the sink, so it is built first and outlives it: the callback writes here.
    Lines seen;
    Log::ScopedSink sink;
};

TEST(LogTest, SinksLeaveInAnyOrderAndNoLineReachesAGoneOne) {
    testsupport::LogCapture bottom;
    auto middle = std::make_unique<Relay>("m:");
    auto top = std::make_unique<Relay>("t:");
    Log::error("one");
    // "one" becomes "t:one" in top, then "m:t:one" in middle.
    EXPECT_EQ(bottom.lines, Lines{"m:t:one"});

    middle.reset();  // the older sink ends first
    Log::error("two");
    EXPECT_EQ(top->seen, (Lines{"one", "two"}));
    EXPECT_EQ(bottom.lines, (Lines{"m:t:one", "t:two"}));

    top.reset();
    Log::error("three");
    EXPECT_EQ(bottom.lines, (Lines{"m:t:one", "t:two", "three"}));
}

TEST(LogTest, APassedOnLineBelowEverySinkGoesToStandardError) {
    testing::internal::CaptureStderr();
    {
        Relay only("r:");
        Log::error("line");
    }
    Log::error("plain");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "r:line\nplain\n");
}

}  // namespace
