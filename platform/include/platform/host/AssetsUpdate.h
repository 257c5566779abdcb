#pragma once

// The host's asset updater: asks the patch endpoint for an update of the client's version,
// downloads the package with progress, verifies it and applies it atomically to the writable
// folder; and reads one entry of a password-protected zip for the table loader.
//
// Patch endpoint (our own protocol): GET <patch URL>?version=<client version> answers 200 with
//     {"version":14,"url":"https://host/patches/14.zip","size":123456,"sha256":"<64 hex>"}
// "url" is absolute or a path on the patch endpoint's host. The endpoint and the package are
// fetched over https, or over plain http on a loopback host only. An answer without "url", or
// whose "version" is not above the client's, offers nothing: that is a failed download
// (code 6), since the client only asks when the server list says it is behind.
//
// Package: a plain zip whose entries lie under "src/" and "res/" (data and resources only;
// nothing downloaded is ever executed, and files are written without execute permission).
//
// Apply: the verified package is unpacked into <writable>/.update/stage; any refusal (an
// absolute or escaping name, a link, an entry outside src/ and res/, a clash between a file and
// a folder, a CRC error) discards the stage and leaves the old files untouched. Then a journal
// naming the staged files is written atomically (the commit point), every file is renamed into
// place, and the journal is removed. An apply interrupted after the commit point is completed
// when the next updater is constructed on that folder.
//
// Reports through OnUIMsg on the main thread:
//   5 the endpoint could not be reached or gave no usable answer
//   6 the download or its verification failed, or the package was refused
//   7 progress: "Downloading...\n<done>K/<total>K (<percent, one decimal>%)", then
//     "Download Complete,Uncompressing...", then "Update Complete"
//   8 the update has been applied

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/host/ClientPoster.h"
#include "platform/host/HostEntryPoints.h"
#include "platform/host/ZipArchive.h"

namespace platform {

struct AssetsUpdateOptions {
    std::string writablePath;  // the update target; its src/ and res/ are searched first
    std::chrono::milliseconds checkTimeout{10000};
    std::chrono::milliseconds downloadTimeout{600000};
    std::uint64_t maxPackageSize = 256u << 20;
    ZipLimits unpackLimits;
    // Finds a relative path along the search paths (for GetDataFromZip); by default the path
    // is used as given.
    std::function<std::string(const std::string& path)> resolvePath;
    // Main thread, after an update is applied and before code 8 reaches the client.
    std::function<void()> onApplied;
    HostLog log;
};

class AssetsUpdate {
  public:
    AssetsUpdate(ClientPoster& poster, const HostEntryPoints& entryPoints,
                 AssetsUpdateOptions options);
    ~AssetsUpdate();  // stops a running update (before its commit point) and waits for it
    AssetsUpdate(const AssetsUpdate&) = delete;
    AssetsUpdate& operator=(const AssetsUpdate&) = delete;

    // `enabled` false turns the updater off: CheckUpdate then reports 5.
    void SetParam(bool enabled, int clientVersion, std::string patchUrl);
    // Starts a check, download and apply on the updater's thread. Ignored while one runs.
    void CheckUpdate();
    // The text of the first file of the zip at `path`, or an error text beginning with "-".
    std::string GetDataFromZip(const std::string& path, const std::string& password);

    bool busy() const { return busy_.load(); }
    // Stops a running update before its commit point; it then reports nothing.
    void cancel();
    // cancel(), then waits for the updater's thread (an apply past its commit point finishes).
    void stop();
    // Finishes or discards what an interrupted apply left; run by the constructor.
    void recover();

  private:
    struct Params {
        bool enabled = false;
        int clientVersion = 0;
        std::string patchUrl;
    };
    void run(Params params);
    void report(int code, std::string text);
    void log(const std::string& line) const {
        if (options_.log) options_.log(line);
    }

    ClientPoster& poster_;
    const HostEntryPoints& entryPoints_;
    AssetsUpdateOptions options_;
    std::mutex mutex_;
    Params params_;
    std::thread worker_;
    std::atomic<bool> busy_{false};
    std::atomic<bool> cancelled_{false};
};

}  // namespace platform
