#pragma once

#include <cstddef>
#include <new>

namespace platform {

// Memory from the thread's chunk, as inside a BulkAllocation, for small objects made one after
// another and mostly gone together (orders and their records): they lie side by side, in huge
// pages where the system has them, and going costs a count. A long-lived one keeps its whole
// chunk. It goes back with freeBulkMemory, from any thread.
inline constexpr std::size_t kLargestBulk = 1024;
void* bulkMemory(std::size_t bytes);  // null for more than kLargestBulk
void freeBulkMemory(const void* memory);

// An allocator over bulkMemory (for std::allocate_shared).
template <class T>
struct BulkAllocator {
    using value_type = T;
    BulkAllocator() = default;
    template <class U>
    BulkAllocator(const BulkAllocator<U>&) {}  // NOLINT
    T* allocate(std::size_t n) {
        if (n > kLargestBulk / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(bulkMemory(sizeof(T) * n));
    }
    void deallocate(T* memory, std::size_t) { freeBulkMemory(memory); }
    friend bool operator==(const BulkAllocator&, const BulkAllocator&) { return true; }
};

}  // namespace platform
