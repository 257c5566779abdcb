#include "platform/TextureCache.h"

#include "platform/FileText.h"

#include <fmt/format.h>

#include "ResourcePaths.h"
#include "platform/FileUtils.h"
#include "platform/ImageInfo.h"
#include "platform/Log.h"

namespace platform {

namespace {

std::shared_ptr<TextureCache>& sharedCache() {
    static std::shared_ptr<TextureCache> cache;
    return cache;
}

}  // namespace

TextureCache::TextureCache(FileUtils& files) : files_(files) {}

const std::shared_ptr<TextureCache>& TextureCache::sharedHandle() {
    auto& cache = sharedCache();
    if (!cache) cache = std::make_shared<TextureCache>(FileUtils::shared());
    return cache;
}

TextureCache& TextureCache::shared() { return *sharedHandle(); }

void TextureCache::resetShared() { sharedCache().reset(); }

std::shared_ptr<Texture2D> TextureCache::addImage(std::string_view path) {
    const std::string fullPath = detail::resourcePath(files_, path);
    const std::string key = fullPath.empty() ? std::string(path) : fullPath;
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;

    std::string reason;
    std::optional<ImageInfo> info;
    if (fullPath.empty()) {
        reason = "not found";
    } else if (FileText file; !file.load(fullPath)) {
        reason = "unreadable";
    } else {
        // Only the header is read: a large picture stays mapped, not copied.
        const std::string_view bytes = file.text();
        info = readImageInfo({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                             &reason);
    }

    std::shared_ptr<Texture2D> texture;
    if (info) {
        texture = std::make_shared<Texture2D>(key, info->width, info->height);
    } else {
        Log::error(fmt::format("texture cache: cannot load '{}' ({}); using a {} x {} placeholder",
                               path, reason, kPlaceholderSize, kPlaceholderSize));
        texture = std::make_shared<Texture2D>(key, kPlaceholderSize, kPlaceholderSize, true);
    }
    textures_.emplace(key, texture);
    return texture;
}

std::shared_ptr<Texture2D> TextureCache::getTextureForKey(std::string_view key) const {
    auto found = textures_.find(key);
    if (found == textures_.end()) found = textures_.find(detail::resourceKey(files_, key));
    return found == textures_.end() ? nullptr : found->second;
}

bool TextureCache::removeTextureForKey(std::string_view key) {
    auto found = textures_.find(key);
    if (found == textures_.end()) found = textures_.find(detail::resourceKey(files_, key));
    if (found == textures_.end()) return false;
    textures_.erase(found);
    return true;
}

std::size_t TextureCache::removeUnusedTextures() {
    return std::erase_if(textures_,
                         [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

std::string TextureCache::getCachedTextureInfo() const {
    std::string info;
    std::size_t totalBytes = 0;
    for (const auto& [key, texture] : textures_) {
        const std::size_t bytes = std::size_t{4} *
                                  static_cast<std::size_t>(texture->getPixelsWide()) *
                                  static_cast<std::size_t>(texture->getPixelsHigh());
        totalBytes += bytes;
        info += fmt::format("\"{}\" holders={} {} x {} = {} KB{}\n", key, texture.use_count() - 1,
                            texture->getPixelsWide(), texture->getPixelsHigh(), bytes / 1024,
                            texture->isPlaceholder() ? " (placeholder)" : "");
    }
    info += fmt::format("{} textures, {} KB", textures_.size(), totalBytes / 1024);
    return info;
}

}  // namespace platform
