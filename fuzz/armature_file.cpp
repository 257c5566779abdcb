// Armature files come with downloaded patches: any text must give data or a ResourceError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ArmatureData.h"
#include "platform/ResourceError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        platform::parseArmatureFile(text, "fuzz.ExportJson");
    } catch (const platform::ResourceError&) {
    }
    return 0;
}
