/*
 * Loads the emoticon sheet once per runtime and passes effect armature files to the platform's
 * armature store, logging load failures instead of throwing them on. The purge first unregisters
 * the files of the effect table and then drops unused textures.
 */
#include "app/manager/ImageManager.h"

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/utils/Misc.h"
#include "platform/ArmatureDataManager.h"
#include "platform/FileUtils.h"
#include "platform/ResourceError.h"
#include "platform/SpriteFrameCache.h"
#include "platform/TextureCache.h"

namespace qorble {

namespace {

struct ImageManagerSlot {
    std::unique_ptr<ImageManager> instance;
};

}  // namespace

// The instance lives in a slot of the current runtime, so another runtime makes its own and loads
// the sheet again.
ImageManager& ImageManager::getInstance() {
    auto& slot = Runtime::current().slot<ImageManagerSlot>();
    if (!slot.instance) slot.instance = std::make_unique<ImageManager>();
    return *slot.instance;
}

ImageManager::ImageManager() {
    // A sheet that cannot be loaded is only logged. If the exception left the constructor, the
    // slot would stay empty and each getInstance call would try and throw again.
    try {
        platform::SpriteFrameCache::shared().addSpriteFramesWithFile(kEmotionSheet,
                                                                    kEmotionTexture);
    } catch (const platform::ResourceError& e) {
        ccerr(std::string("ImageManager: ") + e.what());
    }
}

bool ImageManager::loadEffectSpriteFrames(std::string_view path) {
    std::string error;
    if (platform::ArmatureDataManager::shared().tryAddArmatureFileInfo(path, &error)) return true;
    ccerr("ImageManager: " + error);
    return false;
}

void ImageManager::removeEffectSpriteFrames(std::string_view path) {
    platform::ArmatureDataManager::shared().removeArmatureFileInfo(path);
}

void ImageManager::removeAllEffectSpriteFrames() {
    const platform::Value effects = Cache::getEffectConfig();
    const auto& rows = effects.asTable();
    if (!rows) return;
    rows->forEach([this](const platform::Key&, const platform::Value& row) {
        // Rows without a path have no file to unregister and are skipped.
        const std::string_view path = row.get("path").textView();
        if (!path.empty()) removeEffectSpriteFrames(path);
    });
}

void ImageManager::removeUnusedTextures() {
    // This must come first: textures held only through the effect files become unused and can go
    // in the same pass.
    removeAllEffectSpriteFrames();
    auto& textures = platform::TextureCache::shared();
    const std::size_t dropped = textures.removeUnusedTextures();
    Misc::print(PRINT_RESOURCE, "removeUnusedTextures: dropped", static_cast<double>(dropped),
                "textures");
    // The listing is long: made only when it will print.
    if (Misc::willPrint(PRINT_RESOURCE)) Misc::print(PRINT_RESOURCE, textures.getCachedTextureInfo());
}

}  // namespace qorble
