/*
 * Starts the children in one pass and, on a child's finish, looks again whether one is still
 * active; a child's death ends the whole group.
 */
#include "app/order/SqawnOrder.h"

namespace qorble {

using platform::Args;

PLATFORM_DEFINE_METHODS(SqawnOrder, (OrderContainer)) {}

std::shared_ptr<SqawnOrder> SqawnOrder::create(const std::vector<OrderPtr>& orders,
                                               std::string logName) {
    return registered(std::make_shared<SqawnOrder>(Key{}, std::move(logName)), orders);
}

void SqawnOrder::execute() {
    if (!checkCanExecute()) return;
    auto keepAlive = weak_from_this().lock();
    ClientEvent::execute();
    logStep("execute");
    const std::vector<OrderPtr> children = m_Orders;  // finishing releases them from the list
    // With no active child the group finishes first, and the copy is then what still gets
    // executed.
    if (!anyChildActive()) finish();
    for (const auto& child : children) child->execute();
}

bool SqawnOrder::addOrder(const OrderPtr& order) {
    if (!OrderContainer::addOrder(order)) return false;
    // Before the group executes, a new child just waits in the list.
    if (isExecute()) order->execute();
    return true;
}

void SqawnOrder::dead() {
    if (isRelease()) return;
    auto keepAlive = weak_from_this().lock();
    releaseChildren();
    ClientEvent::dead();
}

void SqawnOrder::eventFinished(const Args& args) {
    if (isRelease() || !flagSet(args)) return;
    if (!anyChildActive()) finish();
}

void SqawnOrder::eventDead(const Args& args) {
    // The isDead test keeps a second child's death from running dead again.
    if (flagSet(args) && !isDead()) dead();
}

}  // namespace qorble
