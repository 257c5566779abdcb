/*
 * Reads one entry of a zip archive into memory, or unpacks a whole archive into a directory, using
 * libzip in read-only mode. Both paths share openArchive and readEntry; the latter pulls
 * decompressed blocks and hands each to a callback that appends to a string or writes to a file.
 * Unpacking walks the entries twice, first checking names, links and declared sizes, then writing
 * while counting the real bytes. A failure gives an empty optional and a reason in the optional
 * error string, and files already written by a failed unpacking stay on disk.
 */
#include "platform/host/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace platform {

namespace fs = std::filesystem;

namespace {

// zip_discard closes without writing anything back, which suits an archive opened read-only.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryFile = std::unique_ptr<zip_file_t, FileCloser>;

// The result is always false, so a bool function can report and return in one statement.
bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// ZIP_CHECKCONS makes libzip run extra consistency checks and refuse an archive that fails them.
// The result is null on failure, with the error already filled in.
Archive openArchive(const std::string& path, std::string* error) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t e;
        // zip_open gives only a number here. The temporary zip_error_t turns it into text, which
        // must be copied into the message before zip_error_fini releases it.
        zip_error_init_with_code(&e, code);
        fail(error, code == ZIP_ER_NOENT
                        ? "no such file: " + path
                        : "cannot open archive " + path + ": " + zip_error_strerror(&e));
        zip_error_fini(&e);
    }
    return Archive(archive);
}

std::string archiveError(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

// For entries made on Unix the upper 16 bits hold the file mode: 0xA1FF0000 gives 0xA1FF, octal
// 120777, a symbolic link. Entries whose attributes cannot be read count as ordinary ones.
bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// Streams one entry to `out` (a callback), checking its size limit; libzip checks the CRC.
template <class Out>
bool readEntry(zip_t* archive, zip_uint64_t index, const char* password, std::uint64_t maxSize,
               Out&& out, std::string* error) {
    EntryFile file(password ? zip_fopen_index_encrypted(archive, index, 0, password)
                            : zip_fopen_index(archive, index, 0));
    if (!file) {
        const int code = zip_error_code_zip(zip_get_error(archive));
        if (code == ZIP_ER_WRONGPASSWD) return fail(error, "wrong password");
        if (code == ZIP_ER_NOPASSWD)
            return fail(error, "entry is encrypted and no password was given");
        return fail(error, "cannot open entry: " + archiveError(archive));
    }
    char buffer[65536];
    std::uint64_t total = 0;
    for (;;) {
        zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            const int code = zip_error_code_zip(zip_file_get_error(file.get()));
            // With the traditional cipher a wrong password can pass the check byte and only
            // show as a CRC mismatch.
            if (code == ZIP_ER_CRC && password)
                return fail(error, "wrong password or damaged entry");
            return fail(error, std::string("cannot read entry: ") + zip_file_strerror(file.get()));
        }
        if (n == 0) break;
        // Counts bytes actually decompressed, so the limit holds even where the declared size is
        // absent or untrue. The test comes before the callback: with a limit of 100000, a first
        // block of 65536 is passed on and a second full one is refused unseen.
        total += static_cast<std::uint64_t>(n);
        if (total > maxSize)
            return fail(error, "entry larger than " + std::to_string(maxSize) + " bytes");
        if (!out(buffer, static_cast<std::size_t>(n))) return fail(error, "cannot write entry");
    }
    return true;
}

}  // namespace

// Accepts relative names with forward slashes and no empty or dot segments: "a/b.txt" and "a/b/"
// pass, while "/a", "a//b", "../a" and "c:x" do not.
bool isSafeZipEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return false;
    }
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    for (char c : name) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            return false;  // also keeps the journal one name a line
    }
    std::string_view rest = name;
    // One trailing slash marks a directory and must not count as an empty last segment. Only one
    // is dropped, so "a//" is still refused.
    if (rest.back() == '/') rest.remove_suffix(1);
    while (true) {
        const auto slash = rest.find('/');
        // For the last segment slash is npos, and substr then takes all that remains.
        std::string_view segment = rest.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

// An empty `entry` selects the first entry that is not a directory, and an empty `password` means
// none is given.
std::optional<std::string> readZipEntry(const std::string& path, const std::string& password,
                                        const std::string& entry, std::uint64_t maxSize,
                                        std::string* error) {
    Archive archive = openArchive(path, error);
    if (!archive) return std::nullopt;
    zip_int64_t index = -1;
    if (!entry.empty()) {
        index = zip_name_locate(archive.get(), entry.c_str(), 0);
        if (index < 0) {
            fail(error, "no entry " + entry);
            return std::nullopt;
        }
    } else {
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        for (zip_int64_t i = 0; i < count && index < 0; ++i) {
            const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
            // Directory entries end in a slash. Setting index also ends the loop, so the first
            // match wins.
            if (name && *name && name[std::char_traits<char>::length(name) - 1] != '/') index = i;
        }
        if (index < 0) {
            fail(error, "archive holds no file");
            return std::nullopt;
        }
    }
    zip_stat_t stat;
    // An early refusal based on the declared size. readEntry applies the same limit to the real
    // bytes, which covers entries that declare none.
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
        (stat.valid & ZIP_STAT_SIZE) && stat.size > maxSize) {
        fail(error, "entry larger than " + std::to_string(maxSize) + " bytes");
        return std::nullopt;
    }
    std::string text;
    auto append = [&](const char* data, std::size_t n) {
        text.append(data, n);
        return true;
    };
    if (!readEntry(archive.get(), static_cast<zip_uint64_t>(index),
                   password.empty() ? nullptr : password.c_str(), maxSize, append, error)) {
        return std::nullopt;
    }
    return text;
}

// Returns the names of the files written, in archive order and without the directories. No
// password is passed on, so an encrypted entry makes the unpacking fail.
std::optional<std::vector<std::string>> unpackZip(const std::string& path,
                                                  const std::string& destination,
                                                  const ZipLimits& limits, std::string* error) {
    Archive archive = openArchive(path, error);
    if (!archive) return std::nullopt;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        fail(error, "archive holds more than " + std::to_string(limits.maxEntries) + " entries");
        return std::nullopt;
    }
    // Every name and size is checked before the first byte is written.
    std::uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name || !isSafeZipEntryName(name)) {
            fail(error, std::string("refused entry name: ") + (name ? name : "(none)"));
            return std::nullopt;
        }
        if (isLink(archive.get(), index)) {
            fail(error, std::string("refused link entry: ") + name);
            return std::nullopt;
        }
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
            if (stat.size > limits.maxEntrySize) {
                fail(error, std::string("entry too large: ") + name);
                return std::nullopt;
            }
            // Entries without a declared size add nothing here; the running total in the second
            // pass accounts for them.
            declared += stat.size;
        }
    }
    if (declared > limits.maxTotalSize) {
        fail(error,
             "archive unpacks to more than " + std::to_string(limits.maxTotalSize) + " bytes");
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(destination, ec);
    std::vector<std::string> written;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const std::string name = zip_get_name(archive.get(), index, 0);
        // With an absolute right-hand side, operator/ would drop the destination. The name check
        // in the first pass has ruled that out, along with ".." segments.
        const fs::path target = fs::path(destination) / name;
        if (name.back() == '/') {
            fs::create_directories(target, ec);
            if (ec) {
                fail(error, "cannot create " + name + ": " + ec.message());
                return std::nullopt;
            }
            continue;
        }
        // The error code is not looked at here, because a missing parent directory shows up as a
        // failure to open the file.
        fs::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) {
            fail(error, "cannot write " + name);
            return std::nullopt;
        }
        std::string writeError;
        auto sink = [&](const char* data, std::size_t n) {
            // The total runs across all entries, unlike the per-entry count in readEntry. Hitting
            // this limit leaves writeError empty, which tells it apart from a failed write.
            total += n;
            if (total > limits.maxTotalSize) return false;
            out.write(data, static_cast<std::streamsize>(n));
            if (!out) writeError = std::strerror(errno);
            return static_cast<bool>(out);
        };
        if (!readEntry(archive.get(), index, nullptr, limits.maxEntrySize, sink, error)) {
            // A real write failure replaces readEntry's general text with the system's reason;
            // otherwise that text is kept. Either way the entry name goes in front.
            if (error)
                *error = name + ": " + (writeError.empty() ? *error : "cannot write: " + writeError);
            return std::nullopt;
        }
        // Buffered data may reach the disk only on close, so a full disk can first show here. The
        // name is recorded only after this check.
        out.close();
        if (!out) {
            fail(error, "cannot write " + name + ": " + std::strerror(errno));
            return std::nullopt;
        }
        // Sets mode 0644 outright, so no execute bit survives. A failure to set it does not fail
        // the unpacking.
        fs::permissions(target,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read,
                        ec);
        written.push_back(name);
    }
    return written;
}

}  // namespace platform
