#include "platform/host/CredentialStore.h"

namespace platform {

std::optional<std::string> CredentialStore::get(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = secrets_.find(key);
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
}

void CredentialStore::set(std::string_view key, std::string value) {
    std::lock_guard lock(mutex_);
    secrets_.insert_or_assign(std::string(key), std::move(value));
}

void CredentialStore::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (auto it = secrets_.find(key); it != secrets_.end()) secrets_.erase(it);
}

}  // namespace platform
