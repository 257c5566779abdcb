#pragma once

// One command to one receiver. Its record holds the extra data's keys (a shallow copy), then
// orderID, order_targetID, order_senderID and order_name over them; the receiver gets the same
// record on every delivery, so callers may write into it before a later one.
//
//   auto order = Order::create(hero->getObjectID(), 0, "RunAway", Value::record({{"to", 3}}));
//   owner->runOrder(order);   // the hero's eventRunAway(record) runs on its next frame
//
// Delivery (execute): a receiver that resolves and takes orders queues the record (a locked
// one drops it); a receiver that is gone, or is no game object, makes the order die.

#include <memory>
#include <string>
#include <string_view>

#include "app/order/ClientEvent.h"

namespace qorble {

class Order : public ClientEvent {
    PLATFORM_METHODS(Order)
    struct Key {
        explicit Key() = default;
    };

  public:
    // Makes the order and registers it with the order registry. Ids of 0 mean none.
    static std::shared_ptr<Order> create(ObjectId receiverID, ObjectId senderID,
                                         std::string_view orderName,
                                         const platform::Value& extraData = {});
    Order(Key, ObjectId receiverID, ObjectId senderID, std::string_view orderName,
          const platform::Value& extraData);

    void execute() override;

    // The receiver named by the record's order_targetID; null when gone.
    platform::ObjectPtr getTarget() const;
    // The record's order_name.
    std::string getEventName() const override;
    const platform::Value& getEventData() const { return m_EventData; }
    void setEventData(platform::Value data);

    // Drops the record, then the base release.
    void myRelease() override;

  private:
    platform::Value m_EventData;
};

}  // namespace qorble
