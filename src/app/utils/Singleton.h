#pragma once

// A singleton of the current runtime: made on first use, destroyed with the runtime (so a
// restart of the client's logic makes a new one).
//
//   OrderManager& OrderManager::getInstance() { return runtimeSingleton<OrderManager>(); }

#include <memory>

#include "app/Runtime.h"

namespace qorble {

namespace detail {
template <class T>
struct SingletonSlot {
    std::shared_ptr<T> instance = std::make_shared<T>();
};
}  // namespace detail

template <class T>
T& runtimeSingleton() {
    return *Runtime::current().slot<detail::SingletonSlot<T>>().instance;
}

// The singleton when it was made already; null otherwise (nothing is made).
template <class T>
T* existingRuntimeSingleton() {
    auto* slot = Runtime::current().findSlot<detail::SingletonSlot<T>>();
    return slot ? slot->instance.get() : nullptr;
}

}  // namespace qorble
