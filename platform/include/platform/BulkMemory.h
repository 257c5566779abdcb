#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace platform {

// Memory from the thread's chunk, as inside a BulkAllocation, for small objects made one after
// another and mostly gone together (orders and their records): they lie side by side, in huge
// pages where the system has them, and going costs a count. A long-lived one keeps its whole
// chunk. It goes back with freeBulkMemory, from any thread.
inline constexpr std::size_t kLargestBulk = 1024;
void* bulkMemory(std::size_t bytes);  // null for more than kLargestBulk
void freeBulkMemory(const void* memory);

// While one lives, the thread's bulk memory comes from the chunk of the stream its key picks
// (one of kBulkStreams; the first stream outside any): what is made under one key lies
// together, whatever was made under others in between. Orders are made under their receiver's
// key, so that a receiver's walk over its queue reads memory forward. Each stream in use holds
// a chunk partly filled (at most 2 MB a thread). Scopes nest; each gives back the stream it
// found.
inline constexpr std::size_t kBulkStreams = 128;
class BulkStream {
  public:
    explicit BulkStream(std::uint64_t key);
    ~BulkStream();
    BulkStream(const BulkStream&) = delete;
    BulkStream& operator=(const BulkStream&) = delete;

  private:
    void* previous_;  // the filler in use before
};

// Asks for the cache lines of the bytes from `from` on, as a walk that reads them next would.
inline void prefetchBulk(const void* from, std::size_t bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(from);
    for (std::uintptr_t line = start & ~std::uintptr_t{63}; line < start + bytes; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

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
