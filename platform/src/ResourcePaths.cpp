#include "ResourcePaths.h"

#include <filesystem>

#include "platform/FileUtils.h"

namespace platform::detail {

std::string resourcePath(const FileUtils& files, std::string_view name) {
    const std::string full = files.fullPathForFilename(name);
    if (full.empty()) return full;
    return std::filesystem::path(full).lexically_normal().string();
}

std::string resourceKey(const FileUtils& files, std::string_view name) {
    std::string path = resourcePath(files, name);
    return path.empty() ? std::string(name) : path;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace platform::detail
