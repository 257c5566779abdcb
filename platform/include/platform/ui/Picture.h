#pragma once

// What a widget shows: a picture from an image file or a frame of a sprite sheet. Widgets ask
// PictureSource for it by name. By default files come from the shared texture cache (a missing
// image is its placeholder, with its log line) and frames from the shared sprite-frame cache;
// tests and tools may put other lookups in. A picture holds its texture or frame, so that a
// purge of unused textures and frames keeps what widgets show.
//
// The name rule used by layouts and pictures given as text: "#name" is the frame "name" when
// the frame lookup knows it, otherwise the file "name"; any other name is a file.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace platform::ui {

// How a picture's name is meant: a file along the search paths, or a sprite-frame name.
enum class TextureResType { Local = 0, Plist = 1 };

struct Picture {
    std::string name;  // the file or frame name, without '#'
    TextureResType kind = TextureResType::Local;
    std::string texture;  // the image file that holds it (the sheet's, for a frame)
    Rect rect;            // its part of that image
    Size size;            // natural size (the untrimmed size of a frame)
    bool rotated = false;
    bool placeholder = false;            // stands in for an image that could not be loaded
    std::shared_ptr<const void> holder;  // keeps the texture or frame in use

    bool empty() const { return name.empty(); }
    bool operator==(const Picture&) const = default;
};

// Process-wide lookups, main thread only.
class PictureSource {
  public:
    using Lookup = std::function<std::optional<Picture>(std::string_view name)>;

    // An empty lookup restores the default. Return the previous one.
    static Lookup setFileLookup(Lookup lookup);
    static Lookup setFrameLookup(Lookup lookup);

    // Nothing for an empty name, or when the lookup knows no such picture.
    static std::optional<Picture> file(std::string_view name);
    static std::optional<Picture> frame(std::string_view name);
    static std::optional<Picture> get(std::string_view name, TextureResType kind);
    // The "#name" rule above.
    static std::optional<Picture> byName(std::string_view name);

    // Sets a widget's picture slot: an empty name empties it (true); a name that gives no
    // picture empties it too and returns false.
    static bool load(Picture& slot, std::string_view name, TextureResType kind);
};

}  // namespace platform::ui
