// The window front end's two doors: the window module's entry, which the executable finds by
// name when a window opens, and the opener of programs that link the window front end in.

#include <memory>
#include <string>
#include <type_traits>

#include "platform/FrontEnd.h"
#include "platform/sdl/LinkedWindow.h"
#include "platform/sdl/WindowFrontEnd.h"

namespace {

std::unique_ptr<platform::FrontEnd> openLinked(const platform::FrontEndOptions& options,
                                               bool* offscreen, std::string* error) {
    auto window = platform::sdl::WindowFrontEnd::open(options, error);
    if (window && offscreen) *offscreen = window->isOffscreen();
    return window;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::FrontEnd* qorble_window_open(
    const platform::FrontEndOptions* options, bool* offscreen, std::string* error) {
    static_assert(std::is_same_v<decltype(&qorble_window_open), platform::WindowModuleEntry>);
    return openLinked(*options, offscreen, error).release();
}

namespace platform::sdl {

void useLinkedWindow() { setWindowOpener(&openLinked); }

}  // namespace platform::sdl
