#pragma once

// Points the process's shared files at a fresh temporary folder for one test: resource files
// below res/ (the one search path) and the writable folder writable/, with a fresh key-value
// store and a fresh headless audio engine on them. Everything is put back at the end.

#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/HeadlessAudioBackend.h"
#include "platform/UserDefault.h"
#include "support/TempDir.h"

namespace testsupport {

class LocalMedia {
  public:
    LocalMedia() {
        auto& files = platform::FileUtils::shared();
        savedSearchPaths_ = files.searchPaths();
        savedWritable_ = files.writablePath();
        files.setSearchPaths({dir.path() + "res/"});
        files.setWritablePath(dir.path() + "writable/");
        files.purgeCachedEntries();
        platform::UserDefault::resetShared();
        platform::AudioEngine::resetShared();
    }
    ~LocalMedia() {
        auto& files = platform::FileUtils::shared();
        files.setSearchPaths(savedSearchPaths_);
        files.setWritablePath(savedWritable_);
        files.purgeCachedEntries();
        platform::UserDefault::resetShared();
        platform::AudioEngine::resetShared();
    }
    LocalMedia(const LocalMedia&) = delete;
    LocalMedia& operator=(const LocalMedia&) = delete;

    // Writes a resource file below res/ and returns its full path.
    std::string write(std::string_view name, std::string_view contents = "x") {
        platform::FileUtils::shared().purgeCachedEntries();
        return dir.write("res/" + std::string(name), contents);
    }

    // The key-value store as the next start of the client would read it from its file.
    platform::UserDefault storedSettings() const {
        return platform::UserDefault(dir.path() + "writable/" + platform::UserDefault::kFileName);
    }

    platform::HeadlessAudioBackend& audio() { return *platform::AudioEngine::shared().headless(); }

    TempDir dir;

  private:
    std::vector<std::string> savedSearchPaths_;
    std::string savedWritable_;
};

}  // namespace testsupport
