#pragma once

// The image cache of the client (singleton): loads the emoticon sheet at start, registers and
// unregisters effect armature files, and purges what nothing uses.
//
//   ImageManager::getInstance().loadEffectSpriteFrames(row["path"].asText());
//   ImageManager::getInstance().removeUnusedTextures();   // the loop manager's periodic purge
//
// A plain object: no object id, no orders, no events.

#include <string_view>

namespace qorble {

class ImageManager {
  public:
    static constexpr const char* kEmotionSheet = "resource/emotion.plist";
    static constexpr const char* kEmotionTexture = "resource/emotion.png";

    // The instance of the current runtime; making it loads the emoticon sheet.
    static ImageManager& getInstance();
    ImageManager();

    // Registers the armature file (found along the search paths) with the armature data store,
    // which loads its armatures and sprite sheets. False when it cannot be loaded.
    bool loadEffectSpriteFrames(std::string_view path);
    void removeEffectSpriteFrames(std::string_view path);
    // Unregisters the file of every row of the effect table.
    void removeAllEffectSpriteFrames();
    // The effect files, then every texture nothing holds; logs what stays in use.
    void removeUnusedTextures();
};

}  // namespace qorble
