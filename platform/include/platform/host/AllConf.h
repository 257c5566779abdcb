#pragma once

// The host's configuration object as the client sees it (reached through sharedInstance()).

#include <string>
#include <string_view>

namespace platform {

class Host;

class AllConf {
  public:
    // The restart command of sendCmd.
    static constexpr std::string_view kRestartCommand = "restart";

    explicit AllConf(Host& host) : host_(host) {}
    // The current host's; throws std::logic_error when no host exists.
    static AllConf& sharedInstance();

    void SetGameSrvIP(std::string address) { address_ = std::move(address); }
    void SetGamePort(int port) { port_ = port; }
    void SetGameScope(std::string scope) { scope_ = std::move(scope); }
    const std::string& GameSrvIP() const { return address_; }
    int GamePort() const { return port_; }
    const std::string& GameScope() const { return scope_; }

    // Starts the network thread (again harmless).
    void StartNetThread();
    // The next Connect continues the session: its success is reported as a reconnect.
    void SetRelogin(bool relogin);
    void SetDebugMode(bool on) { debugMode_ = on; }
    bool DebugMode() const { return debugMode_; }

    // kRestartCommand restarts the client's logic from its files (see Host::requestRestart).
    // False, with a log line, for any other command.
    bool sendCmd(std::string_view command);

  private:
    Host& host_;
    std::string address_;
    int port_ = 0;
    std::string scope_;
    bool debugMode_ = false;
};

}  // namespace platform
