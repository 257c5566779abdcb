#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/utils/FunctionsEvents.h"
#include "app/views/discount/DiscountMainView.h"
#include "platform/ui/ScrollView.h"
#include "support/ConfigTables.h"
#include "support/StandInViews.h"
#include "support/TouchInjector.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::StandInViews;
using testsupport::ViewHarness;
using ::testing::ElementsAre;

constexpr const char* kBar = "DISCOUNTMAIN_VIEW";
constexpr const char* kStrip = "ScrollView_tab";
// Milliseconds, as page() shows by multiplying seconds by 1000. A double holds whole numbers of
// this size exactly, so kStart - 1 and kEnd + 1 really are different instants in the window test.
constexpr double kStart = 1'700'000'000'000, kEnd = 1'700'600'000'000;

Value event(int id, int type, int subtype, int order, double start = kStart, double end = kEnd) {
    return Value::record({{"id", id}, {"type", type}, {"subtype", subtype}, {"order", order},
                          {"name", "活动" + std::to_string(id)}, {"icon", "#event_icon.png"},
                          {"starttime", start}, {"endtime", end}, {"award", ""}});
}

// A permanent row at order 1 (never listed here) and a dated set in the order of the event
// windows: discount shop, wheel, single rebate, cumulative recharge, spending, seven-star (18).
ViewHarness::Fixture events(std::vector<Value> extra = {}) {
    // Rows 1001 and 2011 share order 1 and differ in type, so the permanent row would show up as a
    // wrong tab if the type were ignored.
    std::vector<Value> rows{event(1001, 1, 1, 1),     event(2011, 3, 11, 1), event(2012, 3, 17, 2),
                            event(2013, 3, 13, 3),    event(2014, 3, 14, 4), event(2015, 3, 15, 5),
                            event(2016, 3, 18, 6)};
    rows.insert(rows.end(), extra.begin(), extra.end());
    ViewHarness::Fixture f;
    f.tables = {{"ActivityConfig", testsupport::tableOf(rows)}};
    return f;
}

class DiscountBar : public ::testing::Test {
  protected:
    // Taking the tables as an argument lets a derived fixture swap the event set before the
    // harness is built; by default it is the six-event set.
    explicit DiscountBar(ViewHarness::Fixture fixture = events()) : h(std::move(fixture)) {}

    // The bar as the server's time builds it; nothing when it did not open.
    std::shared_ptr<DiscountMainView> open(double now) {
        h.open<BaseUI>(kBar);
        auto asked = h.lastRequest("GET_SYSTEM_TIME");
        // Throws instead of using ASSERT because gtest's fatal assertions only work in functions
        // returning void, and this one returns the bar. The request log goes into the message to
        // show what was sent instead.
        if (!asked || asked->id != 5) throw std::runtime_error("no time question:\n" + h.requestLog());
        h.reply("GET_SYSTEM_TIME", Value::record({{"time", now}}));
        return h.view<DiscountMainView>(kBar);
    }
    // Builds a data reply for one event with the given number of seconds left. The reply's own
    // clock is kStart and the end is kStart + left * 1000, so page(11, 600) leaves ten minutes
    // whatever time the bar was opened with. Extra fields, such as sumRecharge, come in through
    // the last argument.
    Value page(int subtype, double left, Value fields = Value::table()) {
        fields.set("activity", Value::record({{"type", 3}, {"subtype", subtype}, {"endtime", kStart + left * 1000}}));
        fields.set("__system_time__", kStart);
        return fields;
    }
    // The selected tab is the one whose image is not bright, so false here means selected. Tabs
    // count from 1.
    bool bright(int tab) {
        return std::dynamic_pointer_cast<platform::ui::Widget>(h.node(kBar, kStrip, tab, "Image_tab"))->isBright();
    }
    std::size_t asked() { return h.requestCount("GET_DISCOUNT_DATA"); }

    ViewHarness h;
    StandInViews bars = testsupport::standInBars();
    StandInViews pages{"DISCOUNTSHOP_VIEW", "RECHARGEAWARD_VIEW", "CONSUMEAWARD_VIEW", "TURNTABLE_VIEW",
                       "SEVENSTAR_VIEW", "LUXURYSIGN_VIEW"};
};

TEST_F(DiscountBar, TheSetRunningNowFillsTheStripInOrderAndAsksTheFirstEvent) {
    // Five seconds into the window, so neither end of it matters here.
    auto bar = open(kStart + 5000);
    ASSERT_TRUE(bar) << h.tree();
    ASSERT_EQ(bar->tabCount(), 6);
    const int subtypes[] = {11, 17, 13, 14, 15, 18};
    for (int tab = 1; tab <= 6; ++tab) EXPECT_EQ(bar->tabOf(subtypes[tab - 1]), tab);
    EXPECT_EQ(bar->tabOf(1), std::nullopt) << "permanent rows belong to the welfare bar";
    EXPECT_FALSE(bright(1));
    EXPECT_TRUE(bright(2));

    auto sent = h.lastRequest("GET_DISCOUNT_DATA");
    ASSERT_TRUE(sent) << h.requestLog();
    EXPECT_EQ(sent->fields["type"], Value(3));
    EXPECT_EQ(sent->fields["subtype"], Value(11));
    EXPECT_EQ(sent->fields["__system_time__"], Value(0));

    // Seven-star pushes badge the subtype-18 tab; the wheel has none, and a sign-in push finds
    // no tab.
    h.push("PUSH_REDPOINT", Value::record({{"pushType", 35}, {"rechargeAwardState", 1}}));
    EXPECT_TRUE(h.node(kBar, kStrip, 6, "Image_red")->isVisible());
    // No event in this set answers to push type 41, so nothing may light up. Tab 6 is left out of
    // the loop because its badge is still on from the push before.
    h.push("PUSH_REDPOINT", Value::record({{"pushType", 41}, {"signAwardState", 1}}));
    for (int tab = 1; tab <= 5; ++tab) EXPECT_FALSE(h.node(kBar, kStrip, tab, "Image_red")->isVisible()) << tab;
    h.push("PUSH_REDPOINT", Value::record({{"pushType", 35}, {"rechargeAwardState", 0}}));
    EXPECT_FALSE(h.node(kBar, kStrip, 6, "Image_red")->isVisible());
}

class DiscountWindow : public DiscountBar {
  protected:
    DiscountWindow()
        : DiscountBar([] {
              ViewHarness::Fixture f;
              // The lambda builds this set before the base fixture is constructed. Orders run 1,
              // 2, 4: the missing 3 ends the strip after two tabs, so row 2004 is never shown
              // although its window is open.
              f.tables = {{"ActivityConfig",
                           testsupport::tableOf({event(2001, 2, 11, 1), event(2002, 2, 15, 2),
                                                 event(2004, 2, 13, 4)})}};
              return f;
          }()) {}
};

TEST_F(DiscountWindow, BothEndsOfTheWindowCountAndTabsStopAtTheFirstGap) {
    struct Case {
        double now;
        int tabs;
    };
    // Both ends are inclusive: kStart and kEnd still give two tabs, while one millisecond outside
    // on either side gives none.
    for (const Case c : {Case{kStart, 2}, Case{kEnd, 2}, Case{kStart - 1, 0}, Case{kEnd + 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.now));
        // Without this, the data request from a case with tabs would still be found by the check
        // that an empty bar asks for nothing.
        h.clearRequests();
        auto bar = open(c.now);
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->tabCount(), c.tabs);
        if (c.tabs == 0) {
            EXPECT_THAT(h.toasts(), ::testing::Contains("当前没有进行中的活动"));
            EXPECT_FALSE(h.lastRequest("GET_DISCOUNT_DATA")) << "no page without an event";
        }
        // The same bar is opened again for the next time, so this one has to go first.
        h.close(kBar);
    }
}

TEST_F(DiscountBar, EachReplyReplacesThePageWithOpenTypeAndPromo) {
    open(kStart);
    // This reply has no sumRecharge; the shop page has a fixed promo text that does not need it.
    h.reply("GET_DISCOUNT_DATA", page(11, 600));
    ASSERT_TRUE(pages.last("DISCOUNTSHOP_VIEW"));
    EXPECT_EQ(h.text(kBar, "Text_promo"), "限时折扣大促销，不容错过！");

    struct Case {
        int subtype;
        const char* view;
        Value openType;
        const char* promo;
    };
    // Subtypes 13 and 14 share one view and are told apart by openType 1 and 2; the other two get
    // no openType, hence the empty Value. All four replies carry sumRecharge 88, yet only subtype
    // 14 shows it, so the empty promos also prove that the text of the page before is cleared.
    const Case cases[] = {{13, "RECHARGEAWARD_VIEW", Value(1), ""},
                          {14, "RECHARGEAWARD_VIEW", Value(2), "今日累计充值88元"},
                          {15, "CONSUMEAWARD_VIEW", Value(), ""},
                          {17, "TURNTABLE_VIEW", Value(), ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtype);
        // Compared with the count before the reply, so a page opened twice, or not at all, fails
        // here.
        const auto before = pages.openings().size();
        h.reply("GET_DISCOUNT_DATA", page(c.subtype, 600, Value::record({{"sumRecharge", 88}})));
        ASSERT_EQ(pages.openings().size(), before + 1);
        const auto& opened = pages.openings().back();
        EXPECT_EQ(opened.id, c.view);
        EXPECT_EQ(opened.data["openType"], c.openType);
        EXPECT_EQ(opened.data["activity"]["subtype"], Value(c.subtype)) << "the reply is the view data";
        EXPECT_EQ(h.text(kBar, "Text_promo"), c.promo);
        EXPECT_EQ(h.onTop().size(), 4u) << "one page beside the bar and its two bars";
    }
    EXPECT_FALSE(h.view<BaseUI>("DISCOUNTSHOP_VIEW")) << "the first page is gone";
}

TEST_F(DiscountBar, ATabAsksItsEventUnlessTheStripWasDraggedMoreThan15) {
    open(kStart);
    h.reply("GET_DISCOUNT_DATA", page(11, 600));
    struct Case {
        float drag;
        bool asks;
    };
    for (const Case c : {Case{15, true}, Case{16, false}}) {
        SCOPED_TRACE(c.drag);
        h.clearRequests();
        auto strip = std::dynamic_pointer_cast<platform::ui::ScrollView>(h.node(kBar, kStrip));
        strip->setInnerContainerPosition({0, 0});
        const platform::Vec2 at = testsupport::TouchInjector::centerOf(*h.node(kBar, kStrip, 3, "Image_tab"));
        testsupport::TouchInjector finger;
        finger.press(at);
        strip->setInnerContainerPosition({-1, 0});
        // The case's distance is measured from the first scrolled position, -1, and not from 0.
        // Drag 15 ends at -16 and still counts as a tap; drag 16 ends at -17 and does not.
        strip->setInnerContainerPosition({-1 - c.drag, 0});
        // The tab has moved along with the strip, so its centre is looked up again. Letting go at
        // the old point could miss the tab, and the test would then no longer be about the drag
        // distance alone.
        finger.release(testsupport::TouchInjector::centerOf(*h.node(kBar, kStrip, 3, "Image_tab")));
        auto sent = h.lastRequest("GET_DISCOUNT_DATA");
        EXPECT_EQ(static_cast<bool>(sent), c.asks) << h.requestLog();
        if (sent) {
            h.reply("GET_DISCOUNT_DATA", page(13, 600));
            EXPECT_EQ(sent->fields["subtype"], Value(13));
            EXPECT_FALSE(bright(3));
            EXPECT_TRUE(bright(1));
        }
    }
}

TEST(DiscountCountdownText, UnpaddedDaysHoursMinutesSeconds) {
    ViewHarness h{ViewHarness::Fixture{}};
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Units above the largest one needed are
    // dropped, as 59 and 3600 show, but zeros below it stay, as in 86400. Zero itself still gives
    // a seconds part.
    for (const Case c : {Case{90061, "1天1时1分1秒"}, Case{90060, "1天1时1分0秒"}, Case{3600, "1时0分0秒"},
                         Case{86400, "1天0时0分0秒"}, Case{59, "59秒"}, Case{0, "0秒"}}) {
        EXPECT_EQ(DiscountMainView::formatTimeLeft(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(DiscountBar, OneCountdownFromTheFirstPageAndAnEndedEventIsAskedOnce) {
    auto bar = open(kStart);
    h.reply("GET_DISCOUNT_DATA", page(11, 90061));
    EXPECT_EQ(h.text(kBar, "Text_time"), "") << "the label changes a second after the start";
    // The extra 0.05 s puts the check clearly past the one-second tick. One tick takes 90061 to
    // 90060.
    h.stepSeconds(1.05);
    EXPECT_EQ(h.text(kBar, "Text_time"), "1天1时1分0秒");
    h.reply("GET_DISCOUNT_DATA", page(13, 5));  // a later page does not restart it
    // The second tick gives 90059, which is 1 day, 1 hour and 59 seconds. Had the page with 5
    // seconds left taken over, the label would show only a few seconds.
    h.stepSeconds(1);
    EXPECT_EQ(h.text(kBar, "Text_time"), "1天1时0分59秒");
    h.close(kBar);

    bar = open(kStart);
    h.reply("GET_DISCOUNT_DATA", page(11, 2));
    h.clearRequests();
    // Two ticks use up the two seconds. The countdown then stops and the bar asks for its current
    // event again.
    h.stepSeconds(2.05);
    EXPECT_FALSE(bar->countdownRunning());
    ASSERT_EQ(asked(), 1u) << "the current event again:\n" << h.requestLog();
    EXPECT_EQ(h.lastRequest("GET_DISCOUNT_DATA")->fields["subtype"], Value(11));
    // With no time left, this reply must not start another countdown. Otherwise each answer for an
    // ended event would lead straight to the next question, and the count below would grow during
    // the five seconds.
    h.reply("GET_DISCOUNT_DATA", page(11, 0));  // it has ended meanwhile
    h.stepSeconds(5);
    EXPECT_FALSE(bar->countdownRunning());
    EXPECT_EQ(asked(), 1u) << h.requestLog();
}

TEST_F(DiscountBar, PagesHideAndShowTheBarThroughTheirEvents) {
    auto bar = open(kStart);
    // The bar stays open throughout; the two global events only switch its visibility.
    functions::dispatchGlobalEvent("global_dis_view_autohide");
    EXPECT_FALSE(bar->isVisible());
    functions::dispatchGlobalEvent("global_dis_view_active");
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(DiscountBar, ARefusedTimeQuestionLeavesTheBarClosed) {
    h.open<BaseUI>(kBar);
    // The last argument is the result code. With -1 the bar gets no time to choose events by, and
    // it is not left open empty.
    h.reply("GET_SYSTEM_TIME", Value::record({{"ret_msgId", 1}, {"ret_msg", "x"}}), -1);
    EXPECT_FALSE(h.view<BaseUI>(kBar));
}

}  // namespace
}  // namespace qorble
