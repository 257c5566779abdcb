/*
 * Holds orders by id in one table and temporary ones again by kind and id, so either map can keep
 * an order alive. The purges take entries out of these maps before letting the last references go,
 * because releasing or destroying an order can call back into the registry. With the debug level
 * above 0, registration also notes the order weakly, and printExecuteOrder reads that list.
 */
#include "app/order/OrderManager.h"

#include <algorithm>
#include <string>

#include "app/Config.h"
#include "app/order/ClientEvent.h"
#include "app/utils/Print.h"
#include "app/utils/Singleton.h"

namespace qorble {

PLATFORM_DEFINE_METHODS(OrderManager, (GameObject)) {
    t.add("removeUnActiveOrder", &OrderManager::removeUnActiveOrder);
    t.add("removeAllTempOrder", &OrderManager::removeAllTempOrder);
}

OrderManager& OrderManager::getInstance() { return runtimeSingleton<OrderManager>(); }

OrderManager* OrderManager::existingInstance() { return existingRuntimeSingleton<OrderManager>(); }

// A null pointer fails the cast too and is ignored. Registering an id again replaces the pointer
// held under it.
void OrderManager::addOrder(const platform::ObjectPtr& order) {
    auto event = std::dynamic_pointer_cast<ClientEvent>(order);
    if (!event) return;
    if (config().debug > 0) [[unlikely]] {
        if (m_OrderObjects.size() >= m_OrderObjectsPruneAt) {
            std::erase_if(m_OrderObjects, [](const auto& weak) { return weak.expired(); });
            // Doubling the threshold keeps the sweep rare: if 50 orders survive, the next sweep
            // waits for 100 entries; if 10 survive, it waits for 64.
            m_OrderObjectsPruneAt = std::max<std::size_t>(64, m_OrderObjects.size() * 2);
        }
        m_OrderObjects.push_back(event);
    }
    // std::move is only a cast here, so the id is read before the assignment empties event.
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
    std::vector<std::shared_ptr<ClientEvent>> dropped;
    for (auto& [id, order] : orders) {
        order->myRelease();
        // Looked up after the release, which may itself have changed the registry; an order no
        // longer registered is skipped.
        if (auto* registered = m_Orders.find(id)) {
            dropped.push_back(std::move(*registered));
            m_Orders.erase(id);
        }
    }
}

void OrderManager::removeAllTempOrder() {
    // The kinds are copied because removing one erases its node from the map that would be walked.
    std::vector<int> kinds;
    for (const auto& [kind, orders] : m_TempOrder) kinds.push_back(kind);
    for (int kind : kinds) removeTempOrderByType(kind);
    m_TempOrder.clear();
}

void OrderManager::removeUnActiveOrder() {
    std::vector<ObjectId> gone;
    m_Orders.forEach([&](ObjectId id, const std::shared_ptr<ClientEvent>& order) {
        // Both must hold: an inactive order with a retain count of 2 stays, and so does an active
        // one with a count of 1.
        if (!order->isActive() && order->getLuaRefCount() <= 1) gone.push_back(id);
    });
    // The forgotten orders go once the map is whole again: their destruction may call back in.
    std::vector<std::shared_ptr<ClientEvent>> dropped;
    dropped.reserve(gone.size());
    for (ObjectId id : gone) {
        auto* registered = m_Orders.find(id);
        if (!registered) continue;
        // Moved out before the erase, so the erase destroys an empty pointer and not the order.
        dropped.push_back(std::move(*registered));
        m_Orders.erase(id);
    }
}

std::vector<std::shared_ptr<ClientEvent>> OrderManager::getActiveOrders() const {
    std::vector<std::shared_ptr<ClientEvent>> active;
    m_Orders.forEach([&](ObjectId, const std::shared_ptr<ClientEvent>& order) {
        if (order->isActive()) active.push_back(order);
    });
    std::sort(active.begin(), active.end(),
              [](const auto& a, const auto& b) { return a->getObjectID() < b->getObjectID(); });
    return active;
}

std::shared_ptr<ClientEvent> OrderManager::findOrder(ObjectId orderID) const {
    const auto* order = m_Orders.find(orderID);
    return order ? *order : nullptr;
}

std::size_t OrderManager::tempOrderCount(int itype) const {
    auto kind = m_TempOrder.find(itype);
    return kind == m_TempOrder.end() ? 0 : kind->second.size();
}

namespace Misc {

// Executing orders 12 and 15 give "ID=12 ID=15 ", in registration order; with none executing, an
// empty line still goes to gprint.
void printExecuteOrder() {
    std::string line;
    for (const auto& weak : OrderManager::getInstance().orderObjects())
        if (auto order = weak.lock(); order && order->isExecute())
            line += "ID=" + std::to_string(order->getObjectID()) + " ";
    gprint(line);
}

}  // namespace Misc

}  // namespace qorble
