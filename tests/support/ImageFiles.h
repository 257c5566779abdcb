#pragma once

// The first bytes of image files, enough for a reader of sizes: a PNG signature with its IHDR
// chunk, and a JPEG with an APP0 segment (and optionally fill bytes) before its frame header.

#include <cstdint>
#include <string>

namespace testsupport {

inline void putBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::string pngFile(std::uint32_t width, std::uint32_t height) {
    std::string out("\x89PNG\r\n\x1A\n", 8);
    putBigEndian(out, 13, 4);
    out += "IHDR";
    putBigEndian(out, width, 4);
    putBigEndian(out, height, 4);
    out += std::string("\x08\x06\x00\x00\x00", 5);  // depth, colour type, methods
    putBigEndian(out, 0, 4);                        // CRC: not checked by a size reader
    return out;
}

// `frameMarker` 0xC0 is baseline, 0xC2 progressive.
inline std::string jpegFile(std::uint16_t width, std::uint16_t height,
                            std::uint8_t frameMarker = 0xC0, bool fillBytes = false) {
    std::string out("\xFF\xD8", 2);
    out += std::string("\xFF\xE0", 2);
    putBigEndian(out, 16, 2);
    out += std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
    if (fillBytes) out += std::string("\xFF\xFF", 2);
    out += '\xFF';
    out += static_cast<char>(frameMarker);
    putBigEndian(out, 17, 2);
    out += '\x08';
    putBigEndian(out, height, 2);
    putBigEndian(out, width, 2);
    out += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    out += std::string("\xFF\xD9", 2);
    return out;
}

}  // namespace testsupport
