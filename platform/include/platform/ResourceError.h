#pragma once

// Raised when a resource file (an armature file, a sprite sheet) is missing or cannot be read
// as what it should be. The message names the file first: "<file>: <reason>".

#include <stdexcept>
#include <string>

namespace platform {

class ResourceError : public std::runtime_error {
  public:
    ResourceError(std::string file, std::string reason);

    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string file_;
    std::string reason_;
};

}  // namespace platform
