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

}  // namespace testsupport
