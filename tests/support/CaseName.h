#pragma once

// Readable names for the cases of a parameterised suite, for gtest's name generator: a result
// line then says which case it is ("Cases/HitTexts.Choose/State3ChangeMinus40") instead of the
// case's bytes.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, HitTexts, testing::Values(...),
//       [](const testing::TestParamInfo<HitCase>& i) {
//           return testsupport::caseName("State", i.param.state, "Change", i.param.change);
//       });

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace testsupport {

namespace detail {

inline void appendName(std::string& out, std::string_view text) {
    for (unsigned char c : text) {
        if (std::isalnum(c))
            out += static_cast<char>(c);
        else if (c == '-')
            out += "Minus";
        else if (out.empty() || out.back() != '_')
            out += '_';  // a blank, a point, a byte of a Chinese character, ...
    }
}

inline void appendName(std::string& out, double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", number);
    appendName(out, text);
}

}  // namespace detail

// The pieces joined: texts and numbers, with every character outside letters and digits turned
// into "_" ("-" into "Minus").
template <class... Pieces>
std::string caseName(const Pieces&... pieces) {
    std::string out;
    (detail::appendName(out, pieces), ...);
    return out.empty() ? std::string("Empty") : out;
}

}  // namespace testsupport
