/*
 * Keeps a container order's child list and ties each child to the container through callbacks that
 * name it by object id and method, with the child's id bound. A child's finish or death comes back
 * through eventFinished or eventDead, which subclasses write. Sender and repeat pass down the
 * tree, while death and release take the children first and then run the base step.
 */
#include "app/order/OrderContainer.h"

#include "app/order/OrderManager.h"

namespace qorble {

using platform::Args;

PLATFORM_DEFINE_METHODS(OrderContainer, (ClientEvent)) {
    t.add("eventFinished", &OrderContainer::eventFinished);
    t.add("eventDead", &OrderContainer::eventDead);
    t.add("clearOrders", &OrderContainer::clearOrders);
    t.add("isEmpty", &OrderContainer::isEmpty);
}

bool OrderContainer::addOrder(const OrderPtr& order) {
    if (!order || !order->isActive() || !isActive()) {
        logStep("addOrder refused");
        return false;
    }
    const ObjectId childID = order->getObjectID();
    // The bound id arrives after the flag value: for child 12 the handler gets the flag in args[0]
    // and 12 in args[1], which is where flagSet and childIdOf read them.
    order->addFinishedCallback(getObjectID(), "eventFinished", {childID});
    order->addDeadCallback(getObjectID(), "eventDead", {childID});
    order->setSender(getSenderID());
    m_Orders.push_back(order);
    if (orderLogOn()) logStep("addOrder " + std::to_string(childID));
    return true;
}

void OrderContainer::registerAndFill(const std::vector<OrderPtr>& orders) {
    OrderManager::getInstance().addOrder(weak_from_this().lock());
    for (const auto& order : orders) {
        // The first null ends the list, so {a, null, b} adds only a; an inactive order is merely
        // skipped by addOrder.
        if (!order) break;
        addOrder(order);
    }
    logStep("create");
}

std::vector<OrderContainer::OrderPtr> OrderContainer::getOrderList() const {
    std::vector<OrderPtr> leaves;
    for (const auto& child : m_Orders) {
        if (auto container = std::dynamic_pointer_cast<OrderContainer>(child)) {
            auto inner = container->getOrderList();
            leaves.insert(leaves.end(), inner.begin(), inner.end());
        } else {
            leaves.push_back(child);
        }
    }
    return leaves;
}

void OrderContainer::releaseChildren() {
    // Taken out first: a child's release may reach back into this container.
    const std::vector<OrderPtr> children = std::move(m_Orders);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    m_Orders.clear();
    for (const auto& child : children) child->myRelease();
}

void OrderContainer::clearOrders() { releaseChildren(); }

std::string OrderContainer::getEventName() const {
    return m_LogName.empty() ? std::string("none") : m_LogName;
}

void OrderContainer::setSender(ObjectId senderID) {
    if (isRelease()) return;
    // Walks a copy, so that a child's override that changes m_Orders cannot invalidate the loop.
    for (const auto& child : std::vector<OrderPtr>(m_Orders)) child->setSender(senderID);
    ClientEvent::setSender(senderID);
}

void OrderContainer::setRepeat(bool repeat) {
    if (isRelease()) return;
    ClientEvent::setRepeat(repeat);
    for (const auto& child : std::vector<OrderPtr>(m_Orders)) child->setRepeat(repeat);
}

void OrderContainer::dead() {
    if (!isActive()) return;
    // Releasing the children may drop the last other reference to this container; this one holds
    // it until the base's dead returns.
    auto keepAlive = weak_from_this().lock();
    releaseChildren();
    ClientEvent::dead();
}

void OrderContainer::myRelease() {
    if (isRelease()) return;
    releaseChildren();
    ClientEvent::myRelease();
}

bool OrderContainer::anyChildActive() const {
    for (const auto& child : m_Orders)
        if (child->isActive()) return true;
    return false;
}

ObjectId OrderContainer::childIdOf(const Args& args) {
    return args.size() > 1 ? args[1].asInt() : 0;
}

bool OrderContainer::flagSet(const Args& args) { return !args.empty() && args[0].truthy(); }

}  // namespace qorble
