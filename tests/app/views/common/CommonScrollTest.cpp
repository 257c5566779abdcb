/*
 * Exercises a scrolling list that shows views just for the indexes near its viewport, and checks
 * which indexes are shown or filled and where their cells stand. A test sets data, moves the
 * content by jumpToIndex, scrollToIndex or viewportAt, then reads the result through shown and
 * takeFilled. The fill function writes to a log that takeFilled empties, so a test must drain it
 * before the step whose fills it wants to see. Indexes start at 1 and y grows upwards, so a
 * top-down list has its first row at the highest y and content positions are zero or negative.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/common/FunctionsView.h"
#include "app/core/BaseItemUI.h"
#include "app/utils/Print.h"
#include "app/views/common/CommonScroll.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Size;
using platform::Value;
using platform::Vec2;
using platform::ui::ScrollView;
using Indexes = std::vector<int>;

// Ids start at first, while list indexes start at 1: entries(10, 11) gives ids 11 to 20, and
// entries(8, 100) gives ids 100 to 107 that a list shows at indexes 1 to 8.
Value entries(int count, int first = 1) {
    Value list = Value::table();
    for (int i = 0; i < count; ++i) list.asTable()->push(Value::record({{"id", first + i}}));
    return list;
}

// A scroll view of the given size with cells of 100 x 100 made by a factory; the fill function
// records the indexes it fills.
class CommonScrollTest : public ::testing::Test {
  protected:
    CommonScrollTest() {
        // Keeps printed lines as own strings, since a string_view need not outlive the call;
        // printedLine searches them for usage messages.
        setPrintSink([this](std::string_view line) { printed.emplace_back(line); });
    }

    CommonScrollPtr makeList(Size size, ScrollView::Direction direction = ScrollView::Direction::Vertical) {
        scroll = ScrollView::create();
        scroll->setDirection(direction);
        scroll->setContentSize(size);
        h.root->addChild(scroll);
        return makeListOn(scroll);
    }
    // Puts a list on an existing view, so that two lists can share one. The fill function keeps a
    // pointer to the log, so a vector passed in must outlive the list.
    CommonScrollPtr makeListOn(const platform::ui::ScrollViewPtr& view, std::vector<int>* log = nullptr) {
        std::vector<int>* fills = log ? log : &filled;
        return CommonScroll::create(
            view,
            CommonScroll::ItemFactory([] {
                auto cell = platform::Node::create();
                cell->setContentSize({100, 100});
                auto label = platform::ui::Text::create();
                label->setName("Text_name");
                cell->addChild(label);
                return cell;
            }),
            [fills](const NodePtr& item, const Value& entry, int index) {
                fills->push_back(index);
                std::dynamic_pointer_cast<platform::ui::Text>(
                    functions::getBoundNode(*item, "Text_name"))
                    ->setString(entry["id"].toText());
            });
    }
    // Sorted, so that the checks do not depend on the order in which the list hands out its views.
    static Indexes shown(const CommonScroll& list) {
        Indexes out;
        for (const auto& [index, view] : list.getShownItemViews()) out.push_back(index);
        std::sort(out.begin(), out.end());
        return out;
    }
    static Indexes range(int from, int to) {
        Indexes out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }
    // Returns the fills since the last call and empties the log in one step.
    Indexes takeFilled() { return std::exchange(filled, {}); }
    // Moves the content so that the viewport's bottom edge is at y (inner container coordinates).
    void viewportAt(float y) { scroll->setInnerContainerPosition({0, -y}); }
    bool printedLine(std::string_view part) const {
        for (const auto& line : printed)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    testsupport::ViewHarness h;
    platform::ui::ScrollViewPtr scroll;
    Indexes filled;
    std::vector<std::string> printed;
};

// Columns come from the view's width, 400 / 100 = 4, so they exist without entries; rows come from
// the entries. Start 1 with stop 0 is the empty range, and the content stays as large as the view.
TEST_F(CommonScrollTest, EmptyData) {
    auto list = makeList({400, 300});
    list->setDataList({});
    EXPECT_EQ(list->getRowCount(), 0);
    EXPECT_EQ(list->getColCount(), 4);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(400, 300));
    EXPECT_EQ(list->getStartIndex(), 1);
    EXPECT_EQ(list->getStopIndex(), 0);
    EXPECT_TRUE(shown(*list).empty());
    EXPECT_FLOAT_EQ(list->getIndexPercent(5), 0);
}

TEST_F(CommonScrollTest, OneEntryStandsInTheTopOrBottomLeftCell) {
    for (bool topDown : {true, false}) {
        auto list = makeList({400, 300});
        list->setTopToBottomAdd(topDown);
        list->setDataList(entries(1));
        EXPECT_EQ(takeFilled(), Indexes{1});
        // A position is the cell's lower left corner: in a view 300 high the top cell stands at
        // 300 - 100 = 200.
        EXPECT_EQ(list->getItemViewByIndex(1)->getPosition(), Vec2(0, topDown ? 200 : 0));
    }
}

// Thirty entries in 4 columns need 8 rows, the last with 2 entries, so the content is 800 high. A
// page is 3 rows of 4. With the top row in view the viewport covers y 500 to 800, hence the
// position 300 - 800 = -500.
TEST_F(CommonScrollTest, GridWindowAndCornerVisibility) {
    auto list = makeList({400, 300});
    list->setDataList(entries(30));
    EXPECT_EQ(list->getColCount(), 4);
    EXPECT_EQ(list->getRowCount(), 8);
    EXPECT_EQ(list->getPageCount(), 12);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(400, 800));
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -500)) << "the top row at the top";
    EXPECT_EQ(shown(*list), range(1, 12));
    EXPECT_EQ(takeFilled(), range(1, 12));
    // Row 3's top edge lies on the viewport's bottom edge: its corners count.
    EXPECT_TRUE(list->checkIndexCanShow(13));
    // Index 17 is in row 4, whose top edge at 400 lies 100 below the viewport. Index 13 passes the
    // check and yet is not shown: a fill at this position shows exactly one page.
    EXPECT_FALSE(list->checkIndexCanShow(17));
    // Index 6 is row 1, column 1: x = 100, y = 800 - 2 x 100 = 600. corners[3] is the upper right
    // corner.
    const auto& cell = list->getItemPoint(6);
    EXPECT_EQ(cell.position, Vec2(100, 600));
    EXPECT_EQ(cell.corners[3], Vec2(200, 700));
    // Half a row down: the window grows by a line at its end.
    viewportAt(450);
    // The viewport covers 450 to 750 and cuts row 0 (700 to 800) and row 3 (400 to 500) in half,
    // so four rows show and the start index stays 1.
    EXPECT_EQ(list->getStartIndex(), 1);
    EXPECT_EQ(list->getStopIndex(), 16);
    EXPECT_EQ(shown(*list), range(1, 16));
}

// Five entries make two rows, 200 of the view's 300. The stop index is limited by the entries, not
// by the page of 12, and index 5 opens row 1 at y = 300 - 200 = 100.
TEST_F(CommonScrollTest, FewerEntriesThanTheWindowHangFromTheTop) {
    auto list = makeList({400, 300});
    list->setDataList(entries(5));
    EXPECT_EQ(list->getStopIndex(), 5);
    EXPECT_EQ(shown(*list), range(1, 5));
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(400, 300)) << "nothing to scroll";
    EXPECT_EQ(list->getItemViewByIndex(5)->getPosition(), Vec2(0, 100));
}

TEST_F(CommonScrollTest, JumpToIndexPutsItsLineAtTheTopAndClampsAtTheEnd) {
    auto list = makeList({400, 300});
    list->setDataList(entries(30));
    takeFilled();
    // Index 7 is in row 1, whose top edge is at 800 - 100 = 700. To bring that edge to the top,
    // the viewport must cover 400 to 700.
    list->jumpToIndex(7);
    EXPECT_EQ(list->getStartIndex(), 5) << "the first index of its line";
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -400));
    // Row 0 now touches the top edge: it counts as visible and stays.
    EXPECT_EQ(shown(*list), range(1, 16));
    // Indexes 1 to 12 were on screen before the jump and keep their views, so they are not filled
    // again.
    EXPECT_EQ(takeFilled(), range(13, 16));
    // Index 29 is in the last row, which cannot reach the viewport's top without showing space
    // below the content, so the position stops at 0. Row 4 (17 to 20) touches the top edge at 300
    // and shows too.
    list->jumpToIndex(29);
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, 0)) << "the last row at the bottom";
    EXPECT_EQ(shown(*list), range(17, 30));
    list->jumpToIndex(1);
    EXPECT_EQ(shown(*list), range(1, 16)) << "a jump hides what it leaves behind";
}

// Row 0 lies at y = 0 and later rows stack upwards. Index 9 opens row 2, whose bottom edge at 200
// is aligned with the viewport's bottom, giving -200.
TEST_F(CommonScrollTest, BottomUpRowsStartAtTheBottom) {
    auto list = makeList({400, 300});
    list->setTopToBottomAdd(false);
    list->setDataList(entries(30));
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_EQ(list->getItemViewByIndex(1)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(shown(*list), range(1, 12));
    list->jumpToIndex(9);
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -200)) << "its line at the bottom";
}

// Here the height sets the rows (200 / 100 = 2) and the entries set the columns (10 / 2 = 5).
// Indexes run down a column before moving right, so 3 and 4 share column 1, and a jump to 4 starts
// at 3 and shifts the content by 100.
TEST_F(CommonScrollTest, HorizontalListsGoColumnByColumn) {
    auto list = makeList({300, 200}, ScrollView::Direction::Horizontal);
    list->setDataList(entries(10));
    EXPECT_EQ(list->getRowCount(), 2);
    EXPECT_EQ(list->getColCount(), 5);
    EXPECT_EQ(list->getItemPoint(3).position, Vec2(100, 100));
    EXPECT_EQ(list->getItemPoint(4).position, Vec2(100, 0));
    EXPECT_EQ(shown(*list), range(1, 6));
    list->jumpToIndex(4);
    EXPECT_EQ(list->getStartIndex(), 3);
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(-100, 0));
    EXPECT_EQ(shown(*list), range(1, 8)) << "column 0 touches the left edge";
    EXPECT_FLOAT_EQ(list->getIndexPercent(10), 100);
}

TEST_F(CommonScrollTest, ReuseModeParksViewsAndStartsWithTheTemplate) {
    auto list = makeList({100, 300});
    list->setDataList(entries(50));
    EXPECT_EQ(list->getItemViewByIndex(1), list->getItemView()) << "the first view shown";
    // Steps of 37 and 53 do not divide the row height of 100, so the viewport stops at many
    // offsets within a row, in both directions. The content is 5000 high, which makes 4700 its top
    // position.
    for (float y = 4700; y >= 0; y -= 37) viewportAt(y);
    for (float y = 0; y <= 4700; y += 53) viewportAt(y);
    for (int index : {37, 2, 50, 19, 20, 1, 44}) list->jumpToIndex(index);
    // The bound is 3 + 1 = 4 views for 50 entries. It holds only if views leaving the window are
    // handed to the indexes coming in.
    EXPECT_LE(list->getCreatedViewCount(), list->getPageCount() + list->getColCount())
        << "never more views than the window and one line";
    int parked = 0;
    for (const auto& child : scroll->getChildren()) {
        if (child->isVisible()) continue;
        ++parked;
        EXPECT_EQ(child->getPosition(), Vec2(0, -100)) << "parked below the content";
    }
    EXPECT_EQ(parked + static_cast<int>(shown(*list).size()), list->getCreatedViewCount());
}

TEST_F(CommonScrollTest, PerIndexModeFillsEachIndexOncePerData) {
    auto list = makeList({100, 300});
    // With reuse off, an index keeps the view it was first given, and coming back into sight does
    // not run the fill function again.
    list->setRepeatUseItemView(false);
    list->setDataList(entries(20));
    NodePtr first = list->getItemViewByIndex(1);
    EXPECT_EQ(takeFilled(), range(1, 3));
    viewportAt(0);
    EXPECT_EQ(takeFilled(), range(17, 20)) << "17 touches the top edge";
    // Indexes 1 to 4 are in view from 1650 to 1950; the first three got their views from
    // setDataList, so 4 is the one new fill.
    viewportAt(1650);
    EXPECT_EQ(takeFilled(), Indexes{4});
    NodePtr fourth = list->getItemViewByIndex(4);
    viewportAt(0);
    viewportAt(1650);
    EXPECT_TRUE(takeFilled().empty()) << "back again: the same views, not filled again";
    EXPECT_EQ(list->getItemViewByIndex(1), first);
    EXPECT_EQ(list->getItemViewByIndex(4), fourth);
    // The viewport still cuts through four rows, so the refill covers 1 to 4 instead of one page
    // of 3.
    list->refreshShow();
    EXPECT_EQ(takeFilled(), range(1, 4)) << "a fill fills again";
}

TEST_F(CommonScrollTest, RefreshShowKeepsThePositionAndRefills) {
    auto list = makeList({400, 300});
    list->setDataList(entries(30));
    list->jumpToIndex(9);
    const Vec2 position = scroll->getInnerContainerPosition();
    takeFilled();
    list->refreshShow();
    EXPECT_EQ(scroll->getInnerContainerPosition(), position);
    // The refill covers one page from the start index, 9 to 20, without the row above that merely
    // touches the edge.
    EXPECT_EQ(takeFilled(), range(9, 20));
}

TEST_F(CommonScrollTest, PagesLoadWhenReachedAndPinTheContentMeanwhile) {
    auto list = makeList({100, 300});
    std::vector<int> pages;
    list->setDataPagingInfo(10, [&](int page) { pages.push_back(page); });
    // The third argument is the total, so the content has room for entries not loaded yet: 35 x
    // 100 = 3500. The ten entries given are page 1.
    list->setDataList(entries(10), std::nullopt, 35);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(100, 3500));
    takeFilled();
    // Index 11 is the first one past the loaded entries, so its coming into view asks for page 2.
    // Index 8 touches the upper edge at 2700 and is filled as well.
    viewportAt(2400);  // indexes 9 to 11
    EXPECT_EQ(pages, std::vector<int>{2});
    EXPECT_TRUE(list->isLoadingData());
    EXPECT_EQ(takeFilled(), (Indexes{8, 9, 10})) << "index 11 waits unfilled";
    EXPECT_EQ(list->getStopIndex(), 11);
    EXPECT_NE(list->getItemViewByIndex(11), nullptr) << "shown meanwhile";
    // A movement while a page is loading is undone; the content returns to -2400.
    viewportAt(2000);
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -2400)) << "pinned";
    // Appending ends the loading and fills the window from its start index, so 9 and 10 are filled
    // a second time along with the new 11.
    list->appendDataList(entries(10, 11), 35);
    EXPECT_FALSE(list->isLoadingData());
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -2400));
    EXPECT_EQ(takeFilled(), (Indexes{9, 10, 11})) << "the window filled again";
    EXPECT_EQ(list->getDataList().length(), 20u) << "the same list, extended";
}

// An empty page ends the paging although the total still says 35. The stop index falls back from
// 11 to the last real entry, 10.
TEST_F(CommonScrollTest, APageWithoutEntriesEndsThePaging) {
    auto list = makeList({100, 300});
    std::vector<int> pages;
    list->setDataPagingInfo(10, [&](int page) { pages.push_back(page); });
    list->setDataList(entries(10), std::nullopt, 35);
    viewportAt(2400);
    list->appendDataList(Value::table(), 35);
    EXPECT_EQ(pages, std::vector<int>{2}) << "not asked again";
    EXPECT_EQ(list->getDataCount(), 10);
    EXPECT_FALSE(list->isLoadingData());
    EXPECT_EQ(list->getStopIndex(), 10);
}

TEST_F(CommonScrollTest, UsageErrorsAreLoggedNotFatal) {
    scroll = ScrollView::create();
    scroll->setContentSize({100, 300});
    h.root->addChild(scroll);
    auto noRender = CommonScroll::create(scroll, {}, nullptr);
    EXPECT_NO_THROW(noRender->setDataList(entries(3)));
    EXPECT_TRUE(printedLine("CommonScroll 请检查创建参数"));
    EXPECT_TRUE(shown(*noRender).empty());

    auto noLoader = makeList({100, 300});
    // One entry out of a stated 5 leaves indexes 2 and 3 of the window without data and no loader
    // to ask. The entry at hand is filled all the same.
    EXPECT_NO_THROW(noLoader->setDataList(entries(1), std::nullopt, 5));
    EXPECT_TRUE(printedLine("滚动层>>数据加载函数未设置"));
    EXPECT_EQ(takeFilled(), Indexes{1});
}

TEST_F(CommonScrollTest, TheListFilledLastOwnsTheScrollView) {
    auto first = makeList({100, 300});
    std::vector<int> secondFills;
    // A separate log for the second list lets the checks tell which of the two reacted to a
    // movement.
    auto second = makeListOn(scroll, &secondFills);
    first->setDataList(entries(20));
    bool firstDone = false;
    // This half-second scroll is still running when the second list takes over the view.
    first->scrollToIndex(15, 0.5f, [&] { firstDone = true; });
    second->setDataList(entries(8, 100));
    EXPECT_TRUE(shown(*first).empty()) << "the first list's views are hidden";
    EXPECT_EQ(scroll->getUserData(CommonScroll::kCurrentHandler).asInt(), second->getObjectID());
    EXPECT_EQ(scroll->getUserData(CommonScroll::kHandlers).length(), 2u);
    takeFilled();
    secondFills.clear();
    // The second list's content is 800 high; from 300 to 600 it shows indexes 2 to 5, of which 4
    // and 5 are new.
    viewportAt(300);
    EXPECT_TRUE(filled.empty()) << "movements update only the owner";
    EXPECT_EQ(secondFills, (Indexes{4, 5}));
    // One second is twice the scroll's duration, so a completion still pending would have run by
    // now.
    h.stepSeconds(1);
    EXPECT_FALSE(firstDone) << "its scroll was stopped";
}

TEST_F(CommonScrollTest, ScrollToIndexTwiceRunsOnlyTheSecondCompletion) {
    auto list = makeList({100, 300});
    list->setDataList(entries(20));
    std::vector<std::string> done;
    list->scrollToIndex(20, 0.5f, [&] { done.push_back("first"); });
    // Three frames leave the first scroll unfinished, so the second call has something to replace.
    h.stepFrames(3);
    list->scrollToIndex(10, 0.5f, [&] { done.push_back("second"); });
    h.stepSeconds(1);
    EXPECT_EQ(done, std::vector<std::string>{"second"});
    EXPECT_FLOAT_EQ(list->getIndexPercent(10), 50);
    EXPECT_FLOAT_EQ(scroll->getScrolledPercentVertical(), 50);
    // Half of the scroll range of 2000 - 300 = 1700 is 850 from the top, inside index 9's row (800
    // to 900). The start is therefore 9, not 10: scrollToIndex goes to a percentage, while
    // jumpToIndex aligns a line.
    EXPECT_EQ(list->getStartIndex(), 9) << "the list followed the scroll";
}

TEST_F(CommonScrollTest, AResizedScrollViewRebuildsTheCellsAtTheNextFill) {
    auto list = makeList({400, 300});
    list->setDataList(entries(1));
    EXPECT_EQ(list->getItemPoint(1).position, Vec2(0, 200));
    scroll->setContentSize({400, 500});
    // The top cell's y depends on the view's height: 300 - 100 = 200 before, 500 - 100 = 400 now.
    // Both the computed point and the view itself have to follow.
    list->refreshShow();
    EXPECT_EQ(list->getItemPoint(1).position, Vec2(0, 400));
    EXPECT_EQ(list->getItemViewByIndex(1)->getPosition(), Vec2(0, 400));
}

TEST_F(CommonScrollTest, LayoutFileCellsAreCopiedAndBound) {
    h.media.write("Cell.csb.json",
                  R"({"root": {"type": "Node", "size": [100, 50], "children": [
                      {"type": "Text", "name": "Text_name", "text": "-"}]}})");
    scroll = ScrollView::create();
    scroll->setContentSize({100, 100});
    h.root->addChild(scroll);
    auto list = CommonScroll::create(scroll, std::string("Cell.csb"),
                                     [](const NodePtr& item, const Value& entry, int) {
                                         std::dynamic_pointer_cast<platform::ui::Text>(
                                             functions::getBoundNode(*item, "Text_name"))
                                             ->setString(entry["id"].toText());
                                     });
    list->setDataList(entries(2));
    // Two rows of 50 fit the view of 100, so a second view is needed besides the template.
    auto one = list->getItemViewByIndex(1), two = list->getItemViewByIndex(2);
    ASSERT_NE(two, nullptr);
    auto text = [](const NodePtr& item) {
        return std::dynamic_pointer_cast<platform::ui::Text>(
                   functions::getBoundNode(*item, "Text_name"))
            ->getString();
    };
    // Were the copy still bound to the template's label, filling index 2 would have changed the
    // first cell's text to 2.
    EXPECT_EQ(text(one), "1");
    EXPECT_EQ(text(two), "2") << "a copy binds its own nodes";
    EXPECT_EQ(two->getUserData(CommonScroll::kScrollIndex).asInt(), 2);
}

TEST_F(CommonScrollTest, CopiesAreMadeFromTheTemplateAsLoadedNotAsFilled) {
    h.media.write("Cell.csb.json",
                  R"({"root": {"type": "Node", "size": [100, 50], "children": [
                      {"type": "Text", "name": "Text_name", "text": "-"}]}})");
    scroll = ScrollView::create();
    scroll->setContentSize({100, 200});
    h.root->addChild(scroll);
    // A fill that sets a cell up once, as rows that wire their buttons do.
    std::vector<std::string> inherited;
    auto list = CommonScroll::create(scroll, std::string("Cell.csb"),
                                     [&](const NodePtr& item, const Value& entry, int) {
                                         auto label = functions::getBoundNode(*item, "Text_name");
                                         // A mark found here was left by an earlier fill of this
                                         // view or came along with a copy. Copies of the filled
                                         // template would add two more entries to inherited.
                                         if (label->hasUserData("setUpFor"))
                                             inherited.push_back(label->getUserData("setUpFor").toText());
                                         else
                                             label->setUserData("setUpFor", entry["id"]);
                                     });
    list->setDataList(entries(1));  // the template itself shows row 1
    list->setDataList(entries(3));  // two more views are needed
    EXPECT_EQ(list->getCreatedViewCount(), 3);
    EXPECT_EQ(inherited, std::vector<std::string>{"1"}) << "only the template met its own set-up";
}

// A cell class with its own button handler. The handler is registered below under its name as
// text, so a rename has to change the string too.
class TapCell : public BaseItemUI {
    PLATFORM_METHODS(TapCell)
  public:
    TapCell(const CreateKey& key, Value data) : BaseItemUI(key, "TapCell.csb", std::move(data)) {
        setContentSize({100, 100});
    }
    void OnClick_ui_btn_ok(const platform::Args& args) {
        // Calls whose second argument is not 2 are ignored; the test expects a whole tap to leave
        // exactly one entry.
        if (args.at(1).asInt() == 2) taps.push_back(shownIndex());
    }
    int shownIndex() const { return getUserData(CommonScroll::kScrollIndex).asInt(); }
    // Static because the list creates the cells itself; a test clears it before tapping.
    static inline std::vector<int> taps;
};
PLATFORM_DEFINE_METHODS(TapCell, (BaseItemUI)) { t.add("OnClick_ui_btn_ok", &TapCell::OnClick_ui_btn_ok); }

TEST_F(CommonScrollTest, CellViewsComeWiredFromTheFactory) {
    h.media.write("TapCell.csb.json",
                  R"({"root": {"type": "Node", "size": [100, 100], "children": [
                      {"type": "Button", "name": "btn_ok", "size": [80, 80], "position": [50, 50]}]}})");
    scroll = ScrollView::create();
    scroll->setContentSize({100, 300});
    h.root->addChild(scroll);
    // A null fill function is accepted here because the factory supplies the cells; a list with
    // neither shows nothing.
    auto list = CommonScroll::create(scroll, CommonScroll::cellFactory<TapCell>(Value()), nullptr);
    list->setDataList(entries(3));
    TapCell::taps.clear();
    auto second = std::dynamic_pointer_cast<TapCell>(list->getItemViewByIndex(2));
    ASSERT_NE(second, nullptr) << "a cell of its own class, not a copy";
    h.tap(second->ui("btn_ok"));
    EXPECT_EQ(TapCell::taps, std::vector<int>{2});
}

}  // namespace
}  // namespace qorble
