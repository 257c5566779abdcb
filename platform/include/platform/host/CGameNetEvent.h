#pragma once

// Opens the game connection; the outcome reaches the client through OnUIMsg (0 connected,
// 2 failed, 3 timed out, 4 reconnected after SetRelogin, later 1 when it is lost).

#include <string>

namespace platform {

class Host;

class CGameNetEvent {
  public:
    explicit CGameNetEvent(Host& host) : host_(host) {}
    // The current host's; throws std::logic_error when no host exists.
    static CGameNetEvent& ShareInstance();

    void Connect(const std::string& address, int port);

  private:
    Host& host_;
};

}  // namespace platform
