/*
 * Reads a font file into memory, opens one SDL_ttf face per point size from those bytes as sizes
 * are asked for, and caches glyph advances and line heights. TtfTextMetrics turns fractional font
 * sizes into whole points with points() and then asks the shared TtfFont, so near-equal sizes
 * share a face and its cached numbers.
 */
#include "platform/sdl/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/sdl/TtfTextMetrics.h"

namespace platform::sdl {

namespace {

constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};

}  // namespace

// Opening a 12 point face proves the bytes hold a font before the object is handed out. On that
// failure the shared_ptr destroys the font, whose destructor balances the TTF_Init; the earlier
// returns come before a successful TTF_Init and have nothing to balance.
std::shared_ptr<TtfFont> TtfFont::open(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) data.clear();
    if (data.empty()) {
        if (error) *error = "font " + path + " cannot be read";
        return nullptr;
    }
    if (TTF_Init() != 0) {
        if (error) *error = std::string("fonts: ") + TTF_GetError();
        return nullptr;
    }
    std::shared_ptr<TtfFont> font(new TtfFont(path, std::move(data)));
    if (!font->at(12)) {
        if (error) *error = "font " + path + " holds no usable face: " + TTF_GetError();
        return nullptr;
    }
    return font;
}

// A non-empty QORBLE_FONT is final: if it fails to open, the system fonts are not tried. Among
// those, the first readable path decides in the same way.
std::shared_ptr<TtfFont> TtfFont::openDefault(std::string* error) {
    if (const char* chosen = std::getenv("QORBLE_FONT"); chosen && *chosen)
        return open(chosen, error);
    for (const char* path : kSystemFonts) {
        if (std::ifstream(path).good()) return open(path, error);
    }
    if (error) *error = "no CJK font (fonts-wqy-microhei) is installed";
    return nullptr;
}

TtfFont::TtfFont(std::string path, std::vector<unsigned char> data)
    : path_(std::move(path)), data_(std::move(data)) {}

TtfFont::~TtfFont() {
    // Faces must close before TTF_Quit and before data_ goes, because they read their glyphs from
    // it.
    for (auto& [points, face] : faces_) TTF_CloseFont(face);
    TTF_Quit();  // balances the TTF_Init of open()
}

// Rounds to the nearest whole point within 1 to kMaxPoints: 12.5 gives 13 and 0.3 gives 1. Zero,
// negative and non-finite sizes give 0, which at() answers with no face.
int TtfFont::points(float fontSize) {
    if (!std::isfinite(fontSize) || fontSize <= 0) return 0;
    const long rounded = std::lround(fontSize);
    if (rounded < 1) return 1;
    return rounded > kMaxPoints ? kMaxPoints : static_cast<int>(rounded);
}

TTF_Font* TtfFont::at(int points) {
    if (points <= 0) return nullptr;
    if (auto it = faces_.find(points); it != faces_.end()) return it->second;
    // The stream points into data_ without copying it, so data_ must not change while faces are
    // open. The 1 passed below makes SDL_ttf close the stream along with the face.
    SDL_RWops* rw = SDL_RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, points) : nullptr;
    if (!face) return nullptr;
    // Without kerning, a character's advance does not depend on its neighbour, which suits metrics
    // that are asked one character at a time.
    TTF_SetFontKerning(face, 0);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    faces_.emplace(points, face);
    return face;
}

float TtfFont::advance(char32_t codepoint, int points) {
    // Points fill the high 32 bits and the codepoint the low ones: 'A' (0x41) at 12 points is
    // 0x0000000C00000041. A width of 0 for a missing face or glyph is cached too.
    const std::uint64_t key = (static_cast<std::uint64_t>(points) << 32) | codepoint;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float width = 0;
    if (TTF_Font* face = at(points)) {
        int advance = 0;
        if (TTF_GlyphMetrics32(face, codepoint, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
            width = static_cast<float>(advance);
    }
    advances_.emplace(key, width);
    return width;
}

float TtfFont::lineSkip(int points) {
    if (auto it = lineSkips_.find(points); it != lineSkips_.end()) return it->second;
    TTF_Font* face = at(points);
    const float skip = face ? static_cast<float>(TTF_FontLineSkip(face)) : 0;
    lineSkips_.emplace(points, skip);
    return skip;
}

float TtfTextMetrics::charWidth(char32_t codepoint, float fontSize) const {
    return font_->advance(codepoint, TtfFont::points(fontSize));
}

float TtfTextMetrics::lineHeight(float fontSize) const {
    const int points = TtfFont::points(fontSize);
    // Size 0 is answered here and leaves no entry in the line height cache.
    return points ? font_->lineSkip(points) : 0;
}

}  // namespace platform::sdl
