#pragma once

// The device-wide key-value store of texts, kept in one file in the writable folder.
//
// Values set are held in memory and reach the file on the next flush(), which replaces the file
// atomically and then its copy beside it (kBackupSuffix); nothing is written on destruction.
// Opening reads the file, or the copy when the file is missing or damaged (a line through Log
// says which), so a damaged file never silently changes a value; with neither readable the
// store starts empty and the next flush replaces both. Temporary files that an interrupted
// flush left behind are removed on opening. The file and its folder are made readable by the
// user only.
//
// File format, one entry a line, sorted by key, bytes kept exactly:
//     qorble-settings 2
//     <key>\t<value>
//     ...
//     end <number of entries> <SHA-256 of every byte before this line, 64 hex digits>
// In keys and values a backslash, tab, line feed, carriage return and NUL are written as
// \\ \t \n \r \0, so an entry line holds exactly one raw tab and the end line none. A
// missing or wrong header or end line, a wrong count or digest, or an unknown escape makes the
// file damaged.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.settings";
    static constexpr const char* kBackupSuffix = ".last-good";
    // A file larger than this is damaged, refused before it is read (a store of settings is
    // a few kilobytes).
    static constexpr std::uintmax_t kMaxFileSize = 8u << 20;

    // Reads the store from `filePath` (a missing file is an empty store).
    explicit UserDefault(std::string filePath);

    // The process's store, created on first use in the folder set for it, or else in
    // FileUtils::shared().writablePath().
    static UserDefault& shared();
    // Drops the shared store (unflushed values are lost) and the folder set for it; the next
    // shared() reads the file anew.
    static void resetShared();
    // The folder of the shared store from now on; a store open elsewhere is dropped.
    static void setSharedFolder(std::string folder);
    // How many flushes of any store in this process could not write the file.
    static std::size_t failedSaves();

    const std::string& filePath() const { return path_; }
    // Why the file could not be read when the store was opened (whether or not the copy could);
    // empty when it was fine.
    const std::string& loadError() const { return loadError_; }

    std::optional<std::string> getString(std::string_view key) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;
    void setStringForKey(std::string_view key, std::string_view value);

    // Stored as "true"/"false", decimal integers and "%.17g" text. A stored text that does not
    // read as the asked kind gives the fallback.
    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    void setBoolForKey(std::string_view key, bool value);
    std::int64_t getIntegerForKey(std::string_view key, std::int64_t fallback = 0) const;
    void setIntegerForKey(std::string_view key, std::int64_t value);
    double getDoubleForKey(std::string_view key, double fallback = 0) const;
    void setDoubleForKey(std::string_view key, double value);

    void deleteValueForKey(std::string_view key);

    // Writes every value to the file, then to its copy; writes nothing when both already hold
    // exactly that. False, with the reason through Log, when the file cannot be written.
    bool flush();

    // The file form of a set of entries, and back (nullopt and a reason when damaged).
    static std::string encode(const std::map<std::string, std::string, std::less<>>& entries);
    static std::optional<std::map<std::string, std::string, std::less<>>> decode(
        std::string_view text, std::string* error = nullptr);

private:
    // The entries of one file, or nothing with the reason (a missing file included).
    static std::optional<std::map<std::string, std::string, std::less<>>> readFile(
        const std::string& path, std::string* error);
    void removeLeftovers() const;

    std::string path_;
    std::string loadError_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
