#include "app/utils/IdTable.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qorble::id_table {

namespace {
constexpr std::size_t kHugePage = 2u << 20;

bool large(std::size_t bytes) { return bytes >= kHugePage; }
std::size_t rounded(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }
}  // namespace

void* allocate(std::size_t bytes) {
    if (!large(bytes)) return ::operator new(bytes);
    // Heap memory (the leak checker looks for pointers there), aligned so that whole huge pages
    // cover it.
    void* memory = ::operator new(rounded(bytes), std::align_val_t{kHugePage});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    ::madvise(memory, rounded(bytes), MADV_HUGEPAGE);  // only advice: a failure does no harm
#endif
    return memory;
}

void free(void* memory, std::size_t bytes) noexcept {
    if (!large(bytes)) {
        ::operator delete(memory);
        return;
    }
    ::operator delete(memory, std::align_val_t{kHugePage});
}

}  // namespace qorble::id_table
