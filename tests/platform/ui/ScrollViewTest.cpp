/*
 * Drives scroll, list and page views with injected touches and stepped frames, then checks where
 * the content ends up and which events were reported, in what order. The base fixture builds a
 * view whose listener appends to a list, and take() hands that list over and empties it, so a
 * check sees only what happened since the last call. Positions are those of the inner container's
 * lower left corner relative to the view, with y going up: for content 900 high in a view 300
 * high, -600 shows the top and 0 the bottom.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"
#include "support/FakePictures.h"
#include "support/FreshDirector.h"
#include "support/TouchInjector.h"

namespace platform::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Event = ScrollView::EventType;

class ScrollViewTest : public testsupport::FreshDirector {
  protected:
    // A 200 x 300 view at (100, 100) with content 900 high, showing its top; no inertia.
    ScrollViewPtr addView(ScrollView::Direction direction = ScrollView::Direction::Vertical,
                          Size inner = {200, 900}) {
        auto view = ScrollView::create();
        // The view's own size is set before the content's, because the inner container is never
        // made smaller than the view.
        view->setContentSize({200, 300});
        view->setPosition(100, 100);
        view->setDirection(direction);
        // Without inertia the content rests where the drag left it, so the tests can expect exact
        // positions. InertiaCarriesAFastReleaseOn switches it back on.
        view->setInertiaScrollEnabled(false);
        view->setInnerContainerSize(inner);
        // Attached after the calls that size the content, so events raised by those are not
        // recorded.
        view->addEventListener([this](ScrollView&, Event type) { events.push_back(type); });
        scene->addChild(view);
        return view;
    }
    // Swaps in an empty list and returns the old one. Tests also call it without using the result,
    // to drop the events of their own preparation.
    std::vector<Event> take() { return std::exchange(events, {}); }

    testsupport::TouchInjector touch;
    std::vector<Event> events;
};

TEST_F(ScrollViewTest, PercentagesRunFromTheStartOfTheContentToItsEnd) {
    using D = ScrollView::Direction;
    struct Case {
        const char* what;
        D direction;
        Size inner;
        std::function<void(ScrollView&)> act;
        Vec2 position;
    };
    // The scrollable range is the content's size less the view's: 900 - 300 = 600 high, 800 - 200
    // = 600 wide. Vertical percentages run down from the top, so 50 gives -600 + 300 = -300;
    // horizontal ones run from the left, so 25 gives -150. Values above 100 are held at the end.
    const std::vector<Case> cases = {
        {"starts at the top", D::Vertical, {200, 900}, [](ScrollView&) {}, {0, -600}},
        {"half way down",
         D::Vertical,
         {200, 900},
         [](ScrollView& v) { v.jumpToPercentVertical(50); },
         {0, -300}},
        {"bottom", D::Vertical, {200, 900}, [](ScrollView& v) { v.jumpToBottom(); }, {0, 0}},
        {"past the end is the end",
         D::Vertical,
         {200, 900},
         [](ScrollView& v) { v.jumpToPercentVertical(140); },
         {0, 0}},
        {"a quarter to the right",
         D::Horizontal,
         {800, 300},
         [](ScrollView& v) { v.jumpToPercentHorizontal(25); },
         {-150, 0}},
        {"right end", D::Horizontal, {800, 300}, [](ScrollView& v) { v.jumpToRight(); }, {-600, 0}},
        {"both ways",
         D::Both,
         {800, 900},
         [](ScrollView& v) {
             v.jumpToPercentBothDirection({50, 50});
         },
         {-300, -300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto view = addView(c.direction, c.inner);
        c.act(*view);
        EXPECT_EQ(view->getInnerContainerPosition(), c.position);
        // Takes the view out again, so the next case does not share the scene with it.
        scene->removeChild(view);
    }
    auto view = addView();
    view->jumpToPercentVertical(25);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 25);
}

TEST_F(ScrollViewTest, InnerContainerIsNeverSmallerThanTheViewAndKeepsItsTop) {
    auto view = addView();
    view->setInnerContainerSize({50, 100});
    // The size asked for, 50 x 100, is raised to the view's 200 x 300 on both axes, which leaves
    // nothing to scroll.
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 300));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    view->setInnerContainerSize({200, 900});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));  // the top shows
    view->jumpToBottom();
    view->setInnerContainerSize({200, 1200});  // the content's top stays where it was
    // At the bottom the content's top edge was at y 900. With a height of 1200 that edge stays in
    // place only if the container moves down to 900 - 1200 = -300.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
    take();
    // Setting the position directly reports only the move; Scrolling is kept for drags, jumps and
    // animated scrolls.
    view->setInnerContainerPosition({0, -10});
    EXPECT_THAT(take(), ElementsAre(Event::ContainerMoved));  // not a scroll
}

TEST_F(ScrollViewTest, DragScrollsAndReportsItsCourse) {
    auto view = addView();
    take();
    // Content up by 80 in four moves, from the top.
    touch.drag({200, 200}, {200, 280}, 4);
    // The finger goes up by 80 and the content follows it one to one: -600 + 80 = -520.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -520));
    // The four moves each give a ContainerMoved and then a Scrolling, between one beginning and
    // one end.
    EXPECT_THAT(take(), ElementsAre(Event::ScrollingBegan, Event::ContainerMoved, Event::Scrolling,
                                    Event::ContainerMoved, Event::Scrolling, Event::ContainerMoved,
                                    Event::Scrolling, Event::ContainerMoved, Event::Scrolling,
                                    Event::ScrollingEnded));
    // Down past the top without bounce: the content stays, nothing is reported past the edge.
    touch.drag({200, 300}, {200, 100}, 2);
    // The two moves are 100 each. The first would take the content from -520 to -620 and is
    // stopped at -600, which counts as reaching the top; the second moves nothing and so reports
    // nothing.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
    EXPECT_THAT(take(), ElementsAre(Event::ScrollingBegan, Event::ContainerMoved, Event::Scrolling,
                                    Event::ScrollToTop, Event::ScrollingEnded));
    // A drag across the horizontal axis of a vertical view moves nothing.
    touch.drag({150, 200}, {250, 200}, 2);
    // Not even a beginning or an end is reported, because no scroll ever started.
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(ScrollViewTest, BounceFollowsAtHalfSpeedAndComesBack) {
    auto view = addView();
    view->setBounceEnabled(true);
    take();
    touch.drag({200, 300}, {200, 200}, 2);  // down past the top by 100
    // Beyond the edge the content follows at half the finger's distance: 100 / 2 = 50 past -600.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -650));
    // This local list hides the fixture's member of the same name; take() still empties the
    // member.
    std::vector<Event> events = take();
    EXPECT_EQ(events.back(), Event::BounceTop);
    director->stepSeconds(ScrollView::kBounceBackDuration);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
    events = take();
    // Guards the iterator arithmetic below, which needs at least three events.
    ASSERT_GE(events.size(), 3u);
    // Beyond the top it already was at the top: coming back is no new arrival.
    EXPECT_THAT(std::vector<Event>(events.end() - 3, events.end()),
                ElementsAre(Event::Scrolling, Event::AutoscrollEnded, Event::ScrollingEnded));
}

TEST_F(ScrollViewTest, AnimatedScrollTakesItsTimeAndDecelerates) {
    auto view = addView();
    view->scrollToPercentVertical(100, 1.0f, true);
    director->stepSeconds(0.5);
    const float attenuated = view->getInnerContainerPosition().y;
    // At half time a quintic ease out has covered 1 - 0.5^5 = 31/32 of the way, so the content is
    // at about -18.75.
    EXPECT_NEAR(attenuated, -600 + 600 * (1 - 1.0f / 32), 1);  // quintic ease out at half time
    take();
    director->stepSeconds(0.5);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    const auto events = take();
    // Arrival is reported once, however many frames the scroll took.
    EXPECT_EQ(std::count(events.begin(), events.end(), Event::ScrollToBottom), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), Event::AutoscrollEnded), 1);
    EXPECT_EQ(events.back(), Event::AutoscrollEnded);
    EXPECT_FALSE(view->isAutoScrolling());

    view->scrollToTop(1.0f, false);  // constant speed
    director->stepSeconds(0.5);
    // At constant speed half the time is half the way, in contrast to the eased scroll above.
    EXPECT_NEAR(view->getInnerContainerPosition().y, -300, 1);
    view->jumpToPercentVertical(50);  // a jump stops it
    // Drops the jump's own events, so that a full second without any proves that the running
    // scroll was cancelled.
    take();
    director->stepSeconds(1);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(ScrollViewTest, InertiaCarriesAFastReleaseOn) {
    auto view = addView();
    view->setInertiaScrollEnabled(true);
    touch.drag({200, 100}, {200, 160}, 3);  // 20 a frame: 1200 points a second
    const float released = view->getInnerContainerPosition().y;
    EXPECT_TRUE(view->isAutoScrolling());
    take();
    director->stepSeconds(ScrollView::kInertiaDuration);
    // The glide is eased out on a quintic curve, which starts at 5 times its average speed. To
    // leave at 1200 points a second, the distance must be 1200 x duration / 5.
    EXPECT_NEAR(view->getInnerContainerPosition().y,
                released + 1200 * ScrollView::kInertiaDuration / 5, 1);
    const auto events = take();
    ASSERT_GE(events.size(), 2u);
    EXPECT_THAT(std::vector<Event>(events.end() - 2, events.end()),
                ElementsAre(Event::AutoscrollEnded, Event::ScrollingEnded));
}

TEST_F(ScrollViewTest, ButtonInsideLetsGoWhenADragStartsOnIt) {
    testsupport::FakePictures pictures;
    pictures.file("cell.png", {100, 40});
    auto view = addView();
    auto button = Button::create("cell.png");
    button->setPosition(100, 880);  // near the content's top: shown at y 380 on screen
    view->addChild(button);
    std::vector<int> kinds;
    // The touch types are kept as numbers: 0 when the finger goes down, 2 when a tap is completed,
    // 3 when the scroll view takes the touch over.
    button->addTouchEventListener(
        [&](Widget&, TouchEventType type) { kinds.push_back(static_cast<int>(type)); });
    // The view lists the children of its inner container as its own, while the button's real
    // parent is the container.
    EXPECT_EQ(view->getChildren().size(), 1u);
    EXPECT_EQ(button->getParent(), view->getInnerContainer().get());

    // Content y 880 less the offset of 600 plus the view's own y of 100 gives 380 on screen.
    touch.tap({200, 380});
    EXPECT_THAT(kinds, ElementsAre(0, 2));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));

    kinds.clear();
    touch.drag({200, 370}, {200, 420}, 5);  // up by 50: past the child's focus offset
    EXPECT_EQ(kinds.front(), 0);
    EXPECT_EQ(kinds.back(), 3);
    EXPECT_EQ(view->getInnerContainerPosition().y, -550);

    // Scrolled under the view's upper edge, the button is clipped away.
    view->jumpToPercentVertical(50);
    kinds.clear();
    // At 50 per cent the button is at 880 - 300 + 100 = 680, above the view's upper edge at 400,
    // so a tap there must not reach it.
    touch.tap(testsupport::TouchInjector::centerOf(*button));
    EXPECT_THAT(kinds, IsEmpty());
}

TEST_F(ScrollViewTest, CloneHasOneInnerContainerWithCopiesOfTheChildren) {
    auto view = addView();
    auto child = Widget::create();
    child->setName("child");
    view->addChild(child);
    auto copy = view->cloneAs<ScrollView>();
    ASSERT_TRUE(copy);
    // The tree holds the inner container alone; cloning must not add a copied container beside the
    // one that the new view makes itself.
    EXPECT_EQ(copy->getTreeChildren().size(), 1u);
    EXPECT_EQ(copy->getInnerContainerSize(), Size(200, 900));
    auto found = copy->getChildByName("child");
    ASSERT_TRUE(found);
    EXPECT_NE(found, child);
    EXPECT_EQ(found->getParent(), copy->getInnerContainer().get());
}

TEST_F(ScrollViewTest, ValueListenerGetsTheSenderAndTheType) {
    auto view = addView();
    std::vector<double> types;
    view->addEventListener(Value(Function([&](const Args& args) {
        EXPECT_EQ(args.at(0).asObjectOf<ScrollView>(), view);
        types.push_back(args.at(1).asNumber());
        return Value();
    })));
    view->jumpToBottom();
    // The numbers of ContainerMoved, Scrolling and ScrollToBottom, in the order a drag reports
    // them too. Scripts see these values, so reordering the enum breaks them.
    EXPECT_THAT(types, ElementsAre(9, 4, 1));
}

// --- list view -----------------------------------------------------------------------------

class ListViewTest : public ScrollViewTest {
  protected:
    WidgetPtr item(float width, float height, Vec2 anchor = {0.5f, 0.5f}) {
        auto widget = Widget::create();
        widget->setContentSize({width, height});
        widget->setAnchorPoint(anchor);
        // Needed for the tap tests: an item that takes no touches could not be selected.
        widget->setTouchEnabled(true);
        return widget;
    }
};

TEST_F(ListViewTest, ItemsStackFromTheTopWithMarginsAndGravity) {
    auto list = ListView::create();
    list->setContentSize({200, 300});
    list->setItemsMargin(10);
    list->pushBackCustomItem(item(100, 200));
    list->pushBackCustomItem(item(50, 100, {0, 0}));
    list->pushBackCustomItem(item(200, 100));
    // 200 + 100 + 100 for the items plus two margins of 10, as margins go only between items.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 420));
    // Items are placed by their anchors. The first spans 220 to 420, so its centre is at 320. The
    // second spans 110 to 210 and is anchored at its lower left corner: y 110, and x (200 - 50) /
    // 2 = 75.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(100, 320));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(75, 110));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(100, 50));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -120));  // the top shows

    list->setGravity(ListView::Gravity::Left);
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(0, 110));
    list->removeItem(0);
    // The remaining 100 + 10 + 100 = 210 is less than the view, so the container stays at 300 and
    // the first item starts from its top, at 300 - 100 = 200.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 200));

    list->setItemModel(item(20, 20));
    list->pushBackDefaultItem();
    list->insertDefaultItem(0);
    EXPECT_EQ(list->getItems().size(), 4u);
    EXPECT_EQ(list->getIndex(list->getItem(3).get()), 3);
    list->getItem(0)->removeFromParent();  // behind the list's back
    // The item was taken out through the node tree, so the list has to be told to bring its items
    // back in line with the container.
    list->refreshView();
    EXPECT_EQ(list->getItems().size(), 3u);
}

TEST_F(ListViewTest, HorizontalListsGoFromTheLeft) {
    auto list = ListView::create();
    list->setContentSize({200, 100});
    list->setDirection(ScrollView::Direction::Horizontal);
    list->pushBackCustomItem(item(150, 50));
    list->pushBackCustomItem(item(150, 50));
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 100));
    // The second item starts at 150, and half its width takes its centre to 225.
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(225, 50));
}

TEST_F(ListViewTest, TapSelectsAnItemAndADragDoesNot) {
    auto list = ListView::create();
    list->setContentSize({200, 300});
    list->setInertiaScrollEnabled(false);
    for (int i = 0; i < 5; ++i) list->pushBackCustomItem(item(200, 100));
    scene->addChild(list);
    std::vector<std::string> selected;
    list->addItemEventListener([&](ListView& sender, ListView::EventType type) {
        selected.push_back(std::to_string(static_cast<int>(type)) + "@" +
                           std::to_string(sender.getCurSelectedIndex()));
    });
    // The five items make 500 of content, shown from its top at an offset of -200, so y 150 in the
    // view is 350 in the content, inside the item from 300 to 400.
    touch.tap({100, 150});  // the middle item of the three shown: index 1
    EXPECT_THAT(selected, ElementsAre("0@1", "1@1"));
    selected.clear();
    touch.drag({100, 150}, {100, 250}, 5);
    // The drag starts on the item but becomes a scroll, so the end of the selection, type 1, never
    // comes.
    EXPECT_THAT(selected, ElementsAre("0@1"));
}

TEST_F(ListViewTest, PageViewTurnsOnLongDragsAndScrollsToPages) {
    auto pages = PageView::create();
    pages->setContentSize({200, 300});
    for (int i = 0; i < 3; ++i) pages->addPage(Layout::create());
    scene->addChild(pages);
    EXPECT_EQ(pages->getItem(2)->getContentSize(), Size(200, 300));
    std::vector<long> turned;
    pages->addPageEventListener([&](PageView& sender, PageView::EventType) {
        turned.push_back(sender.getCurrentPageIndex());
    });

    touch.drag({150, 150}, {120, 150}, 3);  // 30 left: not enough
    // After a drag that is too short the page slides back, so the time of a turn has to pass here
    // as well.
    director->stepSeconds(PageView::kTurnDuration);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_THAT(turned, IsEmpty());

    touch.drag({150, 150}, {90, 150}, 3);  // 60 left: the next page
    director->stepSeconds(PageView::kTurnDuration);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-200, 0));
    EXPECT_THAT(turned, ElementsAre(1));

    pages->scrollToPage(2);
    director->stepSeconds(PageView::kTurnDuration);
    // Turning by code reports the new page just as a drag does.
    EXPECT_THAT(turned, ElementsAre(1, 2));
    pages->setCurrentPageIndex(0);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(0, 0));
    // Setting the index jumps to the page without telling the listener, so the list of turns has
    // not grown.
    EXPECT_THAT(turned, ElementsAre(1, 2));
}

}  // namespace
}  // namespace platform::ui
