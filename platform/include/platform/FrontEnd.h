#pragma once

// What runs the frames and shows them: headless (virtual clock, touches and text from code, a
// log instead of sound) or a window (the scene drawn, mouse and touch as single touches,
// keyboard text into the focused edit box, real fonts and sound). The client sees only this
// interface; the entry picks one at start.
//
// A run: make() before the client's logic starts (a window sets the director's frame size and
// installs its text metrics and sound), then per frame beginFrame() (input; false once the
// window was closed), the director's frame, endFrame() (draws, presents and waits for the
// frame's time), and at the end finish() (writes the screenshot). Destroying the front end
// puts the headless metrics and sound back.

#include <memory>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace platform {

struct FrontEndOptions {
    bool headless = false;  // asked for: never open a window
    // A counted run: headless frames follow each other without waiting. A window always keeps
    // the real clock (60 frames a second).
    bool counted = false;
    // A PNG of the last frame, written by finish(); needs a window, so without a display the
    // window is drawn offscreen.
    std::string screenshot;
    Size windowSize{480, 720};
    // The SDL video driver to use ("offscreen" for tests); empty: SDL's own choice, and a
    // display must be there.
    std::string videoDriver;
};

class FrontEnd;

// Opens a window front end (null, with the reason in `error`, when none can be opened) and
// tells whether it draws offscreen. By default make() loads the window front end from the
// window module beside the executable, so that a headless run never loads the window's
// libraries; a program that links the window front end in sets it instead
// (platform::sdl::useLinkedWindow()).
using WindowOpener = std::unique_ptr<FrontEnd> (*)(const FrontEndOptions& options,
                                                   bool* offscreen, std::string* error);
void setWindowOpener(WindowOpener opener);

// The file name of the window module, and its one entry: a new front end (the caller owns it)
// or null with the reason in `error`.
inline constexpr const char* kWindowModuleName = "qorble_window.so";
inline constexpr const char* kWindowModuleEntry = "qorble_window_open";
using WindowModuleEntry = FrontEnd* (*)(const FrontEndOptions* options, bool* offscreen,
                                        std::string* error);

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;

    // The window when one can be opened, headless otherwise; `notice` gets one line saying why
    // no window (or an offscreen one) was opened.
    static std::unique_ptr<FrontEnd> make(const FrontEndOptions& options, std::string* notice);
    static std::unique_ptr<FrontEnd> makeHeadless(const FrontEndOptions& options);

    virtual std::string_view name() const = 0;  // "headless", "window"
    // Input of the frame; false when the run should end (the window was closed).
    virtual bool beginFrame() = 0;
    virtual void endFrame() = 0;
    // False, with the reason in `error`, when the screenshot could not be written.
    virtual bool finish(std::string* error) = 0;
};

}  // namespace platform
