#pragma once

// The host's digest routine (OpenSSL).

#include <string>
#include <string_view>

namespace platform {

class MD5 {
  public:
    // The MD5 digest of the text's bytes as 32 lower-case hexadecimal characters.
    static std::string EncodeString(std::string_view text);
};

}  // namespace platform
