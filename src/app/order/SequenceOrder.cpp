/*
 * Runs children one at a time through a 1-based index. Both execute and a finish from the current
 * child lead to advance, which executes the child at the index or finishes the sequence once the
 * index has passed the end.
 */
#include "app/order/SequenceOrder.h"

#include "app/Config.h"
#include "app/utils/Misc.h"

namespace qorble {

using platform::Args;

PLATFORM_DEFINE_METHODS(SequenceOrder, (OrderContainer)) {
    t.add("getCurrentOrderID", &SequenceOrder::getCurrentOrderID);
}

std::shared_ptr<SequenceOrder> SequenceOrder::create(const std::vector<OrderPtr>& orders,
                                                     std::string logName) {
    return registered(std::make_shared<SequenceOrder>(Key{}, std::move(logName)), orders);
}

void SequenceOrder::execute() {
    if (!checkCanExecute()) return;
    // Holds the sequence until advance returns, whatever references a child or the finish drops
    // meanwhile.
    auto keepAlive = weak_from_this().lock();
    advance();
}

void SequenceOrder::advance() {
    ClientEvent::execute();
    // With three children, index 4 finishes; an empty list finishes at once, since 1 > 0.
    if (m_CurrentIndex > m_Orders.size()) {
        finish();
        return;
    }
    OrderPtr current = m_Orders[m_CurrentIndex - 1];
    if (orderLogOn()) logStep("execute child " + std::to_string(current->getObjectID()));
    current->execute();
}

void SequenceOrder::reset() {
    if (isRelease()) return;
    OrderContainer::reset();
    m_CurrentIndex = 1;
}

SequenceOrder::OrderPtr SequenceOrder::getCurrentOrder() const {
    return m_CurrentIndex <= m_Orders.size() ? m_Orders[m_CurrentIndex - 1] : nullptr;
}

ObjectId SequenceOrder::getCurrentOrderID() const {
    auto current = getCurrentOrder();
    return current ? current->getObjectID() : 0;
}

void SequenceOrder::eventFinished(const Args& args) {
    if (isRelease() || !flagSet(args)) return;
    const ObjectId child = childIdOf(args);
    // A late or repeated finish from another child must not move the index, or a child would be
    // skipped.
    if (child != getCurrentOrderID()) {
        if (debugEnabled())
            Misc::print(PRINT_ERROR,
                        getPrintTitle() + "finished child is not the current one: child=", child,
                        "current=", getCurrentOrderID());
        return;
    }
    auto keepAlive = weak_from_this().lock();
    // Raised before advance, because the next child may finish inside its own execute and re-enter
    // here.
    ++m_CurrentIndex;
    advance();
}

void SequenceOrder::eventDead(const Args&) {
    if (isActive()) dead();
}

}  // namespace qorble
