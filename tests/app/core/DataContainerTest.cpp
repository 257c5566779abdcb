/*
 * Checks an attribute container through a record with three declared attributes, a bound view and
 * a listening probe. Writes go in through direct setters, named accessors, bulk refreshes or the
 * release. They come out as change events collected in `changes` and as calls to the view's
 * refresh methods. SetUp attaches both receivers after the record is built, so its default values
 * show up in neither.
 */
#include <gtest/gtest.h>

#include "app/core/DataContainer.h"
#include "support/ProbeObject.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using testsupport::Journal;
using testsupport::ProbeObject;

// A unit record with class-level accessors.
class UnitData : public DataContainer {
    PLATFORM_METHODS(UnitData)
  public:
    // Buddy is declared with nil, which differs from being undeclared: reading it gives nil even
    // when the caller passes a default.
    UnitData() : DataContainer({{"HP", 100}, {"Anger", 0}, {"Buddy", Value()}}) {}
};
PLATFORM_DEFINE_METHODS(UnitData, (DataContainer)) {
    // Puts the getBase and setBase methods in the class's method table, where
    // callMethod("setBaseHP") finds them.
    DataContainer::addAttributeAccessors(t, {"HP", "Anger", "Buddy"});
}

// A bound view that records its refreshes.
class UnitView : public ClientMessage {
    PLATFORM_METHODS(UnitView)
  public:
    std::vector<std::string> refreshed;
    // Found by name, "agentRefresh" plus the attribute, so an attribute without such a method
    // changes without a view call. A nil value is written as "nil".
    void agentRefreshHP(const Args& args) {
        refreshed.push_back("HP " + args.at(0).get("oldValue").toText() + "->" +
                            args.at(0).get("newValue").toText());
    }
};
PLATFORM_DEFINE_METHODS(UnitView, (ClientMessage)) {
    t.add("agentRefreshHP", &UnitView::agentRefreshHP);
}

class DataContainerTest : public testsupport::ProbeTest {
  protected:
    void SetUp() override {
        unit = std::make_shared<UnitData>();
        view = std::make_shared<UnitView>();
        unit->setAgentView(view);
        // The subscription is keyed by this unit's object ID, so changes of another record, such
        // as the buddy in the release test, are not collected.
        listener->listenEvent(unit->getObjectID(), "warrior_attribute_change", "onA");
        listener->onCall("onA",
                         [this](ProbeObject&, const Args& args) { changes.push_back(args[0]); });
    }

    std::shared_ptr<UnitData> unit;
    std::shared_ptr<UnitView> view;
    std::shared_ptr<ProbeObject> listener = probe("listener");
    std::vector<Value> changes;
};

TEST_F(DataContainerTest, EverySetRaisesTheChangeEventAndTheViewRefreshEvenWithTheSameValue) {
    unit->setBaseAttribute("HP", 80);
    unit->setBaseAttribute("HP", 80);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].get("oldValue"), Value(80));
    EXPECT_EQ(changes[1].get("newValue"), Value(80));
    EXPECT_EQ(changes[1].get("attributeName"), Value("HP"));
    EXPECT_EQ(changes[1].get("objectID"), Value(unit->getObjectID()));
    EXPECT_EQ(view->refreshed, (std::vector<std::string>{"HP 100->80", "HP 80->80"}));
    unit->setBaseAttribute("Anger", 5);  // the view has no agentRefreshAnger: only the event
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(view->refreshed.size(), 2u);
}

TEST_F(DataContainerTest, ExtraDataIsMergedOverTheChangeRecord) {
    // The extra record is applied last, so its "x" replaces the real old value 100. The empty
    // table in the next call replaces nothing, and the old value stays 1.
    unit->setBaseAttribute("HP", 1, Value::record({{"reason", "hit"}, {"oldValue", "x"}}));
    unit->setBaseAttribute("HP", 2, Value::table());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].get("reason"), Value("hit"));
    EXPECT_EQ(changes[0].get("oldValue"), Value("x"));
    EXPECT_EQ(changes[1].get("oldValue"), Value(1));
}

TEST_F(DataContainerTest, ReadsAndWritesOfDeclaredAndUndeclaredAttributes) {
    struct Case {
        const char* name;
        Value defaultValue;
        Value expected;
    };
    // A declared attribute ignores the default: HP gives 100 and Buddy gives nil, not 7. Only the
    // undeclared name falls back to what the caller passed.
    for (const Case& c : {Case{"HP", 7, 100}, Case{"Buddy", 7, Value()}, Case{"Nope", 7, 7},
                          Case{"Nope", Value(), Value()}})
        EXPECT_EQ(unit->getBaseAttribute(c.name, c.defaultValue), c.expected) << c.name;
    unit->setBaseAttribute("Nope", 1);
    EXPECT_TRUE(changes.empty()) << "an undeclared attribute changes nothing";
    EXPECT_FALSE(unit->hasAttribute("Nope"));
}

TEST_F(DataContainerTest, AccessorsAreFoundByTheirNames) {
    EXPECT_EQ(DataContainer::getGetFuncName("HP"), "getBaseHP");
    EXPECT_EQ(DataContainer::getSetFuncName("HP"), "setBaseHP");
    EXPECT_EQ(DataContainer::getAttributeStr("HP"), "__HP");
    // The second argument is the extra data, which reaches the event just as it does through
    // setBaseAttribute.
    unit->callMethod("setBaseHP", {42, Value::record({{"why", "heal"}})});
    EXPECT_EQ(unit->callMethod("getBaseHP"), Value(42));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].get("why"), Value("heal"));
    EXPECT_FALSE(unit->hasMethod("getBaseNope"));
}

TEST_F(DataContainerTest, RefreshDataSetsEachPairInOrder) {
    // Four entries give two events: "junk" is not a pair and Nope is not declared, and neither
    // stops the rest. The trailing record is merged into the changes, hence the tag on the second
    // one.
    unit->refreshData(Value::list({Value::list({"Anger", 3}), Value::list({"HP", 9}), Value("junk"),
                                   Value::list({"Nope", 1})}),
                      Value::record({{"tag", 1}}));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].get("attributeName"), Value("Anger"));
    EXPECT_EQ(changes[1].get("attributeName"), Value("HP"));
    EXPECT_EQ(changes[1].get("tag"), Value(1));
    unit->refreshData(DataContainer::Declarations{{"HP", 1}, {"Anger", 2}});
    EXPECT_EQ(unit->getBaseAttribute("Anger"), Value(2));
}

TEST_F(DataContainerTest, AGoneOrReleasedViewIsForgotten) {
    EXPECT_EQ(unit->getAgentView(), view);
    // The test still holds the view here, so it is the release flag that makes the unit forget it.
    view->myRelease();
    EXPECT_EQ(unit->getAgentView(), nullptr);
    unit->setBaseAttribute("HP", 1);
    EXPECT_TRUE(view->refreshed.empty());
    auto other = std::make_shared<UnitView>();
    unit->setAgentView(other);
    // Drops the last owner: the unit must not keep the view alive itself.
    other.reset();
    EXPECT_EQ(unit->getAgentView(), nullptr);
    unit->setAgentView(platform::Node::create());  // no release flag: not a view
    EXPECT_EQ(unit->getAgentView(), nullptr);
}

TEST_F(DataContainerTest, ReleaseClearsEveryAttributeWithOneChangeEachAndReleasesHeldObjects) {
    auto buddy = std::make_shared<UnitData>();
    // Setting Buddy raises an event of its own, so both logs are cleared before the release. The
    // local pointer keeps the buddy alive so its release flag can be read afterwards.
    unit->setBaseAttribute("Buddy", Value(buddy));
    changes.clear();
    view->refreshed.clear();
    unit->myRelease();
    ASSERT_EQ(changes.size(), 3u);
    // The changes come in declaration order, not sorted by name.
    const char* names[] = {"HP", "Anger", "Buddy"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[i].get("attributeName"), Value(names[i]));
        EXPECT_TRUE(changes[i].get("newValue").isNil());
    }
    // One line for three changes, because the view only has a refresh method for HP.
    EXPECT_EQ(view->refreshed, std::vector<std::string>{"HP 100->nil"});
    EXPECT_TRUE(buddy->isRelease());
    EXPECT_TRUE(unit->isRelease());
    unit->myRelease();
    EXPECT_EQ(changes.size(), 3u) << "a second release does nothing";
}

}  // namespace
}  // namespace qorble
