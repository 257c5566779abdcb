/*
 * Checks the lists that call methods by object id and method name, and the observable value that
 * offers the same lists. The probes a and b record each call as text such as "a.onA(1)", and take
 * returns what was recorded since it was last used, so order and arguments are compared together.
 * Some tests give a probe a handler that changes the list in the middle of a refresh, to settle
 * what happens to entries added, removed or released while it runs.
 */
#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/core/CallbackContainer.h"
#include "app/core/DataWithCallback.h"
#include "app/utils/Print.h"
#include "support/ProbeObject.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using testsupport::ProbeObject;

class CallbackListTest : public testsupport::ProbeTest {
  protected:
    // The fixture holds the probes' owning pointers; the lists know only their ids. Resetting one
    // here is how a test makes a target disappear.
    std::shared_ptr<ProbeObject> a = probe("a");
    std::shared_ptr<ProbeObject> b = probe("b");
    std::shared_ptr<CallbackContainer> list = std::make_shared<CallbackContainer>();
};

TEST_F(CallbackListTest, RefreshRunsOnceThenPerpetualThenNormalWithBoundArguments) {
    list->addCallback(a->getObjectID(), "onA", {1});
    list->addPerpetualCallback(b->getObjectID(), "onB", {"x", 2});
    list->addCallbackOnce(a->getObjectID(), "onC");
    list->addCallback(b->getObjectID(), "onA");
    list->refresh();
    // The order of the lists decides, not the order of adding: the once entry was added third and
    // runs first. Within one list, entries run in the order they were added.
    EXPECT_EQ(take(), (Calls{"a.onC()", "b.onB(x,2)", "a.onA(1)", "b.onA()"}));
    list->refresh();
    EXPECT_EQ(take(), (Calls{"b.onB(x,2)", "a.onA(1)", "b.onA()"})) << "once means once";
}

TEST_F(CallbackListTest, APairStandsOnceInEachList) {
    ObjectId id = a->getObjectID();
    EXPECT_TRUE(list->addCallback(id, "onA", {1}));
    // A pair is an object id and a method name, and the arguments do not count. The second call is
    // refused and the first arguments stay, hence "a.onA(1)" below. Each list checks only itself,
    // so the same pair is taken by the other two.
    EXPECT_FALSE(list->addCallback(id, "onA", {2}));
    EXPECT_TRUE(list->addPerpetualCallback(id, "onA"));
    EXPECT_TRUE(list->addCallbackOnce(id, "onA"));
    EXPECT_TRUE(list->addCallback(id, "onB"));
    list->refresh();
    EXPECT_EQ(take(), (Calls{"a.onA()", "a.onA()", "a.onA(1)", "a.onB()"}));

    list->releaseCallback(id, "onA");
    // Releasing a pair that is already gone does nothing. Only the normal list is touched, where
    // onB remains as the one entry.
    list->releaseCallback(id, "onA");
    EXPECT_EQ(list->callbackCount(), 1u);
    list->releaseAllCallback();
    EXPECT_EQ(list->callbackCount(), 0u);
    EXPECT_EQ(list->perpetualCallbackCount(), 1u) << "releaseAllCallback leaves the perpetual list";
    // The perpetual list is emptied by its own method only, so an owner that wants silence has to
    // call both.
    list->releasePerpetualCallback(id, "onA");
    list->refresh();
    EXPECT_EQ(take(), Calls{});
}

TEST_F(CallbackListTest, EntriesAddedDuringAWalkWait) {
    a->onCall("onA", [&](ProbeObject& self, const Args&) {
        list->addCallback(b->getObjectID(), "onB");      // next refresh
        list->addCallbackOnce(b->getObjectID(), "onC");  // next refresh
        // Replaces the handler with an empty one after its first run, so later refreshes do not
        // add the entries again.
        self.onCall("onA", {});
    });
    b->onCall("onC", [&](ProbeObject&, const Args&) {
        list->addCallbackOnce(a->getObjectID(), "onC");  // discarded with the once list
    });
    list->addCallback(a->getObjectID(), "onA");
    list->refresh();
    EXPECT_EQ(take(), Calls{"a.onA()"});
    // The once entry added by the first refresh runs first. While it runs it adds a.onC to the
    // same list, which is emptied at the end of the once walk, so that entry is lost. The normal
    // list then runs a.onA and the b.onB that had waited.
    list->refresh();
    EXPECT_EQ(take(), (Calls{"b.onC()", "a.onA()", "b.onB()"}));
    EXPECT_EQ(list->onceCallbackCount(), 0u);
    list->refresh();
    EXPECT_EQ(take(), (Calls{"a.onA()", "b.onB()"}))
        << "a.onC added during the once walk never runs";
}

TEST_F(CallbackListTest, EntriesRemovedDuringAWalkAreNotRun) {
    // The entry is removed while the walk has yet to reach it. As b.onB is not called, the walk
    // respects removals made under way and does not work through an untouched copy.
    a->onCall("onA",
              [&](ProbeObject&, const Args&) { list->releaseCallback(b->getObjectID(), "onB"); });
    list->addCallback(a->getObjectID(), "onA");
    list->addCallback(b->getObjectID(), "onB");
    list->refresh();
    EXPECT_EQ(take(), Calls{"a.onA()"});
}

TEST_F(CallbackListTest, GoneTargetsAreSkippedAndKeepTheirEntry) {
    list->addCallback(a->getObjectID(), "onA");
    list->addCallback(b->getObjectID(), "noSuchMethod");
    list->addCallback(b->getObjectID(), "onB");
    // Now the first entry has an id without an object and the second an object without the method.
    // Both are passed over and the walk goes on to b.onB.
    a.reset();
    list->refresh();
    EXPECT_EQ(take(), Calls{"b.onB()"});
    // Refreshing does not tidy up, so entries of dead targets stay until someone releases them.
    EXPECT_EQ(list->callbackCount(), 3u);
}

TEST_F(CallbackListTest, ReleaseDuringRefreshStopsTheWalkAndEmptiesTheLists) {
    a->onCall("onA", [&](ProbeObject&, const Args&) {
        list->myRelease();
        list.reset();  // the owner lets go in the middle of the walk
    });
    // A second owner, so the object can still be questioned after the handler has dropped the
    // fixture's pointer.
    auto watch = list;
    list->addCallback(a->getObjectID(), "onA");
    list->addCallback(b->getObjectID(), "onB");
    watch->refresh();
    EXPECT_EQ(take(), Calls{"a.onA()"});
    EXPECT_EQ(watch->callbackCount(), 0u);
    EXPECT_FALSE(watch->addCallback(b->getObjectID(), "onB")) << "a released list takes nothing";
}

class ObservableValueTest : public CallbackListTest {};

TEST_F(ObservableValueTest, AcceptsOnlyTheKindItHolds) {
    Value record = Value::table();
    // A value that holds nil takes any kind. After that only the same kind is accepted, so 3 may
    // become 4.5 but not "4", and nil cannot clear it.
    struct Case {
        Value held;
        Value next;
        bool accepted;
    } cases[] = {
        {Value(), Value(5), true},         {Value(), Value("t"), true},
        {Value(), Value(), true},          {Value(3), Value(4.5), true},
        {Value(3), Value("4"), false},     {Value(3), Value(), false},
        {Value(true), Value(false), true}, {Value(true), Value(0), false},
        {Value("a"), Value("b"), true},    {Value("a"), record, false},
        {record, Value::table(), true},    {record, Value(1), false},
    };
    for (const auto& c : cases) {
        auto data = std::make_shared<DataWithCallback>(c.held);
        EXPECT_EQ(data->isValid(c.next), c.accepted)
            << c.held.toText() << " <- " << c.next.toText();
        EXPECT_EQ(data->setData(c.next), c.accepted);
        // A refused value leaves the old one in place. Tables are compared by identity, so for the
        // accepted table this also shows that the very same one was stored.
        EXPECT_EQ(data->getData(), c.accepted ? c.next : c.held);
    }
}

TEST_F(ObservableValueTest, CallbacksGetTheValueFirstAndChangeRunsOnlyOnADifference) {
    auto data = std::make_shared<DataWithCallback>(Value(1));
    // Bound arguments come after the value, giving onA(1,bound).
    data->addCallback(a->getObjectID(), "onA", {"bound"});
    data->setData(1);
    EXPECT_EQ(take(), Calls{"a.onA(1,bound)"}) << "setData refreshes even without a change";
    data->setDataWithChange(1);
    EXPECT_EQ(take(), Calls{});
    data->setDataWithChange(2);
    EXPECT_EQ(take(), Calls{"a.onA(2,bound)"});
    data->setDataWithoutCallback(3);
    EXPECT_EQ(take(), Calls{});
    EXPECT_EQ(data->getData(), Value(3));
    // A refused value also skips the refresh, so callbacks never see it.
    data->setData("text");
    EXPECT_EQ(take(), Calls{});

    Value row = Value::record({{"k", 1}});
    auto holder = std::make_shared<DataWithCallback>(row);
    holder->addCallback(a->getObjectID(), "onB");
    holder->setDataWithChange(row);
    // Same content but a new table, so it counts as a change, while the line above sets the table
    // already held and calls nothing. Editing a table in place and setting it again is therefore
    // not noticed.
    holder->setDataWithChange(Value::record({{"k", 1}}));
    EXPECT_EQ(take(), Calls{"a.onB({1})"}) << "records differ by identity";
}

TEST_F(ObservableValueTest, RefusalsAndMissedTargetsAreLoggedAtDebugLevel) {
    std::vector<std::string> lines;
    setPrintSink([&](std::string_view line) { lines.emplace_back(line); });
    auto data = std::make_shared<DataWithCallback>(Value(1));
    // No object has this id, so each refresh misses its target.
    data->addCallback(999, "onA");
    data->setData("x");
    data->refresh();
    EXPECT_TRUE(lines.empty()) << "silent outside debug";
    config().debug = 2;
    config().fmtPrint = true;
    data->setData("x");
    data->refresh();
    // One line for the refusal and one for the missed target. Had the refused setData gone on to
    // refresh, the miss would be logged twice.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("DataWithCallback设置数据错误 type of data = string type of "
                            "self.m_Data = number"),
              std::string::npos);
    EXPECT_NE(lines[1].find("funcName=onA"), std::string::npos);
    EXPECT_NE(lines[1].find("999"), std::string::npos);
}

TEST_F(ObservableValueTest, ReleaseClearsTheValueAndTheLists) {
    auto data = std::make_shared<DataWithCallback>(Value(1));
    data->addCallback(a->getObjectID(), "onA");
    // The value goes back to nil here, which setData refuses for a value that holds a number.
    data->myRelease();
    EXPECT_TRUE(data->getData().isNil());
    EXPECT_EQ(data->callbackCount(), 0u);
    EXPECT_TRUE(data->isRelease());
}

}  // namespace
}  // namespace qorble
