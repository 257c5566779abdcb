/*
 * Feeds built PNG and JPEG bytes to readImageInfo and checks the format and size it reports, or
 * that it gives no value and a non-empty error. Both tests are tables of named cases, and the name
 * is traced so a failure tells which input broke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageInfo.h"
#include "support/ImageFiles.h"

namespace platform {
namespace {

using testsupport::jpegFile;
using testsupport::pngFile;

std::optional<ImageInfo> read(const std::string& bytes, std::string* error = nullptr) {
    return readImageInfo(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
}

struct SizeCase {
    const char* what;
    std::string bytes;
    ImageFormat format;
    int width, height;
};

TEST(ImageInfo, ReadsTheSizeFromPngAndJpegHeaders) {
    // 70000 needs more than two bytes, so a width cut to 16 bits fails. 258 and 513 are 0x0102 and
    // 0x0201, so swapped bytes turn one into the other.
    const std::vector<SizeCase> cases = {
        {"png", pngFile(300, 17), ImageFormat::Png, 300, 17},
        // Width and height are big-endian: a byte-order slip shows here.
        {"png, large", pngFile(70000, 1), ImageFormat::Png, 70000, 1},
        {"jpeg baseline", jpegFile(640, 960), ImageFormat::Jpeg, 640, 960},
        {"jpeg progressive", jpegFile(1, 2, 0xC2), ImageFormat::Jpeg, 1, 2},
        {"jpeg, fill bytes before the frame", jpegFile(258, 513, 0xC0, true), ImageFormat::Jpeg,
         258, 513},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto info = read(c.bytes);
        // ASSERT, as the lines below dereference info; a failure here also ends the remaining
        // cases.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->format, c.format);
        EXPECT_EQ(info->width, c.width);
        EXPECT_EQ(info->height, c.height);
    }
}

TEST(ImageInfo, RefusesWhatIsNotAWholeHeader) {
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    std::string hufmanOnly("\xFF\xD8\xFF\xC4\x00\x04\x00\x00\xFF\xDA\x00\x02", 12);
    std::string zeroJpeg = jpegFile(0, 10);
    // The segment claims 0xFFF0 (65520) bytes in a file of 6.
    std::string lyingLength("\xFF\xD8\xFF\xE0\xFF\xF0", 6);
    std::string notASegment("\xFF\xD8\x00\x00", 4);
    std::string wrongChunk = pngFile(4, 4);
    // The chunk type follows the 8-byte signature and the 4-byte chunk length, hence offset 12.
    wrongChunk.replace(12, 4, "IDAT");

    // Cutting a PNG at 20 bytes leaves the width, at 16 to 19, but drops the height after it.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"text", "GIF89a......"},
        {"png signature only", pngFile(1, 1).substr(0, 8)},
        {"png cut in the size", pngFile(1, 1).substr(0, 20)},
        {"png, other chunk first", wrongChunk},
        {"png, zero width", pngFile(0, 5)},
        {"png, width beyond 2^31", pngFile(0x80000000u, 5)},
        {"jpeg marker only", std::string("\xFF\xD8", 2)},
        {"jpeg cut in the frame header", jpegFile(8, 8).substr(0, 26)},
        {"jpeg, image data before any frame", hufmanOnly},
        {"jpeg, zero width", zeroJpeg},
        {"jpeg, segment longer than the file", lyingLength},
        {"jpeg, garbage between segments", notASegment},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        std::string error;
        EXPECT_FALSE(read(bytes, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace platform
