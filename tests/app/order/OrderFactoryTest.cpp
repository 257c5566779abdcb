/*
 * Checks that the mmo order constructors address the right receiver, name the right sender and
 * fill in the expected record fields. The fixture registers journaling receivers behind the
 * lookups that the constructors use, so a case can compare an order's target with the very object
 * it installed. One table covers the constructors; the other tests cover the battle speed, absent
 * receivers and the moment of lookup. A lookup must be in place before the constructor is called,
 * because the receiver is chosen there and not when the order runs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/order/OrderFactory.h"
#include "support/OrderReceiver.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::OrderReceiver;

class OrderFactoryTest : public testsupport::OrderTest {
  public:  // the cases' lambdas reach the receivers
    // The speed of 2 differs from the 1 that currentWarSpeed gives without a controller, so a 2 in
    // a record shows that it was read from war.
    void SetUp() override {
        OrderTest::SetUp();
        install(mmo::Receiver::WarController, war);
        install(mmo::Receiver::WarActionManager, actions);
        install(mmo::Receiver::WarEffectManager, effects);
        install(mmo::Receiver::AudioManager, audio);
        install(mmo::Receiver::PlayerGuide, guide);
        install(mmo::Receiver::GlobalEventCenter, center);
        war->changeSpeed(2);
    }
    // The lambda captures the pointer by value, so the lookup holds its own share in the receiver
    // for as long as the lookup exists.
    void install(mmo::Receiver which, const std::shared_ptr<OrderReceiver>& object) {
        mmo::setReceiverLookup(which, [object] { return object; });
    }
    std::shared_ptr<OrderReceiver> make(const char* name) {
        return std::make_shared<OrderReceiver>(journal, name);
    }

    // These initializers call make, which reads journal from the base class; the base is
    // constructed first, so journal exists by then. unit is not installed in a lookup: an order
    // reaches it by its object id.
    std::shared_ptr<OrderReceiver> war = make("war"), actions = make("actions"),
                                   effects = make("effects"), audio = make("audio"),
                                   guide = make("guide"), center = make("center"),
                                   unit = make("unit");
};

struct FactoryCase {
    const char* what;
    std::function<std::shared_ptr<Order>(OrderFactoryTest&, const Value& data)> make;
    std::function<std::shared_ptr<OrderReceiver>(OrderFactoryTest&)> receiver;
    std::function<std::shared_ptr<OrderReceiver>(OrderFactoryTest&)> sender;
    // Expected fields of the record beyond the four every order has.
    std::vector<std::pair<std::string, Value>> fields;
};

TEST_F(OrderFactoryTest, EachConstructorAddressesItsReceiverWithItsData) {
    const Value config = Value::list({"MoveBy", 1});
    auto warOf = [](OrderFactoryTest& t) { return t.war; };
    const std::vector<FactoryCase> cases = {
        {"war base",
         [](auto&, const Value& d) { return mmo::createWarBaseOrder("CreateWar", d); },
         warOf,
         warOf,
         {{"x", 1}}},
        {"war with target",
         [](auto& t, const Value& d) {
             return mmo::createWarOrderWithTarget(t.unit->getObjectID(), "PerformHP", d);
         },
         [](auto& t) { return t.unit; },
         warOf,
         {{"x", 1}}},
        {"action by target",
         [&](auto&, const Value& d) {
             // 77 goes into the record as actionTargetID and is not the order's target, which
             // stays the action manager. The nil speed expected below shows that this constructor
             // adds none, unlike the war variants.
             return mmo::createActionOrderByTarget("RunNormalAction", config, 77, d);
         },
         [](auto& t) { return t.actions; },
         warOf,
         {{"x", 1}, {"actionConfig", config}, {"actionTargetID", 77}, {"speed", Value()}}},
        {"action on the scene",
         [&](auto&, const Value& d) {
             // With no target id given, actionTargetID holds the text "scene" instead of a number.
             return mmo::createActionOrder("RunNormalAction", config, d);
         },
         [](auto& t) { return t.actions; },
         warOf,
         {{"actionTargetID", "scene"}}},
        {"war action",
         [&](auto&, const Value& d) {
             return mmo::createWarActionOrder("RunNormalAction", config, d);
         },
         [](auto& t) { return t.actions; },
         warOf,
         {{"actionTargetID", "scene"}, {"speed", 2}}},
        {"war action by target",
         [&](auto&, const Value& d) {
             return mmo::createWarActionOrderByTarget("RunNormalAction", config, 77, d);
         },
         [](auto& t) { return t.actions; },
         warOf,
         {{"actionTargetID", 77}, {"speed", 2}}},
        {"effect",
         [](auto&, const Value& d) { return mmo::createWarEffectOrder("PlayNormalEffect", d); },
         [](auto& t) { return t.effects; },
         warOf,
         {{"x", 1}, {"speed", 2}}},
        {"sound",
         [](auto&, const Value& d) { return mmo::createSoundOrder("PlaySound", d); },
         [](auto& t) { return t.audio; },
         warOf,
         {{"speed", 2}}},
        {"guide",
         [](auto&, const Value& d) { return mmo::createGuideOrder("GuidePage", d); },
         [](auto& t) { return t.guide; },
         [](auto& t) { return t.guide; },
         {{"x", 1}}},
        {"global event",
         [](auto&, const Value& d) { return mmo::createGlobalEventOder("ShowNextChapterTip", d); },
         [](auto& t) { return t.center; },
         [](auto& t) { return t.center; },
         {{"x", 1}}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh record, since some constructors write speed into the one they are
        // given; a shared record could carry a 2 into the case that expects none.
        auto order = c.make(*this, Value::record({{"x", 1}}));
        ASSERT_NE(order, nullptr) << c.what;
        EXPECT_EQ(order->getTarget(), c.receiver(*this)) << c.what;
        EXPECT_EQ(order->getSenderID(), c.sender(*this)->getObjectID()) << c.what;
        EXPECT_EQ(order->getEventData().get("order_senderID"),
                  Value(c.sender(*this)->getObjectID()))
            << c.what;
        for (const auto& [key, value] : c.fields)
            EXPECT_EQ(order->getEventData().get(key), value) << c.what << " " << key;
    }
}

TEST_F(OrderFactoryTest, TheBattleSpeedIsWrittenIntoTheCallersRecord) {
    // The caller's record itself gains the speed, so one reused for another order would still
    // carry it.
    Value extra = Value::record({{"autoRemove", true}});
    auto order = mmo::createWarActionOrder("RunNormalAction", Value::list({"DelayTime", 1}), extra);
    EXPECT_EQ(extra.get("speed"), Value(2));
    EXPECT_EQ(order->getEventData().get("autoRemove"), Value(true));
    auto noData = mmo::createWarEffectOrder("PlayNormalEffect");
    EXPECT_EQ(noData->getEventData().get("speed"), Value(2));
    mmo::setReceiverLookup(mmo::Receiver::WarController, nullptr);
    EXPECT_EQ(mmo::currentWarSpeed(), 1) << "no battle controller";
}

TEST_F(OrderFactoryTest, AnOrderWithoutItsReceiverDiesWhenExecuted) {
    // There are two ways to have no receiver: no lookup at all, and a lookup that returns null.
    // Both still give an order, with a nil target id, and execute then kills it at once, without
    // waiting for a frame.
    mmo::setReceiverLookup(mmo::Receiver::PlayerGuide, nullptr);
    mmo::setReceiverLookup(mmo::Receiver::GlobalEventCenter, [] { return nullptr; });
    for (auto order : {mmo::createGuideOrder("GuidePage"),
                       mmo::createGlobalEventOder("ShowIsGetChapterAward")}) {
        EXPECT_TRUE(order->getEventData().get("order_targetID").isNil());
        order->execute();
        EXPECT_TRUE(order->isDead());
    }
}

TEST_F(OrderFactoryTest, ReceiversAreLookedUpWhenTheConstructorIsCalled) {
    auto first = mmo::createWarBaseOrder("WarProcess");
    auto replacement = make("war2");
    // The fixture's member still owns war after the lookup is replaced, so first can still resolve
    // its target.
    install(mmo::Receiver::WarController, replacement);
    auto second = mmo::createWarBaseOrder("WarProcess");
    EXPECT_EQ(first->getTarget(), war);
    EXPECT_EQ(second->getTarget(), replacement);
}

}  // namespace
}  // namespace qorble
