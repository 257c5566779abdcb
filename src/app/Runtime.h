#pragma once

// All process-wide mutable state of the client lives in one runtime per start of the client's
// logic: the entry creates it and a restart replaces it. Tests build a fresh one per test.
//
// Each subsystem keeps its state in a slot of its own type, created on first use:
//     auto& registry = Runtime::current().slot<ObjectRegistryState>();
// Slots are destroyed in the reverse order of their creation.

#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

// Builds with a sanitizer, whose checks want every destructor run and the process ended
// through exit: the executable's quick ends are off in them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QORBLE_CHECKED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QORBLE_CHECKED_BUILD 1
#endif
#endif
#ifndef QORBLE_CHECKED_BUILD
#define QORBLE_CHECKED_BUILD 0
#endif

namespace qorble {

class Runtime {
  public:
    Runtime() = default;
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; throws when none has been started. Inline: hot paths reach their
    // slots through it many times a frame.
    static Runtime& current() {
        if (!current_) [[unlikely]]
            notStarted();
        return *current_;
    }
    static bool hasCurrent() { return current_ != nullptr; }
    // Replaces the live runtime with a fresh one (the old one is destroyed first).
    static Runtime& restart();
    static void shutdown();
    // For a process about to end: no runtime is live from here on, as after shutdown, but its
    // slots are left to the system, which takes their memory back at once, rather than
    // released block by block. Slots whose end has effects beyond memory must be ended first.
    // Builds that check for leaks release everything as shutdown does.
    static void leaveToTheSystem();

    template <class T>
    T& slot() {
        if (T* found = findSlot<T>()) return *found;
        return create<T>();
    }
    // Hot paths (the object registry, the launch configuration) look slots up many times a
    // frame: each slot type has a process-wide index into `fast_`.
    template <class T>
    T* findSlot() {
        const std::size_t index = slotIndex<T>();
        return index < fast_.size() ? static_cast<T*>(fast_[index]) : nullptr;
    }

  private:
    [[noreturn]] static void notStarted();
    // The live runtime, null while none is (also while one is being destroyed).
    static inline Runtime* current_ = nullptr;

    template <class T>
    T& create() {
        auto object = std::make_shared<T>();
        T& ref = *object;
        slots_.emplace(std::type_index(typeid(T)), object);
        const std::size_t index = slotIndex<T>();
        order_.push_back({std::type_index(typeid(T)), index});
        if (index >= fast_.size()) fast_.resize(index + 1, nullptr);
        fast_[index] = &ref;
        return ref;
    }
    static std::size_t nextSlotIndex();
    template <class T>
    static std::size_t slotIndex() {
        static const std::size_t index = nextSlotIndex();
        return index;
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
    std::vector<std::pair<std::type_index, std::size_t>> order_;  // creation order, fast index
    std::vector<void*> fast_;  // by slot index; null where this runtime has no such slot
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
