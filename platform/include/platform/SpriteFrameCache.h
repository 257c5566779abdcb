#pragma once

// Sprite frames by name, loaded from sheets. Main thread only.
//
// A sheet is a JSON file (whatever its extension; the client names them "X.plist"):
//
//     {
//       "texture": "emotion.png",
//       "frames": [
//         {"name": "emotion/e01.png", "rect": [0, 0, 32, 32]},
//         {"name": "emotion/e02.png", "rect": [32, 0, 30, 28], "rotated": true,
//          "offset": [1, -2], "sourceSize": [32, 32]}
//       ]
//     }
//
// - "texture": the image, relative to the sheet's folder (no "..", not absolute). Optional: by
//   default the sheet's own name with ".png" for its extension. A texture given by the caller
//   (the two-argument addSpriteFramesWithFile) wins and is looked up along the search paths.
//   A missing image still loads the frames, on the texture cache's placeholder.
// - "frames": required; names are non-empty and unique in the sheet.
// - "rect": [x, y, width, height] in texture pixels, the frame's own width and height.
// - "rotated": stored turned 90 degrees clockwise (default false).
// - "offset": [x, y], the trimmed piece's centre from the original's centre (default 0, 0).
// - "sourceSize": [width, height] before trimming (default the rect's size).
// Other fields are ignored. A missing sheet, one that is not JSON, or a field of the wrong kind
// throws ResourceError naming the sheet and the field; nothing of that sheet is added then.
//
// Names are global: a sheet loaded later takes over the names it shares with earlier ones.
// Frames are shared; a frame that something still holds survives its removal from the cache.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/SpriteFrame.h"

namespace platform {

class FileUtils;
class TextureCache;
namespace detail {
struct ReadSheet;  // what a sheet's text reads as
}

class SpriteFrameCache {
  public:
    SpriteFrameCache(FileUtils& files, std::shared_ptr<TextureCache> textures);
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // The process's cache, on FileUtils::shared() and the shared texture cache.
    static SpriteFrameCache& shared();
    static const std::shared_ptr<SpriteFrameCache>& sharedHandle();
    // Drops the shared cache; the next shared() makes one on the current shared texture cache.
    static void resetShared();

    TextureCache& textureCache() const { return *textures_; }

    // Loads the sheet's frames (along the search paths). A sheet already loaded whole is not
    // read again; one that lost frames since (removeSpriteFrameByName, removeUnused...) is read
    // again and gets the missing ones back. Throws ResourceError.
    void addSpriteFramesWithFile(std::string_view sheet);
    void addSpriteFramesWithFile(std::string_view sheet, std::string_view textureFile);
    bool isSpriteFramesWithFileLoaded(std::string_view sheet) const;

    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name);
    // Null when there is no frame of that name.
    std::shared_ptr<SpriteFrame> getSpriteFrameByName(std::string_view name) const;

    void removeSpriteFrameByName(std::string_view name);
    // The frames the sheet added that are still its own (not taken over by a later sheet).
    void removeSpriteFramesFromFile(std::string_view sheet);
    // Drops every frame that only the cache holds; returns how many went.
    std::size_t removeUnusedSpriteFrames();
    void removeSpriteFrames();

    std::size_t frameCount() const { return frames_.size(); }

  private:
    struct Entry {
        std::shared_ptr<SpriteFrame> frame;
        std::shared_ptr<const std::string> sheet;  // the sheet's key; null for frames added by code
        // Keeps the text that the entry's name in frames_ views: the sheet as read, or the name
        // that code gave (a sheet's names are not copied, one per frame).
        std::shared_ptr<const void> name;
        bool from(std::string_view key) const { return sheet ? *sheet == key : key.empty(); }
    };
    void loadSheet(std::string_view sheet, const std::string* textureFile);
    bool isComplete(const std::string& key) const;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    FileUtils& files_;
    std::shared_ptr<TextureCache> textures_;
    std::unordered_map<std::string_view, Entry, NameHash, std::equal_to<>> frames_;
    // Sheet key (its full path) -> the frames it defines, as read (shared with later reads of
    // the same text).
    std::map<std::string, std::shared_ptr<const detail::ReadSheet>, std::less<>> sheets_;
};

}  // namespace platform
