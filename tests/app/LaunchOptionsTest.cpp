/*
 * Feeds argument lists to parseLaunchOptions and checks both halves of its result, the options and
 * the error text. An accepted line leaves the error empty; a refused one is known by a fragment of
 * its message. Rewording a message can therefore break the second test although the line is still
 * refused.
 */
#include <gtest/gtest.h>

#include "app/LaunchOptions.h"

namespace qorble {
namespace {

TEST(LaunchOptions, UnderstoodLines) {
    auto parsed = parseLaunchOptions(
        {"--headless", "--frames", "600", "--assets", "/a", "--writable", "/w", "--developer"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_TRUE(parsed.options.developer);
    EXPECT_EQ(parsed.options.frames, 600);
    EXPECT_EQ(parsed.options.assets, "/a");
    EXPECT_EQ(parsed.options.writable, "/w");

    auto none = parseLaunchOptions({});
    EXPECT_EQ(none.error, "");
    // No count and a count of zero must stay apart: the empty line leaves frames unset, while
    // "--frames 0" below sets it to 0.
    EXPECT_FALSE(none.options.frames);
    EXPECT_FALSE(none.options.assets);
    EXPECT_FALSE(none.options.developer);
    EXPECT_EQ(parseLaunchOptions({"--frames", "0"}).options.frames, 0);
    EXPECT_EQ(parseLaunchOptions({"--screenshot", "shot.png"}).options.screenshot, "shot.png");
    EXPECT_FALSE(none.options.screenshot);
    EXPECT_FALSE(none.options.devServerPort);
    EXPECT_EQ(parseLaunchOptions({"--dev-server", "8123"}).options.devServerPort, 8123);
}

TEST(LaunchOptions, RefusedLinesSayWhy) {
    // The port rows stand just outside the range, at 0 and 65536. The twenty nines do not fit in
    // 64 bits, so that row covers overflow.
    struct Case {
        std::vector<std::string> args;
        std::string_view mentions;
    } cases[] = {
        {{"--frames"}, "--frames needs"},
        {{"--frames", "-1"}, "\"-1\""},
        {{"--frames", "10x"}, "\"10x\""},
        {{"--frames", "99999999999999999999"}, "whole number"},
        {{"--assets"}, "--assets needs a folder"},
        {{"--writable", ""}, "--writable needs a folder"},
        {{"--window"}, "unknown argument \"--window\""},
        {{"--dev-server"}, "--dev-server needs a port"},
        {{"--dev-server", "0"}, "not \"0\""},
        {{"--dev-server", "65536"}, "not \"65536\""},
        {{"--dev-server", "80a"}, "not \"80a\""},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--headless", "--screenshot", "a.png"}, "needs the window"},
    };
    for (const auto& c : cases) {
        auto parsed = parseLaunchOptions(c.args);
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    }
}

}  // namespace
}  // namespace qorble
