#pragma once

// Textures by file, loaded once and shared. A texture's size comes from its file's header
// (PNG or JPEG, see ImageInfo). A missing or unreadable image gives a placeholder of
// kPlaceholderSize x kPlaceholderSize pixels and one line through Log; the placeholder is
// cached under the name asked for, so the line is not repeated until the entry is dropped.
//
// Entries are keyed by the file's full path along the search paths (the name as given when
// nothing is found). The cache holds a reference to every texture; removeUnusedTextures drops
// those that nothing else holds, so a texture in use (by a sprite frame, a sprite) survives a
// purge. Main thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Texture2D.h"

namespace platform {

class FileUtils;

class TextureCache {
  public:
    static constexpr int kPlaceholderSize = 64;

    explicit TextureCache(FileUtils& files);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The process's cache, on FileUtils::shared(), made on first use.
    static TextureCache& shared();
    static const std::shared_ptr<TextureCache>& sharedHandle();
    // Drops the shared cache; the next shared() makes a new one. Caches made on the old one
    // (the shared sprite-frame cache) keep it alive: reset them too.
    static void resetShared();

    // The cached texture of that file, loading it first when needed. Never null.
    std::shared_ptr<Texture2D> addImage(std::string_view path);
    // Null when the file is not cached. The key is a name along the search paths or a full
    // path.
    std::shared_ptr<Texture2D> getTextureForKey(std::string_view key) const;
    // True when an entry was removed. Holders keep their texture.
    bool removeTextureForKey(std::string_view key);
    // Drops every texture that only the cache holds; returns how many went.
    std::size_t removeUnusedTextures();
    void removeAllTextures();

    std::size_t textureCount() const { return textures_.size(); }
    // One line per texture ("<path>" holders=<n> <w> x <h> = <KB> KB, placeholders marked),
    // sorted by path, then a total line; 4 bytes a pixel, as the textures would take on a
    // device.
    std::string getCachedTextureInfo() const;

  private:
    FileUtils& files_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
};

}  // namespace platform
