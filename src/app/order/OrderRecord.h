#pragma once

// The keys of an order record that the queues and the orders read on every delivery. They are
// shared keys made once: records set through them share the key texts, and a lookup by the same
// key finds its slot without hashing or comparing text.

#include <cstdint>

#include "app/const/EventConfig.h"
#include "platform/Value.h"

namespace qorble::order_record {

#define QORBLE_ORDER_RECORD_KEY(function, text)     \
    inline const platform::SharedKey& function() {  \
        static const platform::SharedKey key{text}; \
        return key;                                 \
    }

QORBLE_ORDER_RECORD_KEY(orderID, "orderID")
QORBLE_ORDER_RECORD_KEY(targetID, "order_targetID")
QORBLE_ORDER_RECORD_KEY(senderID, "order_senderID")
QORBLE_ORDER_RECORD_KEY(name, "order_name")
QORBLE_ORDER_RECORD_KEY(forceExecute, FORCE_EXECUTE)
QORBLE_ORDER_RECORD_KEY(autoRemove, "autoRemove")
QORBLE_ORDER_RECORD_KEY(speed, "speed")

#undef QORBLE_ORDER_RECORD_KEY

// How many slots of an order's own record may come before its fields (the four are built
// first, the sender left out when there is none): lookups look there first.
enum FirstSlots : std::uint32_t {
    kOrderIdSlots = 1,
    kTargetSlots = 2,
    kNameSlots = 4,
    kNoSlots = 0,
};

// A field of a record where it lies; nil when the record is no table or lacks it. Valid while
// the record is unchanged: read it at once.
inline const platform::Value& fieldRef(const platform::Value& record,
                                       const platform::SharedKey& key,
                                       FirstSlots within = kNoSlots) {
    static const platform::Value nil;
    const platform::TablePtr& table = record.asTable();
    const platform::Value* found = table ? table->find(key, within) : nullptr;
    return found ? *found : nil;
}

// A copy of a field.
inline platform::Value field(const platform::Value& record, const platform::SharedKey& key) {
    return fieldRef(record, key);
}

}  // namespace qorble::order_record
