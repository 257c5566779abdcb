#pragma once

// Pictures of text, made by SDL_ttf in white (colours are applied when drawing, so a change
// of colour or opacity costs nothing) and kept while they are drawn: a label is made again
// only when its lines, font, size, outline or alignment change. One line after the other at
// the text metrics' line height, each aligned within the widest.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/TtfFont.h"

namespace platform::sdl {

struct LabelStyle {
    std::string fontName;
    int points = 0;      // output pixels per em
    float lineStep = 0;  // output pixels from one line to the next
    int outline = 0;     // output pixels; 0 for none
    int alignment = 0;   // 0 left, 1 centre, 2 right
};

class LabelCache {
  public:
    struct Label {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // grown by `outline` pixels on each side
        int width = 0, height = 0;       // of the fill
        int outlinePixels = 0;
        std::uint64_t lastUsed = 0;
    };

    LabelCache(SDL_Renderer* renderer, std::shared_ptr<TtfFont> font)
        : renderer_(renderer), font_(std::move(font)) {}
    ~LabelCache();
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;

    // Null when there is nothing to draw (no font, no ink, a size of 0).
    const Label* get(const std::vector<std::string>& lines, const LabelStyle& style,
                     std::uint64_t frame);
    void dropIdle(std::uint64_t frame, std::uint64_t idleFrames);

    std::size_t size() const { return labels_.size(); }
    // How many labels were made (not found in the cache).
    std::uint64_t renders() const { return renders_; }

  private:
    Label make(const std::vector<std::string>& lines, const LabelStyle& style);
    SDL_Texture* compose(const std::vector<std::string>& lines, const LabelStyle& style,
                         int outline, int* width, int* height);

    SDL_Renderer* renderer_;
    std::shared_ptr<TtfFont> font_;
    std::unordered_map<std::string, Label> labels_;
    std::string key_;  // reused between lookups
    std::uint64_t renders_ = 0;
};

}  // namespace platform::sdl
