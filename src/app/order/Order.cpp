#include "app/order/Order.h"

#include "app/manager/OrderManager.h"
#include "app/order/OrderRecord.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(Order, (ClientEvent)) {
    t.add("getEventData", &Order::getEventData);
    t.add("getEventName", &Order::getEventName);
}

namespace {
Value idOrNil(ObjectId id) { return id == 0 ? Value() : Value(id); }

bool isOrderKey(const platform::Key& key) {
    return key == order_record::orderID() || key == order_record::targetID() ||
           key == order_record::senderID() || key == order_record::name();
}
}  // namespace

std::shared_ptr<Order> Order::create(ObjectId receiverID, ObjectId senderID,
                                     std::string_view orderName, const Value& extraData) {
    auto order = std::make_shared<Order>(Key{}, receiverID, senderID, orderName, extraData);
    OrderManager::getInstance().addOrder(order);
    order->logStep("create");
    return order;
}

Order::Order(Key, ObjectId receiverID, ObjectId senderID, std::string_view orderName,
             const Value& extraData) {
    // The four keys go first, so that the lookups of every delivery find them early; the extra
    // data's own fields of those names are overwritten, so they are not copied.
    platform::TablePtr record = platform::makeTable();
    record->set(order_record::orderID(), getObjectID());
    record->set(order_record::targetID(), idOrNil(receiverID));
    record->set(order_record::senderID(), idOrNil(senderID));
    record->set(order_record::name(), Value(orderName));
    if (extraData.isTable())
        extraData.asTable()->forEach([&](const platform::Key& key, const Value& value) {
            if (!isOrderKey(key)) record->set(key, value);
        });
    m_EventData = Value(std::move(record));
    setSender(senderID);
}

void Order::execute() {
    if (!checkCanExecute()) return;
    auto keepAlive = weak_from_this().lock();
    ClientEvent::execute();
    logStep("execute");
    if (auto receiver = std::dynamic_pointer_cast<GameObject>(getTarget())) {
        receiver->getEvent(m_EventData);
    } else {
        logStep("receiver gone");
        dead();
    }
}

platform::ObjectPtr Order::getTarget() const {
    return functions::getObjectByID(m_EventData.get(order_record::targetID()));
}

std::string Order::getEventName() const {
    const Value name = m_EventData.get(order_record::name());
    return name.isNil() ? std::string("none") : name.toText();
}

void Order::setEventData(Value data) {
    if (isRelease()) return;
    m_EventData = std::move(data);
}

void Order::myRelease() {
    if (isRelease()) return;
    m_EventData = Value();
    ClientEvent::myRelease();
}

}  // namespace qorble
