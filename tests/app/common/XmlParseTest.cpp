/*
 * Pins the trees that XmlParse builds from tag markup, the messages it fails with, and the helpers
 * around it. Expected trees are written as the compact text that show() produces, so each case
 * reads as input beside output. One parameterized suite holds accepted markup; the other holds
 * refused markup and checks that the throwing and the non-throwing parser report the same message.
 * The remaining tests cover the depth limit, very long input, conversion to a Value, and
 * escapeText, whose output must come back as one piece of text.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/common/XmlParse.h"

namespace qorble {
namespace {

// A compact picture of a tree: text as 'text', a paired element as label{k=v}(children), a
// self-closing one as label{k=v}/.
std::string show(const XmlNode& node) {
    if (node.isText()) return "'" + node.text + "'";
    // The root passes through here too, with an empty label, which is why expected trees start
    // with a bare parenthesis, as in ('hello world').
    std::string out = node.label;
    if (!node.xarg.empty()) {
        out += "{";
        bool first = true;
        for (const auto& [k, v] : node.xarg) {
            if (!first) out += ",";
            first = false;
            out += k + "=" + v;
        }
        out += "}";
    }
    // The empty flag decides, not the number of children: <a></a> shows as a() and <a/> as a/. The
    // parser keeps the two apart, so the picture must as well.
    if (node.empty) return out + "/";
    out += "(";
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        if (i) out += " ";
        out += show(node.children[i]);
    }
    return out + ")";
}

struct ParseCase {
    // Becomes part of the gtest test name, so it must be unique within its suite and use only
    // letters, digits and underscores.
    const char* name;
    std::string input;
    std::string tree;  // show() of the root
};

class XmlParseTrees : public testing::TestWithParam<ParseCase> {};

TEST_P(XmlParseTrees, BuildsTheExpectedTree) {
    const auto& c = GetParam();
    EXPECT_EQ(show(XmlParse::parse2Table(c.input)), c.tree) << c.input;
}

// Two cases need tracing. In FirstBracketEndsTag the tag ends at the first > even inside quotes,
// so the attribute text is t="x, which has no closing quote and yields nothing, and y"/> becomes
// text. In UnterminatedQuoteSkipsToNextPair the double quote after x= is not closed, so x is
// dropped and the search goes on to find y='2'.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlParseTrees,
    testing::Values(
        ParseCase{"PlainText", "hello world", "('hello world')"}, ParseCase{"Empty", "", "()"},
        ParseCase{"BlanksOnly", " \t\r\n ", "()"},
        ParseCase{"SelfClosingWithBlank", "<br />", "(br/)"},
        ParseCase{"SelfClosingTight", "a<br/>b", "('a' br/ 'b')"},
        ParseCase{"FontThenText", "<font color=\"255,0,0\">red</font> rest",
                  "(font{color=255,0,0}('red') ' rest')"},
        ParseCase{"SingleQuotes", "<img src='a.png' w='3'/>", "(img{src=a.png,w=3}/)"},
        ParseCase{"UnquotedIgnored", "<font size=20 color=\"1\">x</font>", "(font{color=1}('x'))"},
        ParseCase{"BlankAroundEqualsIgnored", "<a b = \"1\" c=\"2\"/>", "(a{c=2}/)"},
        ParseCase{"RepeatedNameLastWins", "<a k=\"1\" k='2'/>", "(a{k=2}/)"},
        ParseCase{"HyphenatedName", "<a data-x=\"y\"/>", "(a{data-x=y}/)"},
        ParseCase{"NoEntityDecoding", "<a t=\"&lt;\">&amp;</a>", "(a{t=&lt;}('&amp;'))"},
        ParseCase{"OtherQuoteInsideValue", "<a t=\"it's\"/>", "(a{t=it's}/)"},
        ParseCase{"UnterminatedQuoteSkipsToNextPair", "<a x=\"1 y='2'/>", "(a{y=2}/)"},
        ParseCase{"LabelWithColonAndDigits", "<ns:h1>t</ns:h1>", "(ns:h1('t'))"},
        ParseCase{"LessThanWithoutLabelIsText", "1 < 2 <= 3", "('1 < 2 <= 3')"},
        ParseCase{"SlashWithoutLabelIsText", "a </ b", "('a </ b')"},
        ParseCase{"TagWithoutClosingBracketIsText", "x <font color", "('x <font color')"},
        ParseCase{"FirstBracketEndsTag", "<a t=\"x>y\"/></a>", "(a('y\"/>'))"},
        ParseCase{"BlankTextBetweenTagsDropped", "<a> </a>\n<b/>", "(a() b/)"},
        ParseCase{"BlanksAroundTextKept", "<a>  x  </a>", "(a('  x  '))"},
        ParseCase{"ClosingTagAttributesIgnored", "<a>t</a junk=\"1\">", "(a('t'))"},
        ParseCase{"SlashedClosingCountsAsSelfClosing", "</br/>", "(br/)"},
        ParseCase{"Nested", "<a><b>x</b>y<c/></a>z", "(a(b('x') 'y' c/) 'z')"},
        ParseCase{"EmoticonTokenStaysText", "hi [07] there", "('hi [07] there')"}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

struct FailCase {
    const char* name;
    std::string input;
    std::string message;
};

class XmlParseFailures : public testing::TestWithParam<FailCase> {};

TEST_P(XmlParseFailures, FailsWithTheMessage) {
    const auto& c = GetParam();
    // A try block is used because the message is compared as well as the exception type. FAIL()
    // catches input that parses when it should not.
    try {
        XmlParse::parse2Table(c.input);
        FAIL() << "parsed: " << c.input;
    } catch (const XmlParseError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    std::string error;
    EXPECT_FALSE(XmlParse::tryParse2Table(c.input, &error).has_value());
    EXPECT_EQ(error, c.message);
}

// The messages name the innermost open element: for <a><b></a> that is b, followed by the tag that
// tried to close it. There is no exception for br, so a line break has to be written <br/>.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlParseFailures,
    testing::Values(FailCase{"CloseWithNothingOpen", "text</font>", "nothing to close with font"},
                    FailCase{"Crossed", "<a><b></a></b>", "trying to close b with a"},
                    FailCase{"UnclosedBr", "line<br>next", "unclosed br"},
                    FailCase{"UnclosedInnermostNamed", "<a><b>x", "unclosed b"},
                    FailCase{"CloseAfterBalanced", "<a></a></a>", "nothing to close with a"}),
    [](const testing::TestParamInfo<FailCase>& info) { return info.param.name; });

TEST(XmlParse, RefusesNestingBeyondTheLimitButTakesItAtTheLimit) {
    std::string atLimit, beyond;
    for (std::size_t i = 0; i < XmlParse::kMaxDepth; ++i) atLimit += "<a>";
    for (std::size_t i = 0; i < XmlParse::kMaxDepth; ++i) atLimit += "</a>";
    EXPECT_TRUE(XmlParse::tryParse2Table(atLimit).has_value());
    // The <= adds one opening tag more than the limit. No tag is closed here, yet the expected
    // error is about depth and not "unclosed a", so the limit must be checked while tags are being
    // opened. The 200 in the message has to follow kMaxDepth if that changes.
    for (std::size_t i = 0; i <= XmlParse::kMaxDepth; ++i) beyond += "<a>";
    std::string error;
    EXPECT_FALSE(XmlParse::tryParse2Table(beyond, &error).has_value());
    EXPECT_EQ(error, "nesting deeper than 200 at a");
}

TEST(XmlParse, LongHostileRunsFinish) {
    // Many "<label" starts with no ">" anywhere, and a huge attribute text of failed pairs.
    std::string noClose(200000, 'x');
    // Puts < at every third position, about 66,667 tag starts. Scanning to the end of the input
    // for a > from each of them would take billions of steps; the result must simply be one piece
    // of text.
    for (std::size_t i = 0; i < noClose.size(); i += 3) noClose[i] = '<';
    EXPECT_EQ(XmlParse::parse2Table(noClose).children.size(), 1u);
    // The quote is opened but not closed, so no attribute is found, while the /> at the end still
    // makes a valid self-closing element.
    std::string attrs = "<a " + std::string(200000, 'n') + "=\"" + std::string(100000, 'v') + "/>";
    auto tree = XmlParse::parse2Table(attrs);
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_TRUE(tree.children[0].xarg.empty());
}

TEST(XmlParse, ToValueGivesLabelXargEmptyAndPositionalChildren) {
    // Children sit at positions counted from 1, so value[1] is the font element and value[2] the
    // text b. The flag empty is nil on a paired element and 1 on a self-closing one, whereas xarg
    // is a table even when there are no attributes.
    auto value = XmlParse::toValue(XmlParse::parse2Table("<font color=\"1\">a<br/></font>b"));
    ASSERT_EQ(value.length(), 2u);
    auto font = value[1];
    EXPECT_EQ(font["label"].asText(), "font");
    EXPECT_EQ(font.path({"xarg", "color"}).asText(), "1");
    EXPECT_TRUE(font["empty"].isNil());
    EXPECT_EQ(font[1].asText(), "a");
    EXPECT_EQ(font.path({2, "label"}).asText(), "br");
    EXPECT_EQ(font.path({2, "empty"}).asNumber(), 1);
    EXPECT_TRUE(font.path({2, "xarg"}).isTable());
    EXPECT_EQ(value[2].asText(), "b");
}

TEST(XmlParse, EscapedOutsideTextParsesBackAsOneTextPiece) {
    const std::string hostile[] = {
        "</font><font color=\"255,0,0\">fake", "<br/>", "a<b", "<<>>", "</a>", "<img src='x'/>"};
    for (const auto& text : hostile) {
        // Outside text is escaped before it is put between the tags. If a < survived, the text
        // could close the font element or open another one, and the child counts below would
        // change.
        std::string markup = "<font color=\"0,255,0\">" + XmlParse::escapeText(text) + "</font>";
        auto tree = XmlParse::parse2Table(markup);
        ASSERT_EQ(tree.children.size(), 1u) << text;
        const auto& font = tree.children[0];
        ASSERT_EQ(font.children.size(), 1u) << text;
        EXPECT_TRUE(font.children[0].isText());
        EXPECT_EQ(font.children[0].text.find('<'), std::string::npos);
    }
    // Only < is replaced, by the full-width sign U+FF1C, since no tag can start without it. An
    // entity such as &lt; would not do, because the parser leaves entities undecoded. The literal
    // is split because the b would otherwise be read as another digit of the hex escape.
    EXPECT_EQ(XmlParse::escapeText("a<b>c"),
              "a\xEF\xBC\x9C"
              "b>c");
    EXPECT_EQ(XmlParse::escapeText("名字"), "名字");
}

}  // namespace
}  // namespace qorble
