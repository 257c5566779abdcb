/*
 * Makes one folder under the system's temporary directory for each object and removes it with the
 * object; reads and writes are binary, so bytes stay as given.
 */
#include "support/ScratchDir.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace qorble::test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    static int counter = 0;
    // The process id keeps test binaries running at once apart, the counter keeps objects within
    // one process apart.
    path_ = fs::temp_directory_path() /
            ("qorble-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // Passing ec keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ScratchDir::write(const std::string& relative, const std::string& text) const {
    fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string readShipped(const std::string& relative) {
    return readFile(fs::path(QORBLE_ASSETS) / relative);
}

}  // namespace qorble::test
