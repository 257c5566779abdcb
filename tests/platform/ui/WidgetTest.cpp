/*
 * Exercises the widgets through simulated touches, typed text and stepped time, then compares what
 * their callbacks report and what they say they show with worked-out values. The touch tests run
 * along one path: the fixture registers a picture size, puts a button in the scene and hooks up a
 * recorder, the injector sends a gesture, and the recorded log is drained and compared. That log
 * is the state the callbacks and assertions share, so it has to be drained between steps. Later
 * tests cover text input, progress bars, text measuring and sliced images, mostly by reading
 * sizes, strings and rectangles back from the widget.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/ActionProgress.h"
#include "platform/EventDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ProgressTimer.h"
#include "platform/ui/Scale9Sprite.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "platform/ui/TextField.h"
#include "support/FakePictures.h"
#include "support/FreshDirector.h"
#include "support/TouchInjector.h"

namespace platform::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets its own fixture object, so registered pictures, injected touches and the log
// start afresh. The listeners capture this fixture and write into its log.
class WidgetTest : public testsupport::FreshDirector {
  protected:
    // A 100 x 40 button centred at (200, 300): x 150-250, y 280-320.
    ButtonPtr addButton(Node& parent, const std::string& name = "btn") {
        // The size comes from the 100 x 40 picture that SetUp registers, and the position places
        // the button's centre. That is why x runs 200 - 50 to 200 + 50 and y runs 300 - 20 to 300
        // + 20.
        auto button = Button::create("btn.png");
        button->setName(name);
        button->setPosition(200, 300);
        parent.addChild(button);
        return button;
    }
    // Records the touch kinds and clicks of a widget.
    void record(Widget& widget) {
        // An entry is the sender's name and the number of the kind: 0 on press, 1 on a move, 2 on
        // release over the widget, 3 on release off it or on a cancel. The name is read from the
        // sender at call time, so one recorder can serve several widgets and a later rename shows
        // up in the log.
        widget.addTouchEventListener([this](Widget& sender, TouchEventType type) {
            kinds.push_back(sender.getName() + ":" + std::to_string(static_cast<int>(type)));
        });
        // Clicks go into the same list as the touch kinds, so the expectations also fix their
        // order: the click comes after the 2 of the same touch.
        widget.addClickEventListener(
            [this](Widget& sender) { kinds.push_back(sender.getName() + ":click"); });
    }
    // Hands over the log and leaves it empty, so an expectation sees just the events since the
    // previous call. Skipping a call would leak old entries into the next comparison.
    std::vector<std::string> take() { return std::exchange(kinds, {}); }

    void SetUp() override {
        FreshDirector::SetUp();
        // Registered after the base set-up and before the test body, because buttons made from
        // this picture take their size from it.
        pictures.file("btn.png", {100, 40});
    }

    testsupport::FakePictures pictures;
    testsupport::TouchInjector touch;
    std::vector<std::string> kinds;
};

TEST_F(WidgetTest, ButtonReportsTouchKindsAndClicks) {
    // The first two points lie on the button. The third has x 300, beyond its right edge at 250,
    // while its y is still within 280-320.
    const Vec2 in{200, 300}, in2{240, 310}, out{300, 300};
    struct Case {
        const char* what;
        std::function<void(testsupport::TouchInjector&)> gesture;
        // Left null when the button needs no preparation. Calling an empty std::function would
        // throw, so the loop checks it first.
        std::function<void(Button&)> setup;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"tap", [&](auto& t) { t.tap(in); }, nullptr, {"btn:0", "btn:2", "btn:click"}},
        {"move inside",
         [&](auto& t) {
             t.press(in);
             t.move(in2);
             t.release(in2);
         },
         nullptr,
         {"btn:0", "btn:1", "btn:2", "btn:click"}},
        {"slide off",
         [&](auto& t) {
             // Where the touch is released decides the outcome: off the button the last kind is 3
             // instead of 2, and no click follows.
             t.press(in);
             t.move(out);
             t.release(out);
         },
         nullptr,
         {"btn:0", "btn:1", "btn:3"}},
        {"slide off and back",
         [&](auto& t) {
             t.press(in);
             // Leaving the button does not end its touch. Both moves are reported as 1, and as the
             // release is on the button again it still counts as a click.
             t.move(out);
             t.move(in2);
             t.release(in2);
         },
         nullptr,
         {"btn:0", "btn:1", "btn:1", "btn:2", "btn:click"}},
        {"cancelled",
         [&](auto& t) {
             t.press(in);
             t.cancel();
         },
         nullptr,
         {"btn:0", "btn:3"}},
        {"landing beside it", [&](auto& t) { t.tap(out); }, nullptr, {}},
        {"edge counts as on it",
         [&](auto& t) {
             // This is the exact lower left corner, (200 - 50, 300 - 20), so the bounds include
             // their edges.
             t.tap({150, 280});
         },
         nullptr,
         {"btn:0", "btn:2", "btn:click"}},
        {"disabled", [&](auto& t) { t.tap(in); }, [](Button& b) { b.setEnabled(false); }, {}},
        {"not bright but enabled",
         [&](auto& t) { t.tap(in); },
         [](Button& b) { b.setBright(false); },
         {"btn:0", "btn:2", "btn:click"}},
        {"touch off", [&](auto& t) { t.tap(in); }, [](Button& b) { b.setTouchEnabled(false); }, {}},
        {"hidden", [&](auto& t) { t.tap(in); }, [](Button& b) { b.setVisible(false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the button of the previous case, which sat at the same place and would otherwise
        // compete for the touch.
        scene->removeAllChildren();
        auto button = addButton(*scene);
        record(*button);
        if (c.setup) c.setup(*button);
        c.gesture(touch);
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(WidgetTest, AncestorsDecideTooWhetherAWidgetTakesTouches) {
    struct Case {
        const char* what;
        std::function<void(Layout&)> setup;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"plain panel", [](Layout&) {}, true},
        {"hidden panel", [](Layout& p) { p.setVisible(false); }, false},
        {"disabled panel", [](Layout& p) { p.setEnabled(false); }, false},
        {"clipping panel around the point", [](Layout& p) { p.setClippingEnabled(true); }, true},
        {"clipping panel beside the point",
         [](Layout& p) {
             // The tap at (230, 310) is on the button, but the panel is cut to 200 wide and 295
             // high, so the point falls outside the area it clips to. Without clipping the button
             // would still take it, as children may reach beyond their panel.
             p.setClippingEnabled(true);
             p.setContentSize({200, 295});  // ends below the button's upper part
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        auto panel = Layout::create();
        panel->setContentSize({640, 960});
        scene->addChild(panel);
        auto button = addButton(*panel);
        record(*button);
        c.setup(*panel);
        touch.tap({230, 310});
        // Just whether anything was recorded matters here; the kinds themselves are checked by the
        // gesture test.
        EXPECT_EQ(!take().empty(), c.taken);
    }
}

TEST_F(WidgetTest, TopmostWidgetTakesTheTouchUnlessItLetsItThrough) {
    auto lower = addButton(*scene, "lower");
    auto upper = addButton(*scene, "upper");
    // The upper button now covers x 170-270 and the lower one 150-250. They share 170-250, so x
    // 230 hits both and x 160 the lower one alone.
    upper->setPosition(220, 300);
    record(*lower);
    record(*upper);
    touch.tap({230, 300});  // where both are
    EXPECT_THAT(take(), ElementsAre("upper:0", "upper:2", "upper:click"));
    touch.tap({160, 300});  // only the lower one
    EXPECT_THAT(take(), ElementsAre("lower:0", "lower:2", "lower:click"));

    upper->setSwallowTouches(false);
    touch.tap({230, 300});
    // Both buttons now follow the same touch, the upper one served first in each phase. A button's
    // click comes right after its own end, before the lower button hears of the release.
    EXPECT_THAT(take(), ElementsAre("upper:0", "lower:0", "upper:2", "upper:click", "lower:2",
                                    "lower:click"));
}

TEST_F(WidgetTest, DimmingMaskBlocksTheButtonsBelowUnlessItPassesTouchesOn) {
    struct Case {
        const char* what;
        bool swallow;
        bool maskVisible;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"swallowing mask", true, true, {"mask:began", "mask:ended"}},
        {"pass-through mask",
         false,
         true,
         {"mask:began", "btn:0", "mask:ended", "btn:2", "btn:click"}},
        {"hidden mask declines", true, false, {"btn:0", "btn:2", "btn:click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        auto below = addButton(*scene);
        record(*below);
        // A full-screen mask drawn above the button, claiming touches while it is visible.
        auto mask = LayerColor::create({0, 0, 0, 100});
        mask->setVisible(c.maskVisible);
        // The higher z-order puts the mask above the button, which is added with the default
        // order.
        scene->addChild(mask, 1);
        auto listener = TouchListener::create();
        listener->setSwallowTouches(c.swallow);
        // The callback holds a plain reference to the mask, so the mask has to exist whenever a
        // touch is sent. Here the scene keeps it for the whole case.
        listener->onTouchBegan = [this, &mask = *mask](Touch&) {
            // Returning false declines the touch: the mask then gets no end event, and the button
            // below receives the touch even though the listener is set to swallow.
            if (!mask.isVisible()) return false;
            kinds.push_back("mask:began");
            return true;
        };
        listener->onTouchEnded = [this](Touch&) { kinds.push_back("mask:ended"); };
        // Scene graph priority ties the listener's turn to where the mask is drawn, so the mask is
        // asked before the button beneath it.
        director->getEventDispatcher().addListenerWithSceneGraphPriority(listener, *mask);
        touch.tap({200, 300});
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(WidgetTest, HitTestFollowsTheWidgetsTransform) {
    auto button = addButton(*scene);
    button->setRotation(90);  // now 40 wide and 100 tall around (200, 300)
    // Turned and doubled, the button covers x 160-240 and y 200-400. So (235, 390) and (165, 205)
    // are just inside two opposite corners, while x 245 and y 405 are just outside.
    button->setScale(2);      // 80 x 200
    struct Case {
        Vec2 point;
        bool hit;
    };
    for (const Case& c : std::vector<Case>{{{200, 300}, true},
                                           {{235, 390}, true},
                                           {{245, 300}, false},
                                           {{200, 405}, false},
                                           {{165, 205}, true}}) {
        EXPECT_EQ(button->hitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
    }
}

// A button popping in from scale 0, or under a parent scaled to 0, takes no touch anywhere
// until it has a size on screen.
TEST_F(WidgetTest, AWidgetScaledToNothingTakesNoTouch) {
    auto panel = Node::create();
    scene->addChild(panel);
    auto button = addButton(*panel);
    record(*button);
    // First the button itself is collapsed, then its parent. A button at scale 0 shrinks to its
    // own position (200, 300), and a parent at scale 0 draws it into the parent's origin (0, 0),
    // so both of those points are tried along with a distant one.
    for (Node* scaled : {static_cast<Node*>(button.get()), panel.get()}) {
        scaled->setScale(0);
        for (Vec2 point : {Vec2{200, 300}, Vec2{0, 0}, Vec2{900, 50}}) {
            EXPECT_FALSE(button->hitTest(point)) << point.x << "," << point.y;
            touch.tap(point);
            EXPECT_THAT(take(), IsEmpty()) << point.x << "," << point.y;
        }
        // Back at scale 1 the button must react again, which shows that the collapsed state was
        // not kept. It also prepares the button for the second pass, where its parent is scaled.
        scaled->setScale(1);
        touch.tap({200, 300});
        EXPECT_THAT(take(), ElementsAre("btn:0", "btn:2", "btn:click"));
    }
}

// Transforms are kept from one touch to the next: whatever moves the button, or one of its
// ancestors, in between must move where the next touch finds it.
TEST_F(WidgetTest, ATouchFindsTheWidgetWhereItIsNowAfterItOrAnAncestorMoved) {
    // The button hangs under panel, panel under holder, and elsewhere stands beside holder as a
    // second possible parent. The pointers here keep the nodes alive while a case moves them
    // about.
    struct Tree {
        NodePtr holder, panel, elsewhere;
        ButtonPtr button;
    };
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        Vec2 before, after;  // hits the button before the change only, after it only
    };
    // The points follow from the button's 100 x 40 area. With holder scaled by 2, for instance,
    // the centre goes to (400, 600) and the button covers x 300-500, y 560-640, which leaves (200,
    // 300) empty. With the anchor at (0, 0) it covers x 200-300, y 300-340, so (160, 300) misses
    // and (280, 330) hits.
    const Case cases[] = {
        {"the button moved", [](Tree& t) { t.button->setPosition(200, 600); }, {200, 300},
         {200, 600}},
        {"its parent moved", [](Tree& t) { t.panel->setPosition(0, 300); }, {200, 300},
         {200, 600}},
        {"its grandparent moved", [](Tree& t) { t.holder->setPositionX(-100); }, {200, 300},
         {100, 300}},
        {"its grandparent scaled", [](Tree& t) { t.holder->setScale(2); }, {200, 300},
         {400, 600}},
        {"the button turned", [](Tree& t) { t.button->setRotation(90); }, {240, 300},
         {200, 340}},
        {"its anchor moved", [](Tree& t) { t.button->setAnchorPoint({0, 0}); }, {160, 300},
         {280, 330}},
        {"it shrank",
         [](Tree& t) {
             // While the button adapts to its picture, a new size is merely recorded and it would
             // stay 100 wide. With adapting off it is 20 wide, x 190-210, so (240, 300) no longer
             // hits.
             t.button->ignoreContentAdaptWithSize(false);
             t.button->setContentSize({20, 40});
         },
         {240, 300}, {200, 300}},
        {"its grandparent turned", [](Tree& t) { t.holder->setRotation(180); }, {200, 300},
         {-200, -300}},
        {"it went to another parent",
         [](Tree& t) {
             // The tree's own pointer keeps the button alive between the two parents. Its position
             // stays (200, 300), now counted from a parent at x 300, which puts it at (500, 300).
             t.button->removeFromParent(false);
             t.elsewhere->addChild(t.button);
         },
         {200, 300}, {500, 300}},
    };
    for (const Case& c : cases) {
        Tree t{Node::create(), Node::create(), Node::create(), nullptr};
        scene->addChild(t.holder);
        t.holder->addChild(t.panel);
        t.elsewhere->setPosition(300, 0);
        scene->addChild(t.elsewhere);
        t.button = addButton(*t.panel);
        record(*t.button);
        // This tap has to come before the change: it makes the transforms get worked out and kept,
        // and so gives the later taps something outdated to trip over.
        touch.tap(c.before);
        EXPECT_THAT(take(), ElementsAre("btn:0", "btn:2", "btn:click")) << c.what;
        c.change(t);
        touch.tap(c.before);
        EXPECT_THAT(take(), IsEmpty()) << c.what;
        touch.tap(c.after);
        EXPECT_THAT(take(), ElementsAre("btn:0", "btn:2", "btn:click")) << c.what;
        // Both branches go, since the button may hang under either one and would otherwise take
        // touches meant for the next case.
        t.holder->removeFromParent();
        t.elsewhere->removeFromParent();
    }
}

// The dispatcher only asks a widget about touches within its bounds: right at the edges, and
// under any transform, a touch must still reach it exactly where its hit test says.
TEST_F(WidgetTest, ATouchReachesAWidgetExactlyWhereItsHitTestSaysEvenAtTheEdges) {
    struct Case {
        const char* what;
        std::function<void(Widget&)> place;
    };
    const Case cases[] = {
        {"plain", [](Widget&) {}},
        {"turned", [](Widget& w) { w.setRotation(33); }},
        {"flipped and stretched", [](Widget& w) { w.setScale(-3, 0.5f); }},
        {"far away and tiny", [](Widget& w) {
             w.setPosition(123456, -65432);
             w.setScale(0.001f);
         }},
        {"thin as a line", [](Widget& w) { w.setScale(1, 1e-4f); }},
        {"scaled to nothing", [](Widget& w) { w.setScale(0); }},
        {"tilted away", [](Widget& w) { w.setOrbitView({1, 60, 20}); }},
        {"edge on", [](Widget& w) { w.setOrbitView({1, 90, 0}); }},
    };
    // Offsets to either side of an edge, from a whole unit down to a ten-thousandth, with 0 for
    // the edge itself.
    const float nudges[] = {-1, -1e-2f, -1e-4f, 0, 1e-4f, 1e-2f, 1};
    for (const Case& c : cases) {
        auto button = addButton(*scene);
        c.place(*button);
        record(*button);
        const Size size = button->getContentSize();
        std::vector<Vec2> points;
        // The fractions 0, 0.5 and 1 of width and height give nine spots: corners, edge middles
        // and centre. With 49 nudge pairs and two points for each, plus the origin, a case tries 9
        // * 49 * 2 + 1 = 883 points.
        for (float u : {0.0f, 0.5f, 1.0f}) {
            for (float v : {0.0f, 0.5f, 1.0f}) {
                const Vec2 at = button->convertToWorldSpace({u * size.width, v * size.height});
                for (float dx : nudges) {
                    for (float dy : nudges) {
                        points.push_back({at.x + dx, at.y + dy});
                        // Takes the very next representable coordinate towards the nudge, or the
                        // same one when the nudge is 0. This is where two differently rounded
                        // calculations of one edge would disagree.
                        points.push_back({std::nextafter(at.x, at.x + dx),
                                          std::nextafter(at.y, at.y + dy)});
                    }
                }
            }
        }
        points.push_back({0, 0});
        for (const Vec2& point : points) {
            // The expected value is the hit test's own answer, not a table. The test therefore
            // checks that touch delivery and hit test agree, whichever way a point on the edge is
            // decided.
            const bool hit = button->hitTest(point);
            touch.tap(point);
            const auto kinds = take();
            EXPECT_EQ(!kinds.empty() && kinds.front() == "btn:0", hit)
                << c.what << " at " << point.x << "," << point.y;
        }
        button->removeFromParent();
    }
}

TEST_F(WidgetTest, ButtonShowsThePictureOfItsState) {
    auto button = addButton(*scene);
    button->loadTexturePressed("btn_down.png");
    button->loadTextureDisabled("btn_off.png");
    EXPECT_EQ(button->getShownPicture().name, "btn.png");
    touch.press({200, 300});
    EXPECT_EQ(button->getLook(), Button::Look::Pressed);
    EXPECT_EQ(button->getShownPicture().name, "btn_down.png");
    // x 400 is off the button, so it drops the pressed look at once although the touch is still
    // down.
    touch.move({400, 300});
    EXPECT_EQ(button->getLook(), Button::Look::Normal);
    touch.release();
    button->setEnabled(false);
    EXPECT_EQ(button->getShownPicture().name, "btn_off.png");
    button->setEnabled(true);
    EXPECT_EQ(button->getLook(), Button::Look::Normal);
}

TEST_F(WidgetTest, AdaptingWidgetsTakeTheSizeOfWhatTheyShow) {
    pictures.frame("icon", {30, 20});
    auto button = Button::create("btn.png");
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    button->setContentSize({10, 10});  // recorded, not used while adapting
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    button->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(button->getContentSize(), Size(10, 10));

    auto titled = Button::create();
    titled->setTitleFontSize(20);
    titled->setTitleText("OK!");  // three half-width characters of 20
    EXPECT_EQ(titled->getContentSize(), Size(30, 20));

    auto image = ImageView::create("icon", TextureResType::Plist);
    EXPECT_EQ(image->getContentSize(), Size(30, 20));
    // A failed load returns false and also clears the earlier picture, so an adapting image falls
    // to size 0 x 0 instead of keeping 30 x 20.
    EXPECT_FALSE(image->loadTexture("missing", TextureResType::Plist));
    EXPECT_TRUE(image->getPicture().empty());
    EXPECT_EQ(image->getContentSize(), Size(0, 0));

    // A leading # asks for a named frame instead of a file.
    auto framed = Sprite::create("#icon");
    EXPECT_EQ(framed->getPicture().kind, TextureResType::Plist);
    auto fallback = Sprite::create("#btn.png");  // no such frame: the file
    EXPECT_EQ(fallback->getPicture().kind, TextureResType::Local);
    EXPECT_EQ(fallback->getContentSize(), Size(100, 40));
}

TEST_F(WidgetTest, CallbacksMayRemoveTheirOwnWidget) {
    struct Case {
        const char* what;
        TouchEventType at;
    };
    for (const Case& c :
         {Case{"on began", TouchEventType::Began}, Case{"on ended", TouchEventType::Ended}}) {
        SCOPED_TRACE(c.what);
        auto button = addButton(*scene);
        // Watches the button without owning it, so the check at the end can tell whether it was
        // really destroyed.
        std::weak_ptr<Button> watch = button;
        const TouchEventType when = c.at;
        button->addTouchEventListener([when](Widget& sender, TouchEventType type) {
            // The scene's reference is the last one, so this call gives up the button while its
            // own callback is still running. The touch code has to cope with that until it
            // returns.
            if (type == when) sender.removeFromParent();
        });
        button.reset();  // the scene holds the last reference
        touch.press({200, 300});
        // In the first case the button is already gone here, and the release must pass without
        // reaching it.
        touch.release({200, 300});
        EXPECT_TRUE(watch.expired());
    }
}

TEST_F(WidgetTest, ValueCallbackGetsTheSenderAndTheKind) {
    auto button = addButton(*scene);
    std::vector<std::string> got;
    // The handler receives the sender as the first argument and the kind as the second, whose text
    // is its number. Clicks do not come through this handler, so a tap yields two entries.
    button->addTouchEventListener(Value(Function([&](const Args& args) {
        got.push_back(args.at(0).asObjectOf<Button>()->getName() + ":" + args.at(1).toText());
        return Value();
    })));
    touch.tap({200, 300});
    EXPECT_THAT(got, ElementsAre("btn:0", "btn:2"));
}

TEST_F(WidgetTest, CloneKeepsPicturesCallbacksAndTouch) {
    auto button = addButton(*scene);
    record(*button);
    button->setTitleText("Go");
    // The copy takes over the recorder as well, though record was called for the original alone.
    // As the entries use the sender's name, its touches are logged as copy.
    auto copy = button->cloneAs<Button>();
    ASSERT_TRUE(copy);
    copy->setName("copy");
    // Moves the copy to x 350-450, y 580-620, clear of the original, so the tap can reach just one
    // of them.
    copy->setPosition(400, 600);
    scene->addChild(copy);
    EXPECT_EQ(copy->getNormalPicture().name, "btn.png");
    EXPECT_EQ(copy->getTitleText(), "Go");
    touch.tap({400, 600});
    EXPECT_THAT(take(), ElementsAre("copy:0", "copy:2", "copy:click"));
}

TEST_F(WidgetTest, CheckBoxTogglesAfterTheTouchEnds) {
    pictures.file("box.png", {40, 40});
    auto box = CheckBox::create("box.png", "tick.png");
    box->setName("box");
    box->setPosition(100, 100);
    scene->addChild(box);
    record(*box);
    // The box has already switched when this runs, so isSelected gives the new state: on comes
    // with 0 and off with 1. The event follows the click of the same tap.
    box->addEventListener([this](CheckBox& sender, CheckBox::EventType type) {
        kinds.push_back(std::string(sender.isSelected() ? "on:" : "off:") +
                        std::to_string(static_cast<int>(type)));
    });
    touch.tap({100, 100});
    touch.tap({100, 100});
    EXPECT_THAT(take(), ElementsAre("box:0", "box:2", "box:click", "on:0", "box:0", "box:2",
                                    "box:click", "off:1"));
    box->setSelected(true);  // no event
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(WidgetTest, TextFieldTypesWhileAttached) {
    auto field = TextField::create("name here", "", 20);
    field->setPosition(100, 100);
    scene->addChild(field);
    std::vector<int> events;
    field->addEventListener(
        [&](TextField&, TextField::EventType type) { events.push_back(static_cast<int>(type)); });
    field->insertText("ignored");  // not attached yet
    EXPECT_EQ(field->getShownText(), "name here");
    // The placeholder sets the size while the field is empty: nine characters at half of 20 are 90
    // wide.
    EXPECT_EQ(field->getContentSize(), Size(90, 20));

    touch.tap({100, 100});  // a tap attaches it
    ASSERT_TRUE(field->isAttached());
    field->setMaxLengthEnabled(true);
    field->setMaxLength(4);
    field->insertText("ab");
    // The limit counts characters, not bytes. Two of the four are used, so two of the three typed
    // ones fit, although each takes three bytes in UTF-8.
    field->insertText("中文字");  // room for two more characters
    EXPECT_EQ(field->getString(), "ab中文");
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "ab中");
    field->setPasswordEnabled(true);
    EXPECT_EQ(field->getShownText(), "***");
    field->detachWithIME();
    // In order: attached, two insertions, one deletion, detached. The insertion before attaching
    // and the switch to password display add no event.
    EXPECT_THAT(events, ElementsAre(0, 2, 2, 3, 1));
}

TEST_F(WidgetTest, EditBoxReportsBeganChangedEndedReturn) {
    auto box = EditBox::create({200, 40});
    box->setPosition(320, 480);
    scene->addChild(box);
    std::vector<std::string> events;
    box->setEventHandler(Value(Function([&](const Args& args) {
        events.push_back(args.at(0).asText() + "=" + args.at(1).asObjectOf<EditBox>()->getText());
        return Value();
    })));
    box->setText("set by code");  // not editing: no event
    touch.tap({320, 480});        // opens the keyboard
    box->setText("");
    // No input mode was set, and the line break is dropped while the text around it joins up. The
    // whole insertion is reported as one change.
    box->insertText("ab\ncd");
    box->closeKeyboard();
    EXPECT_THAT(events, ElementsAre("began=set by code", "changed=", "changed=abcd", "ended=abcd",
                                    "return=abcd"));
}

// A native box takes its keyboard with it when it leaves the screen: its handler hears the
// editing end, so that what it put up meanwhile (a touch shield) comes down.
TEST_F(WidgetTest, AnEditBoxLeavingTheScreenWhileEditingEndsTheEditing) {
    auto box = EditBox::create({200, 40});
    scene->addChild(box);
    std::vector<std::string> events;
    box->setEventHandler([&](EditBox&, EditBox::Event event) {
        events.emplace_back(EditBox::eventName(event));
    });
    box->openKeyboard();
    // The local pointer keeps the box alive, so its state can still be read after it has left the
    // scene.
    box->removeFromParent();
    EXPECT_FALSE(box->isEditing());
    EXPECT_THAT(events, ElementsAre("began", "ended", "return"));

    scene->addChild(box);
    box->removeFromParent();  // not editing: nothing to end
    EXPECT_THAT(events, ElementsAre("began", "ended", "return"));
}

TEST_F(WidgetTest, EditBoxTypingFollowsTheInputMode) {
    struct Case {
        EditBox::InputMode mode;
        std::string typed, kept;
    };
    // Characters that do not fit the mode are dropped one by one and the rest is kept. Decimal
    // accepts a single point, so 1.2.3x loses the second point and the letter and becomes 1.23.
    const std::vector<Case> cases = {
        {EditBox::InputMode::Any, "a\nb", "a\nb"},
        {EditBox::InputMode::SingleLine, "a\nb", "ab"},
        {EditBox::InputMode::Numeric, "1a2.3", "123"},
        {EditBox::InputMode::Decimal, "1.2.3x", "1.23"},
        {EditBox::InputMode::PhoneNumber, "+86 138-x", "+86 138-"},
    };
    for (const Case& c : cases) {
        auto box = EditBox::create({100, 30});
        box->setInputMode(c.mode);
        box->openKeyboard();
        box->insertText(c.typed);
        EXPECT_EQ(box->getText(), c.kept) << c.typed;
    }
    auto secret = EditBox::create({100, 30});
    secret->setInputFlag(EditBox::InputFlag::Password);
    // Three characters, not three bytes: the ä counts once. The display shows one asterisk for
    // each character kept.
    secret->setMaxLength(3);
    secret->openKeyboard();
    secret->insertText("pässword");
    EXPECT_EQ(secret->getText(), "päs");
    EXPECT_EQ(secret->getShownText(), "***");
}

TEST_F(WidgetTest, BarsFollowTheirPercentage) {
    pictures.file("bar.png", {200, 20});
    auto bar = LoadingBar::create("bar.png", 150);
    // A percentage above 100 is cut to 100.
    EXPECT_EQ(bar->getPercent(), 100);
    bar->setPercent(25);
    EXPECT_EQ(bar->getFilledRect(), Rect(0, 0, 50, 20));
    bar->setDirection(LoadingBar::Direction::Right);
    // Filling from the right keeps the width at 25% of 200 = 50 and moves the start to 200 - 50 =
    // 150.
    EXPECT_EQ(bar->getFilledRect(), Rect(150, 0, 50, 20));
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(0.5f, 75));
    director->stepSeconds(0.25);
    // Halfway through the half second the bar should be midway between 25 and 75. A tolerance is
    // allowed here, while the end value has to be met exactly.
    EXPECT_NEAR(bar->getPercent(), 50, 0.5);
    director->stepSeconds(0.25);
    EXPECT_FLOAT_EQ(bar->getPercent(), 75);

    auto timer = ProgressTimer::create(Sprite::create("bar.png"));
    timer->setType(ProgressTimer::Type::Bar);
    timer->setPercentage(50);
    struct Case {
        Vec2 midpoint, rate;
        Rect shown;
    };
    // At 50% the rate picks the axis that shrinks and the midpoint tells where the visible part
    // sits. With rate (1, 0) the width is 100 and the start is the midpoint's x times the 100 left
    // over: 0, 100 or 50. With rate (0, 1) the full width stays and the height halves to 10.
    for (const Case& c : std::vector<Case>{{{0, 0}, {1, 0}, {0, 0, 100, 20}},
                                           {{1, 0}, {1, 0}, {100, 0, 100, 20}},
                                           {{0.5f, 0.5f}, {1, 0}, {50, 0, 100, 20}},
                                           {{0, 0}, {0, 1}, {0, 0, 200, 10}}}) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        EXPECT_EQ(timer->getShownRect(), c.shown);
    }
}

TEST_F(WidgetTest, TextMeasuresAndWrapsDeterministically) {
    struct Case {
        std::string text;
        Size area;  // none: adapts
        Size size;
        std::size_t lines;
    };
    const std::vector<Case> cases = {
        {"hello", {}, {50, 20}, 1},
        {"两个", {}, {40, 20}, 1},
        {"ab\ncdef", {}, {40, 40}, 2},
        {"one two three", {60, 0}, {60, 60}, 3},   // the height follows the lines
        {"one two three", {60, 30}, {60, 30}, 3},  // a fixed height stays
    };
    for (const Case& c : cases) {
        auto label = Text::create(c.text, "font.ttf", 20);
        // An empty area means none was asked for. The label is then left to adapt to its text.
        if (c.area != Size()) label->setTextAreaSize(c.area);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.text;
    }
    auto label = Text::create("中文ab", "", 10);
    EXPECT_EQ(label->getStringLength(), 4u);
    label->enableOutline({0, 0, 0, 255}, 2);
    EXPECT_EQ(label->getOutlineSize(), 2);
    label->disableEffect();
    EXPECT_EQ(label->getOutlineSize(), 0);
}

TEST_F(WidgetTest, AtlasLabelIsOneGlyphAByte) {
    auto label = TextAtlas::create("12.5", "digits.png", 14, 20, ".");
    // Four characters at 14 each make 56, whatever the picture's own size.
    EXPECT_EQ(label->getContentSize(), Size(56, 20));
    // An index is the character's code minus that of the first character, here the point with code
    // 46: '1' is 49 - 46 = 3, '2' is 4, the point itself 0 and '5' is 7.
    EXPECT_THAT(label->getGlyphIndexes(), ElementsAre(3, 4, 0, 7));
}

TEST_F(WidgetTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    pictures.file("frame.png", {30, 30});
    // The insets name the stretchable middle as a rectangle in the picture: 10 x 10 starting at
    // (10, 10), which leaves a border of 10 on each side of the 30 x 30 frame.
    auto frame = Scale9Sprite::create("frame.png", {10, 10, 10, 10});
    frame->setPreferredSize({100, 50});
    const auto slices = frame->getSliceRects();
    EXPECT_EQ(slices[0], Rect(0, 0, 10, 10));
    // Index 4 is the middle slice and 0 and 8 are opposite corners. The middle gets what the
    // borders leave: 100 - 20 = 80 by 50 - 20 = 30.
    EXPECT_EQ(slices[4], Rect(10, 10, 80, 30));
    EXPECT_EQ(slices[8], Rect(90, 40, 10, 10));
    frame->setPreferredSize({10, 50});  // narrower than both corners: they share it
    // Two corners of 10 do not fit into a width of 10, so each gets 5. The height of 50 still has
    // room for both, so that side stays 10.
    EXPECT_EQ(frame->getSliceRects()[0], Rect(0, 0, 5, 10));
    // Empty insets select a default, which for this 30 x 30 picture is its middle third, the same
    // rectangle that was given explicitly above.
    frame->setCapInsets({});
    EXPECT_EQ(frame->getEffectiveCapInsets(), Rect(10, 10, 10, 10));
}

}  // namespace
}  // namespace platform::ui
