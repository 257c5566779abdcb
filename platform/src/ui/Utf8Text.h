#pragma once

// Character counting and cutting of UTF-8 texts for the text widgets (a broken sequence counts
// as the one replacement character it decodes to).

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Utf8.h"

namespace platform::ui::detail {

inline std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    forEachUtf8(text, [&](const Utf8Char&, std::size_t) { ++count; });
    return count;
}

// The first `characters` characters.
inline std::string_view utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t count = 0, end = 0;
    forEachUtf8(text, [&](const Utf8Char& c, std::size_t offset) {
        if (count++ < characters) end = offset + c.length;
    });
    return text.substr(0, end);
}

// Without its last character.
inline std::string_view utf8DropLast(std::string_view text) {
    std::size_t last = 0;
    forEachUtf8(text, [&](const Utf8Char&, std::size_t offset) { last = offset; });
    return text.substr(0, last);
}

inline std::string repeatFirstCharacter(std::string_view pattern, std::size_t times) {
    const std::string_view first = utf8Prefix(pattern, 1);
    std::string out;
    out.reserve(first.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += first;
    return out;
}

}  // namespace platform::ui::detail
