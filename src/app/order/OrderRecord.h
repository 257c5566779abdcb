#pragma once

// The keys of an order record that the queues and the orders read on every delivery, made
// once (a lookup by a key of text otherwise builds the key each time).

#include "app/common/EventConfig.h"
#include "platform/Value.h"

namespace qorble::order_record {

#define QORBLE_ORDER_RECORD_KEY(function, text) \
    inline const platform::Key& function() {    \
        static const platform::Key key{text};   \
        return key;                             \
    }

QORBLE_ORDER_RECORD_KEY(orderID, "orderID")
QORBLE_ORDER_RECORD_KEY(targetID, "order_targetID")
QORBLE_ORDER_RECORD_KEY(senderID, "order_senderID")
QORBLE_ORDER_RECORD_KEY(name, "order_name")
QORBLE_ORDER_RECORD_KEY(forceExecute, FORCE_EXECUTE)
QORBLE_ORDER_RECORD_KEY(autoRemove, "autoRemove")
QORBLE_ORDER_RECORD_KEY(speed, "speed")

#undef QORBLE_ORDER_RECORD_KEY

}  // namespace qorble::order_record
