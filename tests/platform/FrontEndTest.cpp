/*
 * Checks that the headless option picks the front end FrontEnd::make builds, and that a headless
 * run asked for a screenshot fails when it finishes, not at its first frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/FrontEnd.h"
#include "support/FreshDirector.h"

namespace platform {
namespace {

class FrontEnds : public testsupport::FreshDirector {};

TEST_F(FrontEnds, HeadlessWhenAskedAndAWindowOnANamedDriver) {
    FrontEndOptions options;
    options.videoDriver = "offscreen";
    std::string notice;
    options.headless = true;
    EXPECT_EQ(FrontEnd::make(options, &notice)->name(), "headless");
    options.headless = false;
    EXPECT_EQ(FrontEnd::make(options, &notice)->name(), "window");
    // Both calls share this string, so neither choice may leave a notice.
    EXPECT_EQ(notice, "");
}

TEST_F(FrontEnds, HeadlessTakesNoPicture) {
    FrontEndOptions options;
    options.screenshot = "shot.png";
    auto front = FrontEnd::makeHeadless(options);
    EXPECT_TRUE(front->beginFrame());
    std::string error;
    EXPECT_FALSE(front->finish(&error));
    // The error has to name the requested file.
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
