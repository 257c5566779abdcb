#include "platform/Utf8.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

struct Range {
    char32_t first, last;
};

// Sorted, not overlapping.
constexpr Range kWideRanges[] = {
    {0x1100, 0x115F},    // hangul leading jamo
    {0x2E80, 0x303E},    // CJK radicals, ideographic description, symbols and punctuation
    {0x3041, 0x33FF},    // kana, bopomofo, hangul compatibility jamo, enclosed and compatibility
    {0x3400, 0x4DBF},    // CJK extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xA000, 0xA4CF},    // Yi
    {0xA960, 0xA97F},    // hangul jamo extended A
    {0xAC00, 0xD7A3},    // hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE10, 0xFE19},    // vertical forms
    {0xFE30, 0xFE6F},    // CJK compatibility forms, small forms
    {0xFF00, 0xFF60},    // full-width forms
    {0xFFE0, 0xFFE6},    // full-width signs
    {0x1F000, 0x1FAFF},  // emoji, pictographs, playing cards, mahjong
    {0x20000, 0x3FFFD},  // CJK extensions B and later
};

}  // namespace

bool isWideCharacter(char32_t codepoint) {
    auto it = std::upper_bound(std::begin(kWideRanges), std::end(kWideRanges), codepoint,
                               [](char32_t c, const Range& r) { return c < r.first; });
    return it != std::begin(kWideRanges) && codepoint <= std::prev(it)->last;
}

Utf8Char decodeUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t value = 0;
    // The allowed range of the second byte narrows for some leads (no overlongs, surrogates or
    // values above U+10FFFF).
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {kReplacementCharacter, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size()) return {kReplacementCharacter, i, false};
        const unsigned char b = byte(i);
        const unsigned char lo = i == 1 ? low : 0x80;
        const unsigned char hi = i == 1 ? high : 0xBF;
        if (b < lo || b > hi) return {kReplacementCharacter, i, false};
        value = (value << 6) | (b & 0x3F);
    }
    return {value, length, true};
}

}  // namespace platform
