/*
 * Runs the local settings and the daily tips choice against a real file in a temporary directory,
 * so that writing, flushing and reading back are checked together. The fixture points the writable
 * path at a directory named after the running test, and dropping the shared store makes the next
 * read go back to the file. Path, store and clock are process-wide, so setup replaces them before
 * a test writes and teardown puts them back. The tips cases store a choice and a time through the
 * same settings calls, then fix the clock and ask for the answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/common/FunctionsSettings.h"
#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"

namespace qorble::functions {
namespace {

namespace fs = std::filesystem;
using platform::Clock;
using platform::UserDefault;
using platform::Value;

class SettingsTest : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("qorble-settings-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        // A parameterized test's name holds a slash, as in HoldOnlyOnTheSameLocalDate/SameDay, so
        // dir can be two levels deep and its parent has to be created too.
        fs::create_directories(dir);
        previousWritable = platform::FileUtils::shared().writablePath();
        // Joining an empty path leaves a trailing separator, so a file name can be appended
        // directly to the text.
        platform::FileUtils::shared().setWritablePath((dir / "").string());
        UserDefault::resetShared();
        Clock::setUtcOffsetOverride(0);
    }
    void TearDown() override {
        // The store is dropped while the path still names this directory, so the next test does
        // not start with values read from here.
        UserDefault::resetShared();
        platform::FileUtils::shared().setWritablePath(previousWritable);
        Clock::clearOverride();
        Clock::setUtcOffsetOverride(std::nullopt);
        fs::remove_all(dir);
    }
    // What a new start of the client would read.
    void restart() { UserDefault::resetShared(); }

    fs::path dir;
    std::string previousWritable;
};

TEST_F(SettingsTest, AWriteWithoutFlushIsLostAtRestartUnlessALaterWriterFlushes) {
    setUserLocalInfo("music", true);
    EXPECT_EQ(getUserLocalInfo("music", "x").asText(), "true");
    restart();
    EXPECT_EQ(getUserLocalInfo("music", "x").asText(), "x");

    setUserLocalInfo("music", false);
    setUserLocalInfo("volume", 0.5, true);  // this flush carries the earlier write too
    restart();
    EXPECT_EQ(getUserLocalInfo("music", "x").asText(), "false");
    EXPECT_EQ(getUserLocalInfo("volume", "x").asText(), "0.5");

    setUserLocalInfo("name", "小明");
    EXPECT_TRUE(flushUserLocalInfo());
    restart();
    EXPECT_EQ(getUserLocalInfo("name", "").asText(), "小明");
}

TEST_F(SettingsTest, DefaultComesAsTextUnlessTheStoreCouldNotBeRead) {
    // The number 5 comes back as the text "5", the same form a stored value has.
    Value fallback = getUserLocalInfo("missing", 5);
    ASSERT_TRUE(fallback.isText());
    EXPECT_EQ(fallback.asText(), "5");
    setUserLocalInfo("empty", "", true);
    EXPECT_EQ(getUserLocalInfo("empty", 7), Value("")) << "an empty text is stored, not absent";
    restart();
    EXPECT_EQ(getUserLocalInfo("empty", 7), Value(""));

    std::ofstream(dir / UserDefault::kFileName) << "not a settings file";
    restart();
    // With an unreadable file the default skips the conversion to text and keeps its type, here
    // the number 5.
    Value asPassed = getUserLocalInfo("missing", 5);
    ASSERT_TRUE(asPassed.isNumber());
    EXPECT_EQ(asPassed.asNumber(), 5);
}

struct InspireCase {
    const char* name;
    Value choice;
    Value savedTime;  // absent: nothing stored
    std::int64_t now;
    bool expected;
};

class InspireTips : public SettingsTest, public testing::WithParamInterface<InspireCase> {};

constexpr std::int64_t kDec31At23 = 1704063600;   // 2023-12-31 23:00:00 UTC
constexpr std::int64_t kJan1At0030 = 1704069000;  // 2024-01-01 00:30:00 UTC

TEST_P(InspireTips, HoldOnlyOnTheSameLocalDate) {
    const auto& c = GetParam();
    if (!c.choice.isNil()) setUserLocalInfo(kTodayTipsKey, c.choice);
    if (!c.savedTime.isNil()) setUserLocalInfo(kTodayTipsTimeKey, c.savedTime);
    // The cases count in seconds while the clock override takes milliseconds.
    Clock::setOverrideMilliseconds(c.now * 1000);
    EXPECT_EQ(isShowInspireTips(), c.expected);
}

// SameDay ends at 23:59:59, and NewYearsDay is only 90 minutes after the saved time but past
// midnight. SameDayNextYear adds 366 days because 2024 is a leap year, which gives December 31
// again, so the year must be compared as well. A time that is no number leaves the choice to
// decide, while 1e300 is a number without a calendar date and gives false.
INSTANTIATE_TEST_SUITE_P(
    Cases, InspireTips,
    testing::Values(InspireCase{"SameDay", "1", kDec31At23, kDec31At23 + 3599, true},
                    InspireCase{"NewYearsDay", "1", kDec31At23, kJan1At0030, false},
                    InspireCase{"SameDayNextYear", "1", kDec31At23, kDec31At23 + 366 * 86400,
                                false},
                    InspireCase{"NotChosen", "0", kDec31At23, kDec31At23, false},
                    InspireCase{"NothingStored", Value(), Value(), kDec31At23, false},
                    InspireCase{"TimeNotANumberChoiceDecides", "1", "yesterday", kJan1At0030, true},
                    InspireCase{"TimeOffTheCalendar", "1", "1e300", kJan1At0030, false}),
    [](const testing::TestParamInfo<InspireCase>& info) { return info.param.name; });

}  // namespace
}  // namespace qorble::functions
