#pragma once

// The device-wide key-value store of texts, kept in one file in the writable folder.
//
// Values set are held in memory and reach the file on the next flush(), which replaces the file
// atomically; nothing is written on destruction. A file that cannot be read as a store is
// reported (one line through Log) and read as empty; the next flush replaces it.
//
// File format, one entry a line, sorted by key, bytes kept exactly:
//     qorble-settings 1
//     <key>\t<value>
//     ...
//     end <number of entries>
// In keys and values a backslash, tab, line feed, carriage return and NUL are written as
// \\ \t \n \r \0. A missing or wrong header or end line, a line without a tab, or an unknown
// escape makes the file damaged.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.settings";

    // Reads the store from `filePath` (a missing file is an empty store).
    explicit UserDefault(std::string filePath);

    // The process's store, in FileUtils::shared().writablePath(), created on first use.
    static UserDefault& shared();
    // Drops the shared store (unflushed values are lost); the next shared() reads the file anew.
    static void resetShared();

    const std::string& filePath() const { return path_; }
    // Why the file could not be read when the store was opened; empty when it was fine.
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

    // Writes every value to the file. False, with the reason through Log, when it cannot.
    bool flush();

    // The file form of a set of entries, and back (nullopt and a reason when damaged).
    static std::string encode(const std::map<std::string, std::string, std::less<>>& entries);
    static std::optional<std::map<std::string, std::string, std::less<>>> decode(
        std::string_view text, std::string* error = nullptr);

private:
    std::string path_;
    std::string loadError_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
