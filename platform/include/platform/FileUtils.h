#pragma once

// Files as the engine sees them: an ordered list of search paths along which relative names are
// looked up (the first folder that holds the file wins), a writable folder for what the client
// saves, and plain read, write, create and remove operations.
//
// Relative search paths resolve against the default resource root (the shipped assets folder).
// Every folder the class hands out ends with '/'. Lookups are cached by name until the search
// paths change, purgeCachedEntries() is called, or this class writes or removes a file.
//
// Configure the paths on the main thread; lookups, reads and writes may run on any thread while
// the paths stay as they are.
//
// Names that come from outside (a server, a patch, a file) must pass isSafeRelativeName() or go
// through joinSafe() before they become paths.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileUtils {
public:
    // The resource root starts as the current working folder; the writable folder as the
    // desktop's user-data folder ($XDG_DATA_HOME/qorble/, else $HOME/.local/share/qorble/).
    FileUtils();
    ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // The process's instance, used by the engine and the client.
    static FileUtils& shared();

    // A relative name that stays inside whatever folder it is joined to: not empty, no NUL, not
    // absolute (no leading '/' or '\', no drive letter), no ".." part ('/' and '\' both
    // separate parts).
    static bool isSafeRelativeName(std::string_view name);
    // folder + name when the name is safe; nullopt otherwise.
    static std::optional<std::string> joinSafe(std::string_view folder, std::string_view name);

    void setDefaultResourceRoot(std::string_view root);
    const std::string& defaultResourceRoot() const;

    // Search paths are stored resolved (absolute, or joined to the resource root) with a
    // trailing '/'. Adding a path already in the list moves it rather than adding it twice.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(std::string_view path, bool front = false);
    const std::vector<std::string>& searchPaths() const;

    // Tests point this at a temporary folder. It need not exist yet.
    void setWritablePath(std::string_view path);
    const std::string& writablePath() const;

    // The full path of the first regular file of that name along the search paths; an absolute
    // name is returned when the file exists. Empty when nothing is found or the name holds NUL.
    std::string fullPathForFilename(std::string_view name) const;
    void purgeCachedEntries();

    // Whether the path (as it stands) names a regular file, following links.
    static bool isRegularFile(const std::string& path);
    bool isFileExist(std::string_view name) const;       // along the search paths
    bool isDirectoryExist(std::string_view path) const;  // absolute, or along the search paths

    // Whole contents of a file found along the search paths; nullopt when missing or unreadable.
    std::optional<std::string> getStringFromFile(std::string_view name) const;
    std::optional<std::vector<std::uint8_t>> getDataFromFile(std::string_view name) const;
    // Whether getStringFromFile(name) would give exactly `contents`, told without a copy of the
    // file: the caches check that a file they read before still holds what they made of it.
    bool fileHolds(std::string_view name, std::string_view contents) const;

    // Who may read what is created: everyone (the umask decides), or only the user (files the
    // client keeps secrets in, and the writable folder).
    enum class Access { Everyone, OwnerOnly };

    // Writes to a temporary file next to `path` and renames it over `path`, so readers see the
    // old contents or the new, never a part. The folder must exist. On failure returns false,
    // leaves no temporary behind and, when `error` is given, says why.
    bool writeStringToFile(std::string_view data, const std::string& path,
                           std::string* error = nullptr, Access access = Access::Everyone);
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path,
                         std::string* error = nullptr);

    // Creates the folder and any missing parents (those it creates with `access`); true when
    // it exists afterwards.
    bool createDirectory(const std::string& path, std::string* error = nullptr,
                         Access access = Access::Everyone);
    // True when the file was removed; false when it did not exist or could not be removed.
    bool removeFile(const std::string& path);
    // Names of the entries of a folder, sorted; empty when it does not exist.
    std::vector<std::string> listDirectory(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
