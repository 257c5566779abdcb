#pragma once

// Decoding UTF-8 that may be broken: an ill-formed sequence (a stray continuation byte, a bad or
// overlong lead, a surrogate, a value above U+10FFFF, a sequence cut short) decodes as one
// U+FFFD replacement character covering its longest ill-formed start (at least one byte), so
// every byte is accounted for and decoding always moves on.

#include <cstddef>
#include <string_view>

namespace platform {

struct Utf8Char {
    char32_t codepoint;
    std::size_t length;  // bytes taken, 1-4
    bool valid;
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character at the start of a text that is not empty.
Utf8Char decodeUtf8(std::string_view text);

// Characters that take a full cell in East Asian text: CJK ideographs, symbols and
// punctuation, kana, hangul, Yi, full-width forms, and emoji. Lines may break on either side.
bool isWideCharacter(char32_t codepoint);

// Calls f(Utf8Char, offset) for every character in order.
template <typename F>
void forEachUtf8(std::string_view text, F&& f) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        const Utf8Char c = decodeUtf8(text.substr(offset));
        f(c, offset);
        offset += c.length;
    }
}

}  // namespace platform
