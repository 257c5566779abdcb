#pragma once

// The pixel size of an image, read from its file's header alone (PNG and JPEG). Nothing is
// decoded: the engine draws no pixels headless, and a texture only needs its size.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

enum class ImageFormat { Png, Jpeg };

struct ImageInfo {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

// PNG: the IHDR chunk that must follow the signature. JPEG: the first start-of-frame segment
// (baseline, progressive, lossless or arithmetic), reached by walking the segments from the
// start-of-image marker. Nothing (and the reason in `error` when given) for any other file, a
// truncated header or a zero size.
std::optional<ImageInfo> readImageInfo(std::span<const std::uint8_t> data,
                                       std::string* error = nullptr);

}  // namespace platform
