#pragma once

// The keys of an order record that the queues and the orders read on every delivery. They are
// shared keys made once: records set through them share the key texts, and a lookup by the same
// key finds its slot without hashing or comparing text.

#include "app/common/EventConfig.h"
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

// A field of a record; nil when the record is no table or lacks it.
inline platform::Value field(const platform::Value& record, const platform::SharedKey& key) {
    const platform::TablePtr& table = record.asTable();
    return table ? table->get(key) : platform::Value();
}

}  // namespace qorble::order_record
