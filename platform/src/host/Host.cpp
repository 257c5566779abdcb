/*
 * Wires the host together: it fills gaps in the configuration, then builds the network session,
 * HTTP client, updater and activity bridge around one shared poster that delivers to the main
 * thread. The newest Host registers itself in currentHost, where the static accessors and the send
 * helpers look it up. AllConf and CGameNetEvent forward to the net session, except for the restart
 * command, which stops current work and then queues the client's Restart entry point. A Host must
 * exist before sharedInstance or ShareInstance is called, since current() throws without one.
 */
#include "platform/host/Host.h"

#include <atomic>
#include <stdexcept>

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/host/CSendDataHelper.h"
#include "platform/host/TcpTransport.h"

namespace platform {

namespace {

std::atomic<Host*> currentHost{nullptr};

// Takes the config by value and fills only what the caller left empty. The cache purge is
// installed only along with the default resolver, because a caller's own resolver need not use the
// FileUtils cache.
HostConfig withDefaults(HostConfig config) {
    if (!config.log) {
        config.log = [](std::string_view line) { Log::error("host: " + std::string(line)); };
    }
    if (config.writablePath.empty()) config.writablePath = FileUtils::shared().writablePath();
    if (!config.resolvePath) {
        config.resolvePath = [](const std::string& path) {
            return FileUtils::shared().fullPathForFilename(path);
        };
        // A patch may have replaced files that earlier lookups found elsewhere.
        if (!config.onUpdateApplied)
            config.onUpdateApplied = [] { FileUtils::shared().purgeCachedEntries(); };
    }
    return config;
}

}  // namespace

Host::Host(MainThreadQueue& queue, HostConfig config)
    : config_(withDefaults(std::move(config))),
      poster_(queue),
      allConf_(*this),
      gameNetEvent_(*this) {
    TcpTransportOptions transport;
    transport.connectTimeout = config_.connectTimeout;
    transport.maxFrameSize = config_.maxFrameSize;
    transport.log = config_.log;
    net_ = std::make_unique<NetSession>(poster_, entryPoints_,
                                        std::make_unique<TcpTransport>(transport), config_.log,
                                        config_.reloginReport);
    http_ = std::make_unique<HttpClient>(poster_, config_.log);
    AssetsUpdateOptions update;
    update.writablePath = config_.writablePath;
    update.checkTimeout = config_.updateCheckTimeout;
    update.downloadTimeout = config_.downloadTimeout;
    update.resolvePath = config_.resolvePath;
    update.onApplied = config_.onUpdateApplied;
    update.log = config_.log;
    assetsUpdate_ = std::make_unique<AssetsUpdate>(poster_, entryPoints_, std::move(update));
    activity_ = std::make_unique<ActivityBridge>(poster_, entryPoints_, config_.log);
    // Registration comes last, once the parts are built, so a lookup through currentHost does not
    // find a Host whose net_ or http_ is still null.
    previous_ = currentHost.exchange(this);
}

Host::~Host() {
    // compare_exchange_strong writes the actual value into its first argument on failure, so it
    // needs a local copy of this. With host A and then B, destroying B puts A back; if another
    // host is current, nothing changes.
    Host* self = this;
    currentHost.compare_exchange_strong(self, previous_);
    // Threads stop before the poster goes: members are destroyed in reverse order.
}

Host& Host::current() {
    Host* host = currentHost.load();
    if (!host) throw std::logic_error("no host: construct a platform::Host first");
    return *host;
}

Host* Host::find() { return currentHost.load(); }

void Host::log(const std::string& line) const { config_.log(line); }

void Host::requestRestart() {
    log("restarting the client's logic");
    // From here on nothing of the old session reaches the client: queued deliveries are
    // dropped, the connection closes without a report, HTTP answers are abandoned.
    poster_.invalidate();
    net_->disconnect();
    // A relogin flag left set would make the restarted client's first connect count as a relogin.
    net_->setRelogin(false);
    http_->cancelAll();
    assetsUpdate_->stop();
    // Posted after invalidate(), so this delivery belongs to the new session and is not dropped
    // with the old ones.
    poster_.post([this] {
        if (entryPoints_.Restart)
            entryPoints_.Restart();
        else
            log("restart requested, but the client has no Restart entry point");
    });
}

AllConf& AllConf::sharedInstance() { return Host::current().allConf(); }

void AllConf::StartNetThread() { host_.net().startNetThread(); }

void AllConf::SetRelogin(bool relogin) { host_.net().setRelogin(relogin); }

bool AllConf::sendCmd(std::string_view command) {
    if (command == kRestartCommand) {
        // The result says that the command was recognised. A missing Restart entry point shows up
        // only later, in the log.
        host_.requestRestart();
        return true;
    }
    host_.config().log("unknown host command: " + std::string(command));
    return false;
}

CGameNetEvent& CGameNetEvent::ShareInstance() { return Host::current().gameNetEvent(); }

void CGameNetEvent::Connect(const std::string& address, int port) {
    host_.net().connect(address, port);
}

bool CSendDataHelper::AddNumberToParamObj(const ParamObject::Ptr& object, std::string_view key,
                                          double number) {
    // A null object gives false, as does a value that add refuses, such as a NaN or a keyed entry
    // for an array.
    return object && object->add(key, number);
}

bool CSendDataHelper::AddStringToParamObj(const ParamObject::Ptr& object, std::string_view key,
                                          std::string text) {
    return object && object->add(key, std::move(text));
}

bool CSendDataHelper::AddObjToParamObj(const ParamObject::Ptr& object, std::string_view key,
                                       const ParamObject::Ptr& array) {
    return object && object->add(key, array);
}

bool CSendDataHelper::SendClientRequest(std::int64_t msgId, const ParamObject::Ptr& params) {
    // Uses find() rather than current(), so a request without a host returns false instead of
    // throwing.
    Host* host = Host::find();
    if (!host) return false;
    if (!params) {
        host->config().log("request " + std::to_string(msgId) + " dropped: no parameter object");
        return false;
    }
    return host->net().send(msgId, *params);
}

}  // namespace platform
