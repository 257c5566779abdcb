#pragma once

// The native host: owns the game connection, HTTP, the asset updater and the activity bridge,
// and calls the client through the entry points the client registers. One host lives for the
// whole process; the client's logic may restart inside it many times.
//
// The most recently constructed live host is the current one; AllConf::sharedInstance(),
// CGameNetEvent::ShareInstance(), AssetsUpdate via Host::current() and CSendDataHelper reach it.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/MainThreadQueue.h"
#include "platform/host/ActivityBridge.h"
#include "platform/host/AllConf.h"
#include "platform/host/AssetsUpdate.h"
#include "platform/host/CGameNetEvent.h"
#include "platform/host/ClientPoster.h"
#include "platform/host/CredentialStore.h"
#include "platform/host/HostEntryPoints.h"
#include "platform/host/HttpClient.h"
#include "platform/host/NetSession.h"

namespace platform {

struct HostConfig {
    // The writable folder (the updater's target); by default FileUtils::shared()'s.
    std::string writablePath;
    std::chrono::milliseconds connectTimeout{10000};
    std::size_t maxFrameSize = kDefaultMaxFrameSize;
    ReloginReport reloginReport = ReloginReport::Code4;
    std::chrono::milliseconds updateCheckTimeout{10000};
    std::chrono::milliseconds downloadTimeout{600000};
    // Search-path lookup for GetDataFromZip; by default FileUtils::shared()'s, whose lookup
    // cache is then purged when an update has been applied.
    std::function<std::string(const std::string& path)> resolvePath;
    // Main thread, after an update is applied and before code 8 is reported.
    std::function<void()> onUpdateApplied;
    // Where host log lines go; by default platform::Log.
    HostLog log;
};

class Host {
  public:
    Host(MainThreadQueue& queue, HostConfig config = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The current host; throws std::logic_error when there is none.
    static Host& current();
    static Host* find();

    void setEntryPoints(HostEntryPoints entryPoints) { entryPoints_ = std::move(entryPoints); }
    const HostEntryPoints& entryPoints() const { return entryPoints_; }

    AllConf& allConf() { return allConf_; }
    CGameNetEvent& gameNetEvent() { return gameNetEvent_; }
    NetSession& net() { return *net_; }
    HttpClient& http() { return *http_; }
    AssetsUpdate& assetsUpdate() { return *assetsUpdate_; }
    ActivityBridge& activity() { return *activity_; }
    // Kept for the whole process, across restarts of the client's logic.
    CredentialStore& credentials() { return credentials_; }
    ClientPoster& poster() { return poster_; }
    const HostConfig& config() const { return config_; }

    // Main thread. At once, everything still on its way to the old client is dropped (the
    // connection closes without a report, HTTP answers are abandoned, a running update stops
    // before its commit point); on the next drain of the queue the client's Restart entry point
    // runs, deferred so that the caller's stack, which belongs to the old client, has unwound.
    // Two requests before that drain restart once.
    void requestRestart();

  private:
    void log(const std::string& line) const;

    HostConfig config_;
    HostEntryPoints entryPoints_;
    ClientPoster poster_;
    AllConf allConf_;
    CGameNetEvent gameNetEvent_;
    std::unique_ptr<NetSession> net_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<AssetsUpdate> assetsUpdate_;
    std::unique_ptr<ActivityBridge> activity_;
    CredentialStore credentials_;
    Host* previous_ = nullptr;
};

}  // namespace platform
