/*
 * Builds a zip archive from a list of in-memory entries and writes it to disk through libzip.
 * Entries are only queued while the loop runs; the file is compressed and written when the archive
 * is closed, so the entry contents must stay alive until then. Failures discard the archive before
 * throwing, which leaves no handle open. The byte-returning variant runs the same writer on a
 * temporary file and reads it back.
 */
#include "support/ZipMaker.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::testing {

void writeZip(const std::string& path, const std::vector<ZipEntry>& entries,
              const std::string& password, ZipCipher cipher) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) throw std::runtime_error("cannot create " + path);
    for (const auto& entry : entries) {
        zip_source_t* source =
            zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        zip_int64_t index =
            source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // The archive owns the source only once the add succeeds; after a failure the source is
        // still ours to free.
        if (index < 0) {
            if (source) zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + entry.name);
        }
        // The Unix mode sits in the upper 16 bits of the attributes: 0120777 is 0xA1FF, stored as
        // 0xA1FF0000.
        if (entry.symlink) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
        if (cipher != ZipCipher::None) {
            const zip_uint16_t method =
                cipher == ZipCipher::Aes256 ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
            if (zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), method,
                                        password.c_str()) != 0) {
                zip_discard(archive);
                throw std::runtime_error("cannot encrypt " + entry.name);
            }
        }
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, so the message is copied before the discard
        // frees it.
        std::string why = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path + ": " + why);
    }
}

std::string zipBytes(const std::vector<ZipEntry>& entries) {
    const auto path =
        std::filesystem::temp_directory_path() /
        ("zipmaker-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()) + ".zip");
    writeZip(path.string(), entries);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(path);
    return bytes.str();
}

}  // namespace platform::testing
