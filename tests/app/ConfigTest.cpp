/*
 * Checks how the launch configuration is read: which fit policy a frame size gets, which fields of
 * a JSON text are taken and which fall back to their defaults, what the shipped file holds, and
 * that a restarted runtime begins from the defaults. Parsing yields a usable LaunchConfig as well
 * as a list of errors, so the tests look at both. The last test goes through the shared config()
 * and therefore runs inside a ScopedRuntime.
 */
#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/Runtime.h"
#include "support/Files.h"

namespace qorble {
namespace {

TEST(LaunchConfig, FitRuleKeepsFixedHeightOnlyForFramesWiderThanTheRatio) {
    DesignResolution design;  // 640 x 960, FIXED_HEIGHT, 1.34
    // The rule compares width / height with 1.34, and the limit itself still counts as narrow: 134
    // / 100 = 1.34 gives fixed width, 135 / 100 = 1.35 gives fixed height. A zero or negative side
    // gives the design's own policy.
    struct Case {
        double width, height;
        std::string_view policy;
    } cases[] = {
        {768, 1024, kFixedWidth},   // tablet portrait, 0.75
        {1080, 1920, kFixedWidth},  // phone portrait, 0.5625
        {134, 100, kFixedWidth},    // exactly 1.34
        {1024, 768, kFixedWidth},   // 1.333
        {135, 100, kFixedHeight},  {1920, 1080, kFixedHeight},
        {0, 960, kFixedHeight},  // no frame size yet: the design policy
        {640, -1, kFixedHeight},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitPolicyFor(design, c.width, c.height), c.policy) << c.width << "x" << c.height;
}

TEST(LaunchConfig, ParsingKeepsShippedValuesForMissingAndWrongFields) {
    std::vector<std::string> errors;
    LaunchConfig c = parseLaunchConfigText(R"({
        "DEBUG": 2, "FMT_PRINT": true, "PRINT_TO_FILE": "yes", "BASE_TIME": 0.5,
        "WAR_DEBUG": 1, "DESIGN_RESOLUTION": {"width": 720, "policy": "STRETCH"},
        "SOMETHING_NEW": 3})",
                                           &errors);
    EXPECT_EQ(c.debug, 2);
    EXPECT_TRUE(c.fmtPrint);
    EXPECT_TRUE(c.printToFile) << "a text is not a boolean";
    EXPECT_EQ(c.baseTime, 0.5);
    EXPECT_FALSE(c.warDebug) << "a number is not a boolean";
    EXPECT_EQ(c.designResolution.width, 720);
    EXPECT_EQ(c.designResolution.height, 960);
    EXPECT_EQ(c.designResolution.policy, kFixedHeight);
    // One error each for PRINT_TO_FILE, WAR_DEBUG and the policy STRETCH; the unknown
    // SOMETHING_NEW adds none. The bad policy does not spoil its neighbour, as width 720 is still
    // taken.
    EXPECT_EQ(errors.size(), 3u);

    struct Bad {
        const char* text;
        std::string_view mentions;
    } bad[] = {
        {"{\"DEBUG\": 1.5}", "DEBUG"}, {"{\"BASE_TIME\": -1}", "BASE_TIME"},
        {"[1, 2]", "not a record"},    {"{\"DEBUG\": ", "launch configuration"},
        {"", "launch configuration"},    {"{\"SERVER_UTC_OFFSET\": 54000}", "SERVER_UTC_OFFSET"},
        {"{\"SERVER_UTC_OFFSET\": \"+8\"}", "SERVER_UTC_OFFSET"},
    };
    for (const auto& b : bad) {
        errors.clear();
        LaunchConfig d = parseLaunchConfigText(b.text, &errors);
        EXPECT_EQ(d.debug, 0) << b.text;
        EXPECT_EQ(d.baseTime, 1) << b.text;
        // A wrong field and an unreadable text both cost exactly one error and leave the defaults,
        // debug 0 and baseTime 1, so the caller still gets a complete configuration.
        ASSERT_EQ(errors.size(), 1u) << b.text;
        EXPECT_NE(errors[0].find(b.mentions), std::string::npos) << errors[0];
        EXPECT_FALSE(d.serverUtcOffset) << b.text;
    }
    EXPECT_EQ(parseLaunchConfigText(R"({"SERVER_UTC_OFFSET": -18000})", &errors).serverUtcOffset, -18000);
    EXPECT_FALSE(parseLaunchConfigText("{}", &errors).serverUtcOffset) << "the device's zone";
}

TEST(LaunchConfig, TheShippedFileHoldsTheShippedValues) {
    std::string text = testsupport::readShipped("src/" + std::string(kConfigFileName));
    std::vector<std::string> errors;
    LaunchConfig shipped = parseLaunchConfigText(text, &errors);
    // The streamed errors.front() is evaluated just when the expectation fails, and then the list
    // has an entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(shipped.debug, 0);
    EXPECT_FALSE(shipped.fmtPrint);
    EXPECT_TRUE(shipped.printToFile);
    EXPECT_EQ(shipped.baseTime, 1);
    EXPECT_FALSE(shipped.warDebug);
    EXPECT_FALSE(shipped.showPanelBackground);
    EXPECT_EQ(shipped.designResolution.width, 640);
    EXPECT_EQ(shipped.designResolution.height, 960);
    EXPECT_EQ(shipped.designResolution.policy, kFixedHeight);
    EXPECT_EQ(shipped.designResolution.fixedWidthMaxRatio, 1.34);
    EXPECT_TRUE(shipped.useFramework);
    EXPECT_FALSE(shipped.showFps);
}

TEST(LaunchConfig, EachRuntimeStartsFromTheShippedValues) {
    ScopedRuntime runtime;
    EXPECT_FALSE(debugEnabled());
    config().debug = 1;
    EXPECT_TRUE(debugEnabled());
    // The changed debug value ends with the runtime it was set in. The check of printToFile shows
    // that the new one holds the defaults, not zeroes.
    Runtime::restart();
    EXPECT_FALSE(debugEnabled());
    EXPECT_TRUE(config().printToFile);
}

}  // namespace
}  // namespace qorble
