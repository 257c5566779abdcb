#include "app/order/Order.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/Runtime.h"
#include "app/order/OrderManager.h"
#include "app/order/OrderRecord.h"
#include "platform/BulkMemory.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(Order, (ClientEvent)) {
    t.add("getEventData", &Order::getEventData);
    t.add("getEventName", &Order::getEventName);
}

namespace {
// From an order's record table on: the rest of that record, the next order's block (its
// control block and the order) and its record, of the four keys and a field.
constexpr std::size_t kRecordBytes = 160;
constexpr std::size_t kAheadBytes = kRecordBytes + 16 + sizeof(Order) + kRecordBytes;

Value idOrNil(ObjectId id) { return id == 0 ? Value() : Value(id); }

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct RecordSlot {
    platform::RecordBuilder builder;
    // Order names as shared texts: a battle sends the same few names over and over.
    static constexpr std::size_t kMostNames = 1024;
    std::unordered_map<std::string, Value, TextHash, std::equal_to<>> names;

    Value name(std::string_view orderName) {
        auto it = names.find(orderName);
        if (it != names.end()) return it->second;
        if (names.size() >= kMostNames) return Value(orderName);
        return names.emplace(std::string(orderName), Value(orderName)).first->second;
    }
};

bool isOrderKey(const platform::Key& key) {
    return key == order_record::orderID().key() || key == order_record::targetID().key() ||
           key == order_record::senderID().key() || key == order_record::name().key();
}
}  // namespace

std::shared_ptr<Order> Order::create(ObjectId receiverID, ObjectId senderID,
                                     std::string_view orderName, const Value& extraData) {
    // Orders and their records come from the thread's chunks, in a stream of the receiver's:
    // the orders of one receiver lie together in the order they were made, as its walk over its
    // queue reads them, whichever orders to other receivers were made in between.
    platform::BulkStream stream(static_cast<std::uint64_t>(receiverID));
    auto order = std::allocate_shared<Order>(platform::BulkAllocator<Order>(), Key{}, receiverID,
                                             senderID, orderName, extraData);
    OrderManager::getInstance().addOrder(order);
    order->logStep("create");
    return order;
}

Order::Order(Key, ObjectId receiverID, ObjectId senderID, std::string_view orderName,
             const Value& extraData) {
    // The four keys go first, so that the lookups of every delivery find them early; the extra
    // data's own fields of those names are overwritten, so they are not copied. Records made
    // one after another with the same keys share one key list.
    RecordSlot& records = Runtime::current().slot<RecordSlot>();
    platform::RecordBuilder& builder = records.builder;
    builder.add(order_record::orderID(), getObjectID());
    builder.add(order_record::targetID(), idOrNil(receiverID));
    builder.add(order_record::senderID(), idOrNil(senderID));
    builder.add(order_record::name(), records.name(orderName));
    std::vector<std::pair<platform::Key, Value>> numbered;
    if (extraData.isTable())
        extraData.asTable()->forEach([&](const platform::Key& key, const Value& value) {
            if (isOrderKey(key)) return;
            if (key.isText()) {
                builder.add(key.text(), value);
            } else {
                numbered.emplace_back(key, value);
            }
        });
    {
        platform::BulkAllocation chunked;
        m_EventData = builder.buildValue();
    }
    for (auto& [key, value] : numbered) m_EventData.asTable()->set(key, std::move(value));
    setSender(senderID);
}

void Order::execute() {
    // The receiver's next order, made after this one, lies after this one's record: orders made
    // in a row for many receivers are executed in a row, each receiver's stream a step at a
    // time, too far apart for the processor to follow. Asked for now, it is at hand then.
    if (m_EventData.isTable()) platform::prefetchBulk(m_EventData.asTable().get(), kAheadBytes);
    if (!checkCanExecute()) return;
    // Queueing runs no callback; dead() holds the order itself.
    ClientEvent::execute();
    logStep("execute");
    // Queueing runs nothing that could release the receiver: no reference is needed.
    auto* receiver = platform::objectCast<GameObject>(functions::peekObjectByID(
        order_record::fieldRef(m_EventData, order_record::targetID(), order_record::kTargetSlots)));
    if (receiver) {
        receiver->getEvent(m_EventData);
    } else {
        logStep("receiver gone");
        dead();
    }
}

platform::ObjectPtr Order::getTarget() const {
    return functions::getObjectByID(order_record::fieldRef(m_EventData, order_record::targetID()));
}

std::string Order::getEventName() const {
    const Value name = order_record::field(m_EventData, order_record::name());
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
