/*
 * Keeps the armature files in use and the sprite sheets they need. Adding a file resolves its
 * path, reads it through a cache, loads the sheets no other file has loaded yet and then appends
 * it to loaded_; removing undoes this. sheetUsers_ counts for each sheet how many loaded files
 * list it, and must stay in step with loaded_ so that a shared sheet goes only with its last user.
 */
#include "platform/ArmatureDataManager.h"

#include <algorithm>

#include "ReadCache.h"
#include "ResourcePaths.h"
#include "platform/FileUtils.h"
#include "platform/ResourceError.h"
#include "platform/SpriteFrameCache.h"

namespace platform {

namespace {

// Held by pointer so that resetShared() can destroy the manager and the next shared() call build a
// new one. References taken before a reset are no longer valid after it.
std::unique_ptr<ArmatureDataManager>& sharedManager() {
    static std::unique_ptr<ArmatureDataManager> manager;
    return manager;
}

// The armatures never change once read: a file read again shares them while it holds the same
// text.
ArmatureFileData readArmatureFile(const FileUtils& files, const std::string& fullPath,
                                  const std::string& name) {
    // Static, so it outlives any one manager: a file removed and added again need not be parsed
    // twice.
    static detail::ReadCache<ArmatureFileData> read;
    // The name asked by is in the armatures too.
    const std::string key = fullPath + '\n' + name;
    if (auto known = read.recallIf(
            key, [&](std::string_view text) { return files.fileHolds(fullPath, text); }))
        return std::move(*known);
    std::optional<std::string> text = files.getStringFromFile(fullPath);
    if (!text) throw ResourceError(name, "armature file unreadable");
    ArmatureFileData data = parseArmatureFile(*text, name);
    // Reached only after a successful parse, so text that makes it throw is not remembered. The
    // text is moved last because the parse still needs it.
    read.remember(key, std::move(*text), data);
    return data;
}

}  // namespace

ArmatureDataManager::ArmatureDataManager(FileUtils& files, std::shared_ptr<SpriteFrameCache> frames)
    : files_(files), frames_(std::move(frames)) {}

ArmatureDataManager& ArmatureDataManager::shared() {
    auto& manager = sharedManager();
    if (!manager) {
        manager = std::make_unique<ArmatureDataManager>(FileUtils::shared(),
                                                        SpriteFrameCache::sharedHandle());
    }
    return *manager;
}

void ArmatureDataManager::resetShared() { sharedManager().reset(); }

void ArmatureDataManager::addArmatureFileInfo(std::string_view path) {
    const std::string name(path);
    const std::string fullPath = detail::resourcePath(files_, path);
    if (fullPath.empty()) throw ResourceError(name, "armature file not found");
    // The full path is its own key: no second walk of the search paths.
    if (std::any_of(loaded_.begin(), loaded_.end(),
                    [&fullPath](const LoadedFile& f) { return f.fullPath == fullPath; }))
        return;
    ArmatureFileData data = readArmatureFile(files_, fullPath, name);

    LoadedFile file{fullPath, {}, std::move(data.armatures)};
    const std::string folder = detail::folderOf(fullPath);
    for (const std::string& sheet : data.spriteSheets) {
        const std::string sheetPath = folder + sheet;
        // A sheet listed twice in one file counts once, just as releaseSheets() will later take it
        // off once.
        if (std::find(file.sheets.begin(), file.sheets.end(), sheetPath) != file.sheets.end()) {
            continue;
        }
        if (!sheetUsers_.contains(sheetPath)) {
            try {
                frames_->addSpriteFramesWithFile(sheetPath);
            } catch (const ResourceError& error) {
                // Gives back the sheets this file has taken so far. If the second of two fails,
                // the first drops from 1 user to 0 and is removed; the failing one was never
                // counted, and loaded_ is still untouched.
                releaseSheets(file.sheets);
                throw ResourceError(name, std::string("sprite sheet ") + error.what());
            }
        }
        ++sheetUsers_[sheetPath];
        file.sheets.push_back(sheetPath);
    }
    loaded_.push_back(std::move(file));
}

// Turns only ResourceError into false; any other exception passes through. error may be null and
// is left alone on success.
bool ArmatureDataManager::tryAddArmatureFileInfo(std::string_view path, std::string* error) {
    try {
        addArmatureFileInfo(path);
        return true;
    } catch (const ResourceError& e) {
        if (error != nullptr) *error = e.what();
        return false;
    }
}

void ArmatureDataManager::releaseSheets(const std::vector<std::string>& sheets) {
    for (const std::string& sheet : sheets) {
        auto users = sheetUsers_.find(sheet);
        if (users == sheetUsers_.end()) continue;
        // Frames are removed when the count reaches 0. With two files on one sheet, the first
        // removal leaves 1 and the frames stay.
        if (--users->second == 0) {
            frames_->removeSpriteFramesFromFile(sheet);
            sheetUsers_.erase(users);
        }
    }
}

bool ArmatureDataManager::removeArmatureFileInfo(std::string_view path) {
    // A purge removes every file it ever registered: most are not loaded, and finding the key
    // of a path costs a walk of the search paths.
    if (detail::keysEndWith(path) &&
        std::none_of(loaded_.begin(), loaded_.end(),
                     [path](const LoadedFile& f) { return f.fullPath.ends_with(path); }))
        return false;
    // A matching ending is only a hint, since files in different folders can share it; the full
    // key decides.
    const std::string key = detail::resourceKey(files_, path);
    auto file = std::find_if(loaded_.begin(), loaded_.end(),
                             [&key](const LoadedFile& f) { return f.fullPath == key; });
    if (file == loaded_.end()) return false;
    // Must come before erase(), which destroys the list of sheets. Armature data already handed
    // out lives on through its shared_ptr.
    releaseSheets(file->sheets);
    loaded_.erase(file);
    return true;
}

bool ArmatureDataManager::isArmatureFileLoaded(std::string_view path) const {
    const std::string key = detail::resourceKey(files_, path);
    return std::any_of(loaded_.begin(), loaded_.end(),
                       [&key](const LoadedFile& f) { return f.fullPath == key; });
}

std::vector<std::string> ArmatureDataManager::loadedFiles() const {
    std::vector<std::string> files;
    for (const LoadedFile& file : loaded_) files.push_back(file.fullPath);
    return files;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(
    std::string_view name) const {
    // Searched from the newest file back, so a later file hides an armature of the same name in an
    // earlier one, and removing it brings the earlier one back.
    for (auto file = loaded_.rbegin(); file != loaded_.rend(); ++file) {
        for (const auto& armature : file->armatures) {
            if (armature->name == name) return armature;
        }
    }
    return nullptr;
}

}  // namespace platform
