#include "platform/host/AssetsUpdate.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "CurlTransfer.h"
#include "platform/Json.h"
#include "platform/host/Sha256.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kUpdateFolder = ".update";
constexpr const char* kStageFolder = "stage";
constexpr const char* kJournal = "apply.list";
constexpr const char* kPackage = "package.part";

// The scheme and authority of an absolute URL ("http://host:port"), or empty.
std::string originOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    const auto slash = url.find_first_of("/?#", scheme + 3);
    return url.substr(0, slash);
}

bool isHex64(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::optional<std::int64_t> wholeNumber(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    const double n = v.asNumber();
    if (n != std::floor(n) || std::fabs(n) > 9007199254740992.0) return std::nullopt;
    return static_cast<std::int64_t>(n);
}

std::string progressText(std::uint64_t done, std::uint64_t total) {
    const double percent =
        total ? 100.0 * static_cast<double>(done) / static_cast<double>(total) : 0.0;
    char buf[128];
    std::snprintf(buf, sizeof buf, "Downloading...\n%lluK/%lluK (%.1f%%)",
                  static_cast<unsigned long long>(done / 1024),
                  static_cast<unsigned long long>(total / 1024), percent);
    return buf;
}

// Renames every staged file into place; false when one could not be moved.
bool moveStaged(const fs::path& stage, const fs::path& root, const std::vector<std::string>& names,
                std::string* error) {
    bool ok = true;
    for (const auto& name : names) {
        const fs::path from = stage / name;
        const fs::path to = root / name;
        std::error_code ec;
        if (!fs::exists(from, ec)) continue;  // already moved by an earlier, interrupted run
        fs::create_directories(to.parent_path(), ec);
        fs::rename(from, to, ec);
        if (ec) {
            ok = false;
            if (error) *error = "cannot move " + name + " into place: " + ec.message();
        }
    }
    return ok;
}

// The first folder that cannot take the files meant for it, and why; nothing when all can. A
// folder yet to be made is judged by the nearest one that exists. Each is tried by creating a
// file in it, which no permission bit, read-only mount or immutable flag can fool.
std::optional<std::string> firstUnwritableTarget(const fs::path& root,
                                                 const std::vector<std::string>& names) {
    std::set<fs::path> tried;
    for (const auto& name : names) {
        fs::path folder = (root / name).parent_path();
        std::error_code ec;
        while (!fs::exists(folder, ec) && folder != root) folder = folder.parent_path();
        if (!tried.insert(folder).second) continue;
        const fs::path probe = folder / (".write-probe." + std::to_string(::getpid()));
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            const std::string where = folder.lexically_relative(root).string();
            return (where == "." ? std::string("the writable folder") : where + "/") +
                   " is not writable: " + std::strerror(errno);
        }
        ::close(fd);
        ::unlink(probe.c_str());
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> readJournal(const fs::path& journal) {
    std::ifstream in(journal, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (!isSafeZipEntryName(line)) return std::nullopt;
        names.push_back(line);
    }
    return names;
}

bool writeFileAtomically(const fs::path& target, const std::string& content) {
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << content;
        out.close();
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    return !ec;
}

}  // namespace

AssetsUpdate::AssetsUpdate(ClientPoster& poster, const HostEntryPoints& entryPoints,
                           AssetsUpdateOptions options)
    : poster_(poster), entryPoints_(entryPoints), options_(std::move(options)) {
    recover();
}

AssetsUpdate::~AssetsUpdate() { stop(); }

void AssetsUpdate::SetParam(bool enabled, int clientVersion, std::string patchUrl) {
    std::lock_guard lock(mutex_);
    params_ = Params{enabled, clientVersion, std::move(patchUrl)};
}

void AssetsUpdate::CheckUpdate() {
    if (busy_.exchange(true)) {
        log("update check ignored: one is running");
        return;
    }
    if (worker_.joinable()) worker_.join();
    cancelled_ = false;
    Params params;
    {
        std::lock_guard lock(mutex_);
        params = params_;
    }
    worker_ = std::thread([this, params] {
        run(params);
        busy_ = false;
    });
}

void AssetsUpdate::cancel() { cancelled_ = true; }

void AssetsUpdate::stop() {
    cancel();
    if (worker_.joinable()) worker_.join();
}

void AssetsUpdate::report(int code, std::string text) {
    if (cancelled_) return;
    const HostEntryPoints* entryPoints = &entryPoints_;
    poster_.post([entryPoints, code, text = std::move(text)] {
        if (entryPoints->OnUIMsg) entryPoints->OnUIMsg(code, text);
    });
}

void AssetsUpdate::recover() {
    if (options_.writablePath.empty()) return;
    const fs::path folder = fs::path(options_.writablePath) / kUpdateFolder;
    std::error_code ec;
    if (!fs::exists(folder, ec)) return;
    const fs::path journal = folder / kJournal;
    if (fs::exists(journal, ec)) {
        if (auto names = readJournal(journal)) {
            std::string error;
            if (!moveStaged(folder / kStageFolder, options_.writablePath, *names, &error)) {
                log("update recovery incomplete: " + error);
                return;  // keep the journal: the next start tries again
            }
            log("completed an interrupted update of " + std::to_string(names->size()) + " files");
        }
        fs::remove(journal, ec);
    }
    fs::remove_all(folder / kStageFolder, ec);
    fs::remove(folder / kPackage, ec);
}

void AssetsUpdate::run(Params params) {
    const fs::path root = options_.writablePath;
    const fs::path folder = root / kUpdateFolder;
    const fs::path package = folder / kPackage;
    const fs::path stage = folder / kStageFolder;
    auto discard = [&] {
        std::error_code ec;
        fs::remove_all(stage, ec);
        fs::remove(package, ec);
    };
    auto fail = [&](int code, const std::string& why) {
        log("update failed: " + why);
        discard();
        report(code, "");
    };

    if (!params.enabled || params.patchUrl.empty() || options_.writablePath.empty()) {
        fail(kUIMsgAssetsUpdateFail, "the updater has no patch endpoint or writable folder");
        return;
    }
    // What the updater fetches is written into the client's search paths.
    if (!isSecureOrLoopbackUrl(params.patchUrl)) {
        fail(kUIMsgAssetsUpdateFail, "patch endpoint " + urlForLog(params.patchUrl) +
                                         " is neither https nor on this machine");
        return;
    }

    // 1. The manifest.
    HttpRequest ask;
    ask.url = params.patchUrl + (params.patchUrl.find('?') == std::string::npos ? "?" : "&") +
              "version=" + std::to_string(params.clientVersion);
    ask.timeout = options_.checkTimeout;
    ask.maxResponseSize = 1u << 20;
    HttpResponse answer = detail::CurlTransfer(ask, {}, [this](std::uint64_t, std::uint64_t) {
                              return !cancelled_.load();
                          }).perform();
    if (cancelled_) return discard();
    if (answer.failed() || answer.status != 200) {
        fail(kUIMsgAssetsUpdateFail,
             "patch endpoint " + urlForLog(ask.url) + ": " +
                 (answer.failed() ? answer.errorText : "status " + std::to_string(answer.status)));
        return;
    }
    std::string why;
    auto manifest = tryParseJson(answer.body, &why);
    if (!manifest || !manifest->isTable()) {
        fail(kUIMsgAssetsUpdateFail, "patch manifest is not a JSON object");
        return;
    }
    const auto version = wholeNumber(manifest->get("version"));
    if (!version || *version <= params.clientVersion || !manifest->get("url").isText()) {
        fail(kUIMsgAssetsDownFail, "the patch endpoint offers nothing newer than version " +
                                       std::to_string(params.clientVersion));
        return;
    }
    std::string url = manifest->get("url").asText();
    const auto size = wholeNumber(manifest->get("size"));
    const std::string expected = lower(manifest->get("sha256").asText());
    if (!size || *size <= 0 || !isHex64(expected)) {
        fail(kUIMsgAssetsUpdateFail, "patch manifest lacks a valid size or sha256");
        return;
    }
    if (static_cast<std::uint64_t>(*size) > options_.maxPackageSize) {
        fail(kUIMsgAssetsDownFail,
             "package of " + std::to_string(*size) + " bytes is above the limit");
        return;
    }
    if (url.rfind("/", 0) == 0 && url.rfind("//", 0) != 0) {
        url = originOf(params.patchUrl) + url;
    } else if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        fail(kUIMsgAssetsUpdateFail, "patch manifest names an unusable package URL");
        return;
    }
    if (!isSecureOrLoopbackUrl(url)) {
        fail(kUIMsgAssetsUpdateFail,
             "package " + urlForLog(url) + " is neither https nor on this machine");
        return;
    }

    // 2. The download, hashed as it arrives.
    const auto total = static_cast<std::uint64_t>(*size);
    std::error_code ec;
    fs::create_directories(folder, ec);
    discard();
    std::uint64_t received = 0;
    bool tooLong = false;
    std::string writeError;  // why the package could not be written (a full disk)
    Sha256 hash;
    {
        std::ofstream out(package, std::ios::binary | std::ios::trunc);
        if (!out) {
            fail(kUIMsgAssetsDownFail, "cannot write into the writable folder");
            return;
        }
        HttpRequest get;
        get.url = url;
        get.timeout = options_.downloadTimeout;
        get.maxResponseSize = total + 1;
        auto sink = [&](const char* data, std::size_t n) {
            received += n;
            if (received > total) {
                tooLong = true;
                return false;
            }
            hash.update(std::string_view(data, n));
            out.write(data, static_cast<std::streamsize>(n));
            if (!out) writeError = std::strerror(errno);
            return static_cast<bool>(out);
        };
        // 0% is reported before the transfer and 100% once it is verified; in between, a report
        // for every whole percent or every quarter second, whichever comes first.
        double lastPercent = 0;
        Clock::time_point lastReport = Clock::now();
        auto progress = [&](std::uint64_t done, std::uint64_t) {
            if (cancelled_) return false;
            const std::uint64_t now = std::min(done, total);
            const double percent = 100.0 * static_cast<double>(now) / static_cast<double>(total);
            const auto when = Clock::now();
            const bool due =
                percent - lastPercent >= 1.0 || when - lastReport >= std::chrono::milliseconds(250);
            if (due && percent != lastPercent && now < total) {
                report(kUIMsgAssetsDowning, progressText(now, total));
                lastPercent = percent;
                lastReport = when;
            }
            return true;
        };
        report(kUIMsgAssetsDowning, progressText(0, total));
        HttpResponse got = detail::CurlTransfer(get, sink, progress).perform();
        out.close();
        if (cancelled_) return discard();
        if (!out && writeError.empty()) writeError = std::strerror(errno);
        // Checked before the transfer's own outcome, which a refusing sink turns into an abort.
        if (!writeError.empty()) {
            fail(kUIMsgAssetsDownFail, "cannot write the package: " + writeError);
            return;
        }
        if (tooLong) {
            fail(kUIMsgAssetsDownFail, "package longer than announced");
            return;
        }
        if (got.failed() || got.status != 200) {
            fail(kUIMsgAssetsDownFail,
                 "package " + urlForLog(url) + ": " +
                     (got.failed() ? got.errorText : "status " + std::to_string(got.status)));
            return;
        }
    }
    if (received != total) {
        fail(kUIMsgAssetsDownFail, "package truncated: " + std::to_string(received) + " of " +
                                       std::to_string(total) + " bytes");
        return;
    }
    if (hash.hexDigest() != expected) {
        fail(kUIMsgAssetsDownFail, "package digest does not match the manifest");
        return;
    }
    report(kUIMsgAssetsDowning, progressText(total, total));
    report(kUIMsgAssetsDowning, "Download Complete,Uncompressing...");

    // 3. Stage and check.
    auto names = unpackZip(package.string(), stage.string(), options_.unpackLimits, &why);
    if (!names) {
        fail(kUIMsgAssetsDownFail, "package refused: " + why);
        return;
    }
    for (const auto& name : *names) {
        if (name.rfind("src/", 0) != 0 && name.rfind("res/", 0) != 0) {
            fail(kUIMsgAssetsDownFail, "package refused: " + name + " lies outside src/ and res/");
            return;
        }
        const fs::path target = root / name;
        if (fs::is_directory(target, ec)) {
            fail(kUIMsgAssetsDownFail, "package refused: " + name + " would replace a folder");
            return;
        }
        for (fs::path parent = target.parent_path(); parent != root && parent.has_relative_path();
             parent = parent.parent_path()) {
            if (fs::exists(parent, ec) && !fs::is_directory(parent, ec)) {
                fail(kUIMsgAssetsDownFail,
                     "package refused: " + name + " needs a folder where a file is");
                return;
            }
        }
    }
    // An update is applied whole or not at all: every folder must take its files before the
    // first one moves.
    if (auto refused = firstUnwritableTarget(root, *names)) {
        fail(kUIMsgAssetsDownFail, "update refused, nothing was moved: " + *refused);
        return;
    }
    if (cancelled_) return discard();

    // 4. Commit, then move into place.
    std::ostringstream journal;
    for (const auto& name : *names) journal << name << '\n';
    if (!writeFileAtomically(folder / kJournal, journal.str())) {
        fail(kUIMsgAssetsDownFail, "cannot write the update journal");
        return;
    }
    if (!moveStaged(stage, root, *names, &why)) {
        log("update apply incomplete, finished at next start: " + why);
        report(kUIMsgAssetsDownFail, "");
        return;
    }
    fs::remove(folder / kJournal, ec);
    discard();
    log("update to version " + std::to_string(*version) +
        " applied: " + std::to_string(names->size()) + " files");
    report(kUIMsgAssetsDowning, "Update Complete");
    if (options_.onApplied && !cancelled_) poster_.post(options_.onApplied);
    report(kUIMsgUpdateComplete, "");
}

std::string AssetsUpdate::GetDataFromZip(const std::string& path, const std::string& password) {
    const std::string resolved = options_.resolvePath ? options_.resolvePath(path) : path;
    if (resolved.empty()) return "-no such file: " + path;
    std::string error;
    auto text = readZipEntry(resolved, password, {}, 64u << 20, &error);
    if (!text) return "-" + error;
    return *text;
}

}  // namespace platform
