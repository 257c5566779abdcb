#pragma once

// The platform's protected storage for secrets (a keystore or keychain on phones). The desktop
// stand-in keeps them in the host's memory for the run of the process: nothing reaches a file,
// and a restart of the client's logic finds them again.
//
//   host.credentials().set("password", typed);
//   auto stored = host.credentials().get("password");   // nothing when none is kept

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class CredentialStore {
  public:
    std::optional<std::string> get(std::string_view key) const;
    void set(std::string_view key, std::string value);
    void remove(std::string_view key);

  private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace platform
