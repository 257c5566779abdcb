#pragma once

// All process-wide mutable state of the client lives in one runtime per start of the client's
// logic: the entry creates it and a restart replaces it. Tests build a fresh one per test.
//
// Each subsystem keeps its state in a slot of its own type, created on first use:
//     auto& registry = Runtime::current().slot<ObjectRegistryState>();
// Slots are destroyed in the reverse order of their creation.

#include <cassert>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace qorble {

class Runtime {
  public:
    Runtime() = default;
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; throws when none has been started.
    static Runtime& current();
    static bool hasCurrent();
    // Replaces the live runtime with a fresh one (the old one is destroyed first).
    static Runtime& restart();
    static void shutdown();

    template <class T>
    T& slot() {
        auto it = slots_.find(std::type_index(typeid(T)));
        if (it != slots_.end()) return *static_cast<T*>(it->second.get());
        return create<T>();
    }
    template <class T>
    T* findSlot() {
        auto it = slots_.find(std::type_index(typeid(T)));
        return it == slots_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

  private:
    template <class T>
    T& create() {
        auto object = std::make_shared<T>();
        T& ref = *object;
        slots_.emplace(std::type_index(typeid(T)), object);
        order_.push_back(std::type_index(typeid(T)));
        return ref;
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
    std::vector<std::type_index> order_;
};

// A RAII runtime for tests and tools: starts a fresh runtime, shuts it down at scope end.
class ScopedRuntime {
  public:
    ScopedRuntime() { Runtime::restart(); }
    ~ScopedRuntime() { Runtime::shutdown(); }
    ScopedRuntime(const ScopedRuntime&) = delete;
    ScopedRuntime& operator=(const ScopedRuntime&) = delete;
    Runtime& operator*() const { return Runtime::current(); }
    Runtime* operator->() const { return &Runtime::current(); }
};

}  // namespace qorble
