/*
 * Turns lines of text into white textures and keeps them under a key built from the text and its
 * style. get looks the key up, has make build the label on a miss, and stamps it with the frame;
 * make calls compose for the fill and, if wanted, again for the outline. dropIdle frees labels by
 * those stamps, so it needs the same frame counter as get.
 */
#include "LabelCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

LabelCache::~LabelCache() {
    for (auto& [key, label] : labels_) {
        if (label.fill) SDL_DestroyTexture(label.fill);
        if (label.outline) SDL_DestroyTexture(label.outline);
    }
}

const LabelCache::Label* LabelCache::get(const std::vector<std::string>& lines,
                                         const LabelStyle& style, std::uint64_t frame) {
    if (!font_ || style.points <= 0 || lines.empty()) return nullptr;
    key_.clear();
    key_ += style.fontName;
    key_ += '\0';
    // The line step enters in 64ths of a pixel: 20.5 gives 1312, and steps that round to the same
    // 64th share a label.
    key_ += std::to_string(style.points) + ',' + std::to_string(std::lround(style.lineStep * 64)) +
            ',' + std::to_string(style.outline) + ',' + std::to_string(style.alignment);
    for (const auto& line : lines) {
        key_ += '\n';
        key_ += line;
    }
    auto it = labels_.find(key_);
    // A label that could not be made is stored too, without a fill, so it is not tried again in
    // every frame that asks for it.
    if (it == labels_.end()) {
        ++renders_;
        it = labels_.emplace(key_, make(lines, style)).first;
    }
    it->second.lastUsed = frame;
    // The map leaves its elements in place when it grows, so the pointer stays good until dropIdle
    // removes the label or the cache is destroyed.
    return it->second.fill ? &it->second : nullptr;
}

void LabelCache::dropIdle(std::uint64_t frame, std::uint64_t idleFrames) {
    for (auto it = labels_.begin(); it != labels_.end();) {
        // The subtraction is unsigned, so frame must not be behind lastUsed. With 60 idle frames,
        // a label last used in frame 100 stays in 160 and goes in 161.
        if (frame - it->second.lastUsed > idleFrames) {
            if (it->second.fill) SDL_DestroyTexture(it->second.fill);
            if (it->second.outline) SDL_DestroyTexture(it->second.outline);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

LabelCache::Label LabelCache::make(const std::vector<std::string>& lines, const LabelStyle& style) {
    Label label;
    label.fill = compose(lines, style, 0, &label.width, &label.height);
    if (label.fill && style.outline > 0) {
        int w = 0, h = 0;
        label.outline = compose(lines, style, style.outline, &w, &h);
        label.outlinePixels = style.outline;
    }
    return label;
}

SDL_Texture* LabelCache::compose(const std::vector<std::string>& lines, const LabelStyle& style,
                                 int outline, int* width, int* height) {
    TTF_Font* face = font_->at(style.points);
    if (!face) return nullptr;
    // The outline is a state of the face itself, so it is put back to 0 after rendering for
    // whoever uses the face next.
    TTF_SetFontOutline(face, outline);
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> rendered;
    rendered.reserve(lines.size());
    int wide = 0, tall = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SDL_Surface* s =
            lines[i].empty() ? nullptr : TTF_RenderUTF8_Blended(face, lines[i].c_str(), white);
        rendered.push_back(s);
        if (!s) continue;
        wide = std::max(wide, s->w);
        tall = std::max(
            tall, static_cast<int>(std::lround(style.lineStep * static_cast<float>(i))) + s->h);
    }
    TTF_SetFontOutline(face, 0);
    tall = std::max(
        tall, static_cast<int>(std::lround(style.lineStep * static_cast<float>(lines.size()))) +
                  2 * outline);
    SDL_Texture* texture = nullptr;
    if (wide > 0) {
        SDL_Surface* sheet =
            SDL_CreateRGBSurfaceWithFormat(0, wide, tall, 32, SDL_PIXELFORMAT_ARGB8888);
        if (sheet) {
            // Clear white rather than clear black, so filtering at the glyph edges mixes white
            // with white.
            SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 255, 255, 255, 0));
            for (std::size_t i = 0; i < rendered.size(); ++i) {
                SDL_Surface* s = rendered[i];
                if (!s) continue;
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                const int x = style.alignment == 1   ? (wide - s->w) / 2
                              : style.alignment == 2 ? wide - s->w
                                                     : 0;
                SDL_Rect at{x,
                            static_cast<int>(std::lround(style.lineStep * static_cast<float>(i))),
                            s->w, s->h};
                SDL_BlitSurface(s, nullptr, sheet, &at);
            }
            texture = SDL_CreateTextureFromSurface(renderer_, sheet);
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(sheet);
        }
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    *width = wide;
    *height = tall;
    return texture;
}

}  // namespace platform::sdl
