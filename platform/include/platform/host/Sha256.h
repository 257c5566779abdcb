#pragma once

// SHA-256 (OpenSSL) over a stream of bytes, for verifying downloads.

#include <string>
#include <string_view>

namespace platform {

class Sha256 {
  public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void update(std::string_view bytes);
    // 64 lower-case hexadecimal characters; call once.
    std::string hexDigest();

    static std::string of(std::string_view bytes);

  private:
    void* ctx_;  // SHA256_CTX, kept out of the header
};

}  // namespace platform
