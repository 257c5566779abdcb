/*
 * Creates a temporary folder whose name is unique to the process and object, and reads and writes
 * files below it until the destructor removes it.
 */
#include "support/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace platform::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // In process 4242 the first two folders end in "4242-0" and "4242-1"; the atomic counter keeps
    // threads apart. A leftover of an earlier process with the same number is removed next.
    path_ = fs::temp_directory_path() /
            ("qorble-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempFolder::write(const std::string& relative, const std::string& content) const {
    const fs::path target = path_ / relative;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary | std::ios::trunc) << content;
}

std::string TempFolder::read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempFolder::exists(const std::string& relative) const {
    std::error_code ec;
    return fs::exists(path_ / relative, ec);
}

}  // namespace platform::testing
