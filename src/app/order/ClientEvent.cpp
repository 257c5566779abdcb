/*
 * Drives one order from execution to its end and passes that end on to other orders. Both finish
 * and dead raise a flag, fire its callbacks, then release the order or keep it for another run.
 * Chaining rests on the same callbacks: an order registers one of its own methods, bound to the
 * other order's id, and looks that order up when the callback arrives. Links are therefore ids
 * rather than pointers, and a linked order that has gone is skipped.
 */
#include "app/order/ClientEvent.h"

#include "app/Config.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/utils/Misc.h"

namespace qorble {

using platform::Args;
using platform::Value;

// setTriggerOrder and setNextOrder pass callbackTrigger and callbackNextOrder as text, so the
// names here and there must stay equal or the chain finds no method.
PLATFORM_DEFINE_METHODS(ClientEvent, (GameObject)) {
    t.add("execute", &ClientEvent::execute);
    t.add("finish", &ClientEvent::finish);
    t.add("dead", &ClientEvent::dead);
    t.add("reset", &ClientEvent::reset);
    t.add("isActive", &ClientEvent::isActive);
    t.add("isFinished", &ClientEvent::isFinished);
    t.add("isDead", &ClientEvent::isDead);
    t.add("isExecute", &ClientEvent::isExecute);
    t.add("callbackTrigger", &ClientEvent::callbackTrigger);
    t.add("callbackNextOrder", &ClientEvent::callbackNextOrder);
}

namespace {

using List = OrderFlag::List;

// The flag callbacks' bound order id (after the flag's value).
ObjectId boundId(const Args& args) { return args.size() > 1 ? args[1].asInt() : 0; }

// Null when the record leads to no object or to one that is not a ClientEvent; the ByEvent setters
// then add nothing.
std::shared_ptr<ClientEvent> orderOf(const Value& event) {
    return std::dynamic_pointer_cast<ClientEvent>(functions::getOrderByEvent(event));
}

}  // namespace

bool ClientEvent::orderCategoryOn() { return Misc::categoryEnabled(PRINT_ORDER); }

void ClientEvent::printStep(std::string_view step) const {
    Misc::print(PRINT_ORDER, getPrintTitle() + std::string(step));
}

std::string ClientEvent::getPrintTitle() const {
    return ClientObjectID::getPrintTitle() + getEventName() + " ";
}

void ClientEvent::execute() {
    if (isRelease()) return;
    m_Execute = true;
}

// After finish a repeat order still has m_IsFinished set, and finish returns at once while it is.
// Resetting first lets the new run finish and fire its callbacks again.
void ClientEvent::executeWithReset() {
    if (isRelease()) return;
    reset();
    execute();
}

bool ClientEvent::isCanExecute() const {
    if (isRelease()) return false;
    if (m_Repeat) return true;
    return !isExecute() && isActive();
}

bool ClientEvent::checkCanExecute() const {
    if (isCanExecute()) return true;
    logStep("execute refused");
    return false;
}

void ClientEvent::finish() {
    if (!isActive()) return;
    // A callback may drop the last owner, yet m_Repeat and myRelease are still needed after the
    // firing.
    auto keepAlive = this->keepAlive();
    logStep("finish");
    // Raised before the callbacks run, so a chain that leads back here stops: if A and B trigger
    // each other, A finishes B, B calls A's finish, and that call returns at the isActive check.
    m_IsFinished = true;
    const auto ownStep = [this] { m_Execute = false; };
    if (callbacks_)
        callbacks_->finished.fire(true, ownStep);
    else
        ownStep();
    if (!m_Repeat) myRelease();
}

void ClientEvent::dead() {
    if (!isActive()) return;
    auto keepAlive = this->keepAlive();
    logStep("dead");
    m_IsDead = true;
    const auto ownStep = [this] { m_Execute = false; };
    if (callbacks_)
        callbacks_->dead.fire(true, ownStep);
    else
        ownStep();
    // A callback may already have released the order; its flags are then left alone.
    if (isRelease()) return;
    if (m_Repeat) {
        clearFlags();  // ready to run again
    } else {
        myRelease();
    }
}

ClientEvent::Callbacks& ClientEvent::callbacks() {
    if (!callbacks_) callbacks_ = std::make_unique<Callbacks>();
    return *callbacks_;
}

// Not virtual: dead uses it to ready a repeat order without running a subclass's reset.
void ClientEvent::clearFlags() {
    m_IsFinished = false;
    m_IsDead = false;
    m_Execute = false;
}

void ClientEvent::reset() {
    if (isRelease()) return;
    clearFlags();
}

void ClientEvent::setSender(ObjectId senderID) {
    if (isRelease()) return;
    m_SenderID = senderID;
}

platform::ObjectPtr ClientEvent::getSender() const {
    return m_SenderID == 0 ? nullptr : functions::getObjectByID(m_SenderID);
}

void ClientEvent::setRepeat(bool repeat) {
    if (isRelease()) return;
    m_Repeat = repeat;
}

bool ClientEvent::isFinished() const { return isRelease() || m_IsFinished; }

bool ClientEvent::isDead() const { return isRelease() || m_IsDead; }

bool ClientEvent::isActive() const { return !isRelease() && !m_IsFinished && !m_IsDead; }

bool ClientEvent::isExecute() const { return !isRelease() && m_Execute; }

// The callback's target is this order itself; the other order's id travels as the bound argument.
// A list tells entries apart by target and method name, so a second call for the same list counts
// as a duplicate even with another id.
void ClientEvent::setTriggerOrder(ObjectId orderID, bool perpetual) {
    if (perpetual) {
        addFinishedPerpetualCallback(getObjectID(), "callbackTrigger", {orderID});
    } else {
        addFinishedCallback(getObjectID(), "callbackTrigger", {orderID});
    }
}

void ClientEvent::setTriggerOrderByEvent(const Value& event) {
    if (auto order = orderOf(event)) setTriggerOrder(order->getObjectID());
}

void ClientEvent::setNextOrder(ObjectId orderID) {
    addFinishedPerpetualCallback(getObjectID(), "callbackNextOrder", {orderID});
}

void ClientEvent::setNextOrderByEvent(const Value& event) {
    if (auto order = orderOf(event)) setNextOrder(order->getObjectID());
}

// The release check comes first, so a released order never allocates callback lists.
bool ClientEvent::addFinishedCallback(ObjectId targetID, std::string_view funcName, Args args) {
    return !isRelease() &&
           callbacks().finished.add(List::Ordinary, targetID, funcName, std::move(args));
}

bool ClientEvent::addFinishedPerpetualCallback(ObjectId targetID, std::string_view funcName,
                                               Args args) {
    return !isRelease() &&
           callbacks().finished.add(List::Perpetual, targetID, funcName, std::move(args));
}

bool ClientEvent::addFinishedCallbackOnece(ObjectId targetID, std::string_view funcName,
                                           Args args) {
    return !isRelease() &&
           callbacks().finished.add(List::Once, targetID, funcName, std::move(args));
}

void ClientEvent::releaseFinishedCallback(ObjectId targetID, std::string_view funcName) {
    if (callbacks_) callbacks_->finished.remove(List::Ordinary, targetID, funcName);
}

void ClientEvent::releaseFinishedPerpetualCallback(ObjectId targetID, std::string_view funcName) {
    if (callbacks_) callbacks_->finished.remove(List::Perpetual, targetID, funcName);
}

bool ClientEvent::addDeadCallback(ObjectId targetID, std::string_view funcName, Args args) {
    return !isRelease() &&
           callbacks().dead.add(List::Ordinary, targetID, funcName, std::move(args));
}

void ClientEvent::releaseDeadCallback(ObjectId targetID, std::string_view funcName) {
    if (callbacks_) callbacks_->dead.remove(List::Ordinary, targetID, funcName);
}

// The arguments are the flag's value, then the bound id. After setNextOrder(7), finishing delivers
// (true, 7): the flag is truthy, boundId gives 7, and order 7 is returned if live. A released
// order may still resolve by id, hence the second check.
std::shared_ptr<ClientEvent> ClientEvent::chainedOrder(const Args& args, const char* role) const {
    if (args.empty() || !args[0].truthy()) return nullptr;
    auto order = functions::getObjectByIDAs<ClientEvent>(boundId(args));
    if (order && !order->isRelease()) return order;
    if (debugEnabled())
        Misc::print(PRINT_ERROR, getPrintTitle() + role + " order gone id=", boundId(args));
    return nullptr;
}

void ClientEvent::callbackTrigger(const Args& args) {
    if (auto order = chainedOrder(args, "trigger")) order->finish();
}

void ClientEvent::callbackNextOrder(const Args& args) {
    if (auto order = chainedOrder(args, "next")) order->execute();
}

void ClientEvent::myRelease() {
    if (isRelease()) return;
    if (callbacks_) {
        callbacks_->finished.clear();
        callbacks_->dead.clear();
    }
    GameObject::myRelease();
}

}  // namespace qorble
