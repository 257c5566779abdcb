#pragma once

// The armature data store: armature files (format in ArmatureData.h) loaded by path, their
// armatures found by name. Main thread only.
//
// Loading is explicit, not counted: adding a file that is loaded already does nothing, and
// removing it unloads it whoever added it (the client registers a file for every effect it
// makes and unregisters it once, at a purge). Armature nodes share their data, so one made
// before its file was removed keeps playing.
//
// Names are global. When two loaded files define the same armature name, the file loaded last
// wins, and removing it brings back the other's.
//
// A file's sprite sheets are loaded into the sprite-frame cache with it; a sheet that several
// loaded files list is removed with the last of them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ArmatureData.h"

namespace platform {

class FileUtils;
class SpriteFrameCache;

class ArmatureDataManager {
  public:
    ArmatureDataManager(FileUtils& files, std::shared_ptr<SpriteFrameCache> frames);
    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

    // The process's store, on FileUtils::shared() and the shared sprite-frame cache.
    static ArmatureDataManager& shared();
    static void resetShared();

    // Loads a file along the search paths. Throws ResourceError naming the file for a missing
    // or malformed file (or sprite sheet); nothing is loaded then.
    void addArmatureFileInfo(std::string_view path);
    // The same without throwing: false, and the error's text in `error` when given.
    bool tryAddArmatureFileInfo(std::string_view path, std::string* error = nullptr);
    // False when the file was not loaded.
    bool removeArmatureFileInfo(std::string_view path);
    bool isArmatureFileLoaded(std::string_view path) const;
    // Full paths, in load order.
    std::vector<std::string> loadedFiles() const;

    // Null when no loaded file defines the name.
    std::shared_ptr<const ArmatureData> getArmatureData(std::string_view name) const;

  private:
    struct LoadedFile {
        std::string fullPath;
        std::vector<std::string> sheets;  // full paths
        std::vector<std::shared_ptr<const ArmatureData>> armatures;
    };
    void releaseSheets(const std::vector<std::string>& sheets);

    FileUtils& files_;
    std::shared_ptr<SpriteFrameCache> frames_;
    std::vector<LoadedFile> loaded_;  // load order
    std::map<std::string, int, std::less<>>
        sheetUsers_;  // sheet full path -> loaded files listing it
};

}  // namespace platform
