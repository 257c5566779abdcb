/*
 * Keeps client events in a registry by object id, plus temporary ones grouped by kind, and finds,
 * lists and purges them. Releasing or destroying an order can call back into this object, so the
 * removing methods first take entries out of the maps or collect their keys, and let the orders go
 * afterwards.
 */
#include "app/manager/OrderManager.h"

#include <algorithm>

#include "app/core/Singleton.h"
#include "app/order/ClientEvent.h"

namespace qorble {

PLATFORM_DEFINE_METHODS(OrderManager, (GameObject)) {
    t.add("removeUnActiveOrder", &OrderManager::removeUnActiveOrder);
    t.add("removeAllTempOrder", &OrderManager::removeAllTempOrder);
}

OrderManager& OrderManager::getInstance() { return runtimeSingleton<OrderManager>(); }

// An object that is not a ClientEvent, or a null pointer, is ignored; an order with an id already
// present replaces the earlier one.
void OrderManager::addOrder(const platform::ObjectPtr& order) {
    if (auto event = std::dynamic_pointer_cast<ClientEvent>(order))
        m_Orders[event->getObjectID()] = std::move(event);
}

void OrderManager::addTempOrder(int itype, const platform::ObjectPtr& order) {
    if (auto event = std::dynamic_pointer_cast<ClientEvent>(order))
        m_TempOrder[itype][event->getObjectID()] = std::move(event);
}

void OrderManager::removeTempOrderByType(int itype) {
    auto kind = m_TempOrder.find(itype);
    if (kind == m_TempOrder.end()) return;
    // Taken out first: a release may register new temporary orders.
    auto orders = std::move(kind->second);
    m_TempOrder.erase(kind);
    // Holds the registry's references until the method returns, so no order is destroyed while the
    // loop is still changing m_Orders.
    std::vector<std::shared_ptr<ClientEvent>> dropped;
    for (auto& [id, order] : orders) {
        order->myRelease();
        if (auto it = m_Orders.find(id); it != m_Orders.end()) {
            dropped.push_back(std::move(it->second));
            m_Orders.erase(it);
        }
    }
}

void OrderManager::removeAllTempOrder() {
    // The kinds are copied first because each removal erases from m_TempOrder, which would break a
    // loop over the map itself.
    std::vector<int> kinds;
    for (const auto& [kind, orders] : m_TempOrder) kinds.push_back(kind);
    for (int kind : kinds) removeTempOrderByType(kind);
    m_TempOrder.clear();
}

void OrderManager::removeUnActiveOrder() {
    std::vector<ObjectId> gone;
    // An inactive order goes when its count is 1 and stays when it is 2. Ids are only collected
    // here, since erasing inside this loop would invalidate its iterator.
    for (const auto& [id, order] : m_Orders)
        if (!order->isActive() && order->getLuaRefCount() <= 1) gone.push_back(id);
    // The forgotten orders go once the map is whole again: their destruction may call back in.
    std::vector<std::shared_ptr<ClientEvent>> dropped;
    dropped.reserve(gone.size());
    for (ObjectId id : gone) {
        auto it = m_Orders.find(id);
        if (it == m_Orders.end()) continue;
        dropped.push_back(std::move(it->second));
        m_Orders.erase(it);
    }
}

std::vector<std::shared_ptr<ClientEvent>> OrderManager::getActiveOrders() const {
    std::vector<std::shared_ptr<ClientEvent>> active;
    for (const auto& [id, order] : m_Orders)
        if (order->isActive()) active.push_back(order);
    // Sorting by id makes the result independent of the map's own order.
    std::sort(active.begin(), active.end(),
              [](const auto& a, const auto& b) { return a->getObjectID() < b->getObjectID(); });
    return active;
}

std::shared_ptr<ClientEvent> OrderManager::findOrder(ObjectId orderID) const {
    auto it = m_Orders.find(orderID);
    return it == m_Orders.end() ? nullptr : it->second;
}

// The pointer does not keep the order alive, so it must not be held past a purge; findOrder
// returns a shared one for that.
ClientEvent* OrderManager::findOrderPtr(ObjectId orderID) const {
    auto it = m_Orders.find(orderID);
    return it == m_Orders.end() ? nullptr : it->second.get();
}

std::size_t OrderManager::tempOrderCount(int itype) const {
    auto kind = m_TempOrder.find(itype);
    return kind == m_TempOrder.end() ? 0 : kind->second.size();
}

}  // namespace qorble
