#include "platform/FrontEnd.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

bool set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::atomic<WindowOpener> linkedOpener{nullptr};

// The folder of the running executable, with its slash; empty when it cannot be told.
std::string executableFolder() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof path) return {};
    std::string folder(path, static_cast<std::size_t>(n));
    return folder.substr(0, folder.rfind('/') + 1);
}

// The module's entry, loaded once and kept for the rest of the run (the front ends it makes
// live in it); null with the loader's reason.
WindowModuleEntry windowModule(std::string* error) {
    static std::mutex mutex;
    static WindowModuleEntry entry = nullptr;
    static std::string failure;
    std::lock_guard lock(mutex);
    if (!entry && failure.empty()) {
        const std::string path = executableFolder() + kWindowModuleName;
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module) entry = reinterpret_cast<WindowModuleEntry>(::dlsym(module, kWindowModuleEntry));
        if (!entry) {
            const char* why = ::dlerror();
            failure = "no window module (" + std::string(why ? why : path) + ")";
        }
    }
    if (!entry && error) *error = failure;
    return entry;
}

std::unique_ptr<FrontEnd> openWindow(const FrontEndOptions& options, bool* offscreen,
                                     std::string* error) {
    if (WindowOpener opener = linkedOpener.load()) return opener(options, offscreen, error);
    WindowModuleEntry entry = windowModule(error);
    return std::unique_ptr<FrontEnd>(entry ? entry(&options, offscreen, error) : nullptr);
}

}  // namespace

void setWindowOpener(WindowOpener opener) { linkedOpener.store(opener); }

std::unique_ptr<FrontEnd> FrontEnd::make(const FrontEndOptions& options, std::string* notice) {
    if (options.headless) return makeHeadless(options);
    // A driver named by the caller or by SDL_VIDEODRIVER is taken as it is; otherwise a window
    // needs a display, and SDL's own fallback to drawing offscreen does not count as one.
    const bool named = !options.videoDriver.empty() || set("SDL_VIDEODRIVER");
    std::string reason = "no display";
    if (named || set("DISPLAY") || set("WAYLAND_DISPLAY")) {
        std::string error;
        bool offscreen = false;
        auto window = openWindow(options, &offscreen, &error);
        if (window && (named || !offscreen)) return window;
        if (!window) reason = error;
    }
    if (!options.screenshot.empty()) {
        FrontEndOptions offscreen = options;
        offscreen.videoDriver = "offscreen";
        std::string error;
        bool drawsOffscreen = false;
        if (auto window = openWindow(offscreen, &drawsOffscreen, &error)) {
            if (notice) *notice = reason + "; drawing offscreen for the screenshot";
            return window;
        }
        reason += "; offscreen: " + error;
    }
    if (notice) *notice = reason + "; running headless";
    return makeHeadless(options);
}

}  // namespace platform
