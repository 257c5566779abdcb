#pragma once

// The launch configuration (module `config`): process-wide values that any part of the client
// may read. The shipped values live in the data file "config.json" found along the search paths,
// so an updated copy in the writable folder wins at the next start. The login changes `debug`
// and `fmtPrint` at run time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Runtime.h"
#include "platform/Value.h"

namespace qorble {

inline constexpr std::string_view kFixedHeight = "FIXED_HEIGHT";
inline constexpr std::string_view kFixedWidth = "FIXED_WIDTH";

struct DesignResolution {
    double width = 640;
    double height = 960;
    std::string policy = std::string(kFixedHeight);
    // A frame whose width divided by its height is at most this ratio is fitted by width.
    double fixedWidthMaxRatio = 1.34;
};

struct LaunchConfig {
    int debug = 0;                     // DEBUG: 0 release, 1 less output, 2 verbose
    bool fmtPrint = false;             // FMT_PRINT: category logging (and creation traces)
    bool printToFile = true;           // PRINT_TO_FILE: printed lines also go to the log file
    double baseTime = 1;               // BASE_TIME: time base of battle presentation
    bool warDebug = false;             // WAR_DEBUG: play "fightTest1.rd" instead of the login
    bool showPanelBackground = false;  // SHOW_PANEL_BACKGROUND: keep placement panel colours
    DesignResolution designResolution;
    bool useFramework = true;  // USE_FRAMEWORK: the engine's application framework
    bool showFps = false;      // SHOW_FPS: the engine's frame-rate display
    // SERVER_UTC_OFFSET: seconds east of UTC of the game server's clock, on which the daily
    // windows of the modes are read; absent: the device's zone.
    std::optional<int> serverUtcOffset;
    // The developer switch: read from no file, set by --developer or a developer build. What
    // a server could otherwise turn on (debug levels, debug commands, test purchases and
    // hooks) hangs on it.
    bool developer = false;
};

// The file name of the launch configuration along the search paths.
inline constexpr std::string_view kConfigFileName = "config.json";

namespace detail {
struct ConfigState {
    LaunchConfig config;
};
}  // namespace detail

// The launch configuration of the current runtime (the shipped values until one is loaded).
// Inline: the logging checks of every order read it.
inline LaunchConfig& config() { return Runtime::current().slot<detail::ConfigState>().config; }

// Debug level above 0.
inline bool debugEnabled() { return config().debug > 0; }
inline bool developerMode() { return config().developer; }

// A build made with the developer switch on (the CMake option QORBLE_DEVELOPER).
bool developerBuild();

// The debug switches (DEBUG, FMT_PRINT, WAR_DEBUG) of `updated` become those of `shipped`: a
// patch may change the launch configuration but never turn debugging on. A line in `errors`
// names each switch the updated copy tried to change.
void keepShippedDebugSwitches(LaunchConfig& updated, const LaunchConfig& shipped,
                              std::vector<std::string>* errors);

// Reads a launch configuration from the data of its file. Missing fields keep their shipped
// value; a field of the wrong kind keeps it too and adds a line to `errors`.
LaunchConfig parseLaunchConfig(const platform::Value& data, std::vector<std::string>* errors);
// The same from the JSON text of the file; malformed text gives the shipped values and an error.
LaunchConfig parseLaunchConfigText(std::string_view text, std::vector<std::string>* errors);

// The fit rule: the design policy, or "FIXED_WIDTH" when the frame's width divided by its
// height is at most the configured ratio. A frame without a positive size keeps the policy.
std::string fitPolicyFor(const DesignResolution& design, double frameWidth, double frameHeight);

}  // namespace qorble
