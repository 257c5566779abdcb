#include "platform/FrontEnd.h"

#include <cstdlib>

#include "platform/sdl/WindowFrontEnd.h"

namespace platform {

namespace {

bool set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

std::unique_ptr<FrontEnd> FrontEnd::make(const FrontEndOptions& options, std::string* notice) {
    if (options.headless) return makeHeadless(options);
    // A driver named by the caller or by SDL_VIDEODRIVER is taken as it is; otherwise a window
    // needs a display, and SDL's own fallback to drawing offscreen does not count as one.
    const bool named = !options.videoDriver.empty() || set("SDL_VIDEODRIVER");
    std::string reason = "no display";
    if (named || set("DISPLAY") || set("WAYLAND_DISPLAY")) {
        std::string error;
        auto window = sdl::WindowFrontEnd::open(options, &error);
        if (window && (named || !window->isOffscreen())) return window;
        if (!window) reason = error;
    }
    if (!options.screenshot.empty()) {
        FrontEndOptions offscreen = options;
        offscreen.videoDriver = "offscreen";
        std::string error;
        if (auto window = sdl::WindowFrontEnd::open(offscreen, &error)) {
            if (notice) *notice = reason + "; drawing offscreen for the screenshot";
            return window;
        }
        reason += "; offscreen: " + error;
    }
    if (notice) *notice = reason + "; running headless";
    return makeHeadless(options);
}

}  // namespace platform
