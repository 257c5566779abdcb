/*
 * Builds small node trees and checks what the nodes report: the order of life-cycle events, parent
 * links and child order, coordinate conversions, displayed opacity and colour, user data, clones,
 * and when actions and callbacks run. The fixture supplies the scene and director the tests use,
 * plus makeTree, whose four named nodes recur through the file. The event tests attach an EventLog
 * to a tree, change the tree, and compare the log with a text that seq splits into entries. Those
 * texts come from each, enterAll, exitAll and leaveAll, which spell out one event for a run of
 * single-letter nodes. A case loop shares one scene, so it must empty the scene before the next
 * case starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ActionInterval.h"
#include "platform/Node.h"
#include "support/FreshDirector.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testsupport::EventLog;

// Event logs written short: "A:enter B:enter" is {"A:enter", "B:enter"}.
std::vector<std::string> seq(const std::string& spaced) {
    // An empty text gives an empty list, which is how a case says that no event may be logged.
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < spaced.size()) {
        // Without a further space, find returns npos, the largest size value, and min turns it
        // into the end of the text.
        const std::size_t end = std::min(spaced.find(' ', at), spaced.size());
        // Empty pieces are dropped, so the trailing space that each leaves, or two spaces in a
        // row, adds no entry: "A:exit B:exit " gives two.
        if (end > at) out.push_back(spaced.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// each("AB", "exit") is "A:exit B:exit ".
std::string each(std::string_view nodes, std::string_view event) {
    std::string out;
    for (char n : nodes) out += std::string(1, n) + ":" + std::string(event) + " ";
    return out;
}

// The first event reaches the whole tree before the second one starts: enterAll("AB") is "A:enter
// B:enter A:enterTransitionFinish B:enterTransitionFinish ". The letters must be given in visiting
// order, parents before their children.
std::string enterAll(std::string_view nodes) {
    return each(nodes, "enter") + each(nodes, "enterTransitionFinish");
}
std::string exitAll(std::string_view nodes) {
    return each(nodes, "exitTransitionStart") + each(nodes, "exit");
}
// Removal with cleanup: the nodes leave first, and cleanup follows as a third pass over the whole
// tree.
std::string leaveAll(std::string_view nodes) { return exitAll(nodes) + each(nodes, "cleanup"); }

// Each test gets its scene and director from the base fixture, and reads them as the members scene
// and director.
class NodeTest : public testsupport::FreshDirector {
  protected:
    // parent "A" with children "B" and "C"; B has a child "D".
    NodePtr makeTree() {
        // Depth-first order is A, B, D, C, hence the "ABDC" in the expected logs. Only the root is
        // returned; the tests reach the other nodes through it by name.
        auto a = Node::create();
        a->setName("A");
        auto b = Node::create();
        b->setName("B");
        auto c = Node::create();
        c->setName("C");
        auto d = Node::create();
        d->setName("D");
        a->addChild(b);
        a->addChild(c);
        b->addChild(d);
        return a;
    }

    // Gives the direct children in the order the parent keeps them, so comparing names also checks
    // z order.
    static std::vector<std::string> names(const Node& parent) {
        std::vector<std::string> out;
        for (const auto& child : parent.getChildren()) out.push_back(child->getName());
        return out;
    }
};

// --- events --------------------------------------------------------------------------------

TEST_F(NodeTest, EventOrderOnAddAndRemove) {
    // One change to the tree and the log it must cause. startInScene says whether the tree already
    // stands in the running scene when act is called.
    struct Case {
        const char* what;
        bool startInScene;
        std::function<void(Scene&, const NodePtr&)> act;  // the tree is A(B(D), C)
        std::string expected;
    };
    const Case cases[] = {
        {"add to the running scene", false, [](Scene& s, const NodePtr& a) { s.addChild(a); },
         enterAll("ABDC")},
        {"add to a parent outside the tree", false,
         [](Scene&, const NodePtr& a) { Node::create()->addChild(a); }, ""},
        {"removeChild with cleanup", true, [](Scene& s, const NodePtr& a) { s.removeChild(a); },
         leaveAll("ABDC")},
        {"removeFromParent without cleanup", true,
         [](Scene&, const NodePtr& a) { a->removeFromParent(false); }, exitAll("ABDC")},
        {"removeAllChildren", true, [](Scene& s, const NodePtr&) { s.removeAllChildren(); },
         leaveAll("ABDC")},
        {"removeChildByName", true, [](Scene& s, const NodePtr&) { s.removeChildByName("A"); },
         leaveAll("ABDC")},
        {"removing a node that is not a child", true,
         [](Scene& s, const NodePtr& a) { s.removeChild(a->getChildByName("B")); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = makeTree();
        // Done before the log is attached, so the events of entering are not part of what the case
        // compares.
        if (c.startInScene) scene->addChild(a);
        EventLog log;
        log.watchTree(*a);
        c.act(*scene, a);
        EXPECT_THAT(log.take(), ElementsAreArray(seq(c.expected)));
        // Comes after take, so the events of this tidying up do not disturb the comparison.
        // Without it, the trees of earlier cases would still stand in the scene.
        scene->removeAllChildren();
    }
}

TEST_F(NodeTest, RunningFlagFollowsTheTree) {
    auto a = makeTree();
    // D is two levels below the node that is added and removed, so the flag has to travel down the
    // whole branch.
    auto d = a->seekByName("D");
    EXPECT_FALSE(d->isRunning());
    scene->addChild(a);
    EXPECT_TRUE(d->isRunning());
    // Only the branch under B stops running; A stays in the scene and keeps its flag.
    a->getChildByName("B")->removeFromParent();
    EXPECT_FALSE(d->isRunning());
    EXPECT_TRUE(a->isRunning());
}

TEST_F(NodeTest, HandlersMayChangeTheTreeDuringEvents) {
    struct Case {
        const char* what;
        const char* node;   // whose handler acts
        const char* event;  // on which event (once)
        std::function<void(Node& self, Node& a, EventLog& log)> act;
        std::string expected;  // the log while adding A, then removing it
        std::vector<std::string> childrenOfA;
    };
    // E is watched before it is added, because adding it to a running parent sends its enter event
    // at once, and that entry must be in the log.
    auto addE = [](Node& parent, EventLog& log) {
        auto e = Node::create();
        e->setName("E");
        log.watch(*e);
        parent.addChild(e);
    };
    // Each case changes the tree while events are being handed out. Nodes taken out must get no
    // further events from that pass, and nodes put in must get each event once. In the first case
    // D never entered, as B left before its turn came, so D gets cleanup but neither exit event.
    // In the second, E enters inside A's handler, ahead of B, yet takes its place last in the next
    // pass.
    const Case cases[] = {
        {"a child removes itself on enter",
         "B",
         "enter",
         [](Node& self, Node&, EventLog&) { self.removeFromParent(); },
         "A:enter B:enter B:exitTransitionStart B:exit B:cleanup D:cleanup C:enter "
         "A:enterTransitionFinish C:enterTransitionFinish " +
             leaveAll("AC"),
         {"C"}},
        {"the parent adds a child on enter",
         "A",
         "enter",
         [addE](Node& self, Node&, EventLog& log) { addE(self, log); },
         "A:enter E:enter B:enter D:enter C:enter " + each("ABDCE", "enterTransitionFinish") +
             leaveAll("ABDCE"),
         {"B", "C", "E"}},
        {"the parent adds a child when its transition finishes",
         "A",
         "enterTransitionFinish",
         [addE](Node& self, Node&, EventLog& log) { addE(self, log); },
         each("ABDC", "enter") + "A:enterTransitionFinish E:enter E:enterTransitionFinish " +
             each("BDC", "enterTransitionFinish") + leaveAll("ABDCE"),
         {"B", "C", "E"}},
        {"the parent removes a child on exit",
         "A",
         "exit",
         [](Node&, Node& a, EventLog&) { a.removeChildByName("C"); },
         enterAll("ABDC") + each("ABDC", "exitTransitionStart") +
             "A:exit C:exit C:cleanup B:exit D:exit " + each("ABD", "cleanup"),
         {"B"}},
        {"a child moves itself to the scene on exit",
         "C",
         "exit",
         [](Node& self, Node&, EventLog&) {
             // Holds C across the move: removal takes away its parent's share of it, and the node
             // must live until the scene has taken it.
             auto keep = self.sharedNode();
             // Read before the removal, which clears C's parent. It also relies on A still being
             // attached to the scene while the exit events are sent.
             Node* scene = self.getParent()->getParent();
             // Without cleanup, because C goes on living in the scene. The expected log therefore
             // ends with cleanup for A, B and D only.
             self.removeFromParent(false);
             scene->addChild(keep);
         },
         enterAll("ABDC") + exitAll("ABDC") + "C:enter C:enterTransitionFinish " +
             each("ABD", "cleanup"),
         {"B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = makeTree();
        EventLog log;
        log.watchTree(*a);
        // Keeps the action to a single run. In the last case C ends up directly in the scene, and
        // emptying the scene sends it a second exit; by then the parent of its parent is no longer
        // the scene, so moving it again would go wrong.
        bool acted = false;
        a->seekByName(c.node)->registerScriptHandler([&](Node& n, std::string_view event) {
            // Logged before the action runs, so the event that set it off stands ahead of the
            // events it causes, as in "A:enter E:enter".
            log.lines.push_back(n.getName() + ":" + std::string(event));
            if (event != c.event || acted) return;
            // Set before the call, since the action itself can send further events to the same
            // handler.
            acted = true;
            c.act(n, *a, log);
        });
        scene->addChild(a);
        scene->removeChild(a);
        EXPECT_THAT(log.take(), ElementsAreArray(seq(c.expected)));
        // Checks the children left in A after it was removed from the scene: removing A does not
        // take its own children away.
        EXPECT_THAT(names(*a), ElementsAreArray(c.childrenOfA));
        // Also takes out a node that a handler moved into the scene, such as C in the last case.
        scene->removeAllChildren();
    }
}

TEST_F(NodeTest, AHandlerThatThrowsIsReportedAndTheRestStillEnter) {
    testsupport::LogCapture log;
    auto a = makeTree();
    // Throws on enter alone, so exactly one line is expected in the log although B receives other
    // events as well.
    a->getChildByName("B")->registerScriptHandler([](Node&, std::string_view event) {
        if (event == "enter") throw std::runtime_error("no texture");
    });
    scene->addChild(a);
    EXPECT_THAT(log.lines, ElementsAre("node event handler failed: no texture"));
    // D sits below the failing node and C comes after it, so together they show that neither the
    // descent nor the walk over the siblings was cut short.
    EXPECT_TRUE(a->seekByName("D")->isRunning());
    EXPECT_TRUE(a->getChildByName("C")->isRunning());
}

TEST_F(NodeTest, AddChildRejectsBadChildren) {
    auto a = makeTree();
    auto b = a->getChildByName("B");
    auto d = b->getChildByName("D");
    // None of the four refused calls may leave a trace; the check of A's children at the end would
    // show one that had half happened. The last two would make a node its own ancestor.
    EXPECT_THROW(a->addChild(nullptr), std::invalid_argument);
    EXPECT_THROW(scene->addChild(b), std::invalid_argument);  // still B's parent is A
    EXPECT_THROW(d->addChild(a), std::invalid_argument);      // A is D's ancestor
    EXPECT_THROW(a->addChild(a), std::invalid_argument);
    EXPECT_THAT(names(*a), ElementsAre("B", "C"));
}

// --- children, z order and lookups ---------------------------------------------------------

TEST_F(NodeTest, EqualZKeepsArrivalOrderAndReorderMovesBehindEquals) {
    auto parent = Node::create();
    // Sorted by z, and by arrival within one z: b and e at -1, then a, c and f at 0, then d at 2.
    const std::pair<const char*, int> children[] = {{"a", 0}, {"b", -1}, {"c", 0},
                                                    {"d", 2}, {"e", -1}, {"f", 0}};
    for (const auto& [name, z] : children) {
        auto child = Node::create();
        child->setName(name);
        parent->addChild(child, z);
    }
    EXPECT_THAT(names(*parent), ElementsAre("b", "e", "a", "c", "f", "d"));

    parent->getChildByName("a")->setLocalZOrder(0);  // same z: nothing moves
    EXPECT_THAT(names(*parent), ElementsAre("b", "e", "a", "c", "f", "d"));
    parent->getChildByName("c")->setLocalZOrder(-1);  // behind b and e
    EXPECT_THAT(names(*parent), ElementsAre("b", "e", "c", "a", "f", "d"));
    parent->getChildByName("b")->setLocalZOrder(5);
    EXPECT_THAT(names(*parent), ElementsAre("e", "c", "a", "f", "d", "b"));
    // Unlike setLocalZOrder with an unchanged value, reorderChild counts as a fresh arrival, so a
    // goes behind f, the last child with z 0.
    parent->reorderChild(parent->getChildByName("a").get(), 0);  // same z, new arrival
    EXPECT_THAT(names(*parent), ElementsAre("e", "c", "f", "a", "d", "b"));
    EXPECT_EQ(parent->getChildByName("a")->getLocalZOrder(), 0);
}

TEST_F(NodeTest, LookupsByNameTagAndDeepSearch) {
    auto a = makeTree();
    auto tagged = Node::create();
    tagged->setName("D");  // a second D, shallower but later in depth-first order
    // The arguments after the child are its z order and its tag.
    a->addChild(tagged, 0, 42);
    EXPECT_EQ(a->getChildByTag(42), tagged);
    EXPECT_EQ(a->getChildByTag(7), nullptr);
    EXPECT_EQ(a->getChildByName("D"), tagged);  // direct children only
    // The search goes down into B before it reaches A's later children, so it finds B's child and
    // not the tagged node, although that one is nearer to the root.
    EXPECT_EQ(a->seekByName("D"), a->getChildByName("B")->getChildByName("D"));
    // A deep search begins with the node it is called on, whereas enumerateDescendants, below,
    // leaves that node out.
    EXPECT_EQ(a->seekByName("A"), a);
    EXPECT_EQ(a->seekByName("missing"), nullptr);

    std::vector<std::string> visited;
    a->enumerateDescendants([&](Node& n) {
        visited.push_back(n.getName());
        // Returning false lets the walk go on, which the four visited names confirm.
        return false;
    });
    EXPECT_THAT(visited, ElementsAre("B", "D", "C", "D"));

    a->removeChildByTag(42);
    EXPECT_EQ(a->getChildByTag(42), nullptr);
    EXPECT_EQ(tagged->getParent(), nullptr);
}

// --- transforms ----------------------------------------------------------------------------

TEST_F(NodeTest, WorldAndNodeConversionsThroughNestedScaleRotationAndAnchor) {
    // P: 200 x 100 around its centre at (100, 100), scaled 2, turned 90 degrees clockwise.
    auto p = Node::create();
    p->setContentSize({200, 100});
    p->setAnchorPoint({0.5f, 0.5f});
    p->setPosition(100, 100);
    p->setScale(2);
    p->setRotation(90);
    // C: 10 x 10, anchored at its centre, at (10, 0) of P, scaled (1, 3).
    auto c = Node::create();
    c->setContentSize({10, 10});
    c->setAnchorPoint({0.5f, 0.5f});
    c->setPosition(10, 0);
    c->setScale(1, 3);
    p->addChild(c);
    scene->addChild(p);

    struct Case {
        const char* what;
        Vec2 got;
        Vec2 expected;
    };
    // The AR conversions measure from the node's anchor point, the others from its lower left
    // corner. The traces below stop before P's position is added: (-100, 180) + (100, 100) = (0,
    // 280). For P's own origin: (-100, -50), doubled (-200, -100), turned (-100, 200), moved (0,
    // 300).
    const Case cases[] = {
        // (10, 0) - anchor (100, 50) = (-90, -50); x2 = (-180, -100); clockwise 90 = (-100, 180).
        {"C's position point", c->convertToWorldSpaceAR({0, 0}), {0, 280}},
        {"P's anchor", p->convertToWorldSpaceAR({0, 0}), {100, 100}},
        {"P's origin", p->convertToWorldSpace({0, 0}), {0, 300}},
        // C's (0, 0) is (-5, -15) from its anchor in P: (5, -15); -95, -65; x2; turned.
        {"C's origin", c->convertToWorldSpace({0, 0}), {-30, 290}},
        {"world to P", p->convertToNodeSpace({0, 280}), {10, 0}},
        {"world to C (from its anchor)", c->convertToNodeSpaceAR({0, 280}), {0, 0}},
    };
    // Rotation goes through floating-point sines and cosines, so results are compared within a
    // small tolerance.
    for (const auto& k : cases) {
        EXPECT_NEAR(k.got.x, k.expected.x, 1e-3) << k.what;
        EXPECT_NEAR(k.got.y, k.expected.y, 1e-3) << k.what;
    }
    // Going out and back must give the starting point, also for points outside C's 10 x 10
    // content, such as (100, 40): conversions do not clip. This needs scales other than zero, or
    // there would be no way back.
    for (Vec2 point : {Vec2{0, 0}, Vec2{3, -7}, Vec2{100, 40}}) {
        const Vec2 back = c->convertToNodeSpace(c->convertToWorldSpace(point));
        EXPECT_NEAR(back.x, point.x, 1e-3);
        EXPECT_NEAR(back.y, point.y, 1e-3);
    }
    // P's 200 x 100 content is doubled to 400 x 200, and the quarter turn swaps the sides to 200 x
    // 400. Around its centre at (100, 100) that spans x from 0 to 200 and y from -100 to 300.
    const Rect box = p->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 0, 1e-3);
    EXPECT_NEAR(box.origin.y, -100, 1e-3);
    EXPECT_NEAR(box.size.width, 200, 1e-3);
    EXPECT_NEAR(box.size.height, 400, 1e-3);
}

TEST_F(NodeTest, OrbitViewProjectsTheContent) {
    auto card = Node::create();
    card->setContentSize({100, 50});
    card->setAnchorPoint({0.5f, 0.5f});
    card->setPosition(200, 200);
    // With the centre at x = 200 and half the width being 50, the right edge lands at 200 + 50 *
    // cos(angle) while the card turns sideways: 225 at 60 degrees, 150 at 180. The box width alone
    // cannot tell front from back, as both give 100, so the edge is checked too.
    struct Case {
        OrbitView view;
        float width, height;  // of the bounding box
        float rightEdgeX;     // where the card's right edge lands
    };
    const Case cases[] = {
        {{1, 0, 0}, 100, 50, 250},   {{1, 60, 0}, 50, 50, 225},  // cos 60 = 0.5 across
        {{1, 90, 0}, 0, 50, 200},                                // edge on
        {{1, 180, 0}, 100, 50, 150},                             // its back: mirrored
        {{1, 60, 90}, 100, 25, 250},                             // tilted about the horizontal axis
    };
    for (const auto& c : cases) {
        // The same card serves all cases, so each view must replace the previous one and not add
        // to it.
        card->setOrbitView(c.view);
        const Rect box = card->getBoundingBox();
        EXPECT_NEAR(box.size.width, c.width, 1e-3) << c.view.zenith << "/" << c.view.azimuth;
        EXPECT_NEAR(box.size.height, c.height, 1e-3) << c.view.zenith << "/" << c.view.azimuth;
        // (100, 25) is the middle of the right edge. A tilt about the horizontal axis leaves it at
        // 250 and only halves the height, from 50 to 25.
        EXPECT_NEAR(card->convertToWorldSpace({100, 25}).x, c.rightEdgeX, 1e-3);
    }
}

// --- look ----------------------------------------------------------------------------------

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    // Cascading is still off here, so the parent's 128 does not count.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // The two opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    // The child has its default white, so the product is the parent's colour unchanged.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    // Only the displayed value follows the parent. The child's own value is kept, which is why it
    // can come back once the child is removed.
    EXPECT_EQ(child->getOpacity(), 128);
    child->removeFromParent();
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 255, 255}));
}

// --- user data and clone -------------------------------------------------------------------

TEST_F(NodeTest, UserDataHoldsValuesByKey) {
    auto node = Node::create();
    auto row = Value::record({{"id", 5005}});
    node->setUserData("__button_func__", Value("onClose"));
    node->setUserData("__scroll_index__", Value(3));
    node->setUserData("row", row);
    EXPECT_EQ(node->getUserData("__button_func__").asText(), "onClose");
    EXPECT_EQ(node->getUserData("__scroll_index__").asInt(), 3);
    // A key that was never set reads as a nil value and does not throw.
    EXPECT_TRUE(node->getUserData("missing").isNil());
    // Tables are shared: a reader's change shows through.
    node->getUserData("row").set("seen", true);
    EXPECT_TRUE(row.get("seen").asBool());

    node->setUserData("__scroll_index__", Value(4));
    EXPECT_EQ(node->getUserData("__scroll_index__").asInt(), 4);
    // Storing nil removes the key. Of the three keys set, one was overwritten and one removed, so
    // two remain.
    node->setUserData("__button_func__", Value());
    EXPECT_FALSE(node->hasUserData("__button_func__"));
    EXPECT_EQ(node->getAllUserData().size(), 2u);
}

TEST_F(NodeTest, CloneCopiesPropertiesAndChildrenButNotState) {
    auto a = makeTree();
    a->setTag(9);
    a->setPosition(3, 4);
    a->setAnchorPoint({0.5f, 1});
    a->setContentSize({30, 40});
    a->setScale(2, 3);
    a->setRotation(45);
    a->setVisible(false);
    a->setOpacity(100);
    a->setColor({1, 2, 3});
    a->setCascadeOpacityEnabled(true);
    a->setUserData("key", Value("value"));
    auto late = Node::create();
    late->setName("Z");
    // Added last but sorted first, so a copy that lost the z order would list B and C before Z.
    a->addChild(late, -1);  // z order must survive the copy
    scene->addChild(a);
    // The action and the handler are state that the copy must not take over; both are given to A
    // before it is cloned.
    a->runAction(MoveBy::create(1, {10, 0}));
    bool handled = false;
    // Registered once A is already in the scene, so A's own entering cannot set the flag. It would
    // be set below if the copy had taken the handler along and then entered.
    a->registerScriptHandler([&](Node&, std::string_view) { handled = true; });

    auto copy = a->clone();
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->getName(), "A");
    EXPECT_EQ(copy->getTag(), 9);
    EXPECT_EQ(copy->getPosition(), (Vec2{3, 4}));
    EXPECT_EQ(copy->getAnchorPoint(), (Vec2{0.5f, 1}));
    EXPECT_EQ(copy->getContentSize(), (Size{30, 40}));
    EXPECT_EQ(copy->getScaleX(), 2);
    EXPECT_EQ(copy->getScaleY(), 3);
    EXPECT_EQ(copy->getRotation(), 45);
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(copy->getOpacity(), 100);
    EXPECT_EQ(copy->getColor(), (Color3B{1, 2, 3}));
    EXPECT_TRUE(copy->isCascadeOpacityEnabled());
    EXPECT_EQ(copy->getUserData("key").asText(), "value");
    EXPECT_THAT(names(*copy), ElementsAre("Z", "B", "C"));
    // The copy goes all the way down: D, two levels below, is a different node as well.
    EXPECT_NE(copy->seekByName("D"), a->seekByName("D"));
    // C has full opacity of its own, so 100 here is the copied parent's opacity reaching it
    // through the copied cascade setting.
    EXPECT_EQ(copy->getChildByName("C")->getDisplayedOpacity(), 100);  // cascades in the copy

    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_FALSE(copy->isRunning());
    EXPECT_EQ(copy->getNumberOfRunningActions(), 0u);
    scene->addChild(copy);
    EXPECT_FALSE(handled);

    // If both trees shared one D, the new name would make the search in the original come back
    // empty.
    copy->seekByName("D")->setName("changed");
    EXPECT_NE(a->seekByName("D"), nullptr);
}

// --- actions and callbacks follow the node's life ------------------------------------------

TEST_F(NodeTest, ActionsAndCallbacksWaitUntilTheNodeEntersAndStopOnCleanup) {
    auto node = Node::create();
    int ticks = 0;
    // Set up while the node is outside the scene: both the callback and the action are accepted
    // but wait, so five frames change nothing.
    node->scheduleUpdate([&](float) { ++ticks; });
    node->runAction(MoveBy::create(1, {60, 0}));
    director->stepFrames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPositionX(), 0);

    scene->addChild(node);
    director->stepFrames(5);
    EXPECT_EQ(ticks, 5);
    // The move covers 60 in one second and five frames cover 5, so a frame stands for one sixtieth
    // of a second.
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);

    node->removeFromParent(false);  // paused, kept
    director->stepFrames(5);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    scene->addChild(node);
    // One frame after coming back the node is at 6: the move resumes where it stopped, neither
    // starting over nor catching up on the frames it spent outside.
    director->stepFrames(1);
    EXPECT_EQ(ticks, 6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 6);

    node->removeFromParent();  // cleanup
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Entering again does not revive what cleanup dropped; the tick count stays at 6.
    scene->addChild(node);
    director->stepFrames(5);
    EXPECT_EQ(ticks, 6);
}

TEST_F(NodeTest, ADestroyedNodeLeavesNoCallbacksBehind) {
    auto scheduler = director->schedulerHandle();
    // Compared against a starting count, so the test does not depend on what else is scheduled.
    const std::size_t before = scheduler->size();
    {
        auto node = addNode();
        node->schedule([](float) {}, 0.5f);
        node->scheduleOnce([](float) {}, 2);
        EXPECT_EQ(scheduler->size(), before + 2);
        // Without cleanup the node's two callbacks are paused but kept, so it is the node's
        // destruction at the end of this block that has to take them out of the scheduler.
        node->removeFromParent(false);
    }
    EXPECT_EQ(scheduler->size(), before);
}

}  // namespace
}  // namespace platform
