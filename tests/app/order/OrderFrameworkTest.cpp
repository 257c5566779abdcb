/*
 * Exercises orders, sequences, parallel groups and the order registry through receivers that write
 * their calls to a shared journal. Executing an order queues its record at the receiver, a frame
 * makes the receivers walk their queues, and the handler's finish runs the callbacks and advances
 * the parent containers. The tests compare the journal after each step, and take() empties it, so
 * each comparison sees only what happened since the last one. The order of entries therefore
 * matters as much as their content.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/common/FunctionsShortcuts.h"
#include "app/order/Order.h"
#include "app/order/OrderManager.h"
#include "app/order/SequenceOrder.h"
#include "app/order/SqawnOrder.h"
#include "app/utils/ToString.h"
#include "platform/BulkMemory.h"
#include "support/OrderReceiver.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using testsupport::OrderReceiver;
using testsupport::ProbeObject;
using OrderPtr = std::shared_ptr<ClientEvent>;

class OrderFrameworkTest : public testsupport::OrderTest {
  protected:
    void SetUp() override {
        OrderTest::SetUp();
        a = receiver("a");
        b = receiver("b");
    }

    // The handler name decides how an order ends: "Done" finishes it inside the handler, "Hold"
    // keeps it until finishHeld, and "Hook" calls the receiver's hook and leaves the finish to it.
    // The label is what the journal prints, as in "a.Done(1)". A sender of 0 means that the order
    // has none.
    std::shared_ptr<Order> order(const std::shared_ptr<GameObject>& to, const std::string& name,
                                 const std::string& label) {
        return Order::create(to->getObjectID(), 0, name, Value::record({{"label", label}}));
    }
    // Journals "watch.onA(label)" when the order finishes and "watch.onB(label)" when it dies.
    template <class T>
    std::shared_ptr<T> watched(std::shared_ptr<T> order, const std::string& label) {
        // The callbacks receive a leading true ahead of the given arguments, so label "x" is
        // journaled as "watch.onA(true,x)".
        order->addFinishedCallback(watch->getObjectID(), "onA", {label});
        order->addDeadCallback(watch->getObjectID(), "onB", {label});
        return order;
    }

    std::shared_ptr<OrderReceiver> a, b;
    std::shared_ptr<ProbeObject> watch = probe("watch");
};

TEST_F(OrderFrameworkTest, TheRecordCarriesTheExtraDataUnderTheFourKeys) {
    // orderID and order_name collide with keys that create writes itself. Its own values win in
    // the order's record, while hp passes through.
    Value extra = Value::record({{"orderID", -1}, {"order_name", "x"}, {"hp", 5}});
    auto made = Order::create(a->getObjectID(), b->getObjectID(), "Done", extra);
    const Value& record = made->getEventData();
    EXPECT_EQ(record.get("orderID"), Value(made->getObjectID()));
    EXPECT_EQ(record.get("order_targetID"), Value(a->getObjectID()));
    EXPECT_EQ(record.get("order_senderID"), Value(b->getObjectID()));
    EXPECT_EQ(record.get("order_name"), Value("Done"));
    EXPECT_EQ(record.get("hp"), Value(5));
    EXPECT_EQ(extra.get("orderID"), Value(-1)) << "a copy: the caller's data is left alone";
    EXPECT_EQ(made->getSenderID(), b->getObjectID());
    EXPECT_EQ(made->getTarget(), a);
    EXPECT_EQ(made->getEventName(), "Done");
    // Extra data that is not a record is dropped, and a sender of 0 writes no key, which leaves
    // three: orderID, order_targetID and order_name.
    auto plain = Order::create(a->getObjectID(), 0, "Done", "not a record");
    EXPECT_TRUE(plain->getEventData().get("order_senderID").isNil());
    EXPECT_EQ(table::size(plain->getEventData()), 3u);
}

// Orders lie in memory by receiver, many receivers to one stretch of it: whatever the
// placement, each receiver handles its records in the order they came, each order finishes
// once, a receiver gone in the middle of the frame leaves its orders unfinished while the others
// go on, and the memory of orders gone serves the next ones.
TEST_F(OrderFrameworkTest, OrdersToManyReceiversRunInTurnAndEachFinishesOnce) {
    constexpr int kReceivers = 140;
    static_assert(kReceivers > platform::kBulkStreams, "some receivers share a stream");
    constexpr int kRounds = 15;
    std::vector<std::shared_ptr<OrderReceiver>> all;
    for (int r = 0; r < kReceivers; ++r) all.push_back(receiver("r" + std::to_string(r)));
    std::set<std::uintptr_t> firstChunks;
    // The second pass repeats the first after its orders have been freed, so it can check that
    // their memory is used again.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const int gone = 5 + pass;  // its walk comes after the first receiver's
        // The vector holds the receiver's owning pointer, so the reset destroys it while its
        // orders are already queued.
        all[0]->hook = [&](OrderReceiver&, const Value&) { all[gone].reset(); };
        std::vector<std::shared_ptr<Order>> orders;
        for (int i = 0; i < kReceivers * kRounds; ++i) {
            const std::string label = std::to_string(i);
            // Orders are dealt out in rotation: number 145 goes to receiver 5, since 145 % 140 is
            // 5. The label is the order's number, so a journal entry can be traced back to both.
            const auto& to = all[static_cast<std::size_t>(i % kReceivers)];
            orders.push_back(watched(order(to, i == 0 ? "Hook" : "Done", label), label));
        }
        for (const auto& made : orders) made->execute();
        frame();
        const Calls calls = take();
        // next holds the last order number seen at each receiver, or -1 before its first one.
        std::vector<int> next(kReceivers, -1);
        std::vector<int> finished(orders.size(), 0);
        for (std::size_t at = 0; at < calls.size(); ++at) {
            const std::string& call = calls[at];
            if (call.rfind("watch.onA(true,", 0) == 0) {
                // The prefix "watch.onA(true," is 15 characters long, so the number starts at
                // index 15, and stoul stops at the closing bracket.
                ++finished[std::stoul(call.substr(15))];
                continue;
            }
            const auto dot = call.find('.');
            const auto open = call.find('(');
            // For "r12.Done(152)" the dot is at index 3, so the two characters after the r give
            // receiver 12, and the text after the bracket gives order 152.
            const int r = std::stoi(call.substr(1, dot - 1));
            const int i = std::stoi(call.substr(open + 1));
            ASSERT_EQ(i % kReceivers, r) << call;
            // A receiver must see its own number first and then steps of 140: receiver 12 gets 12,
            // 152, 292 and so on. A skipped, repeated or swapped record breaks this.
            ASSERT_EQ(i, next[static_cast<std::size_t>(r)] < 0
                             ? r
                             : next[static_cast<std::size_t>(r)] + kReceivers)
                << call;
            next[static_cast<std::size_t>(r)] = i;
            if (i != 0) {  // the hook leaves its order
                ASSERT_LT(at + 1, calls.size());
                // The finish callback must be the very next entry, which shows that an order
                // finishes within its own handler and not after the walk.
                ASSERT_EQ(calls[at + 1], "watch.onA(true," + std::to_string(i) + ")");
            }
        }
        for (std::size_t i = 0; i < orders.size(); ++i) {
            const int r = static_cast<int>(i) % kReceivers;
            // Order 0 went to the hook, which does not finish it, and the orders of the destroyed
            // receiver were never handled. These stay active.
            const bool ran = i != 0 && r != gone;
            EXPECT_EQ(finished[i], ran ? 1 : 0) << i;
            EXPECT_EQ(orders[i]->isActive(), !ran) << i;
        }
        EXPECT_EQ(next[static_cast<std::size_t>(gone)], -1);
        // The last receiver ends with order 2099, the last of the 140 * 15, so the loss of one
        // receiver did not cut the frame short.
        EXPECT_EQ(next[kReceivers - 1], kReceivers * kRounds - 1);
        // The slot is filled again because the next pass sends orders to all 140 receivers.
        all[static_cast<std::size_t>(gone)] = receiver("r" + std::to_string(gone));
        // Shifting an address right by 14 bits groups the orders by 16384-byte stretches. More
        // than half of the second pass's stretches must already have appeared in the first.
        std::set<std::uintptr_t> chunks;
        for (const auto& made : orders)
            chunks.insert(reinterpret_cast<std::uintptr_t>(made.get()) >> 14);
        if (pass == 0) {
            firstChunks = chunks;
        } else {
            std::size_t reused = 0;
            for (std::uintptr_t chunk : chunks) reused += firstChunks.count(chunk);
            EXPECT_GT(reused, chunks.size() / 2);
        }
        // Some orders are still active here, so they are released by hand first. Then the test
        // gives up its pointers and the registry drops its own; an owner left over would keep the
        // memory from being reused.
        for (const auto& made : orders) made->myRelease();
        orders.clear();
        OrderManager::getInstance().removeUnActiveOrder();
        EXPECT_EQ(OrderManager::getInstance().orderCount(), 0u);
    }
}

TEST_F(OrderFrameworkTest, EmptyContainersFinishWhenExecutedWithCallbacksOnce) {
    for (OrderPtr empty : {OrderPtr(SequenceOrder::create()), OrderPtr(SqawnOrder::create())}) {
        watched(empty, "empty");
        EXPECT_TRUE(empty->isActive());
        // With no child to wait for, the first execute finishes the container without a frame. The
        // second execute and the finish must add nothing to the journal. Finishing also marks it
        // dead and released, yet onB does not run.
        empty->execute();
        empty->execute();
        empty->finish();
        EXPECT_EQ(take(), Calls{"watch.onA(true,empty)"}) << empty->className();
        EXPECT_TRUE(empty->isFinished() && empty->isDead() && empty->isRelease());
    }
}

TEST_F(OrderFrameworkTest, ASequenceRunsItsChildrenInTurnAndFinishesAfterTheLast) {
    auto sequence = watched(SequenceOrder::create({watched(order(a, "Hold", "1"), "1"),
                                                   watched(order(b, "Hold", "2"), "2"),
                                                   watched(order(a, "Hold", "3"), "3")},
                                                  "three"),
                            "seq");
    EXPECT_EQ(sequence->getEventName(), "three");
    sequence->execute();
    frame();
    EXPECT_EQ(take(), Calls{"a.Hold(1)"});
    // finishHeld runs the callbacks at once, but the next child only enters b's queue and needs a
    // frame to be handled.
    a->finishHeld();
    EXPECT_EQ(take(), Calls{"watch.onA(true,1)"}) << "the next child is queued, not run";
    frame();
    EXPECT_EQ(take(), Calls{"b.Hold(2)"});
    b->finishHeld();
    frame();
    // Finishing the last child finishes the sequence in the same call, so both callbacks are
    // journaled with no further frame.
    a->finishHeld();
    EXPECT_EQ(take(), (Calls{"watch.onA(true,2)", "a.Hold(3)", "watch.onA(true,3)",
                             "watch.onA(true,seq)"}));
    frame(2);
    EXPECT_EQ(take(), Calls{});
    EXPECT_TRUE(sequence->isFinished());
}

TEST_F(OrderFrameworkTest, AFinishAdvancesAWholeTreeInsideOneWalk) {
    // Sequences of sequences and parallel groups whose leaves are finished by their handlers at
    // once: with one receiver, each finish queues the next leaf into the walk already running,
    // so the tree ends in one frame. With two receivers, a leaf queued at a receiver whose walk
    // is over for this frame waits for the next one.
    auto build = [&](const std::shared_ptr<GameObject>& r1, const std::shared_ptr<GameObject>& r2) {
        return watched(
            SequenceOrder::create(
                {watched(SequenceOrder::create({order(r1, "Done", "1"), order(r2, "Done", "2")}),
                         "s1"),
                 watched(SqawnOrder::create({order(r1, "Done", "3"),
                                             SequenceOrder::create({order(r2, "Done", "4"),
                                                                    order(r1, "Done", "5")})}),
                         "p1"),
                 order(r2, "Done", "6")}),
            "root");
    };
    a->runOrder(build(a, a));
    frame();
    EXPECT_EQ(take(),
              (Calls{"a.Done(1)", "a.Done(2)", "watch.onA(true,s1)", "a.Done(3)", "a.Done(4)",
                     "a.Done(5)", "watch.onA(true,p1)", "a.Done(6)", "watch.onA(true,root)"}));

    // In the first frame a's walk ends after leaf 1. b handles 2, which starts the group: 3 is
    // queued at a and must wait, while 4 joins b's running walk. Finishing 4 queues 5 behind 3 at
    // a. In the second frame a handles 3 and 5, and the finished group queues 6 at b.
    a->runOrder(build(a, b));
    frame();
    EXPECT_EQ(take(), (Calls{"a.Done(1)", "b.Done(2)", "watch.onA(true,s1)", "b.Done(4)"}));
    frame();
    EXPECT_EQ(take(), (Calls{"a.Done(3)", "a.Done(5)", "watch.onA(true,p1)", "b.Done(6)",
                             "watch.onA(true,root)"}));
}

TEST_F(OrderFrameworkTest, ATreeOfHeldOrdersFinishesInOrderAcrossFrames) {
    auto p1 = watched(
        SqawnOrder::create({order(a, "Hold", "1"),
                            SequenceOrder::create({order(b, "Hold", "2"), order(b, "Hold", "3")})}),
        "p1");
    auto tree = watched(SequenceOrder::create({p1, order(a, "Hold", "4")}), "root");
    a->runOrder(tree);
    frame();
    EXPECT_EQ(take(), (Calls{"a.Hold(1)", "b.Hold(2)"}));
    a->finishHeld();  // one branch of the group done: the group waits
    frame();
    EXPECT_EQ(take(), Calls{});
    // Finishing 2 advances only the inner sequence, which queues 3; the group is complete once 3
    // is finished as well.
    b->finishHeld();
    frame();
    EXPECT_EQ(take(), Calls{"b.Hold(3)"});
    b->finishHeld();
    EXPECT_EQ(take(), Calls{"watch.onA(true,p1)"});
    frame();
    EXPECT_EQ(take(), Calls{"a.Hold(4)"});
    a->finishHeld();
    EXPECT_EQ(take(), Calls{"watch.onA(true,root)"});
}

TEST_F(OrderFrameworkTest, AChildThatDiesTakesItsContainersDown) {
    struct Case {
        const char* what;
        std::function<ObjectId()> receiver;
    };
    auto notAGameObject = probe("plain");
    // The two receivers fail in different ways: the first id resolves to no object, the second to
    // a live object that is not a GameObject. Both must kill the order in the same way.
    for (const Case& c : {Case{"gone", [] { return ObjectId(999999); }},
                          Case{"no game object", [&] { return notAGameObject->getObjectID(); }}}) {
        auto first = order(a, "Done", "1");
        auto dying = watched(Order::create(c.receiver(), 0, "Done"), "dying");
        auto never = watched(order(a, "Done", "never"), "never");
        auto inner = watched(SequenceOrder::create({first, dying, never}), "inner");
        auto outer = watched(SequenceOrder::create({inner, order(a, "Done", "after")}), "outer");
        // The tree is group(outer(inner(first, dying, never), after), sibling), so a death in the
        // innermost sequence has three containers to climb through.
        auto group = watched(SqawnOrder::create({outer, order(b, "Hold", "sibling")}), "group");
        a->runOrder(group);
        frame(2);
        // The death climbs from the child to the group during a's walk, before b's walk begins.
        // The sibling was queued when the group started, so it is still delivered although its
        // group is already dead.
        EXPECT_EQ(take(),
                  (Calls{"a.Done(1)", "watch.onB(true,dying)", "watch.onB(true,inner)",
                         "watch.onB(true,outer)", "watch.onB(true,group)", "b.Hold(sibling)"}))
            << c.what;
        EXPECT_TRUE(never->isRelease()) << "released without being delivered";
        EXPECT_TRUE(group->isDead());
        // The sibling is still held by b and would otherwise carry over into the next case.
        b->held.clear();
    }
}

TEST_F(OrderFrameworkTest, ATriggerFinishesItsOrderBeforeTheParentAdvances) {
    auto asked = watched(order(b, "Hold", "asked"), "asked");
    auto worker = order(a, "Hold", "worker");
    // When worker finishes, it finishes the order with this id too, although asked is not a child
    // of the sequence.
    worker->setTriggerOrder(asked->getObjectID());
    auto sequence = SequenceOrder::create({worker, order(a, "Hold", "next")});
    std::size_t indexAtTrigger = 0;
    // The index is sampled inside asked's finish callback. It counts from 1, so a 1 there means
    // the sequence still stands at worker, and the 2 read afterwards means it has moved on to
    // next.
    watch->onCall("onA",
                  [&](ProbeObject&, const Args&) { indexAtTrigger = sequence->getCurrentIndex(); });
    a->runOrder(sequence);
    asked->execute();
    frame();
    // The deliveries are discarded, so the comparison below sees only what finishHeld causes.
    take();
    a->finishHeld();
    EXPECT_EQ(take(), Calls{"watch.onA(true,asked)"});
    EXPECT_EQ(indexAtTrigger, 1u);
    EXPECT_EQ(sequence->getCurrentIndex(), 2u);
    EXPECT_TRUE(asked->isFinished());
}

TEST_F(OrderFrameworkTest, ANextOrderRunsWhenItsOrderFinishes) {
    auto next = watched(order(b, "Done", "next"), "next");
    auto first = order(a, "Done", "first");
    first->setNextOrder(next->getObjectID());
    // The id 999999 resolves to nothing, so the next order set on the line above stays in place.
    first->setNextOrderByEvent(Value::record({{"orderID", 999999}}));  // names no order: ignored
    first->execute();
    frame();
    EXPECT_EQ(take(), (Calls{"a.Done(first)", "b.Done(next)", "watch.onA(true,next)"}));
}

TEST_F(OrderFrameworkTest, FinishCallbacksRunByListAndChangesDuringARunWaitForTheNext) {
    auto repeat = order(a, "Hold", "r");
    // A repeat order is not released by its finish, so the same callbacks can be observed over two
    // runs.
    repeat->setRepeat(true);
    auto p = probe("p");
    const ObjectId pid = p->getObjectID();
    p->onCall("onC", [&](ProbeObject&, const Args& args) {
        // Argument 0 is the leading true and argument 1 is the label. The check keeps the later
        // "added" call of onC from adding anything.
        if (args.at(1) == Value("once")) repeat->addFinishedCallbackOnece(pid, "onA", {"late"});
    });
    p->onCall("onA", [&](ProbeObject&, const Args&) {
        repeat->releaseFinishedCallback(pid, "onB");
        repeat->addFinishedCallback(pid, "onC", {"added"});
    });
    EXPECT_TRUE(repeat->addFinishedCallbackOnece(pid, "onC", {"once"}));
    EXPECT_TRUE(repeat->addFinishedPerpetualCallback(pid, "onB", {"perpetual"}));
    EXPECT_TRUE(repeat->addFinishedCallback(pid, "onA", {"ordinary"}));
    EXPECT_TRUE(repeat->addFinishedCallback(pid, "onB", {"ordinary"})) << "another list";
    // A list takes an object and handler pair once, whatever the arguments: "again" is refused
    // because "ordinary" already holds onA.
    EXPECT_FALSE(repeat->addFinishedCallback(pid, "onA", {"again"}));
    repeat->finish();
    // The once list runs first, then the perpetual one, then the ordinary one. onA releases the
    // ordinary onB before its turn, so it is absent, while the perpetual onB survives the release.
    // The onC that onA adds waits for the second run. The "late" callback shows in neither run.
    EXPECT_EQ(take(), (Calls{"p.onC(true,once)", "p.onB(true,perpetual)", "p.onA(true,ordinary)"}));
    // Without the reset the second finish would do nothing, since the order already counts as
    // finished.
    repeat->reset();
    repeat->finish();
    EXPECT_EQ(take(),
              (Calls{"p.onB(true,perpetual)", "p.onA(true,ordinary)", "p.onC(true,added)"}));
}

TEST_F(OrderFrameworkTest, FinishAndDeadRunTheirCallbacksOnce) {
    auto once = watched(order(a, "Hold", "x"), "x");
    once->finish();
    once->finish();
    // A finished order already counts as dead, so dead() does not run onB.
    once->dead();
    EXPECT_EQ(take(), Calls{"watch.onA(true,x)"});
    EXPECT_TRUE(once->isRelease());
    EXPECT_FALSE(once->isActive());
    EXPECT_FALSE(once->isExecute());
    EXPECT_FALSE(once->isCanExecute());
}

TEST_F(OrderFrameworkTest, ARepeatOrderIsDeliveredAgainWithoutFinishingAgain) {
    auto repeat = watched(order(a, "Done", "r"), "r");
    repeat->setRepeat(true);
    repeat->execute();
    frame();
    EXPECT_EQ(take(), (Calls{"a.Done(r)", "watch.onA(true,r)"}));
    EXPECT_FALSE(repeat->isRelease());
    EXPECT_TRUE(repeat->isFinished());
    // The order is still marked as finished, so the record is delivered again but the handler's
    // finish runs no callbacks. executeWithReset below clears the mark first.
    repeat->execute();
    frame();
    EXPECT_EQ(take(), Calls{"a.Done(r)"});
    repeat->executeWithReset();
    frame();
    EXPECT_EQ(take(), (Calls{"a.Done(r)", "watch.onA(true,r)"})) << "a reset order finishes again";
}

TEST_F(OrderFrameworkTest, ARepeatOrderThatDiesIsReadyAgain) {
    auto repeat = watched(Order::create(999999, 0, "Done"), "r");
    repeat->setRepeat(true);
    // The receiver does not exist, so the order dies inside execute. After its dead callbacks a
    // repeat order goes back to its starting state instead of being released.
    repeat->execute();
    EXPECT_EQ(take(), Calls{"watch.onB(true,r)"});
    EXPECT_FALSE(repeat->isRelease());
    EXPECT_TRUE(repeat->isActive());
    EXPECT_FALSE(repeat->isFinished() || repeat->isDead() || repeat->isExecute());
}

TEST_F(OrderFrameworkTest, ARepeatGroupDeliversItsFinishedChildrenAgain) {
    auto hit = order(a, "Done", "hit");
    auto group = watched(SqawnOrder::create({hit}), "group");
    group->setRepeat(true);
    EXPECT_TRUE(hit->isRepeat()) << "repeat reaches the children";
    group->execute();
    frame();
    EXPECT_EQ(take(), (Calls{"a.Done(hit)", "watch.onA(true,group)"}));
    // The callback is journaled before any frame has run; the child's record is only queued and
    // shows up in the next one.
    group->executeWithReset();  // the child is finished: the group finishes and delivers it
    EXPECT_EQ(take(), Calls{"watch.onA(true,group)"});
    frame();
    EXPECT_EQ(take(), Calls{"a.Done(hit)"});
}

TEST_F(OrderFrameworkTest, AddOrderIgnoresAbsentInactiveAndLateChildren) {
    // The null entry ends the list, so "x" behind it is not added either.
    auto sequence = SequenceOrder::create({order(a, "Done", "1"), nullptr, order(a, "Done", "x")});
    EXPECT_EQ(sequence->getOrderNumber(), 1u) << "stops at the first empty entry";
    auto finished = order(a, "Done", "f");
    finished->finish();
    EXPECT_FALSE(sequence->addOrder(finished));
    EXPECT_FALSE(sequence->addOrder(nullptr));
    sequence->execute();
    frame();
    EXPECT_TRUE(sequence->isFinished());
    auto late = order(a, "Done", "late");
    // A finished container refuses new children and leaves the refused order as it was, still
    // active and free for other use.
    EXPECT_FALSE(sequence->addOrder(late));
    EXPECT_TRUE(late->isActive());
    EXPECT_EQ(take(), Calls{"a.Done(1)"});
}

TEST_F(OrderFrameworkTest, AChildAddedToARunningGroupStartsAtOnce) {
    auto group = SqawnOrder::create({order(a, "Hold", "first")});
    group->execute();
    // The group is already executing, so the new child is queued by addOrder itself. The group
    // still waits for the held first child after the added one has finished.
    group->addOrder(order(b, "Done", "added"));
    frame();
    EXPECT_EQ(take(), (Calls{"a.Hold(first)", "b.Done(added)"}));
    EXPECT_TRUE(group->isActive());
    a->finishHeld();
    EXPECT_TRUE(group->isFinished());
}

TEST_F(OrderFrameworkTest, ALockedReceiverStallsTheTreeUntilItIsReleased) {
    // A locked receiver keeps its queued records, so ten frames deliver nothing and the sequence
    // stays at its first child.
    b->lockEvent();
    auto stuck = order(b, "Done", "stuck");
    auto rest = order(a, "Done", "rest");
    auto sequence = watched(SequenceOrder::create({stuck, rest}), "seq");
    a->runOrder(sequence);
    frame(10);
    EXPECT_EQ(take(), Calls{});
    EXPECT_TRUE(stuck->isActive());
    EXPECT_EQ(sequence->getCurrentOrderID(), stuck->getObjectID());
    // Releasing the sequence also releases its children, both the queued one and the one not yet
    // started.
    sequence->myRelease();
    EXPECT_EQ(take(), Calls{}) << "a release runs no callbacks";
    EXPECT_TRUE(stuck->isRelease() && rest->isRelease());
}

TEST_F(OrderFrameworkTest, OrderListsFlattenNestedContainers) {
    auto o1 = order(a, "Done", "1"), o2 = order(a, "Done", "2"), o3 = order(a, "Done", "3");
    // The list holds only the leaves, in depth-first order. The empty sequence at the end adds
    // nothing, so three are counted. clearOrders reaches the nested leaves too.
    auto tree = SequenceOrder::create(
        {o1, SqawnOrder::create({o2, SequenceOrder::create({o3})}), SequenceOrder::create()});
    EXPECT_EQ(tree->getOrderList(), (std::vector<OrderPtr>{o1, o2, o3}));
    EXPECT_EQ(tree->getOrderNumber(), 3u);
    tree->clearOrders();
    EXPECT_TRUE(tree->isEmpty());
    EXPECT_TRUE(o1->isRelease() && o3->isRelease());
}

TEST_F(OrderFrameworkTest, FinishedOrdersStayResolvableUntilTheirLastOwnerLetsGo) {
    auto held = order(a, "Done", "x");
    const ObjectId id = held->getObjectID();
    held->finish();
    auto& registry = OrderManager::getInstance();
    // The registry gives up its share of a finished order, but lookup by id goes on working while
    // somebody else owns it. Dropping the last pointer ends that.
    registry.removeUnActiveOrder();
    EXPECT_FALSE(registry.hasOrder(id));
    EXPECT_EQ(functions::getObjectByID(id), held) << "the test still holds it";
    held.reset();
    EXPECT_EQ(functions::getObjectByID(id), nullptr);
}

TEST_F(OrderFrameworkTest, OrdersFinishedByRecordsAndTheirLookups) {
    auto made = order(a, "Hold", "x");
    EXPECT_EQ(functions::getOrderByEvent(made->getEventData()), made);
    EXPECT_EQ(functions::getOrderByEvent(Value(3)), nullptr);
    // Three records that must finish nothing: a value without fields, the id of an object that is
    // not an order, and a fractional id, which must not be rounded to the order's own.
    a->finishEvent(Value("not a record"));
    a->finishEvent(Value::record({{"orderID", a->getObjectID()}}));  // not an order
    a->finishEvent(Value::record({{"orderID", made->getObjectID() + 0.5}}));
    EXPECT_TRUE(made->isActive());
    a->finishEvent(Value::record({{"orderID", std::to_string(made->getObjectID())}}));
    EXPECT_TRUE(made->isFinished()) << "an id given as text names the order too";
    made = order(a, "Hold", "y");
    a->finishEvent(made->getEventData());
    EXPECT_TRUE(made->isFinished());
}


// A handler's finish names its order by the record's orderID, whatever it did to the record or
// in between: the order the record came from is not assumed.
TEST_F(OrderFrameworkTest, AFinishDuringAHandlerFinishesTheOrderTheRecordNamesThen) {
    // x is handled by a's hook, y is an order that is never executed, and z waits at b so that a
    // case can run b's walk from inside a's handler.
    struct Orders {
        std::shared_ptr<Order> x, y, z;
    };
    struct Case {
        const char* what;
        std::function<void(Orders&, OrderReceiver& self, const Value& record)> act;
        bool xFinished, yFinished;
    };
    const std::vector<Case> cases = {
        {"its own record", [](Orders&, OrderReceiver& self, const Value& r) { self.finishEvent(r); },
         true, false},
        {"its record renamed to another order",
         [](Orders& o, OrderReceiver& self, const Value& r) {
             // The handler receives the order's own record, so the change is visible to
             // finishEvent, which then finishes y and leaves x active.
             r.set("orderID", o.y->getObjectID());
             self.finishEvent(r);
         },
         false, true},
        {"another order's record",
         [](Orders& o, OrderReceiver& self, const Value&) { self.finishEvent(o.y->getEventData()); },
         false, true},
        {"a copy of its record",
         [](Orders&, OrderReceiver& self, const Value& r) {
             self.finishEvent(Value::record({{"orderID", r.get("orderID")}}));
         },
         true, false},
        {"its own record after another receiver's walk",
         [](Orders& o, OrderReceiver& self, const Value& r) {
             auto other = std::dynamic_pointer_cast<OrderReceiver>(o.z->getTarget());
             // This runs b's walk inside a's handler and finishes z. The outer finish must still
             // reach x and not the order handled last.
             other->update();
             EXPECT_TRUE(o.z->isFinished());
             self.finishEvent(r);
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Orders o{order(a, "Hook", "x"), order(b, "Hold", "y"), order(b, "Done", "z")};
        // The hook refers to this round's c and o, so it is set anew for each case before the
        // frame runs.
        a->hook = [&](OrderReceiver& self, const Value& record) { c.act(o, self, record); };
        o.x->execute();
        o.z->execute();
        frame();
        EXPECT_EQ(o.x->isFinished(), c.xFinished);
        EXPECT_EQ(o.y->isFinished(), c.yFinished);
        take();
    }
}

// The order may be gone by its record's turn: the finish then finds nothing.
TEST_F(OrderFrameworkTest, ARecordWhoseOrderWentIsHandledAndFinishesNothing) {
    auto gone = order(a, "Hook", "x");
    const ObjectId id = gone->getObjectID();
    bool handled = false;
    a->hook = [&](OrderReceiver& self, const Value& record) {
        handled = true;
        self.finishEvent(record);
    };
    gone->execute();
    // The record is already queued when the order is released. The registry and then the test drop
    // their pointers, which destroys the order but does not withdraw the record. The handler still
    // runs, and its finishEvent finds no order for the id.
    gone->myRelease();
    OrderManager::getInstance().removeUnActiveOrder();
    gone.reset();
    ASSERT_EQ(functions::getObjectByID(id), nullptr);
    frame();
    EXPECT_TRUE(handled);
}

}  // namespace
}  // namespace qorble
