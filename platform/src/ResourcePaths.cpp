#include "ResourcePaths.h"

#include <filesystem>

#include "platform/FileUtils.h"

namespace platform::detail {

namespace {

// Whether normalising leaves the path as it is: no "." or ".." part and no doubled slash. Most
// paths are, and checking costs far less than taking the path apart.
bool alreadyNormal(std::string_view p) {
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        const std::string_view part = p.substr(start, end - start);
        if (part == "." || part == "..") return false;
        if (part.empty() && start != 0 && end != p.size()) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::string resourcePath(const FileUtils& files, std::string_view name) {
    std::string full = files.fullPathForFilename(name);
    if (full.empty() || alreadyNormal(full)) return full;
    return std::filesystem::path(full).lexically_normal().string();
}

std::string resourceKey(const FileUtils& files, std::string_view name) {
    std::string path = resourcePath(files, name);
    return path.empty() ? std::string(name) : path;
}

bool keysEndWith(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find('\0') == std::string_view::npos &&
           alreadyNormal(name);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace platform::detail
