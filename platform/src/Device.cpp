#include "platform/Device.h"

#include <array>
#include <atomic>
#include <cctype>
#include <utility>

namespace platform {

namespace {

constexpr TargetPlatform kDesktopDefault = TargetPlatform::Windows;

std::atomic<TargetPlatform> current{kDesktopDefault};

constexpr std::array<std::pair<TargetPlatform, std::string_view>, 5> kNames = {{
    {TargetPlatform::Windows, "windows"},
    {TargetPlatform::Mac, "mac"},
    {TargetPlatform::Android, "android"},
    {TargetPlatform::iOS, "ios"},
    {TargetPlatform::Linux, "linux"},
}};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

}  // namespace

TargetPlatform Device::targetPlatform() { return current.load(); }
void Device::setTargetPlatform(TargetPlatform platform) { current.store(platform); }
void Device::resetTargetPlatform() { current.store(kDesktopDefault); }

std::string_view Device::name(TargetPlatform platform) {
    for (const auto& [p, n] : kNames) {
        if (p == platform) return n;
    }
    return "unknown";
}

std::optional<TargetPlatform> Device::parse(std::string_view name) {
    for (const auto& [p, n] : kNames) {
        if (equalsIgnoringCase(name, n)) return p;
    }
    return std::nullopt;
}

}  // namespace platform
