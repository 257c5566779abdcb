#pragma once

// The order registry (singleton): it holds every order from its construction, so that a tree
// lives while it runs, and forgets the inactive ones on the frame loop's purge.
//
// An order whose retain count was raised above 1 (luaRetain) survives every purge; the battle's
// reusable orders are kept that way under TEMP_ORDER_TYPE::WAR and released together when the
// battle ends (removeTempOrderByType). A forgotten order is not released by the registry: it is
// destroyed once nothing else holds it, and stays resolvable by id until then.

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "app/order/GameObject.h"
#include "app/utils/IdTable.h"

namespace qorble {

class ClientEvent;

namespace TEMP_ORDER_TYPE {
// The battle's reusable orders, released together when a battle ends.
inline constexpr int WAR = 1;
}  // namespace TEMP_ORDER_TYPE

class OrderManager : public GameObject {
    PLATFORM_METHODS(OrderManager)
  public:
    // The registry of the current runtime, made on first use.
    static OrderManager& getInstance();
    // The registry when it was made already; null otherwise.
    static OrderManager* existingInstance();

    // Registers an order under its id; anything that is not an order is ignored.
    void addOrder(const platform::ObjectPtr& order);
    // Registers an order under a temporary kind; non-orders are ignored.
    void addTempOrder(int itype, const platform::ObjectPtr& order);
    // Releases every order of the kind, forgets each in both maps, then forgets the kind.
    void removeTempOrderByType(int itype);
    void removeAllTempOrder();
    // Forgets every registered order that is not active and whose retain count is at most 1.
    void removeUnActiveOrder();
    // The registered orders that are active, by id.
    std::vector<std::shared_ptr<ClientEvent>> getActiveOrders() const;

    // g_OrderObjects: every order registered while the debug level is above 0, held weakly (a
    // diagnostic; the gone ones are dropped as the list grows).
    const std::vector<std::weak_ptr<ClientEvent>>& orderObjects() const { return m_OrderObjects; }

    std::size_t orderCount() const { return m_Orders.size(); }
    std::size_t tempOrderCount(int itype) const;
    bool hasOrder(ObjectId orderID) const { return m_Orders.contains(orderID); }
    // The registered order of that id; null when it is not registered.
    std::shared_ptr<ClientEvent> findOrder(ObjectId orderID) const;
    // The same without a reference: valid while the registry keeps it (until a purge).
    ClientEvent* findOrderPtr(ObjectId orderID) const {
        const auto* order = m_Orders.find(orderID);
        return order ? order->get() : nullptr;
    }

    // Hints for a walk that finishes orders far apart: ask for an order's slot, then, a few
    // steps later when the slot is at hand, for the order itself.
    void prefetchSlot(ObjectId orderID) const { m_Orders.prefetch(orderID); }
    void prefetchOrder(ObjectId orderID) const {
        const auto* order = m_Orders.find(orderID);
        if (!order) return;
        // The order and the counts of its shared block, which its finish touches.
        const char* at = reinterpret_cast<const char*>(order->get());
        __builtin_prefetch(at - 16);
        for (int line = 0; line < 4; ++line) __builtin_prefetch(at + 64 * line);
    }

  private:
    IdTable<std::shared_ptr<ClientEvent>> m_Orders;
    std::map<int, std::map<ObjectId, std::shared_ptr<ClientEvent>>> m_TempOrder;
    std::vector<std::weak_ptr<ClientEvent>> m_OrderObjects;
    std::size_t m_OrderObjectsPruneAt = 64;
};

namespace Misc {
// One line through the global print: "ID=", the id and a blank for every order of
// g_OrderObjects that is executing. The order registry's, as the logging sits below orders.
void printExecuteOrder();
}  // namespace Misc

}  // namespace qorble
