#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "app/common/ClientMessage.h"
#include "app/utils/FunctionsEvents.h"
#include "support/ProbeObject.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using testsupport::ProbeObject;

class ClientMessageTest : public testsupport::ProbeTest {
  protected:
    std::shared_ptr<ProbeObject> source = probe("src");
    std::shared_ptr<ProbeObject> a = probe("a");
    std::shared_ptr<ProbeObject> b = probe("b");
    std::shared_ptr<ProbeObject> c = probe("c");
    ObjectId src = source->getObjectID();
};

TEST_F(ClientMessageTest, ListenersAreCalledHighestWeightFirstWithTheArguments) {
    a->listenEvent(src, "hit", "onA", 0);
    b->listenEvent(src, "hit", "onB", 100);
    c->listenEvent(src, "hit", "onC", 5);
    a->listenEvent(src, "other", "onA");
    source->dispatchEvent("hit", {7, "x"});
    EXPECT_EQ(take(), (Calls{"b.onB(7,x)", "c.onC(7,x)", "a.onA(7,x)"}));
    source->dispatchEvent("nobody");
    EXPECT_EQ(take(), Calls{});
}

TEST_F(ClientMessageTest, EqualWeightsCallTheNewestFirst) {
    a->listenEvent(src, "hit", "onA", 1);
    b->listenEvent(src, "hit", "onB", 1);
    c->listenEvent(src, "hit", "onC", 1);
    source->dispatchEvent("hit");
    EXPECT_EQ(take(), (Calls{"c.onC()", "b.onB()", "a.onA()"}));
}

TEST_F(ClientMessageTest, RefusedSubscriptions) {
    auto plain = std::make_shared<ClientObjectID>();  // cannot be listened to
    a->listenEvent(src, "hit", "onA");
    a->listenEvent(src, "hit", "onA", 50);  // the same subscription again
    a->listenEvent(0, "hit", "onA");
    a->listenEvent(src, "", "onA");
    a->listenEvent(src, "hit", "");
    a->listenEvent(plain->getObjectID(), "hit", "onA");
    a->listenEvent(12345, "hit", "onA");
    EXPECT_EQ(source->listenerCount("hit"), 1u);
    source->dispatchEvent("hit");
    EXPECT_EQ(take(), Calls{"a.onA()"});
}

TEST_F(ClientMessageTest, GoneListenersAreDroppedAtTheNextDispatch) {
    a->listenEvent(src, "hit", "onA");
    b->listenEvent(src, "hit", "noSuchMethod");
    c->listenEvent(src, "hit", "onC");
    a.reset();
    EXPECT_EQ(source->listenerCount("hit"), 3u);
    source->dispatchEvent("hit");
    EXPECT_EQ(take(), Calls{"c.onC()"});
    EXPECT_EQ(source->listenerCount("hit"), 1u);
}

TEST_F(ClientMessageTest, ChangesDuringADispatchApplyToTheNextOne) {
    b->onCall("onB", [&](ProbeObject&, const Args&) {
        a->releaseListenEvent(src, "hit", "onA");  // not yet called: skipped
        c->listenEvent(src, "hit", "onC", 1000);   // added: waits for the next dispatch
    });
    a->listenEvent(src, "hit", "onA", 1);
    b->listenEvent(src, "hit", "onB", 2);
    source->dispatchEvent("hit");
    EXPECT_EQ(take(), Calls{"b.onB()"});
    source->dispatchEvent("hit");
    EXPECT_EQ(take(), (Calls{"c.onC()", "b.onB()"}));
    a->listenEvent(src, "hit", "onA", 1);
    EXPECT_EQ(source->listenerCount("hit"), 3u) << "a released subscription can be made again";
}

TEST_F(ClientMessageTest, DispatchesNest) {
    a->onCall("onA", [&](ProbeObject&, const Args& args) {
        if (args.at(0).asInt() < 2) source->dispatchEvent("hit", {args.at(0).asInt() + 1});
    });
    a->listenEvent(src, "hit", "onA");
    source->dispatchEvent("hit", {0});
    EXPECT_EQ(take(), (Calls{"a.onA(0)", "a.onA(1)", "a.onA(2)"}));
}

TEST_F(ClientMessageTest, InitAndReleaseByData) {
    auto other = probe("o");
    a->initEventCallback({{src, "hit", "onA", 0}, {other->getObjectID(), "hit", "onB", 0}});
    a->initEventCallback({});
    source->dispatchEvent("hit");
    other->dispatchEvent("hit");
    EXPECT_EQ(take(), (Calls{"a.onA()", "a.onB()"}));
    a->releaseEventCallbackByData({{src, "hit", "onA", 0}});
    source->dispatchEvent("hit");
    other->dispatchEvent("hit");
    EXPECT_EQ(take(), Calls{"a.onB()"});
}

TEST_F(ClientMessageTest, ReleaseAnnouncesItselfAndEndsEverySubscription) {
    // source listens to its own listeners' releases, as owners do
    source->listenEvent(a->getObjectID(), "release", "onC");
    a->listenEvent(src, "hit", "onA");
    a->listenGlobalEvent("global_test", "eventTest");
    b->listenEvent(a->getObjectID(), "hit", "onB");

    a->myRelease();
    EXPECT_EQ(take(), Calls{"src.onC({1})"});
    EXPECT_EQ(functions::getObjectByID(a->getObjectID()), a) << "still resolvable";

    source->dispatchEvent("hit");
    functions::dispatchGlobalEvent("global_test");
    a->dispatchEvent("hit");
    EXPECT_EQ(take(), Calls{}) << "a released object neither gets nor sends events";
    EXPECT_EQ(source->listenerCount("hit"), 0u);
    EXPECT_EQ(functions::globalSubscriberCount("global_test"), 0u);
}

TEST_F(ClientMessageTest, AReleaseListenerReleasingAgainDoesNotRecurse) {
    source->listenEvent(a->getObjectID(), "release", "onC");
    source->onCall("onC", [&](ProbeObject&, const Args&) { a->myRelease(); });
    a->myRelease();
    EXPECT_EQ(take(), Calls{"src.onC({1})"});
    EXPECT_TRUE(a->isRelease());
}

class GlobalBusTest : public ClientMessageTest {};

TEST_F(GlobalBusTest, TheNewestSubscriberIsCalledFirst) {
    a->listenGlobalEvent("NetEvent", "onA");
    b->listenGlobalEvent("NetEvent", "onB");
    c->initGlobalEventCallback({{"NetEvent", "onC"}, {"global_other", "onA"}});
    functions::dispatchGlobalEvent("NetEvent", {1, 1, Value::table()});
    EXPECT_EQ(take(), (Calls{"c.onC(1,1,{0})", "b.onB(1,1,{0})", "a.onA(1,1,{0})"}));
    functions::dispatchGlobalEvent("no_subscribers");
    EXPECT_EQ(take(), Calls{});
}

TEST_F(GlobalBusTest, ADuplicateSubscriptionIsRefused) {
    EXPECT_TRUE(a->listenGlobalEvent("global_x", "onA"));
    EXPECT_FALSE(a->listenGlobalEvent("global_x", "onA"));
    EXPECT_FALSE(functions::addGlobalCallback("global_x", a->getObjectID(), "onA"));
    EXPECT_TRUE(a->listenGlobalEvent("global_x", "onB"));
    a->dispatchGlobalEvent("global_x");
    EXPECT_EQ(take(), (Calls{"a.onB()", "a.onA()"}));
}

TEST_F(GlobalBusTest, SubscribersThatAreGoneOrLackTheMethodAreDropped) {
    a->listenGlobalEvent("global_x", "onA");
    b->listenGlobalEvent("global_x", "missing");
    c->listenGlobalEvent("global_x", "onC");
    functions::addGlobalCallback("global_x", 424242, "onA");
    c.reset();  // destroyed without a release: nothing removed it from the bus
    EXPECT_EQ(functions::globalSubscriberCount("global_x"), 4u);
    functions::dispatchGlobalEvent("global_x");
    EXPECT_EQ(take(), Calls{"a.onA()"});
    EXPECT_EQ(functions::globalSubscriberCount("global_x"), 1u);
}

TEST_F(GlobalBusTest, ASubscriberAddedDuringADispatchWaitsForTheNextOne) {
    a->onCall("onA", [&](ProbeObject&, const Args&) { b->listenGlobalEvent("global_x", "onB"); });
    a->listenGlobalEvent("global_x", "onA");
    functions::dispatchGlobalEvent("global_x");
    EXPECT_EQ(take(), Calls{"a.onA()"});
    functions::dispatchGlobalEvent("global_x");
    EXPECT_EQ(take(), (Calls{"b.onB()", "a.onA()"}));
}

TEST_F(GlobalBusTest, ASubscriberRemovedDuringADispatchIsNotCalled) {
    b->onCall("onB", [&](ProbeObject&, const Args&) {
        a->removeGlobalCallback("global_x", "onA");
        c->myRelease();
    });
    a->listenGlobalEvent("global_x", "onA");
    c->listenGlobalEvent("global_x", "onC");
    b->listenGlobalEvent("global_x", "onB");
    functions::dispatchGlobalEvent("global_x");
    EXPECT_EQ(take(), Calls{"b.onB()"});
    a->releaseGlobalEventCallback();
    EXPECT_TRUE(a->listenGlobalEvent("global_x", "onA")) << "removed, so it may subscribe again";
}

TEST_F(GlobalBusTest, EachStartHasItsOwnBus) {
    a->listenGlobalEvent("global_x", "onA");
    Runtime::restart();
    EXPECT_EQ(functions::globalSubscriberCount("global_x"), 0u);
    functions::dispatchGlobalEvent("global_x");
    EXPECT_EQ(take(), Calls{});
}

}  // namespace
}  // namespace qorble
