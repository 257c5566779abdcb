/*
 * Gives markup strings to a rich text and compares the rows of nodes it builds with expected
 * strings, sizes and positions. The fixture answers picture lookups with made-up pictures, notes
 * the file names asked for and collects printed lines, so tests can also check what was loaded or
 * refused. rows() flattens the node tree through describe(), while element() reaches a single node
 * for closer checks. Picture sizes and listeners are set before the setText() call that should use
 * them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/common/FunctionsView.h"
#include "app/common/XmlParse.h"
#include "app/utils/Print.h"
#include "app/views/common/RichText.h"
#include "platform/HeadlessTextMetrics.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "support/FakePictures.h"
#include "support/ProbeObject.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Size;
using platform::ui::ImageView;
using platform::ui::Text;
using Rows = std::vector<std::vector<std::string>>;

class RichTextTest : public ::testing::Test {
  protected:
    // Both lookups are process-wide hooks that capture this fixture. The setters hand back the
    // hooks they replace, which are kept for the destructor.
    RichTextTest() {
        setPrintSink([this](std::string_view line) { printed.emplace_back(line); });
        // Every picture a rich text asks for, by name: files and sheet frames.
        previousFile_ = platform::ui::PictureSource::setFileLookup(
            [this](std::string_view name) -> std::optional<platform::ui::Picture> {
                // Noted for file lookups alone. Sheet frames leave no trace here, so an emoticon
                // does not count as a file that was asked for.
                asked.insert(std::string(name));
                return picture(name, platform::ui::TextureResType::Local);
            });
        previousFrame_ = platform::ui::PictureSource::setFrameLookup(
            [this](std::string_view name) -> std::optional<platform::ui::Picture> {
                // Frames exist under this one folder. Any other name gets no frame, and the Plist
                // kind lets a test tell a sheet frame from a file.
                if (!std::string_view(name).starts_with("resource/emotion/")) return std::nullopt;
                return picture(name, platform::ui::TextureResType::Plist);
            });
    }
    ~RichTextTest() override {
        // The installed lambdas point at this object, so the earlier lookups go back before it is
        // destroyed.
        platform::ui::PictureSource::setFileLookup(std::move(previousFile_));
        platform::ui::PictureSource::setFrameLookup(std::move(previousFrame_));
    }

    // Pictures are 30 x 30 unless the test gives a size.
    std::optional<platform::ui::Picture> picture(std::string_view name,
                                                 platform::ui::TextureResType kind) {
        platform::ui::Picture p;
        p.name = p.texture = std::string(name);
        p.kind = kind;
        // Looked up at the time of the request, so a size entered after the picture was laid out
        // has no effect on it.
        auto it = sizes.find(std::string(name));
        p.size = it != sizes.end() ? it->second : Size(30, 30);
        p.rect = {0, 0, p.size.width, p.size.height};
        return p;
    }

    // A break width of 0 turns wrapping off. The vertical space is added to every row but the
    // first, as the height sums in the tests show.
    RichTextPtr make(float brWidth = 0, float vSpace = 0) {
        auto rich = RichText::create(nullptr, brWidth, vSpace);
        rich->addTo(*h.root);
        return rich;
    }

    // Each row as the texts of its elements: a run's string, "[picture]", "<a:text>",
    // "<button:caption>", "{node}".
    static Rows rows(const RichText& rich) {
        // Rows come top first. An empty row gives an empty inner list, which keeps "no rows"
        // distinct from "one empty row".
        Rows out;
        for (const auto& row : rich.getRowNodes()) {
            out.emplace_back();
            for (const auto& element : row->getChildren()) out.back().push_back(describe(element));
        }
        return out;
    }
    // The order of the checks matters: a button is an ImageView too, so it must be caught by its
    // href before the picture check, or it would read as a plain picture. A button written without
    // an href still carries that entry. The underline child tells a link from a button.
    static std::string describe(const NodePtr& element) {
        if (auto text = std::dynamic_pointer_cast<Text>(element)) return text->getString();
        if (element->hasUserData("href")) {
            auto content = element->getChildByName<Text>("Text_content");
            const bool link = element->getChildByName("Text_line") != nullptr;
            return (link ? "<a:" : "<button:") + content->getString() + ">";
        }
        if (auto image = std::dynamic_pointer_cast<ImageView>(element))
            return "[" + image->getPicture().name + "]";
        return "{" + element->getName() + "}";
    }
    static NodePtr element(const RichText& rich, std::size_t row, std::size_t index) {
        return rich.getRowNodes().at(row)->getChildren().at(index);
    }
    // Matches part of a line, so a test need not know the whole message. It searches everything
    // printed since the fixture was built, unless the test clears the list first.
    bool printedLine(std::string_view part) const {
        for (const auto& line : printed)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    testsupport::ViewHarness h;
    std::map<std::string, Size> sizes;
    std::set<std::string> asked;
    std::vector<std::string> printed;

  private:
    platform::ui::PictureSource::Lookup previousFile_, previousFrame_;
};

TEST_F(RichTextTest, NoStringHasNoRowsTheEmptyStringOneEmptyRow) {
    auto rich = make();
    EXPECT_TRUE(rich->getRowNodes().empty());
    EXPECT_EQ(rich->getContentSize(), Size(0, 0));
    // An empty string still takes up one row of the fixed empty height, while a missing string
    // takes up nothing. Going back to no string must also remove the row that the empty one left.
    rich->setText("");
    EXPECT_EQ(rows(*rich), Rows{{}});
    EXPECT_EQ(rich->getContentSize(), Size(0, RichText::kEmptyRowHeight));
    rich->setText(std::nullopt);
    EXPECT_TRUE(rich->getRowNodes().empty());
}

TEST_F(RichTextTest, LineFeedsAndBrStartRowsTopFirst) {
    auto rich = make(0, 5);
    // The closing br opens a third row although nothing follows it.
    rich->setText("ab\ncd<br/>");
    EXPECT_EQ(rows(*rich), (Rows{{"ab"}, {"cd"}, {}}));
    // Rows of 20 (the default size), 20 + 5 and an empty 23 + 5.
    EXPECT_EQ(rich->getContentSize(), Size(20, 20 + 25 + 28));
    // Positions count from the bottom. The last row sits at 0, the middle one above its 23 + 5 at
    // 28, and the first above another 20 + 5 at 53; its own height of 20 then reaches the total of
    // 73.
    const auto& r = rich->getRowNodes();
    EXPECT_FLOAT_EQ(r[0]->getPositionY(), 53) << "the first row at the top";
    EXPECT_FLOAT_EQ(r[1]->getPositionY(), 28);
    EXPECT_FLOAT_EQ(r[2]->getPositionY(), 0);
}

// Runs at size 30: every ASCII character 15 wide.
struct WrapCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    float brWidth;
    const char* markup;
    Rows rows;
};

class RichTextWrapTest : public RichTextTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(RichTextWrapTest, WrapsByWholeCharacters) {
    auto rich = make(GetParam().brWidth);
    rich->setText(GetParam().markup);
    EXPECT_EQ(rows(*rich), GetParam().rows);
}

// The first case in full: 20 characters are 300 wide and 6 fit; the 14 left are 210 wide,
// floor(100 / 210 x 14) = 6; the 8 left are 120 wide, floor(100 / 120 x 8) = 6; the last 2 need 30
// and fit whole. The exact fit is 6 x 15 = 90, which shows that a run breaks when it is wider than
// the space, not when it equals it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextWrapTest,
    ::testing::Values(
        // 300 wide in 100: k = floor(100 / 300 x 20) = 6, the other 14 by the same rule.
        WrapCase{"SixOfTwenty", 100, "<font size=\"30\">abcdefghijklmnopqrst</font>",
                 {{"abcdef"}, {"ghijkl"}, {"mnopqr"}, {"st"}}},
        // 10 left of the row, a run of 20-wide characters: k = 0, it moves whole and stays
        // whole on its row although wider than the break width.
        WrapCase{"KZeroMovesWhole", 100,
                 "<font size=\"30\">aaaaaa</font><font size=\"40\">bbbbbbbbbb</font>",
                 {{"aaaaaa"}, {"bbbbbbbbbb"}}},
        WrapCase{"ExactFitStays", 90, "<font size=\"30\">aaaaaa</font>", {{"aaaaaa"}}},
        // Three-byte characters are cut as characters: 4 of 8 at 40 each in 160 of 320.
        WrapCase{"Utf8Characters", 160, "<font size=\"40\">一二三四五六七八</font>",
                 {{"一二三四"}, {"五六七八"}}},
        // A picture wider than the whole break width leaves an empty row above it.
        WrapCase{"WidePictureAtTheStart", 20, "<img src=\"wide.png\"/>", {{}, {"[wide.png]"}}},
        WrapCase{"NoWrappingAtZero", 0, "<font size=\"30\">abcdefghijklmnopqrst</font>",
                 {{"abcdefghijklmnopqrst"}}},
        // The blank between two tags is dropped.
        WrapCase{"BlankBetweenTagsDropped", 0, "<font>a</font> <font>b</font>", {{"a", "b"}}},
        WrapCase{"UnknownTagLeftOutWithItsContent", 0, "a<blink>b<font>c</font></blink>d",
                 {{"a", "d"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RichTextTest, EmptyRowHeightAndPictureOffsetsCountInTheLayout) {
    auto rich = make(20);
    // The picture is 30 wide against a break width of 20, so it moves below an empty row of 23.
    // Its own row is 30 high plus the offset of 4, giving 57 in total.
    rich->setText("<img src=\"wide.png\" offsety=\"4\"/>");
    EXPECT_EQ(rich->getContentSize(), Size(30, 23 + 34));
    EXPECT_FLOAT_EQ(element(*rich, 1, 0)->getPositionY(), 4);
}

TEST_F(RichTextTest, PictureSizes) {
    sizes["p.png"] = Size(40, 20);
    auto rich = make();
    rich->setText(
        "<img src=\"p.png\"/><img src=\"p.png\" width=\"80\"/><img src=\"p.png\" height=\"10\"/>"
        "<img src=\"p.png\" width=\"7\" height=\"9\"/>");
    std::vector<Size> got;
    for (const auto& image : rich->getRowNodes()[0]->getChildren())
        got.push_back(image->getContentSize());
    // One given side scales the other: width 80 doubles 40 x 20 to 80 x 40, and height 10 halves
    // it to 20 x 10. With both given the proportions are dropped.
    EXPECT_EQ(got, (std::vector<Size>{{40, 20}, {80, 40}, {20, 10}, {7, 9}}));
    // 40 + 80 + 20, the widths of the three pictures before it.
    EXPECT_FLOAT_EQ(element(*rich, 0, 3)->getPositionX(), 140) << "each after the ones before";
}

TEST_F(RichTextTest, BracketedDigitsBecomeEmoticons) {
    auto rich = make();
    // A single digit is padded to two for the file name. 0, 33 and a number too long for any
    // integer type all fall back to the first emoticon, while brackets around a letter stay text.
    rich->setText("a[5]b[0][33][x][99999999999999999999999]");
    EXPECT_EQ(rows(*rich), (Rows{{"a", "[resource/emotion/05.png]", "b", "[resource/emotion/01.png]",
                                  "[resource/emotion/01.png]", "[x]",
                                  "[resource/emotion/01.png]"}}));
    auto face = std::dynamic_pointer_cast<ImageView>(element(*rich, 0, 1));
    EXPECT_EQ(face->getPicture().kind, platform::ui::TextureResType::Plist) << "from the sheet";
}

TEST_F(RichTextTest, FontsInheritButNotIntoButtons) {
    auto rich = make();
    // The inner font gives an outline alone, so colour and size must come from the font around it.
    // The link and the button sit inside the same font to show that they treat it differently.
    rich->setText(
        "<font color=\"255,0,0\" size=\"24\">r<font outline=\"1,2,3;2\">o</font>"
        "<a href=\"l\">go</a><button src=\"b.png\" href=\"h\">OK</button></font>");
    auto red = std::dynamic_pointer_cast<Text>(element(*rich, 0, 0));
    auto outlined = std::dynamic_pointer_cast<Text>(element(*rich, 0, 1));
    auto link = element(*rich, 0, 2)->getChildByName<Text>("Text_content");
    auto button = element(*rich, 0, 3)->getChildByName<Text>("Text_content");
    const platform::Color4B redColour{255, 0, 0, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(red->getTextColor(), redColour);
    EXPECT_FLOAT_EQ(red->getFontSize(), 24);
    // The outline belongs to the inner font and must not reach the run outside it.
    EXPECT_FALSE(red->isOutlineEnabled());
    EXPECT_EQ(outlined->getTextColor(), redColour);
    // Three colour parts are enough, as alpha is filled in with 255. The number after the
    // semicolon is the outline's thickness.
    EXPECT_EQ(outlined->getOutlineColor(), (platform::Color4B{1, 2, 3, 255}));
    EXPECT_EQ(outlined->getOutlineSize(), 2);
    EXPECT_EQ(link->getTextColor(), redColour) << "a link takes the enclosing font";
    EXPECT_FLOAT_EQ(link->getFontSize(), 24);
    EXPECT_EQ(button->getTextColor(), white) << "a button does not";
    EXPECT_FLOAT_EQ(button->getFontSize(), RichText::kDefaultFontSize);
}

TEST_F(RichTextTest, CharacterReferencesAreShownAsWritten) {
    auto rich = make();
    // The references are neither decoded nor taken as a break between runs: the whole string stays
    // one text element.
    rich->setText("a &lt; b &amp;");
    EXPECT_EQ(rows(*rich), Rows{{"a &lt; b &amp;"}});
}

TEST_F(RichTextTest, LinksAndButtons) {
    sizes["one.png"] = Size(60, 40);
    auto rich = make();
    // Six tags go in and four elements come out, because a link without text and a button without
    // a picture source are left out. A button without an href is kept.
    rich->setText(
        "<a href=\"first\">ab</a><a href=\"second\">中文</a>"
        "<button src=\"one.png\" href=\"b1\">x</button><button src=\"two.png\">y</button>"
        "<a href=\"none\"></a><button href=\"nosrc\">z</button>");
    EXPECT_EQ(rows(*rich), (Rows{{"<a:ab>", "<a:中文>", "<button:x>", "<button:y>"}}));
    auto second = element(*rich, 0, 1);
    EXPECT_EQ(second->getUserData("href").asText(), "second");
    auto line = second->getChildByName<Text>("Text_line");
    // Two characters of three bytes each give six underscores, so the underline's own width does
    // not match the text's and has to be scaled to it.
    EXPECT_EQ(line->getString(), "______") << "one per byte";
    EXPECT_EQ(functions::getBoundNode(*second, "Text_line"), line) << "a copy binds its own";
    EXPECT_EQ(second->getContentSize(), Size(40, 20));
    // Whatever width the underscores have, scaling brings the line to 95 percent of the link's 40.
    EXPECT_FLOAT_EQ(line->getScaleX(), 40 / line->getContentSize().width * 0.95f);
    // The first link is 20 wide, and the second adds half of its own 40 to reach its centre.
    EXPECT_FLOAT_EQ(line->getScaleY(), 1.3f);
    // Centred elements: x at their middle, buttons' bottoms on the base.
    EXPECT_FLOAT_EQ(second->getPositionX(), 20 + 20);
    auto one = std::dynamic_pointer_cast<ImageView>(element(*rich, 0, 2));
    auto two = std::dynamic_pointer_cast<ImageView>(element(*rich, 0, 3));
    EXPECT_EQ(one->getPicture().name, "one.png");
    EXPECT_EQ(two->getPicture().name, "two.png");
    // The two links take 20 + 40 = 60, and half of the button's 60 leads to its centre at 90.
    EXPECT_FLOAT_EQ(one->getPositionX(), 60 + 30);
    // The picture is 40 high, so a centre at 20 puts its lower edge at 0.
    EXPECT_FLOAT_EQ(one->getPositionY(), 20);
    EXPECT_FLOAT_EQ(rich->getContentSize().height, 40);
}

TEST_F(RichTextTest, ALinkClickRaisesItsHref) {
    auto journal = std::make_shared<testsupport::Journal>();
    auto listener = testsupport::ProbeObject::make(journal, "view");
    auto rich = make();
    rich->setPosition({100, 100});
    // The listener is called by method name with the href as its argument, for links and buttons
    // alike.
    rich->listenLinkEvent(*listener, "onA");
    rich->setText("<a href=\"role:7\">Bob</a> and <button src=\"b.png\" href=\"buy\">Buy</button>");
    h.tap(element(*rich, 0, 0));
    // The text between the two tags is element 1, which makes the button element 2.
    h.tap(element(*rich, 0, 2));
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"view.onA(role:7)", "view.onA(buy)"}));
    EXPECT_FLOAT_EQ(element(*rich, 0, 0)->getScale(), 1);
}

TEST_F(RichTextTest, ALinkListenerMayLayTheTextOutAgain) {
    auto journal = std::make_shared<testsupport::Journal>();
    auto listener = testsupport::ProbeObject::make(journal, "view");
    auto rich = make();
    rich->setPosition({100, 100});
    rich->listenLinkEvent(*listener, "onA");
    // The new layout replaces the tapped link while its own click is still being handled. Code
    // that runs after the event is raised therefore cannot count on the link still being in a row.
    listener->onCall("onA", [&](auto&, auto&) { rich->setText("gone"); });
    rich->setText("<a href=\"x\">tap</a>");
    h.tap(element(*rich, 0, 0));
    EXPECT_EQ(rows(*rich), Rows{{"gone"}});
}

TEST_F(RichTextTest, CustomNodesGoThroughTheHandler) {
    // The markup asks for Cell.csb, and the harness supplies that layout as this JSON file.
    h.media.write("Cell.csb.json",
                  R"({"root": {"type": "Node", "name": "cell", "size": [50, 12], "children": [
                      {"type": "Text", "name": "Text_num", "text": "0"}]}})");
    auto journal = std::make_shared<testsupport::Journal>();
    auto handler = testsupport::ProbeObject::make(journal, "view");
    NodePtr filled;
    // The handler gets the node first and the data second. The node's children are already bound
    // at that point, so a handler can fill them straight away.
    handler->onCall("onA", [&](auto&, const platform::Args& args) {
        filled = args.at(0).asObjectOf<platform::Node>();
        EXPECT_NE(functions::getBoundNode(*filled, "Text_num"), nullptr) << "bound first";
    });
    auto rich = make();
    rich->setText("a<node csb=\"Cell.csb\" data=\"7\"/>");
    EXPECT_TRUE(printedLine("自定义处理方法未设置"));
    EXPECT_EQ(rows(*rich), Rows{{"a"}}) << "left out without a handler";

    rich->setNodeHandler(*handler, "noSuchMethod");
    // The leading letter changes with each step because setText() skips a string equal to the
    // current one, and the new handler would then not be tried.
    rich->setText("b<node csb=\"Cell.csb\" data=\"7\"/>");
    EXPECT_TRUE(printedLine("自定义处理方法不存在"));
    EXPECT_EQ(rows(*rich), Rows{{"b"}});

    rich->setNodeHandler(*handler, "onA");
    rich->setText("c<node csb=\"Cell.csb\" data=\"7\"/><node csb=\"Missing.csb\"/>d");
    EXPECT_EQ(rows(*rich), (Rows{{"c", "{cell}", "d"}}));
    EXPECT_EQ(element(*rich, 0, 1), filled);
    // One call for two node tags: the layout that cannot be found is dropped before the handler is
    // reached.
    ASSERT_EQ(journal->calls.size(), 1u);
    // Compares the end alone, as the text before it depends on how the journal writes a node.
    EXPECT_TRUE(journal->calls[0].ends_with(",7)")) << journal->calls[0];
    // Two characters of 10 around a cell of 50. The cell is 12 high, so the text's 20 decides the
    // row's height.
    EXPECT_EQ(rich->getContentSize(), Size(10 + 50 + 10, 20));
}

TEST_F(RichTextTest, RejectedMarkupStaysEmptyAndIsLogged) {
    struct Case {
        const char* markup;
        const char* message;
    };
    // One case for each way nesting can fail: a tag left open, a closing tag with nothing open,
    // and two tags closed in the wrong order. The text before the mistake is dropped too, so "a"
    // does not appear in the second case.
    for (const Case& c : {Case{"<font>open", "unclosed font"},
                          Case{"a</font>", "nothing to close with font"},
                          Case{"<font><a>x</font></a>", "trying to close a with font"}}) {
        auto rich = make();
        // Emptied for each case, so a message from an earlier one cannot satisfy the check below.
        printed.clear();
        EXPECT_NO_THROW(rich->setText(c.markup));
        EXPECT_TRUE(rich->getRowNodes().empty()) << c.markup;
        EXPECT_EQ(rich->getContentSize(), Size(0, 0));
        EXPECT_TRUE(printedLine(c.message)) << c.markup;
    }
}

TEST_F(RichTextTest, HostileChatLoadsNothing) {
    const std::string chat =
        "<img src=\"/etc/passwd\"/><node csb=\"Evil.csb\"/><font name=\"/x.ttf\">hi</font>[3]";
    auto handler = testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "v");
    auto rich = make();
    // With a handler set, the lack of one cannot be the reason that the node tag produces nothing.
    rich->setNodeHandler(*handler, "onA");
    // Escaping turns the chat's tags into references, which the parser passes through as text.
    // Bracketed digits are not touched by it, so [3] still becomes an emoticon while the sender's
    // coloured name remains real markup.
    rich->setText("<font color=\"0,255,0\">Eve: </font>" + XmlParse::escapeText(chat));
    ASSERT_EQ(rich->getRowNodes().size(), 1u);
    const auto& row = rich->getRowNodes()[0]->getChildren();
    ASSERT_EQ(row.size(), 3u) << "the name, the line as one text, the emoticon";
    auto line = std::dynamic_pointer_cast<Text>(row[1]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getFontName(), RichText::kDefaultFont);
    // The emoticon came from the frame lookup, which does not write to this set.
    EXPECT_TRUE(asked.empty()) << "no file was asked for";
}

TEST_F(RichTextTest, AttributesLoadOnlyRelativeResourcePaths) {
    auto handler = testsupport::ProbeObject::make(std::make_shared<testsupport::Journal>(), "v");
    auto rich = make();
    rich->setNodeHandler(*handler, "onA");
    // Refused here are paths from the root, paths with a parent step at the start or in the
    // middle, and a drive letter. A refused picture, button or node disappears as a whole, but a
    // font with a refused name keeps its text. The leading # is stripped before the lookup.
    rich->setText(
        "<img src=\"/etc/passwd\"/><img src=\"../../secret.png\"/><img src=\"C:\\a.png\"/>"
        "<button src=\"/b.png\">x</button><node csb=\"../Evil.csb\"/>"
        "<font name=\"/usr/share/fonts/x.ttf\">f</font><font name=\"a/../../b.ttf\">g</font>"
        "<img src=\"#resource/ok.png\"/>");
    EXPECT_EQ(rows(*rich), (Rows{{"f", "g", "[resource/ok.png]"}}));
    auto f = std::dynamic_pointer_cast<Text>(element(*rich, 0, 0));
    EXPECT_EQ(f->getFontName(), RichText::kDefaultFont) << "the refused font name is not taken";
    // Refused names are absent from the set, which shows that they are turned down before the
    // lookup and not after a failed load.
    EXPECT_EQ(asked, (std::set<std::string>{"resource/ok.png"}));
    EXPECT_TRUE(printedLine("refused"));
}

TEST_F(RichTextTest, BadAttributeValuesKeepWhatIsInherited) {
    auto rich = make();
    // Covers too few colour parts, words in place of numbers, numbers out of range and an outline
    // thickness far beyond what an int can hold.
    rich->setText(
        "<font color=\"1,2\">a</font><font color=\"red\" size=\"big\">b</font>"
        "<font color=\"999,-5,0,0\" outline=\"0,0,0;1e300\">c</font>");
    auto a = std::dynamic_pointer_cast<Text>(element(*rich, 0, 0));
    auto b = std::dynamic_pointer_cast<Text>(element(*rich, 0, 1));
    auto c = std::dynamic_pointer_cast<Text>(element(*rich, 0, 2));
    EXPECT_EQ(a->getTextColor(), (platform::Color4B{1, 2, 255, 255})) << "missing parts are 255";
    EXPECT_EQ(b->getTextColor(), (platform::Color4B{255, 255, 255, 255}));
    EXPECT_FLOAT_EQ(b->getFontSize(), RichText::kDefaultFontSize);
    // 999 comes down to 255 and -5 up to 0; the two zeros stand, alpha included.
    EXPECT_EQ(c->getTextColor(), (platform::Color4B{255, 0, 0, 0})) << "parts clamped";
    EXPECT_TRUE(c->isOutlineEnabled());
}

TEST_F(RichTextTest, SettingTheSameStringOrAWiderBreakWidthKeepsTheLayout) {
    auto rich = make(100);
    const std::string markup = "<font size=\"30\">abcdefghijklmnopqrst</font>";
    rich->setText(markup);
    // Holding the pointer keeps the old row alive, so a new row cannot land at the same address
    // and pass for the old one.
    const NodePtr first = rich->getRowNodes().at(0);
    rich->setText(markup);
    EXPECT_EQ(rich->getRowNodes().at(0), first) << "not laid out again";
    // All 300 would now fit on one row, yet the four rows stay until something else forces a new
    // layout.
    rich->setBRWidth(500);
    EXPECT_EQ(rich->getRowNodes().at(0), first) << "widening alone does not re-lay it";
    EXPECT_EQ(rows(*rich).size(), 4u);
    // Unlike a wider limit, 0 takes effect at once because it switches wrapping off. Going from 0
    // back to 100 counts as narrowing.
    rich->setBRWidth(0);
    EXPECT_EQ(rows(*rich), Rows{{"abcdefghijklmnopqrst"}});
    rich->setBRWidth(100);
    EXPECT_EQ(rows(*rich).size(), 4u) << "the old width wraps it again";
    rich->setText(markup, true);
    EXPECT_NE(rich->getRowNodes().at(0), first) << "forced";
}

// Headless metrics that count the characters they measure.
class CountingMetrics : public platform::HeadlessTextMetrics {
  public:
    // Holds a reference to the test's counter, which must therefore outlive these metrics.
    explicit CountingMetrics(std::size_t& count) : count_(count) {}
    // Returns the base class's width unchanged, so the layout is the same as without counting.
    float charWidth(char32_t codepoint, float fontSize) const override {
        ++count_;
        return HeadlessTextMetrics::charWidth(codepoint, fontSize);
    }

  private:
    std::size_t& count_;
};

TEST_F(RichTextTest, ALongRunWrapsInOnePass) {
    std::size_t measured = 0;
    platform::TextMetrics::setCurrent(std::make_shared<CountingMetrics>(measured));
    struct Case {
        const char* name;
        std::string run;       // at size 30: ASCII 15 wide, ideographs 30
        // At 100 wide, 100 / 15 leaves 6 ASCII characters and 100 / 30 leaves 3 ideographs.
        std::size_t perRow;    // characters a row of 100 takes
        // String sizes count bytes, so the test divides by this to get characters and multiplies
        // by it to get a row's length.
        std::size_t charBytes;
    } cases[] = {
        {"ascii", std::string(30000, 'a'), 6, 1},
        {"ideographs", [] {
             std::string s;
             for (int i = 0; i < 10000; ++i) s += "字";
             return s;
         }(), 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        measured = 0;
        auto rich = make(100);
        rich->setText("<font size=\"30\">" + c.run + "</font>");
        const std::size_t chars = c.run.size() / c.charBytes;
        const Rows shown = rows(*rich);
        // Division rounded up: 30000 / 6 gives 5000 rows, and 10000 / 3 gives 3334, the last with
        // a single character.
        ASSERT_EQ(shown.size(), (chars + c.perRow - 1) / c.perRow);
        std::string joined;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ASSERT_EQ(shown[i].size(), 1u) << "row " << i;
            // The last row may be shorter, so the full length is required of the others alone.
            if (i + 1 < shown.size()) {
                ASSERT_EQ(shown[i][0].size(), c.perRow * c.charBytes) << "row " << i;
            }
            joined += shown[i][0];
        }
        EXPECT_EQ(joined, c.run) << "every character once, in order";
        // Measuring the rest again for every row would be rows x characters / 2.
        EXPECT_LT(measured, 8 * chars);
    }
    // The counting metrics refer to a local variable, so they are taken out of use before it goes
    // out of scope.
    platform::TextMetrics::setCurrent(nullptr);
}

TEST_F(RichTextTest, AMaximumHeightLeavesOutTheRowsBelowAndMarksTheCut) {
    auto rich = make(100, 5);
    const std::string markup = "<font size=\"30\">abcdefghijklmnopqrst</font>";  // 4 rows of 30
    rich->setMaxHeight(100);
    // All four rows would need 30 + 3 x 35 = 135. Two rows take 65 and the mark brings them to 90,
    // while a third row would bring the sum to 125.
    rich->setText(markup);
    // Rows of 30 and 30 + 5 leave room for the mark's 20 + 5; a third row would not.
    EXPECT_EQ(rows(*rich), (Rows{{"abcdef"}, {"ghijkl"}, {RichText::kCutMark}}));
    EXPECT_EQ(rich->getContentSize().height, 30 + 35 + 25);
    EXPECT_FLOAT_EQ(rich->getRowNodes().back()->getPositionY(), 0) << "the mark at the bottom";
    // Raising the limit lays the text out again without a new setText(), and 135 fits into 200.
    rich->setMaxHeight(200);
    EXPECT_EQ(rows(*rich).size(), 4u) << "all fit: no mark";
    rich->setMaxHeight(0);
    // 200 characters at 6 a row make 34 rows, or 30 + 33 x 35 = 1185 high.
    rich->setText("<font size=\"30\">" + std::string(200, 'a') + "</font>");
    EXPECT_GT(rich->getContentSize().height, 1000) << "no bound by default";
}

TEST_F(RichTextTest, TakesALabelOver) {
    auto panel = platform::Node::create();
    h.root->addChild(panel);
    auto label = Text::create("old", "font/a.ttf", 26);
    label->setTextColor({1, 2, 3, 255});
    label->setAnchorPoint({0.5f, 1});
    label->setPosition(40, 50);
    label->setScale(2, 3);
    panel->addChild(label);
    // The label is hidden, not removed. The rich text's base node joins the same parent and copies
    // its anchor, position and scale, and the label's font becomes the default for runs that name
    // none.
    auto rich = RichText::create(label);
    EXPECT_FALSE(label->isVisible());
    const auto& base = rich->getBaseNode();
    EXPECT_EQ(base->getParent(), panel.get());
    EXPECT_EQ(base->getAnchorPoint(), platform::Vec2(0.5f, 1));
    EXPECT_EQ(base->getPosition(), platform::Vec2(40, 50));
    EXPECT_FLOAT_EQ(base->getScaleY(), 3);
    EXPECT_EQ(rich->getDefFontParams().fontName, "font/a.ttf");
    EXPECT_FLOAT_EQ(rich->getDefFontParams().fontSize, 26);
    EXPECT_FLOAT_EQ(rich->getBRWidth(), 0) << "a label that sizes itself gives no break width";

    auto fixed = Text::create("", "", 20);
    fixed->setTextAreaSize({120, 0});
    panel->addChild(fixed);
    EXPECT_FLOAT_EQ(RichText::create(fixed)->getBRWidth(), 120);
    // An explicit 0 differs from leaving the argument out: it switches wrapping off even though
    // the label has a fixed width of 120.
    EXPECT_FLOAT_EQ(RichText::create(fixed, 0.0f)->getBRWidth(), 0) << "a given width wins";
}

}  // namespace
}  // namespace qorble
