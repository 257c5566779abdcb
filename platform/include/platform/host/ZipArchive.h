#pragma once

// Reading zip archives (libzip): one entry of a password-protected archive, and the safe unpack
// of an update package.
//
// An unpack refuses the whole archive, before writing anything outside its destination, when an
// entry's name is absolute, holds a "." or ".." segment, a backslash, a drive letter or a NUL,
// when an entry is a symbolic link, when the archive exceeds its limits, or when an entry fails
// its CRC. Files are written without execute permission.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ZipLimits {
    std::size_t maxEntries = 20000;
    std::uint64_t maxEntrySize = 256u << 20;
    std::uint64_t maxTotalSize = 1024ull << 20;
};

// True for a relative name made of plain segments ("res/ui/a.png"); directories end with "/".
bool isSafeZipEntryName(std::string_view name);

// The bytes of one file entry: the entry named `entry`, or the archive's first file when it is
// empty. Nothing, with the reason in `error`, when the archive is missing or damaged, the
// password is wrong, the entry is absent or larger than `maxSize`.
std::optional<std::string> readZipEntry(const std::string& path, const std::string& password,
                                        const std::string& entry = {},
                                        std::uint64_t maxSize = 64u << 20,
                                        std::string* error = nullptr);

// Unpacks every entry below `destination` (created when missing). Returns the relative names
// of the files written, in archive order; nothing, with the reason in `error`, when refused.
std::optional<std::vector<std::string>> unpackZip(const std::string& path,
                                                  const std::string& destination,
                                                  const ZipLimits& limits = {},
                                                  std::string* error = nullptr);

}  // namespace platform
