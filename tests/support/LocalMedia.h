#pragma once

// Points the process's shared files at a fresh temporary folder for one test, with a fresh
// key-value store and a fresh headless audio engine on them. Everything is put back at the end.
//
// Two arrangements:
//   LocalMedia media;                          // resource files below res/ (the one search
//                                              // path), the writable folder writable/
//   LocalMedia media(LocalMedia::kShipped);    // no search paths and the shipped assets as
//                                              // the resource root, writable/ as the writable
//                                              // folder: the client's start-up lays its paths
//                                              // over this (Entry::prepare), and files a test
//                                              // writes go to writable/res/, searched first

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
    struct Shipped {};
    static constexpr Shipped kShipped{};

    LocalMedia() : resources_("res/") {
        auto& files = save();
        files.setSearchPaths({dir.path() + "res/"});
        freshStores(files);
    }
    explicit LocalMedia(Shipped) : resources_("writable/res/") {
        auto& files = save();
        files.setSearchPaths({});
        files.setDefaultResourceRoot(QORBLE_ASSETS "/");
        freshStores(files);
    }
    ~LocalMedia() {
        auto& files = platform::FileUtils::shared();
        files.setDefaultResourceRoot(savedRoot_);
        files.setSearchPaths(savedSearchPaths_);
        files.setWritablePath(savedWritable_);
        files.purgeCachedEntries();
        platform::UserDefault::resetShared();
        platform::AudioEngine::resetShared();
    }
    LocalMedia(const LocalMedia&) = delete;
    LocalMedia& operator=(const LocalMedia&) = delete;

    // Writes a resource file (below res/, or writable/res/ in the shipped arrangement) and
    // returns its full path.
    std::string write(std::string_view name, std::string_view contents = "x") {
        platform::FileUtils::shared().purgeCachedEntries();
        return dir.write(resources_ + std::string(name), contents);
    }

    // The writable folder, with a trailing '/'.
    std::string writable() const { return dir.path() + "writable/"; }

    // The key-value store as the next start of the client would read it from its file.
    platform::UserDefault storedSettings() const {
        return platform::UserDefault(writable() + platform::UserDefault::kFileName);
    }

    platform::HeadlessAudioBackend& audio() { return *platform::AudioEngine::shared().headless(); }

    TempDir dir;

  private:
    platform::FileUtils& save() {
        auto& files = platform::FileUtils::shared();
        savedRoot_ = files.defaultResourceRoot();
        savedSearchPaths_ = files.searchPaths();
        savedWritable_ = files.writablePath();
        return files;
    }
    void freshStores(platform::FileUtils& files) {
        files.setWritablePath(writable());
        files.purgeCachedEntries();
        platform::UserDefault::resetShared();
        platform::AudioEngine::resetShared();
    }

    std::string resources_;
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
    std::string savedWritable_;
};

}  // namespace testsupport
