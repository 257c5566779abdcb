#include "platform/ui/Picture.h"

#include <utility>

namespace platform::ui {

namespace {

std::optional<Picture> defaultFile(std::string_view name) {
    Picture picture;
    picture.name = std::string(name);
    picture.kind = TextureResType::Local;
    picture.texture = picture.name;
    return picture;
}

PictureSource::Lookup& fileLookup() {
    static PictureSource::Lookup lookup = defaultFile;
    return lookup;
}

PictureSource::Lookup& frameLookup() {
    static PictureSource::Lookup lookup;
    return lookup;
}

}  // namespace

PictureSource::Lookup PictureSource::setFileLookup(Lookup lookup) {
    return std::exchange(fileLookup(), lookup ? std::move(lookup) : Lookup(defaultFile));
}

PictureSource::Lookup PictureSource::setFrameLookup(Lookup lookup) {
    return std::exchange(frameLookup(), std::move(lookup));
}

std::optional<Picture> PictureSource::file(std::string_view name) {
    if (name.empty()) return std::nullopt;
    return fileLookup()(name);
}

std::optional<Picture> PictureSource::frame(std::string_view name) {
    if (name.empty() || !frameLookup()) return std::nullopt;
    return frameLookup()(name);
}

std::optional<Picture> PictureSource::get(std::string_view name, TextureResType kind) {
    return kind == TextureResType::Plist ? frame(name) : file(name);
}

std::optional<Picture> PictureSource::byName(std::string_view name) {
    if (!name.empty() && name.front() == '#') {
        name.remove_prefix(1);
        if (auto found = frame(name)) return found;
    }
    return file(name);
}

bool PictureSource::load(Picture& slot, std::string_view name, TextureResType kind) {
    slot = {};
    if (name.empty()) return true;
    auto picture = get(name, kind);
    if (!picture) return false;
    slot = std::move(*picture);
    return true;
}

}  // namespace platform::ui
