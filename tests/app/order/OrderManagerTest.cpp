/*
 * Drives orders through finish, retain, execute and release, then asks the registry what it still
 * holds. Orders enter the registry when they are created, so a direct add appears only where it
 * must be refused. A finished order leaves at the next purge unless something retains it, while
 * the temporary lists release their orders by kind without a purge. The tests share one registry
 * instance and one receiver that stands as the orders' target.
 */
#include <gtest/gtest.h>

#include "app/Config.h"
#include "app/order/Order.h"
#include "app/order/OrderManager.h"
#include "app/order/SequenceOrder.h"
#include "app/utils/Print.h"
#include "support/OrderReceiver.h"

namespace qorble {
namespace {

using platform::Value;

class OrderManagerTest : public testsupport::OrderTest {
  protected:
    std::shared_ptr<Order> order() { return Order::create(a->getObjectID(), 0, "Hold"); }

    std::shared_ptr<testsupport::OrderReceiver> a =
        std::make_shared<testsupport::OrderReceiver>(journal, "a");
    OrderManager& registry = OrderManager::getInstance();
};

TEST_F(OrderManagerTest, ThePurgeForgetsInactiveOrdersUnlessRetained) {
    struct Case {
        const char* what;
        bool finished;
        int retains;
        bool survives;
    };
    for (const Case& c :
         {Case{"finished", true, 0, false}, Case{"finished, retained", true, 1, true},
          Case{"active", false, 0, true}, Case{"retained twice", true, 2, true}}) {
        auto made = order();
        const ObjectId id = made->getObjectID();
        for (int i = 0; i < c.retains; ++i) made->luaRetain();
        if (c.finished) made->finish();
        // Repeated purges show that a retain is not used up by the first pass.
        for (int purge = 0; purge < 3; ++purge) registry.removeUnActiveOrder();
        EXPECT_EQ(registry.hasOrder(id), c.survives) << c.what;
        if (c.retains > 0) {
            // Releases match the retains one for one. `made` is still held here, so a shared
            // pointer outside the registry does not keep an order registered.
            for (int i = 0; i < c.retains; ++i) made->luaRelease();
            registry.removeUnActiveOrder();
            EXPECT_FALSE(registry.hasOrder(id)) << c.what << ": once let go";
        }
    }
}

TEST_F(OrderManagerTest, EveryOrderRegistersItselfAndOnlyOrdersAreTaken) {
    const std::size_t before = registry.orderCount();
    auto sequence = SequenceOrder::create({order(), order()});
    // Two children and the sequence itself give the three.
    EXPECT_EQ(registry.orderCount(), before + 3);
    registry.addOrder(a);  // a game object, not an order
    registry.addOrder(nullptr);
    registry.addTempOrder(TEMP_ORDER_TYPE::WAR, a);
    EXPECT_EQ(registry.orderCount(), before + 3);
    EXPECT_EQ(registry.tempOrderCount(TEMP_ORDER_TYPE::WAR), 0u);
}

TEST_F(OrderManagerTest, TheExecutingOrdersOfTheDebugListArePrintedByTheirIds) {
    std::vector<std::string> lines;
    setPrintSink([&lines](std::string_view line) { lines.emplace_back(line); });
    auto unlisted = order();  // made with the debug level at 0
    unlisted->execute();
    // Only orders made from here on enter the debug list, so `unlisted` stays out of the output
    // although it is executing.
    config().debug = 1;
    auto waiting = order();
    auto running = order();
    auto other = order();
    running->execute();
    other->execute();
    {
        auto gone = order();
        gone->execute();
        gone->finish();
    }
    registry.removeUnActiveOrder();  // `gone` is held by nothing now
    other->finish();
    Misc::printExecuteOrder();
    // `waiting` never ran, and `other` and `gone` have finished, which leaves `running` alone.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ID=" + std::to_string(running->getObjectID()) + " ");
    // The four are waiting, running, other and gone: an entry outlives its order, so printing has
    // to pass over it.
    EXPECT_EQ(registry.orderObjects().size(), 4u) << "only the orders made while debugging";
}

TEST_F(OrderManagerTest, TemporaryOrdersAreReleasedTogetherByKind) {
    std::vector<std::shared_ptr<Order>> war = {order(), order()};
    auto other = order();
    for (auto& o : war) {
        // Neither the repeat flag nor the retain may hold an order back when its kind is released;
        // no luaRelease or purge is called here.
        o->setRepeat(true);
        o->luaRetain();
        registry.addTempOrder(TEMP_ORDER_TYPE::WAR, o);
    }
    registry.addTempOrder(7, other);
    registry.removeTempOrderByType(42);  // absent kind: nothing
    registry.removeTempOrderByType(TEMP_ORDER_TYPE::WAR);
    for (auto& o : war) {
        EXPECT_TRUE(o->isRelease());
        EXPECT_FALSE(registry.hasOrder(o->getObjectID()));
    }
    EXPECT_EQ(registry.tempOrderCount(TEMP_ORDER_TYPE::WAR), 0u);
    EXPECT_FALSE(other->isRelease());
    EXPECT_EQ(registry.tempOrderCount(7), 1u);
    registry.removeAllTempOrder();
    EXPECT_TRUE(other->isRelease());
}

TEST_F(OrderManagerTest, ActiveOrdersAreListedById) {
    // The finished order sits between the two active ones, so the check covers both the filtering
    // and the sequence.
    auto first = order(), done = order(), last = order();
    done->finish();
    auto active = registry.getActiveOrders();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0], first);
    EXPECT_EQ(active[1], last);
}

}  // namespace
}  // namespace qorble
