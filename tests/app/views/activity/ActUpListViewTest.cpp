#include "app/views/activity/ActUpListView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/manager/ViewFactory.h"
#include "app/views/activity/ActivityBase.h"
#include "support/ConfigTables.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;

constexpr const char* kBar = "ACTUPLIST_VIEW";
constexpr const char* kStrip = "ScrollView_tab";

// Builds one ActivityConfig row. Icon and award are the same in every row because no test here
// checks them.
Value activity(int id, int type, int subtype, int order, const char* name) {
    return Value::record({{"id", id}, {"type", type}, {"subtype", subtype}, {"order", order},
                          {"name", name}, {"icon", "#activity_icon.png"}, {"award", ""}});
}

// Listed out of table order; a row of order 0 and an event row of order 1 get no tab; subtype
// 12 has no page.
ViewHarness::Fixture welfare() {
    // Only ActivityConfig is replaced. By order, the rows that get tabs are 1001, 1003, 1008, 1009
    // and 1012, so the tab positions 1 to 5 used below depend on these order values.
    ViewHarness::Fixture f;
    f.tables = {{"ActivityConfig",
                 testsupport::tableOf({activity(1008, 1, 8, 3, "等级豪礼"), activity(1001, 1, 1, 1, "劫财"),
                       activity(1011, 1, 0, 0, "首充奖励"), activity(2001, 2, 11, 1, "限时折扣"),
                       activity(1003, 1, 3, 2, "天天豪礼"), activity(1009, 1, 9, 4, "邀请好友"),
                       activity(1012, 1, 12, 5, "未知")})}};
    return f;
}

class ActUpListViewTest : public ::testing::Test {
  protected:
    ActUpListViewTest() : h(welfare()) {}

    // Throws instead of using ASSERT_TRUE, because GoogleTest's fatal assertions need a function
    // returning void. The exception fails the test and carries the node tree, so callers can use
    // the result unchecked.
    std::shared_ptr<ActUpListView> open() {
        auto bar = h.open<ActUpListView>(kBar);
        if (!bar) throw std::runtime_error("the welfare bar did not open:\n" + h.tree());
        return bar;
    }
    // Tab positions count from 1, as in the strip's node path. The default name is the node that
    // the tests tap.
    platform::NodePtr tab(int index, const char* name = "Image_tab") {
        return h.node(kBar, kStrip, index, name);
    }
    bool selected(int index) { return tab(index, "Image_select")->isVisible(); }
    void redPoint(Value fields) { h.push("PUSH_REDPOINT", std::move(fields)); }

    // Declared before pages, so the harness is constructed first and destroyed last.
    ViewHarness h;
    // ACHTIPS_VIEW: something over the page that lets touches through to the bar.
    StandInViews pages{"BRINGCOIN_VIEW", "DAILYGIFT_VIEW", "LEVELREWARD_VIEW", "INVITATION_VIEW",
                       "ACHTIPS_VIEW"};
};

TEST_F(ActUpListViewTest, ListsPermanentRowsByOrderAndOpensTheFirstTabsPage) {
    auto bar = open();
    ASSERT_EQ(bar->tabCount(), 5);
    const char* captions[] = {"劫财", "天天豪礼", "等级豪礼", "邀请好友", "未知"};
    for (int index = 1; index <= 5; ++index)
        EXPECT_EQ(h.text(kBar, kStrip, index, "Text_name"), captions[index - 1]) << index;
    // tabOf takes a subtype, not a position. 0 belongs to the row of order 0 and 11 to the event
    // row, so neither has a tab.
    EXPECT_EQ(bar->tabOf(0), std::nullopt);
    EXPECT_EQ(bar->tabOf(11), std::nullopt);

    ASSERT_EQ(pages.openings().size(), 1u);
    const auto first = pages.last("BRINGCOIN_VIEW");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data["id"], Value(1001)) << "the whole row is the page's data";
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(2));
}

TEST_F(ActUpListViewTest, TheShippedTableGivesTenTabsInOrder) {
    // An empty fixture leaves the shipped table in place, unlike the member h, which has the
    // five-tab table.
    ViewHarness shipped{ViewHarness::Fixture{}};
    StandInViews stand{"BRINGCOIN_VIEW"};
    auto bar = shipped.open<ActUpListView>(kBar);
    ASSERT_TRUE(bar) << shipped.tree();
    EXPECT_EQ(bar->tabCount(), 10);
    // Each subtype equals its tab position here. A missing tab would give nullopt, which never
    // equals an int, so gaps fail too.
    for (int subtype = 1; subtype <= 10; ++subtype) EXPECT_EQ(bar->tabOf(subtype), subtype);
    EXPECT_EQ(stand.count("BRINGCOIN_VIEW"), 1u);
}

TEST_F(ActUpListViewTest, ATabClosesEverythingButTheBarsAndOpensItsPage) {
    open();
    h.open<BaseUI>("ACHTIPS_VIEW");
    // Drops the opening made by the bar itself, so the counts below cover taps only.
    pages.clear();
    ASSERT_TRUE(h.tap(kBar, kStrip, 3, "Image_tab")) << h.tree();
    EXPECT_FALSE(h.view<BaseUI>("ACHTIPS_VIEW"));
    EXPECT_FALSE(h.view<BaseUI>("BRINGCOIN_VIEW"));
    EXPECT_TRUE(h.view<BaseUI>("DOWNBAR_VIEW"));
    EXPECT_TRUE(h.view<BaseUI>("ROLLINGINFO_VIEW"));
    ASSERT_TRUE(h.view<BaseUI>(kBar));
    const auto page = pages.last("LEVELREWARD_VIEW");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->data["subtype"], Value(8));
    EXPECT_TRUE(selected(3));
    EXPECT_FALSE(selected(1));

    // The open page's own tab closes it and opens it anew.
    ASSERT_TRUE(h.tap(kBar, kStrip, 3, "Image_tab"));
    // Two openings since the clear, one for each tap. A tap that merely left the page open would
    // give 1.
    EXPECT_EQ(pages.count("LEVELREWARD_VIEW"), 2u);
    EXPECT_TRUE(h.view<BaseUI>("LEVELREWARD_VIEW"));
}

TEST_F(ActUpListViewTest, ARowWithoutAPageOnlyClosesThePage) {
    open();
    // Tab 5 is the row of subtype 12. The selection still moves to it although no page follows.
    ASSERT_TRUE(h.tap(kBar, kStrip, 5, "Image_tab"));
    EXPECT_FALSE(h.view<BaseUI>("BRINGCOIN_VIEW"));
    EXPECT_TRUE(h.view<BaseUI>(kBar));
    EXPECT_TRUE(selected(5));
}

// The guard measures the strip from its first move in the touch. (A finger that itself moves
// more than 10 units already cancels the tap in the scroll view, so the strip is moved here as
// momentum would move it under a resting finger.)
TEST_F(ActUpListViewTest, ATapEndingADragOfMoreThan15OpensNothing) {
    struct Case {
        float drag;
        bool opens;
    };
    for (const Case c : {Case{15, true}, Case{16, false}}) {
        SCOPED_TRACE(c.drag);
        open();
        // The page opened with the bar is closed and its record dropped, so each case starts with
        // the bar alone.
        h.close("BRINGCOIN_VIEW");
        pages.clear();
        auto strip = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kBar, kStrip));
        const platform::Vec2 at = testsupport::TouchInjector::centerOf(*tab(2));
        testsupport::TouchInjector finger;
        finger.press(at);
        // This first move only sets the guard's starting point. From -1, the next move goes to -16
        // (distance 15, still a tap) or to -17 (distance 16, refused).
        strip->setInnerContainerPosition({-1, 0});
        strip->setInnerContainerPosition({-1 - c.drag, 0});
        // The centre is read again because the strip has carried the tab along since the press.
        finger.release(testsupport::TouchInjector::centerOf(*tab(2)));
        h.stepFrames(1);
        EXPECT_EQ(pages.count("DAILYGIFT_VIEW"), c.opens ? 1u : 0u);
        h.close(kBar);
    }
}

TEST_F(ActUpListViewTest, BadgesShowCountsOrDotsFromTheRedPointPush) {
    open();
    struct Case {
        const char* what;
        Value push;
        int tab;
        bool shown;
        bool countShown;
        const char* count;
    };
    // All cases run against the same open bar, so their order matters: the last one must hide the
    // badge that the first one put on tab 1. A count of 150 is displayed as 99, and the daily gift
    // shows a dot without a number.
    const Case cases[] = {
        {"bring coin 150", Value::record({{"pushType", 19}, {"zhaoCaiCount", 150}}), 1, true, true,
         "99"},
        {"level gift 2", Value::record({{"pushType", 31}, {"levelGiftCount", 2}}), 3, true, true,
         "2"},
        {"daily gift", Value::record({{"pushType", 26}, {"everydayGiftState", 3}}), 2, true, false,
         nullptr},
        {"bring coin 0", Value::record({{"pushType", 19}, {"zhaoCaiCount", 0}}), 1, false, false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        redPoint(c.push);
        EXPECT_EQ(tab(c.tab, "Image_red")->isVisible(), c.shown);
        // With the badge hidden, the state of its inner text node is left unchecked.
        if (c.shown) {
            EXPECT_EQ(tab(c.tab, "Text_red")->isVisible(), c.countShown);
        }
        if (c.count) {
            EXPECT_EQ(h.text(kBar, kStrip, c.tab, "Text_red"), c.count);
        }
    }
    EXPECT_FALSE(tab(4, "Image_red")->isVisible()) << "the invitation tab has no badge";
}

TEST_F(ActUpListViewTest, ABadgeSetBeforeTheBarOpensShowsOnItsTab) {
    // Pushed while no bar exists, so the count of 7 has to be kept outside the view and read when
    // the tabs are built.
    redPoint(Value::record({{"pushType", 31}, {"levelGiftCount", 7}}));
    open();
    EXPECT_EQ(h.text(kBar, kStrip, 3, "Text_red"), "7");
    EXPECT_TRUE(tab(3, "Image_red")->isVisible());
}

// Adds no behaviour of its own, so the hooks called on it are those of ActivityBase.
class ProbePage : public ActivityBase {
    PLATFORM_METHODS(ProbePage)
  public:
    ProbePage(const CreateKey& key, ViewEntryPtr entry, Value data)
        : ActivityBase(key, std::move(entry), std::move(data)) {}
};
PLATFORM_DEFINE_METHODS(ProbePage, (ActivityBase)) {}

TEST_F(ActUpListViewTest, APagesHooksHideAndShowTheBar) {
    // The class and its layout must be registered before PACKAGECODE_VIEW is opened. The layout
    // needs no more than a root node.
    ViewFactory::current().registerClass<ProbePage>("views/activity/PackageCodeView");
    h.layout("PackageCodeLayer.csb", R"({"root": {"type": "Layer", "name": "PackageCodeLayer"}})");
    auto bar = open();
    // The row is handed over directly, since the small table has no activity 1010. The bar is
    // opened first so that the hooks have a bar to hide and show.
    auto page = h.open<ProbePage>("PACKAGECODE_VIEW", Value::record({{"id", 1010}}));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->activityRow()["id"], Value(1010));
    page->autoHide();
    EXPECT_FALSE(bar->isVisible());
    page->active();
    EXPECT_TRUE(bar->isVisible());
}

}  // namespace
}  // namespace qorble
