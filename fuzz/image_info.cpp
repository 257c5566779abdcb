// Image headers come from downloaded files: any bytes must give a size or a refusal.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ImageInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto info = platform::readImageInfo(std::span(data, size), &error);
    if (info && (info->width <= 0 || info->height <= 0)) __builtin_trap();
    return 0;
}
