/*
 * Measures text with a real font: the fixture opens the default font anew for each test,
 * TtfTextMetrics is built on it, and glyph widths are compared with one another instead of with
 * fixed pixel counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/sdl/TtfTextMetrics.h"

namespace platform {
namespace {

class FontMetrics : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        font = sdl::TtfFont::openDefault(&error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use font
        // without a null check.
        ASSERT_TRUE(font) << error;
    }
    std::shared_ptr<sdl::TtfFont> font;
};

TEST_F(FontMetrics, MeasureTheRealGlyphs) {
    const sdl::TtfTextMetrics metrics(font);
    EXPECT_GT(metrics.charWidth(U'汉', 20), metrics.charWidth(U'i', 20));
    EXPECT_GT(metrics.charWidth(U'W', 20), metrics.charWidth(U'i', 20));
    EXPECT_NEAR(metrics.charWidth(U'汉', 40), 2 * metrics.charWidth(U'汉', 20), 1);
    EXPECT_GT(metrics.lineHeight(20), 20 * 0.9f);
    for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(metrics.charWidth(U'a', bad), 0);
        EXPECT_EQ(metrics.lineHeight(bad), 0);
    }
}

TEST_F(FontMetrics, WrappedLinesFitTheWidth) {
    const sdl::TtfTextMetrics metrics(font);
    // The Chinese run has no spaces: its five glyphs at size 18 take roughly 90, so at width 60
    // the wrap has to break inside it.
    const std::string text = "The quick brown fox 跳过了懒狗 and keeps running far away";
    for (float width : {60.0f, 120.0f, 200.0f}) {
        const auto lines = metrics.wrap(text, 18, width);
        EXPECT_GT(lines.size(), 1u) << width;
        for (const auto& line : lines) EXPECT_LE(metrics.lineWidth(line, 18), width) << line;
    }
}

TEST(FontFiles, AFileThatIsNoFontIsRefusedWithItsName) {
    std::string error;
    EXPECT_EQ(sdl::TtfFont::open("/nonexistent/font.ttf", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
