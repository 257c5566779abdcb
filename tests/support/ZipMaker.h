#pragma once

// Writes zip archives for tests (libzip): plain or password-protected entries, and the odd
// entries an attacker would craft (escaping names, links).

#include <string>
#include <vector>

namespace platform::testing {

struct ZipEntry {
    std::string name;
    std::string content;
    bool symlink = false;  // stored as a Unix symbolic link to `content`
};

enum class ZipCipher { None, Traditional, Aes256 };

// Throws std::runtime_error when libzip cannot write the archive.
void writeZip(const std::string& path, const std::vector<ZipEntry>& entries,
              const std::string& password = {}, ZipCipher cipher = ZipCipher::None);
// The bytes of such an archive.
std::string zipBytes(const std::vector<ZipEntry>& entries);

}  // namespace platform::testing
