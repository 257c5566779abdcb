#include "app/utils/IdTable.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qorble::id_table {

namespace {
constexpr std::size_t kHugePage = 2u << 20;

// Mapped apart from the heap, so that a freed array goes back to the system whole; under a
// sanitizer from the heap, where the leak checker looks for pointers.
#if defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)
#define QORBLE_MAPPED_SLOTS 1
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#undef QORBLE_MAPPED_SLOTS
#endif
#endif
#endif

bool large(std::size_t bytes) { return bytes >= kHugePage; }
std::size_t rounded(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }
}  // namespace

void* allocate(std::size_t bytes) {
    if (!large(bytes)) return ::operator new(bytes);
#if defined(QORBLE_MAPPED_SLOTS)
    // One huge page more, then the unaligned ends given back: huge pages need the alignment.
    const std::size_t size = rounded(bytes);
    void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    char* start = static_cast<char*>(mapped);
    char* aligned = reinterpret_cast<char*>(
        (reinterpret_cast<std::uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1));
    if (aligned != start) ::munmap(start, static_cast<std::size_t>(aligned - start));
    if (char* end = aligned + size; end != start + size + kHugePage)
        ::munmap(end, static_cast<std::size_t>(start + size + kHugePage - end));
    ::madvise(aligned, size, MADV_HUGEPAGE);  // only advice: a failure does no harm
    return aligned;
#else
    return ::operator new(rounded(bytes), std::align_val_t{kHugePage});
#endif
}

void free(void* memory, std::size_t bytes) noexcept {
    if (!large(bytes)) {
        ::operator delete(memory);
        return;
    }
#if defined(QORBLE_MAPPED_SLOTS)
    ::munmap(memory, rounded(bytes));
#else
    ::operator delete(memory, std::align_val_t{kHugePage});
#endif
}

}  // namespace qorble::id_table
