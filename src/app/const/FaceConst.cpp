/*
 * Supplies the emoticon table and cuts chat text at its bracketed number tokens. The table is
 * built once, on first use, and then shared, so the path references handed out stay valid. Path
 * lookup and tokenizer both fall back to emoticon 1 for numbers out of range.
 */
#include "app/const/FaceConst.h"

#include <fmt/format.h>

#include <cmath>

namespace qorble::FaceConst {

const std::vector<Face>& getFaceList() {
    static const std::vector<Face> faces = [] {
        std::vector<Face> list;
        for (int i = 1; i <= kFaceCount; ++i)
            list.push_back(
                {fmt::format("{:02d}", i), fmt::format("resource/emotion/{:02d}.png", i)});
        return list;
    }();
    return faces;
}

const std::string& getFacePathByIndex(const platform::Value& index) {
    const auto& faces = getFaceList();
    if (index.isNumber()) {
        double n = index.asNumber();
        // Keeps fractions such as 2.5, and NaN, which fails the comparisons, away from the cast to
        // an index.
        if (n >= 1 && n <= kFaceCount && n == std::floor(n))
            return faces[static_cast<std::size_t>(n) - 1].path;
    }
    return faces.front().path;
}

std::vector<Piece> splitFaceTokens(std::string_view text) {
    std::vector<Piece> pieces;
    std::size_t runStart = 0;
    std::size_t i = 0;
    while ((i = text.find('[', i)) != std::string_view::npos) {
        std::size_t p = i + 1;
        // Digits beyond two add nothing but leading zeros or an out-of-range number.
        long long number = 0;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
            if (number <= kFaceCount) number = number * 10 + (text[p] - '0');
            ++p;
        }
        // Not a token: only this one bracket is passed over, so "[[5]" still gives the text "["
        // and then the token "[5]".
        if (p == i + 1 || p >= text.size() || text[p] != ']') {
            ++i;
            continue;
        }
        if (i > runStart)
            pieces.push_back({false, std::string(text.substr(runStart, i - runStart)), 0});
        int face = number >= 1 && number <= kFaceCount ? static_cast<int>(number) : 1;
        pieces.push_back({true, std::string(text.substr(i, p + 1 - i)), face});
        i = runStart = p + 1;
    }
    if (runStart < text.size()) pieces.push_back({false, std::string(text.substr(runStart)), 0});
    return pieces;
}

}  // namespace qorble::FaceConst
