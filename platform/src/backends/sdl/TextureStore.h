#pragma once

// The renderer's copies of image files, by full path, decoded by SDL_image (PNG, JPEG). A file
// that cannot be decoded is logged once and remembered as such. Copies not drawn for a while
// are dropped (the engine's texture cache decides what stays loaded; this only mirrors use).

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform::sdl {

class TextureStore {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: the file could not be decoded
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Null when the file cannot be decoded.
    const Entry* get(const std::string& path, std::uint64_t frame);
    // Drops the textures not used in the last `idleFrames` frames.
    void dropIdle(std::uint64_t frame, std::uint64_t idleFrames);

    std::size_t size() const { return entries_.size(); }
    std::uint64_t loads() const { return loads_; }

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t loads_ = 0;
};

}  // namespace platform::sdl
