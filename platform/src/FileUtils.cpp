/*
 * Finds files by name through an ordered list of folders, and reads, writes, lists and removes
 * them with POSIX calls and std::filesystem. Relative names go through fullPathForFilename, which
 * remembers what it found; the readers then load that path into a buffer kept per thread. Writes
 * go to a temporary file that is renamed into place. Calls that change the search list, the
 * resource root or a file empty the memory of found names. Only that memory has a lock: the folder
 * settings are read and changed without one, so a caller that changes them while other threads
 * look names up has to keep the two apart.
 */
#include "platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "platform/FileText.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// System calls take C strings and stop at the first NUL, so "a.txt\0b" would open "a.txt". The
// public calls turn such names away first.
bool hasNul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

bool isAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

// An empty path stays empty: a slash added to it would name the root folder.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

std::string currentFolder() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? std::string("./") : withSlash(cwd.string());
}

// A relative value in either variable is passed over. With only HOME=/home/u set, the result is
// /home/u/.local/share/qorble/. The folder is only named here, not created.
std::string defaultWritableFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && isAbsolute(xdg)) {
        return withSlash(xdg) + "qorble/";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && isAbsolute(home)) {
        return withSlash(home) + ".local/share/qorble/";
    }
    return currentFolder() + "writable/";
}

void setError(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
}

// Reads errno, so it has to run before another system call, such as close or unlink, can overwrite
// it.
std::string describeErrno(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// A reading thread's buffer, reused from file to file; one that a large file made grow is not
// kept.
FileText& threadText() {
    thread_local FileText text;
    return text;
}
// Capacity up to which a thread keeps its buffer between files; text.clear frees a larger one.
constexpr std::size_t kKeptBuffer = FileText::kMapFrom * 2;

// Reads a whole file into a byte container.
template <typename Bytes>
std::optional<Bytes> readWhole(const std::string& path) {
    FileText& text = threadText();
    if (!text.load(path)) return std::nullopt;
    // From pointers of the container's own type: one block copy, not a loop over characters.
    using Item = typename Bytes::value_type;
    const auto* begin = reinterpret_cast<const Item*>(text.text().data());
    Bytes bytes(begin, begin + text.text().size());
    // Only after the copy: clearing unmaps or empties the memory that begin points into.
    text.clear(kKeptBuffer);
    return bytes;
}

// One write may take only part of the data. If 4 of 10 bytes go out, the next turn starts at data
// + 4 with 6 left. Size 0 succeeds without a call.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // Interrupted before a byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Together with the process id it keeps the temporary names of concurrent writers apart, even when
// they write the same path.
std::atomic<unsigned> temporaryCounter{0};

}  // namespace

// The folder strings held here end in a slash, so a lookup can append a name to them directly.
struct FileUtils::Impl {
    std::string resourceRoot = currentFolder();
    std::vector<std::string> searchPaths;
    std::string writablePath = defaultWritableFolder();
    // Guards cache alone, not the folder settings above.
    mutable std::mutex cacheMutex;
    // Looked up by the name as given: a name found before costs no copy of it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    // Holds found names only. A miss is searched for again each time, so a file that appears later
    // is found without a purge.
    mutable std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> cache;

    // A relative folder is fixed to the resource root of this moment; an empty one gives the root
    // itself.
    std::string resolve(std::string_view path) const {
        if (isAbsolute(path)) return withSlash(std::string(path));
        return withSlash(resourceRoot + std::string(path));
    }

    void purge() {
        std::lock_guard lock(cacheMutex);
        cache.clear();
    }

    // Readers of path see either the old contents or the complete new ones. The temporary stands
    // in the same folder because rename cannot cross file systems; that folder must already exist.
    bool writeAtomically(const char* data, std::size_t size, const std::string& path,
                         std::string* error, Access access) {
        if (path.empty() || hasNul(path) || path.back() == '/') {
            setError(error, "not a file path: " + path);
            return false;
        }
        // For "a/save.dat" in process 4711, the first write uses "a/save.dat.tmp.4711.0".
        const std::string temporary = path + ".tmp." + std::to_string(::getpid()) + "." +
                                      std::to_string(temporaryCounter.fetch_add(1));
        // O_EXCL refuses a name that already exists instead of writing into it. The mode is given
        // at creation, so owner-only data is at no moment open to others.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                access == Access::OwnerOnly ? 0600 : 0644);
        if (fd < 0) {
            setError(error, describeErrno("cannot create", temporary));
            return false;
        }
        // The data is synced before the rename; otherwise a crash could leave the final name on a
        // file whose contents never reached the disk.
        bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
        // Taken before close, which may change errno.
        std::string message = ok ? std::string() : describeErrno("cannot write", temporary);
        // The descriptor is closed in either case, but a close error is reported only if nothing
        // failed earlier.
        if (::close(fd) != 0 && ok) {
            ok = false;
            message = describeErrno("cannot close", temporary);
        }
        if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
            ok = false;
            message = describeErrno("cannot replace", path);
        }
        if (!ok) {
            ::unlink(temporary.c_str());
            setError(error, message);
            return false;
        }
        purge();  // the new file may shadow one found before
        return true;
    }
};

FileUtils::FileUtils() : impl_(std::make_unique<Impl>()) {}
FileUtils::~FileUtils() = default;

// Built on the first call, so the default folders come from the environment and the working folder
// at that time.
FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

// Accepts names that stay below the folder they are joined to, judged by text alone. Backslashes
// count as separators and "C:" prefixes are refused on this platform too. Only a whole ".."
// component is refused: "a/../b" fails, "a..b" passes.
bool FileUtils::isSafeRelativeName(std::string_view name) {
    if (name.empty() || hasNul(name) || name.front() == '/' || name.front() == '\\') return false;
    const bool driveLetter =
        name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'));
    if (driveLetter) return false;
    std::size_t start = 0;
    // start may equal the size, as after the slash of "a/": substr then gives an empty last part.
    // One further would throw, hence the bound.
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// "/data" and "maps/a.txt" give "/data/maps/a.txt"; an empty folder gives the name alone.
std::optional<std::string> FileUtils::joinSafe(std::string_view folder, std::string_view name) {
    if (!isSafeRelativeName(name) || hasNul(folder)) return std::nullopt;
    return withSlash(std::string(folder)) + std::string(name);
}

// A relative root is taken from the working folder. Search folders added earlier were already
// resolved and stay where they are.
void FileUtils::setDefaultResourceRoot(std::string_view root) {
    if (hasNul(root)) return;
    std::string resolved =
        isAbsolute(root) ? std::string(root) : currentFolder() + std::string(root);
    impl_->resourceRoot = withSlash(std::move(resolved));
    impl_->purge();
}

const std::string& FileUtils::defaultResourceRoot() const { return impl_->resourceRoot; }

// Adding one by one resolves each path and drops repeats, the last one keeping its place: a, b, a
// becomes b, a.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    impl_->searchPaths.clear();
    for (const auto& path : paths) addSearchPath(path);
    // Needed for an empty list, where addSearchPath never ran to purge.
    impl_->purge();
}

void FileUtils::addSearchPath(std::string_view path, bool front) {
    if (hasNul(path)) return;
    std::string resolved = impl_->resolve(path);
    auto& list = impl_->searchPaths;
    // A folder already listed moves instead of appearing twice. The comparison is of resolved
    // text, so "data" and "data/" match but "./data" does not.
    std::erase(list, resolved);
    if (front) {
        list.insert(list.begin(), std::move(resolved));
    } else {
        list.push_back(std::move(resolved));
    }
    impl_->purge();
}

const std::vector<std::string>& FileUtils::searchPaths() const { return impl_->searchPaths; }

// Relative to the working folder, not the resource root. Lookups do not search this folder by
// themselves, so found names stay valid.
void FileUtils::setWritablePath(std::string_view path) {
    if (hasNul(path) || path.empty()) return;
    impl_->writablePath =
        withSlash(isAbsolute(path) ? std::string(path) : currentFolder() + std::string(path));
}

const std::string& FileUtils::writablePath() const { return impl_->writablePath; }

// Returns an empty string when nothing is found. Absolute names are checked on disk each time and
// bypass the cache.
std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty() || hasNul(name)) return {};
    if (isAbsolute(name)) return isRegularFile(std::string(name)) ? std::string(name) : std::string();
    {
        std::lock_guard lock(impl_->cacheMutex);
        // A remembered path is returned without asking the disk again.
        if (auto it = impl_->cache.find(name); it != impl_->cache.end()) return it->second;
    }
    std::string key(name);
    // The first folder holding the name wins. The lock is not held during these disk checks, so a
    // slow folder does not block other threads.
    for (const auto& folder : impl_->searchPaths) {
        std::string candidate = folder + key;
        if (isRegularFile(candidate)) {
            std::lock_guard lock(impl_->cacheMutex);
            // If another thread stored the name meanwhile, emplace keeps that entry. key may be
            // moved from because the function returns right after.
            impl_->cache.emplace(std::move(key), candidate);
            return candidate;
        }
    }
    return {};
}

// For files changed by other means than this class, which the cache cannot notice.
void FileUtils::purgeCachedEntries() { impl_->purge(); }

// stat follows symbolic links, so a link to a regular file counts as one.
bool FileUtils::isRegularFile(const std::string& path) {
    // As std::filesystem::is_regular_file, without parsing the path into its parts.
    struct stat status {};
    return !hasNul(path) && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool FileUtils::isFileExist(std::string_view name) const {
    return !fullPathForFilename(name).empty();
}

// A relative path is tried under each search folder until one matches; an error in one folder
// counts as a no.
bool FileUtils::isDirectoryExist(std::string_view path) const {
    if (path.empty() || hasNul(path)) return false;
    std::error_code ec;
    if (isAbsolute(path)) return fs::is_directory(fs::path(path), ec);
    return std::any_of(impl_->searchPaths.begin(), impl_->searchPaths.end(),
                       [&](const std::string& folder) {
                           std::error_code e;
                           return fs::is_directory(fs::path(folder + std::string(path)), e);
                       });
}

// An empty file gives an empty string; nullopt means not found or not readable.
std::optional<std::string> FileUtils::getStringFromFile(std::string_view name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    return readWhole<std::string>(path);
}

bool FileUtils::fileHolds(std::string_view name, std::string_view contents) const {
    // An absolute path is opened as it is: the load tells a regular file without a stat first.
    const std::string path = isAbsolute(name) && !hasNul(name) ? std::string(name)
                                                               : fullPathForFilename(name);
    if (path.empty()) return false;
    FileText& text = threadText();
    // The load comes first, since isRegular and text describe what it loaded. Pipes and devices
    // never match.
    const bool same = text.load(path) && text.isRegular() && text.text() == contents;
    text.clear(kKeptBuffer);
    return same;
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(std::string_view name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    return readWhole<std::vector<std::uint8_t>>(path);
}

// The path is used as given: neither the search list nor the writable folder is applied.
bool FileUtils::writeStringToFile(std::string_view data, const std::string& path,
                                  std::string* error, Access access) {
    return impl_->writeAtomically(data.data(), data.size(), path, error, access);
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path,
                                std::string* error) {
    return impl_->writeAtomically(reinterpret_cast<const char*>(data.data()), data.size(), path,
                                  error, Access::Everyone);
}

// Success is judged by whether the folder stands at the end, so one that existed before is fine.
bool FileUtils::createDirectory(const std::string& path, std::string* error, Access access) {
    if (path.empty() || hasNul(path)) {
        setError(error, "not a folder path: " + path);
        return false;
    }
    std::error_code ec;
    if (access == Access::OwnerOnly) {
        // Component by component, so that every folder made here has the mode, not just the last.
        fs::path partial;
        // "/a/b" is made as "/", "/a", "/a/b". Folders already there answer EEXIST and keep their
        // mode.
        for (const auto& part : fs::path(path)) {
            partial /= part;
            if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
                ec = std::error_code(errno, std::generic_category());
                break;
            }
        }
    } else {
        fs::create_directories(fs::path(path), ec);
    }
    std::error_code statError;
    if (fs::is_directory(fs::path(path), statError)) return true;
    // A plain file at the last component answers EEXIST and leaves ec unset, which gives the
    // second wording.
    setError(error, "cannot create folder " + path + ": " +
                        (ec ? ec.message() : std::string("a file is in the way")));
    return false;
}

// symlink_status does not follow links: a link to a folder is removed itself, while a real folder
// is refused. A missing file gives false.
bool FileUtils::removeFile(const std::string& path) {
    if (path.empty() || hasNul(path)) return false;
    std::error_code ec;
    const auto status = fs::symlink_status(fs::path(path), ec);
    if (ec || fs::is_directory(status)) return false;
    const bool removed = fs::remove(fs::path(path), ec);
    // A remembered name may point to the file just removed.
    impl_->purge();
    return removed && !ec;
}

std::vector<std::string> FileUtils::listDirectory(const std::string& path) const {
    std::vector<std::string> names;
    if (path.empty() || hasNul(path)) return names;
    std::error_code ec;
    // A folder that cannot be opened gives no names; an error on the way ends the list with those
    // read so far.
    for (fs::directory_iterator it(fs::path(path), ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // The system returns entries in no fixed order. Sorting is by bytes, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
