#pragma once

// A fresh, empty folder per test, removed afterwards; and whole-file reads and writes.

#include <filesystem>
#include <string>

namespace qorble::test {

class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path with a trailing separator, as the file utilities give folders.
    std::string folder() const { return path_.string() + "/"; }
    // Writes a file below the folder, creating its parents; returns its path.
    std::string write(const std::string& relative, const std::string& text) const;

  private:
    std::filesystem::path path_;
};

// The whole file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// The text of a shipped file below the assets folder.
std::string readShipped(const std::string& relative);

}  // namespace qorble::test
