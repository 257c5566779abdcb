/*
 * Checks how a game object queues, runs and finishes the orders sent to it. Executing an order
 * puts its record in the target's queue, and frame() lets the object walk that queue and call the
 * handler the record names. Handlers of the receivers write to a shared journal, which take()
 * reads and empties, so each expectation covers just what ran since the last take(). The later
 * tests cover global events, the sender given to an order tree, and orders that finish together
 * with a platform action. An order's isActive() tells whether its record was finished, which is
 * checked apart from whether a handler ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "app/Config.h"
#include "app/const/EventConfig.h"
#include "app/order/GameObject.h"
#include "app/order/Order.h"
#include "app/order/SequenceOrder.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Print.h"
#include "platform/ActionInterval.h"
#include "platform/Scene.h"
#include "support/OrderReceiver.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Key;
using platform::Value;
using testsupport::OrderReceiver;

// Gives each test one receiver "a" with its orders turned on, and a short way to build labelled
// orders for it.
class GameObjectTest : public testsupport::OrderTest {
  protected:
    void SetUp() override {
        OrderTest::SetUp();
        a = receiver("a");
    }

    // An order to `to` named `name`, labelled for the journal.
    std::shared_ptr<Order> order(const std::shared_ptr<GameObject>& to, const std::string& name,
                                 const std::string& label, Value force = {}) {
        Value data = Value::record({{"label", label}});
        // A nil force leaves the key out of the record altogether, so "not given" and an explicit
        // false are separate cases.
        if (!force.isNil()) data.set(FORCE_EXECUTE, force);
        return Order::create(to->getObjectID(), 0, name, data);
    }

    std::shared_ptr<OrderReceiver> a;
};

// One row of the pause test. force is a Value and not a bool so that rows can carry text or a
// number that merely looks true.
struct QueueCase {
    const char* name;
    Value force;
    bool paused;
    // For a row that is not paused this is true as well: it says that the record runs in the first
    // frame, before resume().
    bool runsWhilePaused;
};
// GoogleTest finds this overload by argument lookup and prints the row's name in a failure, not
// the bytes of the struct.
void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class GameObjectQueueTest : public GameObjectTest,
                            public ::testing::WithParamInterface<QueueCase> {};

// The record must run exactly once, either in the first frame or in the one after resume(). With
// force "true" and the object paused, the first frame gives no calls and the order stays active;
// after resume() the next frame gives "a.Done(x)" and the order is finished.
TEST_P(GameObjectQueueTest, OnlyExactlyTrueForcedRecordsRunWhilePaused) {
    const QueueCase& c = GetParam();
    if (c.paused) a->pause();
    auto sent = order(a, "Done", "x", c.force);
    sent->execute();
    EXPECT_EQ(take(), Calls{}) << "nothing runs inside the sending call";
    frame();
    EXPECT_EQ(take(), c.runsWhilePaused ? Calls{"a.Done(x)"} : Calls{});
    EXPECT_EQ(sent->isActive(), !c.runsWhilePaused);
    a->resume();
    frame();
    // The reverse of the first expectation: a forced record must not run a second time, and a held
    // one must have survived the pause.
    EXPECT_EQ(take(), c.runsWhilePaused ? Calls{} : Calls{"a.Done(x)"});
    EXPECT_FALSE(sent->isActive());
}

INSTANTIATE_TEST_SUITE_P(Queues, GameObjectQueueTest,
                         ::testing::Values(QueueCase{"ForcedWhilePaused", true, true, true},
                                           QueueCase{"NormalWhilePaused", Value(), true, false},
                                           QueueCase{"ForceFalseWhilePaused", false, true, false},
                                           QueueCase{"ForceAsTextWhilePaused", "true", true, false},
                                           QueueCase{"ForceAsNumberWhilePaused", 1, true, false},
                                           QueueCase{"NormalNotPaused", Value(), false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sent as n1, f1, n2, f2 and run as f1, f2, n1, n2: the forced ones come first, and within each
// group the sending order holds.
TEST_F(GameObjectTest, ForcedRecordsRunBeforeNormalOnesOfTheSameFrame) {
    order(a, "Done", "n1")->execute();
    order(a, "Done", "f1", true)->execute();
    order(a, "Done", "n2")->execute();
    order(a, "Done", "f2", true)->execute();
    frame();
    EXPECT_EQ(take(), (Calls{"a.Done(f1)", "a.Done(f2)", "a.Done(n1)", "a.Done(n2)"}));
}

// The lock acts when a record arrives, not when the queue is walked, so unlocking before the first
// frame does not bring the lost record back. The extra frames would show a late delivery.
TEST_F(GameObjectTest, ALockedObjectLosesRecordsAndTheirOrdersStayActive) {
    a->lockEvent();
    auto lost = order(a, "Done", "lost");
    lost->execute();
    a->unlockEvent();
    auto kept = order(a, "Done", "kept");
    kept->execute();
    frame(3);
    EXPECT_EQ(take(), Calls{"a.Done(kept)"});
    EXPECT_TRUE(lost->isActive());
    // The order still counts as executed, although its record was dropped and nothing will finish
    // it.
    EXPECT_TRUE(lost->isExecute());
    EXPECT_FALSE(kept->isActive());
}

TEST_F(GameObjectTest, RecordsWithoutAHandlerFinishTheirOrderOnTheNextFrame) {
    struct Case {
        const char* what;
        Value name;
    };
    for (const Case& c : {Case{"no such handler", "Missing"}, Case{"no order name", Value()},
                          Case{"empty order name", ""}, Case{"a table as name", Value::table()}}) {
        auto sent = Order::create(a->getObjectID(), 0, "Done");
        // The order is built with a valid name and its record is changed afterwards, since the
        // name in the record is what the walk looks up.
        sent->getEventData().set("order_name", c.name);
        sent->execute();
        // Even with nothing to call, the order is finished by the walk and not by execute().
        EXPECT_TRUE(sent->isActive()) << c.what;
        frame();
        EXPECT_TRUE(sent->isFinished()) << c.what;
    }
    EXPECT_EQ(take(), Calls{});
}

// Another class with a handler of the same name as OrderReceiver's, and one for a number.
class OtherReceiver : public OrderReceiver {
    PLATFORM_METHODS(OtherReceiver)
  public:
    using OrderReceiver::OrderReceiver;
    void eventDone(const Args& args) {
        seen.push_back("other Done");
        // args[0] is the record; passing it on is what finishes the order behind it.
        finishEvent(args[0]);
    }
    void event5(const Args& args) {
        seen.push_back("other 5");
        finishEvent(args[0]);
    }
    // Kept apart from the journal, so take() in the test shows the calls of "a" alone.
    std::vector<std::string> seen;
};
PLATFORM_DEFINE_METHODS(OtherReceiver, (OrderReceiver)) {
    t.add("eventDone", &OtherReceiver::eventDone);
    t.add("event5", &OtherReceiver::event5);
}

// The last handler found is kept: a record whose name is the same text, shared or a copy of
// its own, reaches the same handler, a number names "event" and its digits, and each class
// keeps its own handlers under one name.
TEST_F(GameObjectTest, HandlersAreFoundByTheNameWhateverTextCarriesIt) {
    auto other = std::make_shared<OtherReceiver>(journal, "o");
    other->turnOnOrder();
    // Swaps the name inside an existing order's record and returns the same order, so it can be
    // used inline in the list.
    const auto named = [](const std::shared_ptr<Order>& sent, Value name) {
        sent->getEventData().set("order_name", std::move(name));
        return sent;
    };
    // The joined strings give the same name in storage of its own. Both receivers are sent "Done"
    // and 5, so a handler remembered for one class but used for the other would show up in the
    // wrong list.
    std::vector<std::shared_ptr<Order>> sent = {
        order(a, "Done", "shared"),
        order(a, "Done", "shared again"),
        named(order(a, "Done", "own text"), Value(std::string("Do") + "ne")),
        order(a, "Hold", "held"),
        named(order(a, "Done", "number"), Value(5)),
        order(other, "Done", "other"),
        named(order(other, "Done", "other number"), Value(5)),
        named(order(other, "Done", "other own text"), Value(std::string("Do") + "ne")),
    };
    for (const auto& each : sent) each->execute();
    frame();
    // Sent after a full walk, to check that the name still finds its handler in a later frame.
    sent.push_back(order(a, "Done", "next frame"));
    sent.back()->execute();
    frame();
    EXPECT_EQ(take(), (Calls{"a.Done(shared)", "a.Done(shared again)", "a.Done(own text)",
                             "a.Hold(held)", "a.Done(next frame)"}));
    EXPECT_EQ(other->seen, (std::vector<std::string>{"other Done", "other 5", "other Done"}));
    // Index 4 is the number 5 sent to "a", which logs no call yet finishes, like any name without
    // a handler. Index 3 is left out because Hold does not finish its order.
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 6u, 7u, 8u}) EXPECT_TRUE(sent[i]->isFinished()) << i;
    EXPECT_TRUE(sent[3]->isActive());
}

// Unlike a locked object, one with orders off still accepts records: five frames leave the record
// queued, and it runs in the first frame after orders are turned on.
TEST_F(GameObjectTest, AnObjectThatNeverTurnedOrdersOnKeepsItsRecords) {
    auto idle = std::make_shared<OrderReceiver>(journal, "idle");
    order(idle, "Done", "x")->execute();
    frame(5);
    EXPECT_EQ(take(), Calls{});
    EXPECT_EQ(idle->queuedOrderCount(), 1u);
    idle->turnOnOrder();
    idle->turnOnOrder();  // a second time changes nothing
    frame();
    EXPECT_EQ(take(), Calls{"idle.Done(x)"});
    // One call is enough after two calls to turnOnOrder(), so the calls are not counted.
    idle->turnOffOrder();
    EXPECT_FALSE(idle->isOrderOn());
}

struct ArrivalCase {
    const char* name;
    bool firstForced;
    bool secondForced;
    int secondFrame;  // the frame in which the record sent by the first handler runs
};
void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class GameObjectArrivalTest : public GameObjectTest,
                              public ::testing::WithParamInterface<ArrivalCase> {};

// A handler sends a second record to its own object while the queue is being walked. The test
// checks whether that record joins the current frame or waits for the next.
TEST_P(GameObjectArrivalTest, RecordsSentDuringAWalk) {
    const ArrivalCase& c = GetParam();
    auto second = order(a, "Done", "second", c.secondForced ? Value(true) : Value());
    a->hook = [&](OrderReceiver&, const Value&) {
        second->execute();
        // The line "a.Hook(first)" is already in the journal when the hook runs; dropping it
        // leaves "sent" as the first entry.
        take();  // the hook's own line
        // Written after execute(), so "a.Done(second)" behind it shows that the record was queued
        // and not run inside the sending call.
        journal->calls.push_back("sent");
    };
    order(a, "Hook", "first", c.firstForced ? Value(true) : Value())->execute();
    frame();
    Calls first = take();
    if (c.secondFrame == 1) {
        EXPECT_EQ(first, (Calls{"sent", "a.Done(second)"})) << "after the running handler returned";
    } else {
        EXPECT_EQ(first, Calls{"sent"});
        frame();
        EXPECT_EQ(take(), Calls{"a.Done(second)"});
    }
}

// The forced part of a frame comes before the normal part. A normal record sent during the forced
// part is therefore still reached in frame 1, while a forced one sent during the normal part has
// missed its turn and runs in frame 2.
INSTANTIATE_TEST_SUITE_P(Arrivals, GameObjectArrivalTest,
                         ::testing::Values(ArrivalCase{"NormalDuringNormalWalk", false, false, 1},
                                           ArrivalCase{"ForcedDuringForcedWalk", true, true, 1},
                                           ArrivalCase{"NormalDuringForcedWalk", true, false, 1},
                                           ArrivalCase{"ForcedDuringNormalWalk", false, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The handler clears the queue while its own record is running, then sends "late". "dropped" was
// waiting behind it and is lost, but the walk must cope with the emptied queue and still deliver
// "late".
TEST_F(GameObjectTest, ClearEventDropsTheQueueButKeepsWhatArrivesAfterIt) {
    auto late = order(a, "Done", "late");
    a->hook = [&](OrderReceiver& self, const Value&) {
        self.clearEvent();
        late->execute();
    };
    order(a, "Hook", "clearer")->execute();
    auto dropped = order(a, "Done", "dropped");
    dropped->execute();
    frame(2);
    EXPECT_EQ(take(), (Calls{"a.Hook(clearer)", "a.Done(late)"}));
    EXPECT_TRUE(dropped->isActive()) << "cleared records are not finished";
}

// The object is released from inside its own handler. The fixture's pointer keeps it alive for the
// checks, while the record still waiting is neither run nor finished.
TEST_F(GameObjectTest, ReleasingTheObjectInAHandlerStopsItsWalk) {
    a->hook = [](OrderReceiver& self, const Value&) { self.myRelease(); };
    order(a, "Hook", "release")->execute();
    auto waiting = order(a, "Done", "waiting");
    waiting->execute();
    frame(2);
    EXPECT_EQ(take(), Calls{"a.Hook(release)"});
    EXPECT_TRUE(waiting->isActive());
    EXPECT_FALSE(a->isOrderOn());
}

// At debug 0 a throwing handler has its order finished and the walk goes on to "after" in the same
// frame. At debug 1 the error is printed, the failing order stays active and the walk ends there,
// with the remaining record kept for the next frame.
TEST_F(GameObjectTest, AFailingHandlerFinishesItsOrderInReleaseBuildsAndSurfacesAtDebugLevel) {
    std::vector<std::string> printed;
    setPrintSink([&](std::string_view line) { printed.emplace_back(line); });
    for (int debug : {0, 1}) {
        config().debug = debug;
        printed.clear();
        auto failing = order(a, "Fail", "fail");
        auto after = order(a, "Done", "after");
        failing->execute();
        after->execute();
        frame();
        if (debug == 0) {
            EXPECT_EQ(take(), (Calls{"a.Fail(fail)", "a.Done(after)"}));
            EXPECT_FALSE(failing->isActive());
            EXPECT_TRUE(printed.empty());
        } else {
            EXPECT_EQ(take(), Calls{"a.Fail(fail)"});
            EXPECT_TRUE(failing->isActive());
            // An assertion that ends the test, because front() on an empty vector is undefined.
            ASSERT_FALSE(printed.empty());
            EXPECT_NE(printed.front().find("handler failed"), std::string::npos);
            frame();
            EXPECT_EQ(take(), Calls{"a.Done(after)"}) << "the rest waits for the next frame";
        }
    }
}

TEST_F(GameObjectTest, AFailureIsReportedUnderTheHandlerThatRanEvenWhenItRenamedItsRecord) {
    std::vector<std::string> printed;
    setPrintSink([&](std::string_view line) { printed.emplace_back(line); });
    config().debug = 0;
    // The previous test does not set this and sees no output at debug 0; here the failure line is
    // needed at that level.
    config().fmtPrint = true;
    a->hook = [](OrderReceiver&, const Value& record) {
        // Writes to the table of the record being run. The longer text replaces the old name, so a
        // report that read the name from the record after the throw would show the new one.
        record.asTable()->set(Key("order_name"), Value("Renamed, with a longer text than before"));
        throw std::runtime_error("boom");
    };
    auto failing = order(a, "Hook", "fail");
    failing->execute();
    frame();
    EXPECT_EQ(take(), Calls{"a.Hook(fail)"});
    EXPECT_FALSE(failing->isActive());
    // The reported name is "event" plus the "Hook" the record had at the start, and the line must
    // appear exactly once.
    EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                            [](const std::string& line) {
                                return line.find("eventHook failed: boom") != std::string::npos;
                            }),
              1);
}

// Hands the base step a copy of each record with a label of its own, then the record itself.
class CopyingReceiver : public OrderReceiver {
  public:
    using OrderReceiver::OrderReceiver;
    void handleEvents(const Value& event) override {
        // The copy has its own top level, so the new label does not reach the original record.
        Value copy(event.asTable()->shallowCopy());
        copy.set("label", "copy");
        GameObject::handleEvents(copy);
        GameObject::handleEvents(event);
    }
};

// The base step must run the record it is handed, not the one at hand in the queue: one sent order
// gives two calls, first with the label "copy", then with "own".
TEST_F(GameObjectTest, AnOverridingStepCanHandTheBaseAnotherRecord) {
    auto copying = std::make_shared<CopyingReceiver>(journal, "c");
    copying->turnOnOrder();
    auto sent = order(copying, "Done", "own");
    sent->execute();
    frame();
    EXPECT_EQ(take(), (Calls{"c.Done(copy)", "c.Done(own)"}));
    EXPECT_FALSE(sent->isActive());
}

// The objectID in the event names the sender, which skips its own event: "a" stays at speed 1
// while the others go to 2. Pause and resume carry no sender and reach all three.
TEST_F(GameObjectTest, GlobalSpeedReachesEveryObjectButItsSender) {
    auto b = receiver("b");
    auto c = receiver("c");
    for (auto& object : {a, b, c}) object->initGlobalBaseEvent();
    EXPECT_EQ(b->getCurrentSpeed(), 1) << "never set";
    functions::dispatchGlobalEvent("global_speed",
                                   {Value::record({{"speed", 2}, {"objectID", a->getObjectID()}})});
    EXPECT_EQ(a->getCurrentSpeed(), 1);
    EXPECT_EQ(b->getCurrentSpeed(), 2);
    EXPECT_EQ(c->getCurrentSpeed(), 2);
    functions::dispatchGlobalEvent("global_pause");
    EXPECT_TRUE(a->isPause() && b->isPause() && c->isPause());
    functions::dispatchGlobalEvent("global_resume");
    EXPECT_FALSE(a->isPause() || b->isPause() || c->isPause());
}

// The sender must reach orders nested in an inner sequence as well as the sequence itself.
TEST_F(GameObjectTest, RunOrderMakesTheObjectTheSenderOfTheWholeTree) {
    auto owner = receiver("owner");
    auto first = order(a, "Hold", "first");
    auto inner = SequenceOrder::create({order(a, "Hold", "second")});
    auto tree = SequenceOrder::create({first, inner});
    owner->runOrder(tree);
    for (const auto& leaf : tree->getOrderList())
        EXPECT_EQ(leaf->getSenderID(), owner->getObjectID());
    EXPECT_EQ(inner->getSenderID(), owner->getObjectID());
    // The order's sender and the record's field are separate: runOrder() changes the first and
    // leaves the second nil.
    EXPECT_TRUE(first->getEventData().get("order_senderID").isNil())
        << "the record keeps the sender given at construction";
    owner->runOrder(nullptr);  // logs, nothing else
}

// A node whose destroy removes it from its parent.
class DestroyableNode : public platform::Node {
    PLATFORM_METHODS(DestroyableNode)
  public:
    // Tells removal through destroy() apart from a plain removeFromParent(), which leaves this at
    // 0.
    int destroyed = 0;
    void destroy() {
        ++destroyed;
        removeFromParent();
    }
};
// Registers destroy by name, next to the methods taken over from platform::Node.
PLATFORM_DEFINE_METHODS(DestroyableNode, (platform::Node)) {
    t.add("destroy", &DestroyableNode::destroy);
}

// speed and autoRemove go into the record as they are, so a row can leave them nil or give a value
// of the wrong type.
struct ActionCase {
    const char* name;
    Value speed;
    Value autoRemove;
    int frames;  // until the order finishes
    bool destroyed;
};
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class RunWithTargetTest : public GameObjectTest, public ::testing::WithParamInterface<ActionCase> {
  protected:
    // The node has to be in the running scene for its actions to advance. The frame spent here
    // comes before any action starts and is not counted by the tests.
    void SetUp() override {
        GameObjectTest::SetUp();
        scene = platform::Scene::create();
        director->runWithScene(scene);
        frame();
        node = std::make_shared<DestroyableNode>();
        scene->addChild(node);
    }
    std::shared_ptr<platform::Scene> scene;
    std::shared_ptr<DestroyableNode> node;
};

// The order is never executed; its record is handed straight to the object, which finishes the
// order when the action ends. Half a second takes 30 frames, and speed 2 halves that to 15.
TEST_P(RunWithTargetTest, TheOrderFinishesAfterTheActionAndTheNodeGoesWhenAsked) {
    const ActionCase& c = GetParam();
    auto sent = Order::create(a->getObjectID(), 0, "Move",
                              Value::record({{"speed", c.speed}, {"autoRemove", c.autoRemove}}));
    a->runWithTargetAndFinish(node, platform::MoveBy::create(0.5f, {10, 0}), sent->getEventData());
    int frames = 0;
    // The limit makes an order that never finishes fail the test and not hang it.
    while (sent->isActive() && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    // Speed shortens the time but not the distance, so each row ends at 10.
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(node->destroyed, c.destroyed ? 1 : 0);
    EXPECT_EQ(node->getParent() == nullptr, c.destroyed);
}

// As with forced records, only a real true counts for autoRemove, so the text "true" leaves the
// node in place. A speed of -1 is ignored and the action takes its usual 30 frames.
INSTANTIATE_TEST_SUITE_P(
    Actions, RunWithTargetTest,
    ::testing::Values(ActionCase{"Plain", Value(), Value(), 30, false},
                      ActionCase{"DoubleSpeedAutoRemove", 2, true, 15, true},
                      ActionCase{"AutoRemoveAsText", Value(), "true", 30, false},
                      ActionCase{"NegativeSpeedIgnored", -1, false, 30, false}),
    [](const auto& info) { return std::string(info.param.name); });

// When no action can run to an end, the order is finished inside the call, with no frame in
// between. Otherwise whatever waits for it, such as the next step of a sequence, would wait
// forever.
TEST_F(RunWithTargetTest, WithoutANodeOrAnEndTheOrderFinishesAtOnce) {
    struct Case {
        const char* what;
        platform::NodePtr target;
        platform::ActionPtr action;
    };
    for (const Case& c :
         {Case{"no node", nullptr, platform::MoveBy::create(1, {1, 1})},
          Case{"endless action", node,
               platform::RepeatForever::create(platform::MoveBy::create(1, {1, 1}))}}) {
        auto sent = Order::create(a->getObjectID(), 0, "Move");
        a->runWithTargetAndFinish(c.target, c.action, sent->getEventData());
        EXPECT_TRUE(sent->isFinished()) << c.what;
    }
    auto sent = Order::create(a->getObjectID(), 0, "Move");
    a->runActionWithFinish(platform::MoveBy::create(1, {1, 1}), sent->getEventData());
    EXPECT_TRUE(sent->isFinished()) << "a game object that is no node";
}

TEST_F(RunWithTargetTest, AnActionStoppedBeforeItsEndFinishesItsOrderThen) {
    struct Case {
        const char* what;
        std::function<void(platform::Node&)> stop;
    };
    for (const Case& c :
         {Case{"the node leaves", [](platform::Node& n) { n.removeFromParent(); }},
          Case{"its actions stop", [](platform::Node& n) { n.stopAllActions(); }}}) {
        // Each case needs a fresh node, since the first one takes its node out of the scene.
        node = std::make_shared<DestroyableNode>();
        scene->addChild(node);
        auto sent =
            Order::create(a->getObjectID(), 0, "Move", Value::record({{"autoRemove", true}}));
        a->runWithTargetAndFinish(node, platform::MoveBy::create(1, {10, 0}), sent->getEventData());
        // Ten frames are well short of the one-second action, so the order must still be active
        // before the stop.
        frame(10);
        EXPECT_TRUE(sent->isActive()) << c.what;
        c.stop(*node);
        // No frame runs after the stop: the order has to finish within the stopping call itself.
        EXPECT_TRUE(sent->isFinished()) << c.what;
        EXPECT_EQ(node->destroyed, 0) << c.what << ": only an action that ran out removes";
    }
}

}  // namespace
}  // namespace qorble
