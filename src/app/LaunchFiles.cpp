/*
 * Keeps the start's writable folder and development port in a runtime slot, and builds the version
 * data from the copy found along the search paths and the shipped one. The slot belongs to the
 * current runtime, so a restart drops both values and they must be set again. The path and port
 * accessors throw while no runtime is live.
 */
#include "app/LaunchFiles.h"

#include "app/Runtime.h"
#include "platform/host/HttpRequest.h"

namespace qorble {

namespace {

struct LaunchFilesState {
    std::string path;
    std::optional<int> devServerPort;
};

// The same path on the development server's origin.
std::string onDevServer(const std::string& url, int port) {
    const auto scheme = url.find("://");
    const auto path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
    return devServerOrigin(port) + (path == std::string::npos ? "/" : url.substr(path));
}

}  // namespace

const std::string& localStoragePath() { return Runtime::current().slot<LaunchFilesState>().path; }

void setLocalStoragePath(std::string path) {
    Runtime::current().slot<LaunchFilesState>().path = std::move(path);
}

std::optional<int> devServerPort() {
    return Runtime::current().slot<LaunchFilesState>().devServerPort;
}

void setDevServerPort(std::optional<int> port) {
    Runtime::current().slot<LaunchFilesState>().devServerPort = port;
}

std::string devServerOrigin(int port) { return "http://127.0.0.1:" + std::to_string(port); }

std::string shippedFilePath(const platform::FileUtils& files, std::string_view name) {
    return files.defaultResourceRoot() + "src/" + std::string(name);
}

VersionData readVersionData(platform::FileUtils& files, std::vector<std::string>* errors) {
    files.purgeCachedEntries();
    const std::string path = files.fullPathForFilename(kVersionFileName);
    auto text = path.empty() ? std::nullopt : files.getStringFromFile(path);
    if (!text) {
        if (errors)
            errors->push_back("version data: " + std::string(kVersionFileName) +
                              " is not along the search paths; using the defaults");
        return VersionData{};
    }
    VersionData data = parseVersionDataText(*text, errors);
    const std::string shipped = shippedFilePath(files, kVersionFileName);
    // The shipped copy is the reference for the endpoint, so it needs no check against itself. Its
    // own parse errors are not reported.
    if (path != shipped) {
        auto shippedText = files.getStringFromFile(shipped);
        const VersionData base =
            shippedText ? parseVersionDataText(*shippedText, nullptr) : VersionData{};
        if (data.getPatchUrl.empty()) {
            data.getPatchUrl = base.getPatchUrl;
        } else if (!platform::sameUrlOrigin(data.getPatchUrl, base.getPatchUrl)) {
            if (errors)
                errors->push_back("version data: the updated copy's getPatchUrl " +
                                  platform::urlForLog(data.getPatchUrl) +
                                  " leaves the shipped endpoint's scheme and host; keeping " +
                                  platform::urlForLog(base.getPatchUrl));
            data.getPatchUrl = base.getPatchUrl;
        }
    }
    // Runs after the origin check, which would otherwise compare the development address with the
    // shipped one. The hasCurrent test lets this function work before a runtime exists, where
    // devServerPort would throw.
    if (const auto port = Runtime::hasCurrent() ? devServerPort() : std::nullopt)
        data.getPatchUrl = onDevServer(data.getPatchUrl, *port);
    return data;
}

}  // namespace qorble
