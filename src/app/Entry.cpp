#include "app/Entry.h"

#include <filesystem>

#include "app/Runtime.h"
#include "app/utils/Misc.h"

namespace qorble {

namespace {

struct LocalStorageState {
    std::string path;
};

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string absoluteFolder(const std::string& path, const std::string& workingFolder) {
    if (!path.empty() && path.front() == '/') return withSlash(path);
    return withSlash(workingFolder + path);
}

std::string currentFolder() {
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string("./") : withSlash(cwd.string());
}

}  // namespace

const std::string& localStoragePath() { return Runtime::current().slot<LocalStorageState>().path; }

void setLocalStoragePath(std::string path) {
    Runtime::current().slot<LocalStorageState>().path = std::move(path);
}

namespace Entry {

Settings settingsFrom(const LaunchOptions& options, const std::string& defaultAssets) {
    Settings s;
    s.workingFolder = currentFolder();
    s.assetsFolder = absoluteFolder(options.assets.value_or(defaultAssets), s.workingFolder);
    if (options.writable) s.writableFolder = absoluteFolder(*options.writable, s.workingFolder);
    return s;
}

std::string localStoragePathFor(platform::TargetPlatform target, const std::string& workingFolder,
                                const std::string& engineWritablePath) {
    if (target == platform::TargetPlatform::Windows)
        return withSlash(workingFolder) + "debugruntime/";
    return withSlash(engineWritablePath);
}

void addStartupSearchPaths(platform::FileUtils& files, const std::string& writableFolder) {
    // Each to the front: the last one added is searched first.
    for (const char* folder : {"src/", "res/", "res/ui/", "src/app"})
        files.addSearchPath(writableFolder + folder, true);
    for (const char* folder : {"src/", "src/app", "res/", "res/ui/"}) files.addSearchPath(folder);
}

LaunchConfig loadLaunchConfig(const platform::FileUtils& files, std::vector<std::string>* errors) {
    auto text = files.getStringFromFile(kConfigFileName);
    if (!text) {
        if (errors)
            errors->push_back("launch configuration: " + std::string(kConfigFileName) +
                              " is not along the search paths; using the defaults");
        return LaunchConfig{};
    }
    return parseLaunchConfigText(*text, errors);
}

VersionData readVersionData(platform::FileUtils& files, std::vector<std::string>* errors) {
    files.purgeCachedEntries();
    auto text = files.getStringFromFile(kVersionFileName);
    if (!text) {
        if (errors)
            errors->push_back("version data: " + std::string(kVersionFileName) +
                              " is not along the search paths; using the defaults");
        return VersionData{};
    }
    return parseVersionDataText(*text, errors);
}

void prepare(const Settings& settings, platform::FileUtils& files) {
    files.setDefaultResourceRoot(settings.assetsFolder);
    if (settings.writableFolder) files.setWritablePath(*settings.writableFolder);
    setLocalStoragePath(settings.writableFolder
                            ? *settings.writableFolder
                            : localStoragePathFor(platform::Device::targetPlatform(),
                                                  settings.workingFolder, files.writablePath()));
    addStartupSearchPaths(files, localStoragePath());

    std::vector<std::string> errors;
    config() = loadLaunchConfig(files, &errors);
    // The engine's application framework has nothing to load here; logging comes next.
    Misc::load(Misc::logSetupFor(platform::Device::targetPlatform(), settings.workingFolder,
                                 files.writablePath(), settings.startTime));
    for (const auto& line : errors) ccerr(line);
}

}  // namespace Entry
}  // namespace qorble
