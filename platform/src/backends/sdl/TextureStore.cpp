/*
 * Loads an image on its first request and afterwards hands out the cached entry, stamped with the
 * caller's frame number. dropIdle measures age against that stamp, so both calls need numbers from
 * the same frame counter.
 */
#include "TextureStore.h"

#include <SDL_image.h>

#include "platform/Log.h"

namespace platform::sdl {

// Has to run while the renderer still exists, since destroying a renderer frees its textures too.
TextureStore::~TextureStore() {
    for (auto& [path, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// A failed load is stored as well, with a null texture, so later calls return null without reading
// the disk again. The returned pointer survives later inserts, but not a dropIdle that erases its
// entry.
const TextureStore::Entry* TextureStore::get(const std::string& path, std::uint64_t frame) {
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        Entry entry;
        ++loads_;
        if (SDL_Surface* surface = IMG_Load(path.c_str())) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        } else {
            Log::error("image " + path + " cannot be drawn: " + IMG_GetError() +
                       "; a placeholder stands in");
        }
        it = entries_.emplace(path, entry).first;
    }
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
}

// With idleFrames 60, a texture last used at frame 100 stays through frame 160 and goes at 161.
void TextureStore::dropIdle(std::uint64_t frame, std::uint64_t idleFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Failures stay, so that their line is not repeated.
        if (it->second.texture && frame - it->second.lastUsed > idleFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
