/*
 * Keeps settings as a sorted map of strings in memory and saves them to a checked text file with a
 * copy beside it. The constructor loads the file, or the copy when the file is missing or damaged;
 * getters and setters then work on the map alone, and values reach the disk only through flush.
 * encode and decode define the format: a header line, one escaped key and value a line, and an end
 * line with the entry count and a SHA-256 digest. The shared store is created on first use, in a
 * folder that setSharedFolder can change.
 */
#include "platform/UserDefault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/host/Sha256.h"

namespace platform {

namespace {

constexpr std::string_view kHeader = "qorble-settings 2";
constexpr std::string_view kEndPrefix = "end ";

// Raw character and the letter that follows the backslash in the file.
constexpr std::pair<char, char> kEscapes[] = {
    {'\\', '\\'}, {'\t', 't'}, {'\n', 'n'}, {'\r', 'r'}, {'\0', '0'}};

// Escaping keeps each entry on one line with a single raw tab between key and value: a tab inside
// a value is written as a backslash and 't'.
void escapeInto(std::string& out, std::string_view text) {
    for (char c : text) {
        const auto* e = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                     [c](const auto& pair) { return pair.first == c; });
        if (e == std::end(kEscapes)) {
            out.push_back(c);
        } else {
            out.push_back('\\');
            out.push_back(e->second);
        }
    }
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        // Steps onto the letter after the backslash. A backslash that ends the text, or an unknown
        // letter, makes the whole text invalid.
        if (++i == text.size()) return std::nullopt;
        const char letter = text[i];
        const auto* e = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                     [letter](const auto& pair) { return pair.second == letter; });
        if (e == std::end(kEscapes)) return std::nullopt;
        out.push_back(e->first);
    }
    return out;
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number in range: "12" gives 12, while "12x", an empty text and an
    // integer too large for the type give nothing.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::unique_ptr<UserDefault>& sharedStore() {
    static std::unique_ptr<UserDefault> store;
    return store;
}

std::string& sharedFolder() {
    static std::string folder;
    return folder;
}

// Counts over all stores of the process. A save whose copy alone failed is not counted.
std::atomic<std::size_t> failedSaveCount{0};

// True when `path` is a regular file, readable by the user only, holding exactly `text`. A
// flush that would write what both files already hold has nothing to make durable: every start
// sets a few values to what they were, and each write costs two synchronous syncs.
bool holds(const std::string& path, std::string_view text) {
    // O_NOFOLLOW makes a symbolic link fail to open, so flush writes instead of skipping.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat info {};
    // Any permission bit for group or others counts as a difference, so flush writes the file
    // again with owner-only access.
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) == 0 &&
                static_cast<std::uintmax_t>(info.st_size) == text.size();
    // One byte more than expected is asked for: a file that grew after fstat then yields a longer
    // count and does not match.
    std::string read(same ? text.size() + 1 : 0, '\0');
    std::size_t got = 0;
    while (same && got < read.size()) {
        const ssize_t n = ::read(fd, read.data() + got, read.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return same && got == text.size() && std::string_view(read.data(), got) == text;
}

}  // namespace

// Tries the file, then its copy, and starts empty when neither can be decoded. loadError_ is set
// only when the file exists but is bad; a successful flush clears it.
UserDefault::UserDefault(std::string filePath) : path_(std::move(filePath)) {
    removeLeftovers();
    std::string reason;
    if (auto entries = readFile(path_, &reason)) {
        values_ = std::move(*entries);
        return;
    }
    std::error_code ec;
    const bool missing = !std::filesystem::exists(path_, ec);
    std::string backupReason;
    auto backup = readFile(path_ + kBackupSuffix, &backupReason);
    if (missing && !backup) return;  // a store never flushed
    if (!missing) loadError_ = reason;
    if (backup) {
        values_ = std::move(*backup);
        Log::error("settings file " + path_ + " is " +
                   (missing ? "missing" : "damaged (" + reason + ")") +
                   "; read its last good copy");
        return;
    }
    Log::error(
        "settings file " + path_ + " is damaged (" + reason + ") and " +
        (backupReason == "missing" ? "has no copy" : "so is its copy (" + backupReason + ")") +
        "; starting empty");
}

// error must not be null here, unlike in decode. The constructor compares the reason with the
// exact text "missing" to word its log line, so the two places must change together.
std::optional<std::map<std::string, std::string, std::less<>>> UserDefault::readFile(
    const std::string& path, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        *error = "missing";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = "not a regular file";
        return std::nullopt;
    }
    // Refused by its size before a byte is read: a huge file costs no memory.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        *error = "its size cannot be read";
        return std::nullopt;
    }
    if (size > kMaxFileSize) {
        *error = "larger than " + std::to_string(kMaxFileSize) + " bytes";
        return std::nullopt;
    }
    // Read without a stream: the first stream of a process builds the locale, which costs
    // more than the read at start-up.
    std::string text(static_cast<std::size_t>(size), '\0');
    // Reading stops at the size seen above. A file cut short meanwhile, or one that cannot be
    // opened, leaves less text, which decode refuses.
    std::size_t filled = 0;
    if (const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        while (filled < text.size()) {
            const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            filled += static_cast<std::size_t>(got);
        }
        ::close(fd);
    }
    text.resize(filled);
    return decode(text, error);
}

// The temporary files of the file utilities' atomic writes: "<file>.tmp.<pid>.<n>".
void UserDefault::removeLeftovers() const {
    namespace fs = std::filesystem;
    // Covers the temporaries of the settings file and those of its copy. Errors are ignored: what
    // cannot be removed stays.
    const fs::path file(path_);
    std::error_code ec;
    const std::string stem = file.filename().string();
    for (fs::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const std::string& prefix : {stem + ".tmp.", stem + kBackupSuffix + ".tmp."}) {
            std::error_code removeError;
            if (name.starts_with(prefix) && it->is_regular_file(removeError))
                fs::remove(it->path(), removeError);
        }
    }
}

UserDefault& UserDefault::shared() {
    auto& store = sharedStore();
    if (!store) {
        const std::string& folder = sharedFolder();
        store = std::make_unique<UserDefault>(
            (folder.empty() ? FileUtils::shared().writablePath() : folder) + kFileName);
    }
    return *store;
}

// Does not flush, and ends the references taken from shared(). The folder is forgotten too, so the
// next shared() uses the writable path unless a folder is set again.
void UserDefault::resetShared() {
    sharedStore().reset();
    sharedFolder().clear();
}

void UserDefault::setSharedFolder(std::string folder) {
    // shared() appends the file name directly, so the slash is needed. It also makes "/a" and
    // "/a/" compare equal, so setting the same folder twice keeps the open store.
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    if (folder == sharedFolder()) return;
    // The open store belongs to the old folder; dropping it makes the next shared() load from the
    // new one.
    sharedStore().reset();
    sharedFolder() = std::move(folder);
}

std::size_t UserDefault::failedSaves() { return failedSaveCount.load(); }

// Tells an absent key from an empty text, which getStringForKey with an empty fallback cannot.
std::optional<std::string> UserDefault::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else {
        it->second.assign(value);
    }
}

// Only the exact texts written by setBoolForKey are understood: "1" or "True" gives the fallback.
bool UserDefault::getBoolForKey(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    return fallback;
}

void UserDefault::setBoolForKey(std::string_view key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

// A stored "1.5" is not cut to 1 but gives the fallback, since parseNumber must use up the whole
// text.
std::int64_t UserDefault::getIntegerForKey(std::string_view key, std::int64_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    return parseNumber<std::int64_t>(it->second).value_or(fallback);
}

void UserDefault::setIntegerForKey(std::string_view key, std::int64_t value) {
    setStringForKey(key, std::to_string(value));
}

double UserDefault::getDoubleForKey(std::string_view key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    return parseNumber<double>(it->second).value_or(fallback);
}

void UserDefault::setDoubleForKey(std::string_view key, double value) {
    char buffer[32];
    // 17 significant digits bring any finite double back exactly: 0.1 is stored as
    // 0.10000000000000001. The longest such text has 24 characters, which fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    setStringForKey(key, buffer);
}

void UserDefault::deleteValueForKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

// True means the main file holds the current values. A failure leaves the map unchanged, so a
// later call can try again.
bool UserDefault::flush() {
    FileUtils& files = FileUtils::shared();
    std::string error;
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    // The store may hold account names and login state: readable by the user only.
    if (!folder.empty() && !files.createDirectory(folder, &error, FileUtils::Access::OwnerOnly)) {
        Log::error("settings not saved: " + error);
        ++failedSaveCount;
        return false;
    }
    const std::string text = encode(values_);
    // Both files must match for the writes to be skipped; if only the copy differs, both are
    // written again.
    if (holds(path_, text) && holds(path_ + kBackupSuffix, text)) {
        loadError_.clear();
        return true;
    }
    if (!files.writeStringToFile(text, path_, &error, FileUtils::Access::OwnerOnly)) {
        Log::error("settings not saved: " + error);
        ++failedSaveCount;
        return false;
    }
    // Only after the file is whole: a copy written first could hold what the file never did.
    if (!files.writeStringToFile(text, path_ + kBackupSuffix, &error, FileUtils::Access::OwnerOnly))
        Log::error("settings saved, but not their copy: " + error);
    // Reached even when the copy failed, since the main file is whole by now.
    loadError_.clear();
    return true;
}

// Map order makes equal entries give equal text, which the comparison in flush relies on. With the
// single entry a = 1, the header line is followed by "a", a tab and "1", then by "end 1 " and the
// digest of all bytes before that end line.
std::string UserDefault::encode(const std::map<std::string, std::string, std::less<>>& entries) {
    std::string out(kHeader);
    out.push_back('\n');
    for (const auto& [key, value] : entries) {
        escapeInto(out, key);
        out.push_back('\t');
        escapeInto(out, value);
        out.push_back('\n');
    }
    const std::string digest = Sha256::of(out);
    out += kEndPrefix;
    out += std::to_string(entries.size());
    out.push_back(' ');
    out += digest;
    out.push_back('\n');
    return out;
}

std::optional<std::map<std::string, std::string, std::less<>>> UserDefault::decode(
    std::string_view text, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error != nullptr) *error = std::move(reason);
        return std::nullopt;
    };
    std::map<std::string, std::string, std::less<>> entries;
    std::size_t pos = 0;
    std::size_t lineNumber = 0;
    bool ended = false;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        // The last line needs its line feed too, so a file cut in the middle of a line is refused.
        if (eol == std::string_view::npos) return fail("the last line is cut short");
        const std::size_t lineStart = pos;
        const std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber);
        // The digest does not cover what follows the end line, so even an empty line there is an
        // error.
        if (ended) return fail(where + " follows the end line");
        if (lineNumber == 1) {
            if (line != kHeader) return fail("not a settings file (bad first line)");
            continue;
        }
        // Tabs inside keys and values are escaped, so only the end line lacks one, whatever
        // an entry's key begins with.
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            if (!line.starts_with(kEndPrefix)) return fail(where + " has no tab");
            const std::string_view rest = line.substr(kEndPrefix.size());
            const std::size_t space = rest.find(' ');
            if (space == std::string_view::npos) return fail("the end line has no checksum");
            auto count = parseNumber<std::size_t>(rest.substr(0, space));
            if (!count || *count != entries.size()) return fail("the entry count does not match");
            // lineStart is where the end line begins, so the digest is taken over the header and
            // entries with their line feeds, the same bytes that encode hashed.
            if (rest.substr(space + 1) != Sha256::of(text.substr(0, lineStart)))
                return fail("the checksum does not match");
            ended = true;
            continue;
        }
        auto key = unescape(line.substr(0, tab));
        auto value = unescape(line.substr(tab + 1));
        if (!key || !value) return fail(where + " has a bad escape");
        // A repeated key keeps its last value and counts once toward the entry count.
        entries.insert_or_assign(std::move(*key), std::move(*value));
    }
    if (lineNumber == 0) return fail("the file is empty");
    if (!ended) return fail("the end line is missing");
    return entries;
}

}  // namespace platform
