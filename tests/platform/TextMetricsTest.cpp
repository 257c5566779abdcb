/*
 * Checks UTF-8 decoding, wide-character classification, and text measuring and wrapping through
 * tables of inputs and expected results. The measuring cases pass the same text, font size and
 * width to wrap and then to measure, so the line list and the reported size must agree. The final
 * test swaps the metrics object that TextMetrics::current() returns for the whole process and then
 * puts the default back, because a replacement left in place would change what later tests in the
 * same process measure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/HeadlessTextMetrics.h"
#include "platform/TextMetrics.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

using ::testing::ElementsAreArray;

// A failed decode still has to say how many bytes to skip. That is 1 when the second byte already
// rules the sequence out, and the length of the well-formed start when the sequence merely stops.
// For f0 9f followed by A the length is 2, so the next call begins at A and no readable character
// is swallowed.
TEST(Utf8, BrokenSequencesBecomeOneReplacementEach) {
    struct Case {
        const char* name;
        std::string bytes;
        char32_t codepoint;
        std::size_t length;
        bool valid;
    };
    // Some literals are split because a hex escape takes every hex digit that follows: without the
    // split, the A would become part of the escape. The nul case uses the counted constructor,
    // since a string built from a plain literal ends at its first nul and would be empty.
    const Case cases[] = {
        {"ascii", "A", 'A', 1, true},
        {"two bytes", "\xc3\xa9", 0xE9, 2, true},
        {"three bytes", "\xe4\xb8\xad", 0x4E2D, 3, true},
        {"four bytes", "\xf0\x9f\x98\x80", 0x1F600, 4, true},
        {"stray continuation",
         "\x80"
         "A",
         kReplacementCharacter, 1, false},
        {"overlong two", "\xc0\xaf", kReplacementCharacter, 1, false},
        {"overlong three", "\xe0\x80\x80", kReplacementCharacter, 1, false},
        {"surrogate", "\xed\xa0\x80", kReplacementCharacter, 1, false},
        {"above U+10FFFF", "\xf4\x90\x80\x80", kReplacementCharacter, 1, false},
        {"bad lead", "\xff", kReplacementCharacter, 1, false},
        {"cut short", "\xe4\xb8", kReplacementCharacter, 2, false},
        {"interrupted",
         "\xf0\x9f"
         "A",
         kReplacementCharacter, 2, false},
        {"nul", std::string(1, '\0'), 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Utf8Char got = decodeUtf8(c.bytes);
        EXPECT_EQ(got.codepoint, c.codepoint);
        EXPECT_EQ(got.length, c.length);
        EXPECT_EQ(got.valid, c.valid);
    }
}

TEST(Utf8, WideCharacters) {
    for (char32_t c : {0x4E2Du, 0x3002u, 0xFF0Cu, 0x3000u, 0x3042u, 0xAC00u, 0x1F600u, 0x20000u}) {
        EXPECT_TRUE(isWideCharacter(c)) << std::hex << static_cast<std::uint32_t>(c);
    }
    // U+FF61 is a half-width form, so the block that holds the wide U+FF0C is not wide throughout.
    // U+FFFD being narrow is why the two invalid bytes in the wrapping table below measure 2 x 10
    // = 20.
    for (char32_t c : {0x41u, 0xE9u, 0x2026u, 0xFFFDu, 0xFF61u, 0x10FFFFu}) {
        EXPECT_FALSE(isWideCharacter(c)) << std::hex << static_cast<std::uint32_t>(c);
    }
}

// Font size 20: a full-width character is 20 wide, any other 10; a line is 20 tall.
TEST(HeadlessTextMetrics, MeasureAndWrap) {
    struct Case {
        const char* name;
        std::string text;
        // 0 means no limit: the text then splits at line feeds alone.
        float maxWidth;
        Size size;
        std::vector<std::string> lines;
    };
    // Size is the widest line by the number of lines. At width 50, "abc中文" fills the first line
    // exactly with 30 + 20, and the last ideograph would make it 70, so it moves down: 50 wide, 2
    // x 20 tall. Blanks dropped at a break do not count, so "hello world" at 60 is 50 wide. Empty
    // text has no line and no height, whereas a final line feed opens one more empty line.
    const Case cases[] = {
        {"latin", "abc", 0, {30, 20}, {"abc"}},
        {"ideographs", "中文", 0, {40, 20}, {"中文"}},
        {"full-width punctuation", "，。", 0, {40, 20}, {"，。"}},
        {"emoji", "\xf0\x9f\x98\x80", 0, {20, 20}, {"\xf0\x9f\x98\x80"}},
        {"mixed", "a中b", 0, {40, 20}, {"a中b"}},
        {"empty", "", 0, {0, 0}, {}},
        {"line feeds", "a\nbc", 0, {20, 40}, {"a", "bc"}},
        {"carriage return", "a\r\nb", 0, {10, 40}, {"a", "b"}},
        {"final line feed", "a\n", 0, {10, 40}, {"a", ""}},
        {"invalid bytes", "\xff\xfe", 0, {20, 20}, {"\xff\xfe"}},
        {"cut-short ideograph", "\xe4\xb8", 0, {10, 20}, {"\xe4\xb8"}},
        {"break at the blank", "hello world", 60, {50, 40}, {"hello", "world"}},
        {"blanks at a break go", "ab   cd", 40, {20, 40}, {"ab", "cd"}},
        {"fits exactly", "ab cd", 50, {50, 20}, {"ab cd"}},
        {"ideographs break anywhere", "中文中文中", 45, {40, 60}, {"中文", "中文", "中"}},
        {"latin then ideographs", "abc中文", 50, {50, 40}, {"abc中", "文"}},
        {"long word is cut", "abcdefgh", 35, {30, 60}, {"abc", "def", "gh"}},
        {"word after a long word", "abcd ef", 25, {20, 60}, {"ab", "cd", "ef"}},
        {"one character a line at least", "中a", 5, {20, 40}, {"中", "a"}},
        {"leading blanks stay", "  ab cd", 100, {70, 20}, {"  ab cd"}},
        {"wrapped paragraphs", "ab cd\nef", 30, {20, 60}, {"ab", "cd", "ef"}},
        {"trailing blanks that fit", "ab  ", 100, {40, 20}, {"ab  "}},
        {"trailing blanks that do not", "ab  ", 30, {20, 20}, {"ab"}},
    };
    const HeadlessTextMetrics metrics;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(metrics.wrap(c.text, 20, c.maxWidth), ElementsAreArray(c.lines));
        EXPECT_EQ(metrics.measure(c.text, 20, c.maxWidth), c.size);
    }
}

TEST(HeadlessTextMetrics, UnusableSizesMeasureAsZero) {
    const HeadlessTextMetrics metrics;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN has to be tried apart from zero and negative sizes, because every ordered comparison
    // with it is false and a plain "size <= 0" test would let it through.
    for (float size : {0.0f, -12.0f, nan, inf}) {
        EXPECT_EQ(metrics.measure("ab\n中", size, 10), Size(0, 0)) << size;
    }
    // A NaN width does not wrap.
    EXPECT_EQ(metrics.measure("ab cd", 20, nan), Size(50, 20));
}

TEST(TextMetrics, CurrentMetricsCanBeReplacedAndRestored) {
    // Supplies just the two per-character figures and ignores the font size; measuring and
    // wrapping come from the base class.
    struct Monospace : TextMetrics {
        float charWidth(char32_t, float) const override { return 1; }
        float lineHeight(float) const override { return 2; }
    };
    EXPECT_EQ(TextMetrics::current().measure("中a", 20), Size(30, 20));
    TextMetrics::setCurrent(std::make_shared<Monospace>());
    EXPECT_EQ(TextMetrics::current().measure("中a", 20), Size(2, 2));
    // At width 3 the text breaks into "abc" and "d": 3 wide and two lines of 2, so 4 tall.
    EXPECT_EQ(TextMetrics::current().measure("abcd", 20, 3), Size(3, 4));
    // Null brings the default metrics back, as the 20 + 10 = 30 on the next line shows.
    TextMetrics::setCurrent(nullptr);
    EXPECT_EQ(TextMetrics::current().measure("中a", 20), Size(30, 20));
}

}  // namespace
}  // namespace platform
