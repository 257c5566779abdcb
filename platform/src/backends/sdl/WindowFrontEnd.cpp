/*
 * Runs an SDL window as the engine's front end. A frame is beginFrame, which drains SDL's events
 * into touches, keys and text edits, followed by endFrame, which draws the Director's running
 * scene, updates text input, copies the picture if a screenshot is wanted, presents and sleeps.
 * The widget being typed into is recorded at the end of one frame and receives the events of the
 * next. Coordinates come in three kinds, window points, output pixels and design units, and the
 * conversions between them sit in designPoint and updateTextInput.
 */
#include "platform/sdl/WindowFrontEnd.h"

#include <SDL.h>
#include <SDL_image.h>

#include <thread>

#include "platform/AudioEngine.h"
#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "platform/KeyDispatcher.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TextMetrics.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "platform/sdl/TtfFont.h"
#include "platform/sdl/TtfTextMetrics.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/TextField.h"

namespace platform::sdl {

namespace {

// Mouse and finger can share one id because pointer_ admits a single press at a time.
constexpr int kTouchId = 0;

bool showsNothing(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

// When start fails midway, the unique_ptr destroys the half-built object, and the destructor
// releases whatever had been created by then.
std::unique_ptr<WindowFrontEnd> WindowFrontEnd::open(const FrontEndOptions& options,
                                                     std::string* error) {
    std::unique_ptr<WindowFrontEnd> front(new WindowFrontEnd(options));
    if (!front->start(error)) return nullptr;
    return front;
}

bool WindowFrontEnd::start(std::string* error) {
    auto fail = [error](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return false;
    };
    // SDL reads this hint while video starts, so it has to be set before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, options_.videoDriver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no display");
    videoStarted_ = true;
    // Asks SDL which driver it really started, since that one decides whether the run counts as
    // offscreen.
    driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    offscreen_ = showsNothing(driver_);
    // Touches come from the touch events themselves, not from the mouse SDL makes of them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Offscreen, software drawing all the way: no OpenGL is loaded for a picture in memory.
    if (offscreen_) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // SDL reads the scale quality when a texture is created, so the hint precedes the renderer and
    // its textures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    const int w = static_cast<int>(options_.windowSize.width);
    const int h = static_cast<int>(options_.windowSize.height);
    // With high DPI allowed, the renderer's output may have more pixels than the window has
    // points. Mouse positions arrive in points and drawing happens in pixels.
    window_ = SDL_CreateWindow("qorble", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail("no window");
    SDL_SetWindowMinimumSize(window_, 160, 240);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // A machine without accelerated drawing still gets a window; start fails only if the software
    // renderer is refused as well.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return fail("no renderer");

    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::string fontError;
    // A missing font is logged and does not stop the start. When there is one, layout measures
    // with the same TtfFont that the scene renderer receives, so measured and drawn text agree.
    font_ = TtfFont::openDefault(&fontError);
    if (font_) {
        TextMetrics::setCurrent(std::make_shared<TtfTextMetrics>(font_));
        metricsInstalled_ = true;
    } else {
        Log::error("window: " + fontError + "; text is not drawn");
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, font_);

    // Offscreen runs leave the shared audio engine as it is. In a visible window, failing to open
    // the mixer costs the sound but not the start.
    if (!offscreen_) {
        std::string soundError;
        if (auto mixer = MixerAudioBackend::open("", &soundError)) {
            AudioEngine::resetShared(std::move(mixer));
            soundInstalled_ = true;
        } else {
            Log::error("window: " + soundError + "; playing silently");
        }
    }
    // SDL may switch text input on by itself when video starts; it stays off here until a text
    // widget has the focus.
    SDL_StopTextInput();
    refit();
    return true;
}

// The two flags keep a window that failed early from resetting shared audio or text metrics it
// never installed. The scene renderer goes before the SDL renderer it draws with, and the window
// and video follow last. The screenshot copy is freed here too, so finish() has to be called
// earlier.
WindowFrontEnd::~WindowFrontEnd() {
    if (soundInstalled_) AudioEngine::resetShared();
    if (metricsInstalled_) TextMetrics::setCurrent(nullptr);
    if (lastFrame_) SDL_FreeSurface(lastFrame_);
    scene_.reset();
    font_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Tells the Director the output size in pixels, at the start and after each size change. An empty
// output is ignored, which keeps the last usable frame size.
void WindowFrontEnd::refit() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return;
    Director& director = Director::getInstance();
    const ResolutionPolicy policy = director.getResolutionPolicy();
    const Size frame(static_cast<float>(w), static_cast<float>(h));
    director.setFrameSize(frame);
    // The fit rule chooses between these two by the frame's shape; other policies stay.
    if (policy == ResolutionPolicy::FixedWidth || policy == ResolutionPolicy::FixedHeight)
        director.setDesignResolutionSize(director.getDesignResolutionSize(),
                                         Director::fitPolicyForFrame(frame));
}

// Goes from window points to pixels, then back through the drawing transform. In a 400x600 window
// with an 800x1200 output both factors are 2, so a click at (100, 50) is pixel (200, 100) before
// the inverse is applied. A window side of 0 uses factor 1 and avoids a division by zero.
Vec2 WindowFrontEnd::designPoint(float windowX, float windowY) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const float kx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
    const float ky = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
    const AffineTransform toPixels =
        SceneRenderer::designToPixels(Director::getInstance().getResolutionFit(), ow, oh);
    return toPixels.inverse().apply({windowX * kx, windowY * ky});
}

// The widget may be either kind of text input, so both casts are tried. Unfinished input method
// text is dropped, not inserted.
void WindowFrontEnd::endEditing(ui::Widget& widget) {
    if (auto* box = dynamic_cast<ui::EditBox*>(&widget)) box->closeKeyboard();
    if (auto* field = dynamic_cast<ui::TextField*>(&widget)) field->detachWithIME();
    scene_->setComposition({});
}

void WindowFrontEnd::press(Vec2 at) {
    // A touch elsewhere ends the typing, before the touch itself is handled.
    if (auto typing = typingInto_.lock(); typing && !typing->hitTest(at)) endEditing(*typing);
    Director::getInstance().getEventDispatcher().touchBegan(kTouchId, at);
}

bool WindowFrontEnd::beginFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    // The queue is emptied even when a close event is among the first, so events behind it are
    // still handled before the caller learns of the close.
    return !closed_;
}

void WindowFrontEnd::handleEvent(const SDL_Event& e) {
    EventDispatcher& touches = Director::getInstance().getEventDispatcher();
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refit();
            // The release may go to another window after focus is lost, so the touch is cancelled
            // now. With pointer_ at None, a release that does arrive later is ignored.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pointer_ != Pointer::None) {
                touches.touchCancelled(kTouchId);
                pointer_ = Pointer::None;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Presses that SDL derives from touches are skipped, as the finger events below
            // already report them. A press during a finger's touch is skipped too, and its release
            // then fails the Pointer::Mouse test.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                pointer_ != Pointer::None)
                break;
            pointer_ = Pointer::Mouse;
            press(designPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only between press and release; plain hovering sends nothing.
            if (e.motion.which == SDL_TOUCH_MOUSEID || pointer_ != Pointer::Mouse) break;
            touches.touchMoved(kTouchId, designPoint(static_cast<float>(e.motion.x),
                                                     static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                pointer_ != Pointer::Mouse)
                break;
            pointer_ = Pointer::None;
            touches.touchEnded(kTouchId, designPoint(static_cast<float>(e.button.x),
                                                     static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            // A finger at x 0.5 in a window 400 points wide becomes 200, which designPoint then
            // treats like a mouse position.
            const Vec2 at = designPoint(e.tfinger.x * static_cast<float>(ww),
                                        e.tfinger.y * static_cast<float>(wh));
            if (e.type == SDL_FINGERDOWN) {
                // A second finger never becomes finger_, so its later motion and release do not
                // match the id and are dropped as well.
                if (pointer_ != Pointer::None) break;  // one touch at a time
                pointer_ = Pointer::Finger;
                finger_ = e.tfinger.fingerId;
                press(at);
            } else if (pointer_ == Pointer::Finger && e.tfinger.fingerId == finger_) {
                if (e.type == SDL_FINGERMOTION) {
                    touches.touchMoved(kTouchId, at);
                } else {
                    pointer_ = Pointer::None;
                    touches.touchEnded(kTouchId, at);
                }
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (auto typing = typingInto_.lock()) {
                // Committed text takes the place of the composition shown so far, so that is
                // cleared before the insert.
                scene_->setComposition({});
                if (auto* box = dynamic_cast<ui::EditBox*>(typing.get()))
                    box->insertText(e.text.text);
                if (auto* field = dynamic_cast<ui::TextField*>(typing.get()))
                    field->insertText(e.text.text);
            }
            break;
        case SDL_TEXTEDITING:
            // Text still being composed is only displayed; the widget's own content changes when
            // SDL_TEXTINPUT arrives.
            if (typingInto_.lock()) scene_->setComposition(e.edit.text);
            break;
        // Printable characters come through SDL_TEXTINPUT, so only editing and control keys are
        // handled here. Repeats are let through for Backspace, so holding it keeps deleting.
        case SDL_KEYDOWN: {
            auto typing = typingInto_.lock();
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    if (!typing) break;
                    if (auto* box = dynamic_cast<ui::EditBox*>(typing.get())) box->deleteBackward();
                    if (auto* field = dynamic_cast<ui::TextField*>(typing.get()))
                        field->deleteBackward();
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (typing) endEditing(*typing);
                    break;
                case SDLK_ESCAPE:
                    // Without this test, one long Escape could first end the typing and then, once
                    // the focus is gone, send a back key from its repeats.
                    if (e.key.repeat) break;
                    if (typing)
                        endEditing(*typing);
                    else
                        KeyDispatcher::shared().dispatchBackKey();
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

// Follows the focus that the scene renderer reports, so endFrame calls it after drawing.
// typingInto_ is a weak reference: a widget destroyed between frames locks to null, and its
// pending text events are dropped.
void WindowFrontEnd::updateTextInput() {
    auto focus = scene_->textInputFocus();
    // A composition belongs to the widget it was begun in and must not show up in the next one.
    if (focus != typingInto_.lock()) scene_->setComposition({});
    typingInto_ = focus;
    if (focus) {
        // The input method's window goes next to the box (window points).
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        const Rect r = scene_->textInputRect();
        // These factors are the inverse of those in designPoint: with 800 output pixels across a
        // 400 point window, kx is 0.5 and a box at pixel 300 is reported at 150.
        const float kx = ow > 0 ? static_cast<float>(ww) / static_cast<float>(ow) : 1;
        const float ky = oh > 0 ? static_cast<float>(wh) / static_cast<float>(oh) : 1;
        SDL_Rect spot{static_cast<int>(r.minX() * kx), static_cast<int>(r.minY() * ky),
                      static_cast<int>(r.size.width * kx), static_cast<int>(r.size.height * ky)};
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
        // Sent on every frame with a focus, since the box can move or the window change size while
        // typing goes on.
        SDL_SetTextInputRect(&spot);
    } else if (SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

// The pixels are read before SDL_RenderPresent, because the back buffer's content is undefined
// after it. Each frame overwrites the same copy, which leaves the last one for finish().
void WindowFrontEnd::endFrame() {
    Director& director = Director::getInstance();
    if (const auto& scene = director.getRunningScene()) {
        scene_->draw(*scene, director.getResolutionFit());
    } else {
        // With no scene running, the frame is cleared to black, so nothing stale is presented or
        // copied.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    updateTextInput();
    if (!options_.screenshot.empty()) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        // The copy must match the output exactly, since the whole target is read into it; it is
        // made anew after a resize and otherwise reused.
        if (lastFrame_ && (lastFrame_->w != w || lastFrame_->h != h)) {
            SDL_FreeSurface(lastFrame_);
            lastFrame_ = nullptr;
        }
        if (!lastFrame_)
            lastFrame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (lastFrame_)
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, lastFrame_->pixels,
                                 lastFrame_->pitch);
    }
    SDL_RenderPresent(renderer_);
    pace();
}

void WindowFrontEnd::pace() {
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Director::getInstance().getAnimationInterval()));
    const auto now = Clock::now();
    // After a stall (a slow frame, a dragged window) the clock starts over instead of racing.
    if (!paceStarted_ || now - next_ > 4 * interval) {
        next_ = now;
        paceStarted_ = true;
    }
    // Added to the old deadline and not to now, so small oversleeps do not add up to a slower
    // frame rate.
    next_ += interval;
    std::this_thread::sleep_until(next_);
}

// Succeeds at once if no screenshot was asked for. Otherwise it writes the copy kept by the latest
// endFrame, and reports an error if there is none.
bool WindowFrontEnd::finish(std::string* error) {
    if (options_.screenshot.empty()) return true;
    if (!lastFrame_) {
        if (error) *error = "no screenshot " + options_.screenshot + ": no frame was drawn";
        return false;
    }
    return savePng(lastFrame_, options_.screenshot, error);
}

}  // namespace platform::sdl
