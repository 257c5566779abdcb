/*
 * Turns picture names into Picture values through two replaceable lookups, one for files and one
 * for sprite frames. By default they ask the shared texture and frame caches. file and frame call
 * them directly, get picks one by kind, byName picks by a leading '#', and load stores the result
 * in a widget's slot. An empty name never reaches a lookup.
 */
#include "platform/ui/Picture.h"

#include <utility>

#include "platform/SpriteFrameCache.h"
#include "platform/TextureCache.h"

namespace platform::ui {

namespace {

// The shared texture cache: a missing file gives its placeholder.
std::optional<Picture> defaultFile(std::string_view name) {
    const auto texture = TextureCache::shared().addImage(name);
    Picture picture;
    picture.name = std::string(name);
    picture.kind = TextureResType::Local;
    picture.texture = texture->getPath();
    picture.size = texture->getContentSize();
    picture.rect = {0, 0, picture.size.width, picture.size.height};
    picture.placeholder = texture->isPlaceholder();
    picture.holder = texture;
    return picture;
}

// The shared sprite-frame cache.
std::optional<Picture> defaultFrame(std::string_view name) {
    const auto frame = SpriteFrameCache::shared().getSpriteFrameByName(name);
    if (!frame) return std::nullopt;
    Picture picture;
    picture.name = std::string(name);
    picture.kind = TextureResType::Plist;
    picture.texture = frame->getTexture()->getPath();
    picture.rect = frame->getRect();
    // rect is the area within the texture, while size is the frame's original size, so the two may
    // differ.
    picture.size = frame->getOriginalSize();
    picture.rotated = frame->isRotated();
    picture.placeholder = frame->getTexture()->isPlaceholder();
    picture.holder = frame;
    return picture;
}

// A function-local static is set up on first use, so it works even when called during static
// initialisation.
PictureSource::Lookup& fileLookup() {
    static PictureSource::Lookup lookup = defaultFile;
    return lookup;
}

PictureSource::Lookup& frameLookup() {
    static PictureSource::Lookup lookup = defaultFrame;
    return lookup;
}

}  // namespace

PictureSource::Lookup PictureSource::setFileLookup(Lookup lookup) {
    // Returns the previous lookup so a caller can put it back later; an empty one restores the
    // default.
    return std::exchange(fileLookup(), lookup ? std::move(lookup) : Lookup(defaultFile));
}

PictureSource::Lookup PictureSource::setFrameLookup(Lookup lookup) {
    return std::exchange(frameLookup(), lookup ? std::move(lookup) : Lookup(defaultFrame));
}

std::optional<Picture> PictureSource::file(std::string_view name) {
    if (name.empty()) return std::nullopt;
    return fileLookup()(name);
}

std::optional<Picture> PictureSource::frame(std::string_view name) {
    if (name.empty()) return std::nullopt;
    return frameLookup()(name);
}

std::optional<Picture> PictureSource::get(std::string_view name, TextureResType kind) {
    return kind == TextureResType::Plist ? frame(name) : file(name);
}

std::optional<Picture> PictureSource::byName(std::string_view name) {
    if (!name.empty() && name.front() == '#') {
        // The '#' stays off for the fallback too: an unknown "#a.png" is looked up as the file
        // "a.png".
        name.remove_prefix(1);
        if (auto found = frame(name)) return found;
    }
    return file(name);
}

bool PictureSource::load(Picture& slot, std::string_view name, TextureResType kind) {
    // Emptied first, so a failed load leaves no old picture behind. For the same reason name must
    // not be a view into the slot's own strings.
    slot = {};
    // An empty name is a request to clear the slot and counts as success.
    if (name.empty()) return true;
    auto picture = get(name, kind);
    if (!picture) return false;
    slot = std::move(*picture);
    return true;
}

}  // namespace platform::ui
