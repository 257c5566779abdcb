#pragma once

// A singleton of the current runtime: made on first use, destroyed with the runtime (so a
// restart of the client's logic makes a new one).
//
//   OrderManager& OrderManager::getInstance() { return runtimeSingleton<OrderManager>(); }

#include <memory>

#include "app/Runtime.h"

namespace qorble {

template <class T>
T& runtimeSingleton() {
    struct Slot {
        std::shared_ptr<T> instance = std::make_shared<T>();
    };
    return *Runtime::current().slot<Slot>().instance;
}

}  // namespace qorble
