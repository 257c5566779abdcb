#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/common/CommonScroll.h"
#include "app/views/role/StrategyView.h"
#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "support/GuideJumps.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using testsupport::ViewHarness;

constexpr const char* kView = "STRATEGY_VIEW";

Value entry(int id, int page, const char* intro, int gotoPage, int gotoId = 0, int star = 0,
            const char* title = "") {
    return Value::record({{"id", id}, {"pageId", page}, {"title", title}, {"intro", intro},
                          {"icon", "ui/resource/help/help1.png"}, {"star", star},
                          {"gotoPage", gotoPage}, {"gotoId", gotoId}});
}

// Page 1 holds eight entries, more than the list shows at once; entry 4 names a page without
// rows; page 11 has one entry.
Value helpRows() {
    Value table = Value::table();
    const Value rows[] = {entry(3, 1, "社交", 0, 20020), entry(1, 1, "基础", 11, 0, 0, "帮助"),
                          entry(2, 1, "冒险", 0, 20010, 3), entry(4, 1, "空页", 99),
                          entry(5, 1, "五", 0, 20050), entry(6, 1, "六", 0, 20050),
                          entry(7, 1, "七", 0, 20050), entry(8, 1, "八", 0, 20050),
                          entry(10, 11, "战斗", 0, 20030, 0, "基础玩法")};
    for (const Value& row : rows) table.set(row.get("id").toText(), row);
    return table;
}

class HelpPagesTest : public ::testing::Test {
  protected:
    HelpPagesTest() {
        testsupport::addJumps({20010, 20020, 20030, 20050});
        h.open<StrategyView>(kView);
    }
    std::vector<std::string> jumps() { return testsupport::jumpsStarted(h); }
    std::shared_ptr<StrategyView> view() { return h.view<StrategyView>(kView); }
    std::string intro(int row) { return h.text(kView, "scr_list", row, "text_intro2"); }
    bool tapEntry(int row, const char* node = "Image_2") { return h.tap(kView, "scr_list", row, node); }

    ViewHarness h{ViewHarness::Fixture{.tables = {{"HelpConfig", helpRows()}}}};
};

// Entries in id order, the framed kind for a star; a sub-page pushes, back pops at once.
TEST_F(HelpPagesTest, PagesAreWalkedOnAStack) {
    EXPECT_THAT(view()->pageStack(), ElementsAre(1));
    EXPECT_EQ(h.text(kView, "text_title"), "帮助");
    EXPECT_EQ(intro(1), "基础");
    EXPECT_EQ(h.text(kView, "scr_list", 2, "text_intro1"), "冒险");
    auto shown = [&](int row, const char* node) { return h.node(kView, "scr_list", row, node)->isVisible(); };
    EXPECT_TRUE(shown(2, "Node_1") && !shown(2, "Node_2")) << "a star: the framed kind";
    EXPECT_TRUE(shown(1, "Node_2") && !shown(1, "Node_1"));
    EXPECT_EQ(intro(3), "社交");

    h.stepSeconds(2);
    ASSERT_TRUE(tapEntry(1));
    EXPECT_THAT(view()->pageStack(), ElementsAre(1, 11));
    EXPECT_EQ(h.text(kView, "text_title"), "基础玩法");
    EXPECT_EQ(intro(1), "战斗");
    h.stepSeconds(2);
    ASSERT_TRUE(h.tap(kView, "btn_close"));
    EXPECT_THAT(view()->pageStack(), ElementsAre(1));
    EXPECT_EQ(h.text(kView, "text_title"), "帮助");
    EXPECT_EQ(intro(1), "基础");
    EXPECT_FALSE(h.shown(kView, "Text_mask")) << "back shows the page without the slide-in";
    ASSERT_TRUE(h.tap(kView, "btn_close"));
    EXPECT_FALSE(view());
}

// A page without rows is pushed but leaves the screen as it was; one back removes it again.
TEST_F(HelpPagesTest, APageWithoutRowsIsPushedWithoutChangingTheList) {
    h.stepSeconds(2);
    ASSERT_TRUE(tapEntry(4));
    EXPECT_THAT(view()->pageStack(), ElementsAre(1, 99));
    EXPECT_EQ(h.text(kView, "text_title"), "帮助");
    EXPECT_EQ(view()->list()->getDataCount(), 8);
    ASSERT_TRUE(h.tap(kView, "btn_close"));
    EXPECT_THAT(view()->pageStack(), ElementsAre(1));
    EXPECT_TRUE(view());
}

// A started jump closes the pages, except 20020; a jump that does not start leaves them.
TEST(HelpJumps, AStartedJumpClosesThePagesExceptTwentyThousandTwenty) {
    struct Case {
        int row;
        bool starts;
        bool staysOpen;
    } const cases[] = {{2, true, false}, {3, true, true}, {2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ViewHarness h{ViewHarness::Fixture{.tables = {{"HelpConfig", helpRows()}}}};
        const int jump = c.row == 2 ? 20010 : 20020;
        if (c.starts)
            testsupport::addJumps({jump});
        else
            testsupport::addJumps({}, {jump});
        h.open<StrategyView>(kView);
        h.stepSeconds(2);
        ASSERT_TRUE(h.tap(kView, "scr_list", c.row, "btn_go"));
        const std::vector<std::string> started = testsupport::jumpsStarted(h);
        if (c.starts)
            EXPECT_THAT(started, ElementsAre(std::to_string(jump)));
        else
            EXPECT_TRUE(started.empty());
        EXPECT_EQ(h.view<StrategyView>(kView) != nullptr, c.staysOpen);
    }
}

// A drag of the list that ends on an entry's image does not open it; a short one does, and the
// go button opens whatever happened before.
TEST_F(HelpPagesTest, ADragEndingOnAnEntryDoesNotOpenIt) {
    h.stepSeconds(2);
    auto image = h.node(kView, "scr_list", 3, "Image_2");
    ASSERT_TRUE(image);
    const platform::Vec2 at = image->convertToWorldSpace({image->getContentSize().width / 2, 20});
    auto& touches = platform::Director::getInstance().getEventDispatcher();
    auto drag = [&](float dy) {
        touches.touchBegan(1, at);
        for (int step = 1; step <= 4; ++step) {
            touches.touchMoved(1, {at.x, at.y + dy * step / 4});
            h.stepFrames(1);
        }
        touches.touchMoved(1, at);
        touches.touchEnded(1, at);
        h.stepFrames(1);
    };
    drag(60);
    EXPECT_TRUE(jumps().empty()) << "a drag of 60 units";
    drag(6);
    EXPECT_THAT(jumps(), ElementsAre("20020")) << "a drag of 6 units is a tap";
    ASSERT_TRUE(tapEntry(2, "btn_go"));
    EXPECT_THAT(jumps(), ElementsAre("20020", "20010"));
}

// Entry k sets off 0.1 × k s after the start and takes 0.3 s; the shield takes touches until
// the last has set off.
TEST_F(HelpPagesTest, EntriesSlideInOneAfterAnother) {
    h.stepFrames(1);
    auto first = view()->list()->getItemViewByIndex(1);
    auto second = view()->list()->getItemViewByIndex(2);
    ASSERT_TRUE(first && second);
    const float width = first->getContentSize().width;
    EXPECT_TRUE(h.shown(kView, "Text_mask"));
    EXPECT_FLOAT_EQ(second->getPositionX(), -width);
    h.stepSeconds(0.15);
    EXPECT_GT(first->getPositionX(), -width);
    EXPECT_FLOAT_EQ(second->getPositionX(), -width) << "not yet set off";
    tapEntry(1);
    EXPECT_THAT(view()->pageStack(), ElementsAre(1)) << "the shield takes the tap";
    h.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(first->getPositionX(), 0);
    EXPECT_GT(second->getPositionX(), -width);
    h.stepSeconds(1.5);
    EXPECT_FALSE(h.shown(kView, "Text_mask"));
    EXPECT_FLOAT_EQ(second->getPositionX(), 0);
}

}  // namespace
}  // namespace qorble
