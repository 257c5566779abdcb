// Fuzzes the table module reader. Whatever it accepts must write and read back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/cache/TableModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto module = qorble::tryReadTableModule(text, "fuzz");
    if (!module) return 0;
    std::string first;
    try {
        first = qorble::writeTableModule(module->table, module->guardName);
    } catch (const qorble::TableModuleError&) {
        return 0;  // keys or names the writer refuses
    }
    std::string error;
    auto again = qorble::tryReadTableModule(first, "fuzz", &error);
    if (!again) std::abort();
    if (qorble::writeTableModule(again->table, again->guardName) != first) std::abort();
    return 0;
}
