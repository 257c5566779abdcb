#include "app/cache/TableFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/LaunchFiles.h"
#include "app/Runtime.h"
#include "platform/Device.h"
#include "platform/FileUtils.h"
#include "platform/host/Host.h"

namespace qorble {

namespace fs = std::filesystem;

std::optional<std::string> TableFiles::fullPathFor(std::string_view relative) const {
    for (const std::string& folder : searchPaths()) {
        std::string path = folder + std::string(relative);
        if (isFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> TableFiles::fileSize(const std::string& path) const {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

std::optional<std::vector<std::string>> TableFiles::namesIn(const std::string&) const {
    return std::nullopt;
}

std::vector<std::string> EngineTableFiles::searchPaths() const {
    return platform::FileUtils::shared().searchPaths();
}

std::string EngineTableFiles::writablePath() const {
    const std::string& local = localStoragePath();
    return local.empty() ? platform::FileUtils::shared().writablePath() : local;
}

bool EngineTableFiles::isFile(const std::string& path) const {
    return platform::FileUtils::isRegularFile(path);
}

bool EngineTableFiles::readFile(const std::string& path, platform::FileText& text) const {
    return text.load(path);
}

bool EngineTableFiles::isDirectory(const std::string& path) const {
    return platform::FileUtils::shared().isDirectoryExist(path);
}

std::optional<std::vector<std::string>> EngineTableFiles::namesIn(
    const std::string& folder) const {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return std::nullopt;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : entries) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

bool EngineTableFiles::createDirectory(const std::string& path) {
    return platform::FileUtils::shared().createDirectory(path);
}

bool EngineTableFiles::writeFileAtomically(const std::string& path, std::string_view text) {
    return platform::FileUtils::shared().writeStringToFile(text, path);
}

TableSources::TableSources()
    : files(std::make_shared<EngineTableFiles>()),
      readZip([](const std::string& path, const std::string& password) -> std::string {
          platform::Host* host = platform::Host::find();
          return host ? host->assetsUpdate().GetDataFromZip(path, password)
                      : "-no host to read zipped copies";
      }) {
    auto target = platform::Device::targetPlatform();
    desktopLayout =
        target == platform::TargetPlatform::Windows || target == platform::TargetPlatform::Linux;
}

int defaultLoadingThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores / 2, 1u, 4u));
}

TableSources& tableSources() { return Runtime::current().slot<TableSources>(); }

}  // namespace qorble
