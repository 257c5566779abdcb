#include "app/cache/TableFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/Runtime.h"

namespace qorble {

namespace fs = std::filesystem;

std::optional<std::string> TableFiles::fullPathFor(std::string_view relative) const {
    for (const std::string& folder : searchPaths()) {
        std::string path = folder + std::string(relative);
        if (isFile(path)) return path;
    }
    return std::nullopt;
}

FolderTableFiles::FolderTableFiles(std::vector<std::string> searchPaths, std::string writablePath)
    : searchPaths_(std::move(searchPaths)), writablePath_(std::move(writablePath)) {
    for (auto& folder : searchPaths_) {
        if (!folder.empty() && folder.back() != '/') folder += '/';
    }
    if (!writablePath_.empty() && writablePath_.back() != '/') writablePath_ += '/';
}

bool FolderTableFiles::isFile(const std::string& path) const {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> FolderTableFiles::readFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

bool FolderTableFiles::isDirectory(const std::string& path) const {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool FolderTableFiles::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error && fs::is_directory(path, error);
}

bool FolderTableFiles::writeFileAtomically(const std::string& path, std::string_view text) {
    // Write beside the target, then rename over it: a crash leaves the old file or the new.
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

TableSources& tableSources() { return Runtime::current().slot<TableSources>(); }

}  // namespace qorble
