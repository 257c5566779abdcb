#pragma once

// Where the configuration tables come from and go to: the search paths, the writable folder,
// the zipped copies and the table folder of the build. Loading and synchronisation reach
// files only through this seam: by default the engine's file utilities and the host's zip
// reader stand behind it; tests may point it at folders of their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileText.h"

namespace qorble {

// The two module-file extensions: written copies are found by the same lookup as the
// shipped modules. Files with the compiled one hold the same plain text.
inline constexpr std::string_view kPlainModuleExtension = ".lua";
inline constexpr std::string_view kCompiledModuleExtension = ".luac";

// Start-up reads several tables at once: searchPaths, isFile, fileSize and readFile may be
// called from several loading threads at the same time.
class TableFiles {
  public:
    virtual ~TableFiles() = default;

    // Folders searched in order, each ending with "/".
    virtual std::vector<std::string> searchPaths() const = 0;
    // The client's writable folder (LOCAL_STORAGEPATH), ending with "/": start-up searches its
    // "src/" before the shipped folders.
    virtual std::string writablePath() const = 0;
    virtual bool isFile(const std::string& path) const = 0;
    // Bytes in the file; nothing when it cannot be told. By default from the file system.
    virtual std::optional<std::uint64_t> fileSize(const std::string& path) const;
    // The whole file into `text` (which reuses its memory from one file to the next); false
    // when it cannot be read.
    virtual bool readFile(const std::string& path, platform::FileText& text) const = 0;
    virtual bool isDirectory(const std::string& path) const = 0;
    // The names in a folder (of files and of anything else), to look for many files in it at
    // once; nothing when they cannot be told, and then each is looked for. By default nothing.
    virtual std::optional<std::vector<std::string>> namesIn(const std::string& folder) const;
    virtual bool createDirectory(const std::string& path) = 0;
    // Replaces the whole file at once: readers see the old text or the new, never a part.
    virtual bool writeFileAtomically(const std::string& path, std::string_view text) = 0;

    // The full path of the first file of that relative name along the search paths.
    std::optional<std::string> fullPathFor(std::string_view relative) const;
};

// The engine's file utilities (platform::FileUtils::shared()), with LOCAL_STORAGEPATH as the
// writable folder (the engine's own writable path before the entry has set it).
class EngineTableFiles : public TableFiles {
  public:
    std::vector<std::string> searchPaths() const override;
    std::string writablePath() const override;
    bool isFile(const std::string& path) const override;
    bool readFile(const std::string& path, platform::FileText& text) const override;
    bool isDirectory(const std::string& path) const override;
    std::optional<std::vector<std::string>> namesIn(const std::string& folder) const override;
    bool createDirectory(const std::string& path) override;
    bool writeFileAtomically(const std::string& path, std::string_view text) override;
};

// The host's reader of zipped copies (`AssetsUpdate::GetDataFromZip`): the text held in the
// zip at that relative path, or an error text starting with "-".
using ZipTextReader =
    std::function<std::string(const std::string& path, const std::string& password)>;

// A few threads, fewer on a machine with few cores.
int defaultLoadingThreads();

// The settings and seams of the configuration tables, one set per runtime. By default: the
// engine's files, the host's zip reader, and the layout of the platform the client believes
// it runs on.
struct TableSources {
    TableSources();
    std::shared_ptr<TableFiles> files;
    ZipTextReader readZip;
    // Table files above this size are refused unread, as damaged.
    std::uint64_t maxTableFileSize = 64u << 20;
    // Threads that read the tables at start-up (the main thread among them); what is loaded
    // and printed is the same for any number.
    int loadingThreads = defaultLoadingThreads();
    // Bytes of table text the main thread reads alone before the other threads join it: a set
    // the size of the shipped one costs less processor time read on one thread.
    std::size_t bytesReadAlone = 2u << 20;
    // The password handed to the host with every read of a zipped copy.
    std::string zipPassword = "qorbleTableZip";
    // Builds with the desktop layout (Windows, and the desktop Linux build) write the tables
    // with the plain extension, devices (Android, iOS, Mac) with the compiled one; both into
    // the writable folder's "src/basedata/", where the next start finds them first.
    bool desktopLayout = true;
};

// The sources of the current runtime.
TableSources& tableSources();

}  // namespace qorble
