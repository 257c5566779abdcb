/*
 * Checks how texts are looked up, filled with values and shortened for the screen. Lookups by id
 * go on to printf-like formatting, whose values may come from elsewhere, so many cases feed it
 * wrong types, missing values and conversions it must refuse. Markup results are parsed again with
 * XmlParse, which shows whether an inserted name stayed text or turned into tags. The remaining
 * tests cover numbered placeholders, shortened numbers and the splitting of numbers and UTF-8 text
 * into digits and characters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/common/FunctionsText.h"
#include "app/common/XmlParse.h"
#include "support/CaseName.h"

namespace qorble::functions {
namespace {

using platform::Args;
using platform::Value;

TEST(GetString, LooksUpByNumberOrTextAndFallsBackToTheIdsDigits) {
    EXPECT_EQ(getString(1000007), "尚未开放");
    // A numeric id and its digits as text must reach the same entry, because callers hold ids in
    // both forms.
    EXPECT_EQ(getString(1000000), getString("1000000"));
    EXPECT_EQ(getString(1000000), "请输入账号名");
    EXPECT_EQ(getString(1999999), "1999999");
    EXPECT_EQ(getString(1999999, "x", 5), "1999999");  // values of a missing id are ignored
    EXPECT_EQ(getString("abc"), "abc");
    // An absent id is turned into text like other values, which gives "nil" instead of a failure.
    EXPECT_EQ(getString(Value()), "nil");
}

TEST(GetString, FormatsEvenWithoutValuesAndFillsInOrder) {
    // The stored text is "鼓舞加成：%d%%", so the doubled percent sign comes out as one.
    EXPECT_EQ(getString(3000021, 15), "鼓舞加成：15%");
    EXPECT_EQ(getString(2000043, 3, 5), "剩余领取次数：3/5");
    EXPECT_EQ(getString(2000117, "12"), "12区");
    EXPECT_EQ(getString(2000117, 12), "12区");
    EXPECT_EQ(getString(3000075, "30"), "该功能30级开放");  // a numeric text fills %d
    EXPECT_EQ(getString(3000075, 30.9), "该功能30级开放");  // truncated like a C cast
}

TEST(GetString, RawReaderLeavesConversionsUntouched) {
    EXPECT_EQ(getRawString(2000069), "%s次转生");
    EXPECT_EQ(getRawString("3000021"), "鼓舞加成：%d%%");
    // A missing id falls back to its digits here as well, just as in the formatting reader.
    EXPECT_EQ(getRawString(42), "42");
}

TEST(GetString, EscapesOutsideTextOnlyWhereTheTableSaysSo) {
    // The name closes the surrounding font tag and opens an image, so inserting it unescaped would
    // change the shape of the parsed tree.
    std::string name = "</font><img src=\"x.png\"/>";
    std::string line = getString(3000084, name, "1.2万");
    auto tree = XmlParse::parse2Table(line);
    ASSERT_EQ(tree.children.size(), 4u);  // name font, text, damage font, text
    EXPECT_EQ(tree.children[0].label, "font");
    // The whole name has to be one text node inside its font; a second child or an image here
    // would mean that part of it was read as markup.
    ASSERT_EQ(tree.children[0].children.size(), 1u);
    EXPECT_TRUE(tree.children[0].children[0].isText());
    // An image path is the caller's own markup value and goes in as given.
    EXPECT_NE(getString(2000100, "resource/common/common_zy2.png", 50).find("<img src=\"resource/"),
              std::string::npos);
}

TEST(OutsideText, IsCutToWhatAScreenShowsWithAnEllipsis) {
    const std::string ten = "一二三四五六七八九十";  // ten characters of three bytes
    struct Case {
        const char* name;
        std::string text;
        std::size_t maxChars;
        std::string bounded;
    } cases[] = {
        {"short", "hi", 5, "hi"},
        {"exactly the bound", "abcde", 5, "abcde"},
        {"one over", "abcdef", 5, std::string("abcde") + std::string(kOutsideTextCut)},
        {"bytes over, characters not", ten, 10, ten},
        {"cut between characters", ten, 3, "一二三" + std::string(kOutsideTextCut)},
        {"empty", "", 5, ""},
    };
    // The bound counts characters, not bytes: ten takes 30 bytes and passes whole with a bound of
    // 10, and a bound of 3 keeps nine bytes. The mark is added after the kept characters, so a cut
    // text is longer than the bound, while a text exactly at the bound gets no mark.
    for (const auto& c : cases)
        EXPECT_EQ(boundOutsideText(c.text, c.maxChars), c.bounded) << c.name;
    // One mebibyte of text shows that the default bound applies when no limit is passed.
    const std::string huge(1 << 20, 'x');
    EXPECT_EQ(boundOutsideText(huge),
              std::string(kOutsideTextChars, 'x') + std::string(kOutsideTextCut));
    // Bounded first and then escaped: the mark and the escapes survive.
    EXPECT_EQ(outsideMarkup("<b>" + std::string(2000, 'y')),
              XmlParse::escapeText("<b>" + std::string(kOutsideTextChars - 3, 'y')) +
                  std::string(kOutsideTextCut));
}

TEST(GetString, TextValuesOfTheScreensFitTheirTexts) {
    // This text takes its values unescaped, so the "<" in "<1" arrives as it is, and the value
    // "1.2万" is already shortened text.
    EXPECT_EQ(getString(3000089, "1.2万", "<1"), "伤害：1.2万（<1%）");
    EXPECT_EQ(getString(3000022, "??"), "连胜：??");
    // The horn count: red when none is owned, the default colour (an empty colour) otherwise.
    auto red = XmlParse::parse2Table(getString(3000073, "255,0,0", 0, 10));
    // The count sits in the middle one of three children, with its colour as an attribute of that
    // child.
    ASSERT_EQ(red.children.size(), 3u);
    EXPECT_EQ(red.children[1].xarg.at("color"), "255,0,0");
    EXPECT_EQ(red.children[1].children.at(0).text, "0");
    auto plain = XmlParse::parse2Table(getString(3000073, "", 3, 10));
    EXPECT_EQ(plain.children[1].xarg.at("color"), "");
}

// One row for formatPrintf: a format, the values offered to it and the exact bytes expected back.
struct FormatCase {
    const char* name;
    // Built with an explicit length in the EmbeddedNul case, since a plain C string would end at
    // the zero byte and lose the conversion behind it.
    std::string format;
    // May hold fewer or more values than the format has conversions, and of other types. With
    // {"x"} for "%s and %d" the second conversion stays as written, and with {1, 2, 3} for "%d"
    // the surplus is ignored.
    Args values;
    // A conversion that is refused appears here unchanged. It also uses up no value: "%y%s" with
    // "a" gives "%ya", because the value is still there for %s.
    std::string expected;
};

class FormatPrintf : public testing::TestWithParam<FormatCase> {};

// The formatter must not hand its input straight to the C library, where a wrong type, %n or a
// missing value is undefined behaviour. A value that does not fit its conversion is shown as its
// own text instead, so "<1" under %d gives "<1".
TEST_P(FormatPrintf, NeverTrustsItsValues) {
    const auto& c = GetParam();
    EXPECT_EQ(formatPrintf(c.format, c.values), c.expected);
}

// Finite but far beyond 64 bits, so converting it to an integer would be undefined; %d has to show
// it as "1e+300".
const double kHuge = 1e300;
const double kInf = std::numeric_limits<double>::infinity();

// A width of 99 still works and pads the 1 with 98 spaces, while a precision of 100 and a
// nine-digit width are refused, which limits how much one conversion can produce. Precision on
// text counts bytes but stops at a whole character: "%.4s" on the six bytes of "名字" keeps the
// three bytes of "名". A negative number under %x shows as 64 bits, hence sixteen f digits.
// Inserted values are not scanned again, so "%s%d%n" comes out as it went in.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatPrintf,
    testing::Values(FormatCase{"Plain", "%s-%d", {"a", 7}, "a-7"},
                    FormatCase{"Padding", "%02d:%02d", {5, 12}, "05:12"},
                    FormatCase{"WidthAndPrecision",
                               "[%5s|%-4d|%.2s|%6.2f]",
                               {"ab", 3, "xyz", 3.14159},
                               "[   ab|3   |xy|  3.14]"},
                    FormatCase{"PrecisionKeepsUtf8Whole", "%.4s", {"名字"}, "名"},
                    FormatCase{"Percent", "100%%", {}, "100%"},
                    FormatCase{"TooFewValuesKeepTheConversion", "%s and %d", {"x"}, "x and %d"},
                    FormatCase{"NoValues", "%d/%d", {}, "%d/%d"},
                    FormatCase{"TooManyValuesIgnored", "%d", {1, 2, 3}, "1"},
                    FormatCase{"TextUnderIntegerShownAsText", "rank %d", {"<1"}, "rank <1"},
                    FormatCase{"NilUnderInteger", "%d", {Value()}, "nil"},
                    FormatCase{"TableUnderInteger", "%d!", {true}, "true!"},
                    FormatCase{"NumberUnderText", "%s", {12.5}, "12.5"},
                    FormatCase{"HugeUnderInteger", "%d", {kHuge}, "1e+300"},
                    FormatCase{"InfinityUnderInteger", "%d", {kInf}, "inf"},
                    FormatCase{"HexOfNegative", "%x", {-1}, "ffffffffffffffff"},
                    FormatCase{"CharOutOfRange", "%c", {0}, "0"},
                    FormatCase{"Char", "%c", {65}, "A"},
                    FormatCase{"PointerConversionRefused", "%p %n", {1, 2}, "%p %n"},
                    FormatCase{"LengthModifiersRefused", "%ld %lld", {1, 2}, "%ld %lld"},
                    FormatCase{"WidthTooLongRefused", "%999999999d", {1}, "%999999999d"},
                    FormatCase{"PrecisionTooLongRefused", "%.100f", {1}, "%.100f"},
                    FormatCase{"LongestAllowedWidth", "%99d", {1}, std::string(98, ' ') + "1"},
                    FormatCase{"TooManyFlagsRefused", "%------d", {1}, "%------d"},
                    FormatCase{"StarWidthRefused", "%*d", {5, 1}, "%*d"},
                    FormatCase{"TrailingPercent", "50%", {1}, "50%"},
                    FormatCase{"PercentBeforeText", "%y%s", {"a"}, "%ya"},
                    FormatCase{
                        "EmbeddedNul", std::string("a\0%s", 4), {"b"}, std::string("a\0b", 3)},
                    FormatCase{"FormatLikeValueNotReinterpreted", "%s", {"%s%d%n"}, "%s%d%n"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(ConversionLetters, ListsConversionsAndRefusesStrayPercents) {
    // The letters come in the order of the conversions, and "%%" adds none because it takes no
    // value.
    EXPECT_EQ(conversionLetters("%02d:%s 100%%"), "ds");
    EXPECT_EQ(conversionLetters("none"), "");
    // A percent sign followed by neither a conversion nor another percent sign gives no result at
    // all, which differs from the empty result of a text without conversions.
    EXPECT_FALSE(conversionLetters("打5%折").has_value());
}

TEST(FillWordContent, FillsInOrderUpToTheFirstAbsentValue) {
    const std::string content = "&1打败了&2，获得&3";
    EXPECT_EQ(fillWordContent(content, {"x", "y", 5}), "x打败了y，获得5");
    // A single list argument is spread out and acts like separate values.
    EXPECT_EQ(fillWordContent(content, {Value::list({"x", "y", 5})}), "x打败了y，获得5");
    // The absent second value ends the filling, so &3 stays as written although a third value was
    // passed.
    EXPECT_EQ(fillWordContent(content, {"x", Value(), "z"}), "x打败了&2，获得&3");
    EXPECT_EQ(fillWordContent(content, {}), content);
    // One value fills both uses of &1, while &0 and a lone & are no placeholders and stay.
    EXPECT_EQ(fillWordContent("&1&1 &0 &", {"a"}), "aa &0 &");
    // A value that looks like a placeholder or a pattern is inserted as it is.
    EXPECT_EQ(fillWordContent("&1 vs &2", {"&2%1", "b"}), "&2%1 vs b");
}

// One input with its three expected texts, so that the differing bounds and rounding of the three
// functions stand side by side.
struct NumberCase {
    Value input;
    std::string fight, str1, str2;
};

class NumberTexts : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTexts, AtTheirBoundaries) {
    const auto& c = GetParam();
    EXPECT_EQ(getFightAbility(c.input), c.fight);
    EXPECT_EQ(getFormatStr1(c.input), c.str1);
    EXPECT_EQ(getFormatStr2(c.input), c.str2);
}

// getFightAbility switches to 万 at 10000 and to 亿 at 100000000, cuts to one decimal and drops a
// zero: 999999 gives "99.9万". The other two round and keep the zero. getFormatStr1 leaves numbers
// below 1000000 whole, and getFormatStr2 starts at 10000 but has no 亿, so 123456789 becomes
// "12345.7万". Numeric text counts as a number; other text and nil count as 0.
INSTANTIATE_TEST_SUITE_P(Cases, NumberTexts,
                         testing::Values(NumberCase{9999, "9999", "9999", "9999"},
                                         NumberCase{10000, "1万", "10000", "1.0万"},
                                         NumberCase{10050, "1万", "10050", "1.0万"},
                                         NumberCase{123456, "12.3万", "123456", "12.3万"},
                                         NumberCase{999999, "99.9万", "999999", "100.0万"},
                                         NumberCase{1000000, "100万", "100.0万", "100.0万"},
                                         NumberCase{1050000, "105万", "105.0万", "105.0万"},
                                         NumberCase{99999999, "9999.9万", "10000.0万", "10000.0万"},
                                         NumberCase{100000000, "1亿", "1.0亿", "10000.0万"},
                                         NumberCase{123456789, "1.2亿", "1.2亿", "12345.7万"},
                                         NumberCase{"12345", "1.2万", "12345", "1.2万"},
                                         NumberCase{"not a number", "0", "0", "0"},
                                         NumberCase{Value(), "0", "0", "0"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) {
        const auto& c = info.param;
        // GoogleTest needs names that are unique within the suite, so the prefix tells text inputs
        // from numeric ones.
        return testsupport::caseName(c.input.isNil() ? "Nil" : c.input.isText() ? "Text" : "N", c.input.isNil() ? "" : c.input.toText());
    });

TEST(NumberHelpers, ChineseNumeralsDigitsAndCharacters) {
    EXPECT_EQ(getChineseNum(0), "零");
    EXPECT_EQ(getChineseNum(9), "九");
    // Just the whole numbers 0 to 9 have a numeral; even the text "3" is refused, unlike the
    // number formatters, which accept numeric text.
    for (const Value& v : {Value(10), Value(-1), Value(2.5), Value("3"), Value()})
        EXPECT_FALSE(getChineseNum(v).has_value()) << v.toText();

    // Digits come out lowest first: 305 gives 5, then 0, then 3. Zero and negative numbers give an
    // empty list, not a digit 0.
    EXPECT_EQ(getNumList(305), (std::vector<int>{5, 0, 3}));
    EXPECT_EQ(getNumList(0), std::vector<int>{});
    EXPECT_EQ(getNumList(-12), std::vector<int>{});
    EXPECT_FALSE(getNumList("12").has_value());
    // Infinity never shrinks to 0 when divided by ten, so it has to be refused before digits are
    // taken off.
    EXPECT_FALSE(getNumList(std::numeric_limits<double>::infinity()).has_value());

    auto list = getTextList("名字a");
    // The length counts bytes, 3 + 3 + 1, while chars holds three entries.
    EXPECT_EQ(list.length, 7u);
    EXPECT_EQ(list.chars, (std::vector<std::string>{"名", "字", "a"}));
    // The lead byte announces three bytes but two remain; they are kept together as one entry and
    // nothing past the end is read.
    auto cut = getTextList("a\xE5\x90");  // ends inside a three-byte character
    EXPECT_EQ(cut.chars, (std::vector<std::string>{"a", "\xE5\x90"}));
    EXPECT_EQ(getTextList("\x80\xFF").chars.size(), 2u);  // stray bytes count one each
}

}  // namespace
}  // namespace qorble::functions
