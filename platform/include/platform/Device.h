#pragma once

// Which platform the client believes it runs on. The desktop build takes the desktop (Windows)
// paths unless switched; tests switch it to reach every platform's branch.

#include <optional>
#include <string_view>

namespace platform {

enum class TargetPlatform { Windows, Mac, Android, iOS, Linux };

class Device {
public:
    // Windows until set otherwise. Any thread.
    static TargetPlatform targetPlatform();
    static void setTargetPlatform(TargetPlatform platform);
    static void resetTargetPlatform();

    // "windows", "mac", "android", "ios", "linux"; parsing ignores letter case.
    static std::string_view name(TargetPlatform platform);
    static std::optional<TargetPlatform> parse(std::string_view name);
};

}  // namespace platform
