/*
 * Maps picture files to shared Texture2D objects built from a path and a size, not from pixels.
 * addImage resolves the path, answers from the map when it can, and otherwise stores a new
 * texture, or a placeholder when the size cannot be learned. Lookup and removal try the key as
 * given, then its resolved form. Textures are shared with their holders, so one removed from the
 * map lives on while somebody still holds it.
 */
#include "platform/TextureCache.h"

#include "platform/FileText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// A PNG's size sits in its first bytes: those are read, not the whole picture (a battle asks
// for the same pictures again after each purge). False when the file is not seen to be a PNG
// this way; the caller then reads it whole.
bool readPngHead(const std::string& path, std::optional<ImageInfo>& info, std::string& reason) {
    constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::uint8_t head[64];
    ssize_t got = 0;
    do {
        got = ::pread(fd, head, sizeof head, 0);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    // The cast keeps the comparison signed: a failed read leaves -1 in got, which would otherwise
    // turn into a huge unsigned number and pass.
    if (got < static_cast<ssize_t>(sizeof kSignature) ||
        std::memcmp(head, kSignature, sizeof kSignature) != 0)
        return false;
    // What the header reader looks at lies within these bytes: the same answer as from the file.
    info = readImageInfo({head, static_cast<std::size_t>(got)}, &reason);
    // True says only that the signature matched. info may still be empty, and addImage then makes
    // a placeholder without reading the whole file.
    return true;
}

}  // namespace

TextureCache::TextureCache(FileUtils& files) : files_(files) {}

const std::shared_ptr<TextureCache>& TextureCache::sharedHandle() {
    auto& cache = sharedCache();
    if (!cache) cache = std::make_shared<TextureCache>(FileUtils::shared());
    return cache;
}

TextureCache& TextureCache::shared() { return *sharedHandle(); }

// Empties the slot; the next sharedHandle() call builds a new cache. An old cache whose handle was
// copied lives on apart from it.
void TextureCache::resetShared() { sharedCache().reset(); }

std::shared_ptr<Texture2D> TextureCache::addImage(std::string_view path) {
    const std::string fullPath = detail::resourcePath(files_, path);
    // An unresolved path is its own key, so while it stays unresolved its placeholder is found
    // again without another log line.
    const std::string key = fullPath.empty() ? std::string(path) : fullPath;
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;

    std::string reason;
    std::optional<ImageInfo> info;
    if (fullPath.empty()) {
        reason = "not found";
    } else if (readPngHead(fullPath, info, reason)) {
        // a PNG, known from its head
    } else if (FileText file; !file.load(fullPath)) {
        reason = "unreadable";
    } else {
        // Only the header is read: a large picture stays mapped, not copied.
        const std::string_view bytes = file.text();
        // The bytes belong to file, which lives until the end of this else branch.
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
    // Keys are full paths where the file was found, so a shorter name may need resolving first. A
    // miss loads nothing.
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

// A count of 1 means the map is the only owner; a texture held in one more place counts 2 and
// stays.
std::size_t TextureCache::removeUnusedTextures() {
    return std::erase_if(textures_,
                         [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

// Sizes are reckoned at 4 bytes a pixel and rounded down to whole KB, the total only after adding:
// two 16 x 24 textures show 1536 / 1024 = 1 KB each but 3 KB together.
std::string TextureCache::getCachedTextureInfo() const {
    std::string info;
    std::size_t totalBytes = 0;
    for (const auto& [key, texture] : textures_) {
        const std::size_t bytes = std::size_t{4} *
                                  static_cast<std::size_t>(texture->getPixelsWide()) *
                                  static_cast<std::size_t>(texture->getPixelsHigh());
        totalBytes += bytes;
        // The cache's own reference is taken off the holder count.
        info += fmt::format("\"{}\" holders={} {} x {} = {} KB{}\n", key, texture.use_count() - 1,
                            texture->getPixelsWide(), texture->getPixelsHigh(), bytes / 1024,
                            texture->isPlaceholder() ? " (placeholder)" : "");
    }
    info += fmt::format("{} textures, {} KB", textures_.size(), totalBytes / 1024);
    return info;
}

}  // namespace platform
