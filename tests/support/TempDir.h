#pragma once

// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test. TempDir("app") hands out a folder one level further down, so that a test of
// escaping paths ("../x") still stays inside its own temporary folder.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

class TempDir {
  public:
    TempDir() : TempDir("") {}
    explicit TempDir(std::string_view below) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorble-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = pattern + "/";
        path_ = root_;
        if (!below.empty()) {
            path_ += std::string(below) + "/";
            std::filesystem::create_directories(path_);
        }
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, with a trailing '/'.
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view relative) const { return path_ + std::string(relative); }

    // Writes a file below the folder, creating its parent folders.
    std::string write(std::string_view relative, std::string_view contents) const {
        const std::filesystem::path file = path_ + std::string(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
        return file.string();
    }

    // Reads a file below the folder back ("" when it is missing).
    std::string read(std::string_view relative) const {
        std::ifstream in(path_ + std::string(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool exists(std::string_view relative) const {
        return std::filesystem::exists(path_ + std::string(relative));
    }

  private:
    std::string root_;
    std::string path_;
};

}  // namespace testsupport
