#pragma once

// Whole-file reads for tests.

#include <filesystem>
#include <string>

namespace testsupport {

// The whole file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// The text of a shipped file below the assets folder.
std::string readShipped(const std::string& relative);

}  // namespace testsupport
