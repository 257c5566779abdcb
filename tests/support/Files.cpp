/*
 * Reads files whole as bytes, and lays out an assets folder of symbolic links in which a test's
 * own src files take the place of the shipped ones.
 */
#include "support/Files.h"

#include <fstream>
#include <sstream>

namespace testsupport {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string readShipped(const std::string& relative) {
    return readFile(std::filesystem::path(QORBLE_ASSETS) / relative);
}

std::string shippedFolderWith(const TempDir& dir, const std::map<std::string, std::string>& src,
                              const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path assets = QORBLE_ASSETS;
    const fs::path shipped = fs::path(dir.path()) / name;
    // Also makes the parent folder, which must exist before the res link is placed in it.
    fs::create_directories(shipped / "src");
    fs::create_directory_symlink(assets / "res", shipped / "res");
    for (const auto& entry : fs::directory_iterator(assets / "src")) {
        // No link is made for a replaced name, since writing through one would change the shipped
        // file itself.
        if (src.count(entry.path().filename().string())) continue;
        fs::create_symlink(entry.path(), shipped / "src" / entry.path().filename());
    }
    for (const auto& [file, contents] : src) dir.write(name + "/src/" + file, contents);
    return shipped.string() + "/";
}

}  // namespace testsupport
