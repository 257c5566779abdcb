#pragma once

// A temporary resource folder on its own FileUtils, with the caches built on it: textures,
// sprite frames and armature data, as the shared ones are chained.

#include <memory>
#include <string>
#include <string_view>

#include "platform/ArmatureDataManager.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/SpriteFrameCache.h"
#include "platform/TextureCache.h"
#include "support/TempDir.h"

namespace testsupport {

struct MediaFiles {
    MediaFiles() {
        files.setDefaultResourceRoot(dir.path());
        files.setSearchPaths({"res/"});
    }

    // Writes a file below res/ (the search path) and returns its full path.
    std::string write(std::string_view name, std::string_view contents) {
        files.purgeCachedEntries();
        return dir.write("res/" + std::string(name), contents);
    }

    TempDir dir;
    platform::FileUtils files;
    std::shared_ptr<platform::TextureCache> textures =
        std::make_shared<platform::TextureCache>(files);
    std::shared_ptr<platform::SpriteFrameCache> frames =
        std::make_shared<platform::SpriteFrameCache>(files, textures);
    platform::ArmatureDataManager armatures{files, frames};
};

// Drops the process's shared media (audio engine, armature data, sprite frames, textures), the
// caches above first, so that the next shared() calls build a fresh chain.
inline void resetSharedMedia() {
    platform::AudioEngine::resetShared();
    platform::ArmatureDataManager::resetShared();
    platform::SpriteFrameCache::resetShared();
    platform::TextureCache::resetShared();
}

}  // namespace testsupport
