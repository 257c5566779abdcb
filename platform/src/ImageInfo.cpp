/*
 * Reads the format and pixel size of a PNG or JPEG from its header bytes, without decoding the
 * image. readImageInfo chooses a reader by the opening bytes, and the readers check the remaining
 * length before they look at a field. Failures go through failWith, which gives nullopt and, if
 * asked, a reason.
 */
#include "platform/ImageInfo.h"

#include <array>
#include <cstring>
#include <limits>

namespace platform {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Needs four readable bytes. They are widened before shifting so that the top one cannot run into
// a sign bit: 00 00 01 00 gives 256.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint16_t bigEndian16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

std::optional<ImageInfo> failWith(std::string* error, const char* reason) {
    if (error != nullptr) *error = reason;
    return std::nullopt;
}

std::optional<ImageInfo> readPng(std::span<const std::uint8_t> data, std::string* error) {
    // signature (8), chunk length (4), "IHDR" (4), width (4), height (4)
    if (data.size() < 24) return failWith(error, "truncated PNG header");
    // Offset 12 is past the signature (8) and the chunk length (4).
    if (std::memcmp(data.data() + 12, "IHDR", 4) != 0) {
        return failWith(error, "PNG without an IHDR chunk first");
    }
    const std::uint32_t width = bigEndian32(data.data() + 16);
    const std::uint32_t height = bigEndian32(data.data() + 20);
    // The sizes are returned as int; a larger value would turn negative in the cast.
    constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    if (width == 0 || height == 0 || width > kMax || height > kMax) {
        return failWith(error, "PNG with an invalid size");
    }
    return ImageInfo{ImageFormat::Png, static_cast<int>(width), static_cast<int>(height)};
}

bool isStartOfFrame(std::uint8_t marker) {
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) are not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// These markers carry no length; reading one would take the following bytes for it.
bool isStandalone(std::uint8_t marker) {
    return marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
}

// Walks from segment to segment until a frame header. With FF E0 00 10 at 2, the length is read at
// 4 and the next marker is expected at 4 + 16 = 20.
std::optional<ImageInfo> readJpeg(std::span<const std::uint8_t> data, std::string* error) {
    std::size_t pos = 2;  // after the start-of-image marker
    while (true) {
        if (pos >= data.size()) return failWith(error, "JPEG ends before its frame header");
        if (data[pos] != 0xFF) return failWith(error, "JPEG with a damaged segment");
        while (pos < data.size() && data[pos] == 0xFF) ++pos;  // fill bytes
        if (pos >= data.size()) return failWith(error, "JPEG ends before its frame header");
        const std::uint8_t marker = data[pos++];
        if (isStandalone(marker)) continue;
        // After end of image or start of scan no more segments can be stepped over by length.
        if (marker == 0xD9 || marker == 0xDA) {
            return failWith(error, "JPEG without a frame header before its image data");
        }
        if (data.size() - pos < 2) return failWith(error, "truncated JPEG segment");
        const std::size_t length = bigEndian16(data.data() + pos);
        // The length counts its own two bytes, so less than 2 is invalid. The second test keeps
        // pos within the data, so the subtractions cannot wrap.
        if (length < 2 || data.size() - pos < length) {
            return failWith(error, "truncated JPEG segment");
        }
        if (isStartOfFrame(marker)) {
            // length (2), precision (1), height (2), width (2)
            if (length < 7) return failWith(error, "truncated JPEG frame header");
            // Height is stored before width.
            const int height = bigEndian16(data.data() + pos + 3);
            const int width = bigEndian16(data.data() + pos + 5);
            if (width == 0 || height == 0) return failWith(error, "JPEG with an invalid size");
            return ImageInfo{ImageFormat::Jpeg, width, height};
        }
        pos += length;
    }
}

}  // namespace

// Input too short for either opening gets the last error, and an empty span is fine.
std::optional<ImageInfo> readImageInfo(std::span<const std::uint8_t> data, std::string* error) {
    if (data.size() >= kPngSignature.size() &&
        std::memcmp(data.data(), kPngSignature.data(), kPngSignature.size()) == 0) {
        return readPng(data, error);
    }
    if (data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8) return readJpeg(data, error);
    return failWith(error, "neither a PNG nor a JPEG file");
}

}  // namespace platform
