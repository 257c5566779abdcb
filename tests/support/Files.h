#pragma once

// Whole-file reads for tests.

#include <filesystem>
#include <map>
#include <string>

#include "support/TempDir.h"

namespace testsupport {

// The whole file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// The text of a shipped file below the assets folder.
std::string readShipped(const std::string& relative);

// A shipped folder under `dir` ("<dir>/<name>/"): links to the shipped assets, but for the
// files of its src/ folder given here (name -> contents), which are written instead. For a
// start of the client whose version data or deployment settings are a test's own.
std::string shippedFolderWith(const TempDir& dir, const std::map<std::string, std::string>& src,
                              const std::string& name = "shipped");

}  // namespace testsupport
