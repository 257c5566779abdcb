#pragma once

// The window front end: an SDL window that shows the running scene at 60 frames a second on
// the real clock.
//
// - Size: the frame is the window's drawable size; resizing fits the design resolution again
//   (the fit rule picks fixed width or fixed height for the new shape).
// - Input: the left mouse button, or the first finger of a touch screen, is one touch (id 0)
//   through the director's touch dispatch, in design points. Keyboard text and the input
//   method's composition go into the focused edit box or text field (the topmost one editing
//   or attached); Backspace deletes, Return ends editing, and so does a touch elsewhere.
//   Escape ends editing, or else is the back key (KeyDispatcher). Closing the window ends the
//   run.
// - Text: the CJK font draws labels and gives the text metrics while the front end lives.
// - Sound: SDL_mixer while the window is on a display (offscreen, sound stays headless).
// - Screenshot: with a file name, each frame is read back, and finish() writes the last one.

#include <chrono>
#include <memory>
#include <string>

#include "platform/FrontEnd.h"
#include "platform/sdl/SceneRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace platform::ui {
class Widget;
}

namespace platform::sdl {

class TtfFont;

class WindowFrontEnd : public FrontEnd {
  public:
    // Null, with the reason in `error`, when SDL cannot open the window.
    static std::unique_ptr<WindowFrontEnd> open(const FrontEndOptions& options, std::string* error);
    ~WindowFrontEnd() override;

    std::string_view name() const override { return "window"; }
    bool beginFrame() override;
    void endFrame() override;
    bool finish(std::string* error) override;

    // Whether the video driver in use shows nothing on a screen (offscreen, dummy).
    bool isOffscreen() const { return offscreen_; }
    const std::string& videoDriver() const { return driver_; }
    SDL_Window* window() const { return window_; }
    SceneRenderer& sceneRenderer() { return *scene_; }
    // One SDL event, as beginFrame() handles those it polls.
    void handleEvent(const SDL_Event& event);

  private:
    explicit WindowFrontEnd(const FrontEndOptions& options) : options_(options) {}
    bool start(std::string* error);
    void refit();
    Vec2 designPoint(float windowX, float windowY) const;
    void press(Vec2 at);
    void updateTextInput();
    void endEditing(ui::Widget& widget);
    void pace();

    FrontEndOptions options_;
    std::string driver_;
    bool offscreen_ = false;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<TtfFont> font_;
    std::unique_ptr<SceneRenderer> scene_;
    bool soundInstalled_ = false;
    bool metricsInstalled_ = false;

    bool closed_ = false;
    enum class Pointer { None, Mouse, Finger } pointer_ = Pointer::None;
    long long finger_ = 0;
    std::weak_ptr<ui::Widget> typingInto_;

    SDL_Surface* lastFrame_ = nullptr;
    bool paceStarted_ = false;
    std::chrono::steady_clock::time_point next_;
};

}  // namespace platform::sdl
