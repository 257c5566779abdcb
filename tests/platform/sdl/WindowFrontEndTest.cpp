/*
 * Drives an SDL window front end from input event to saved picture, without a screen. The helpers
 * turn design points into window pixels and push SDL events, which wait in SDL's queue until
 * frame() lets beginFrame take them, the director draw the scene and endFrame finish. Tests
 * therefore queue input, run a frame and then look at the widgets, the director or the picture. A
 * box opened for typing needs a drawn frame before text is sent to it, since that frame is what
 * finds it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventDispatcher.h"
#include "platform/KeyDispatcher.h"
#include "platform/TextureCache.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/TextField.h"
#include "support/FreshDirector.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using sdl::WindowFrontEnd;

// A 200 x 300 window on SDL's offscreen driver: the 640 x 960 design fitted at 0.3125.
class WindowFront : public testsupport::FreshDirector {
  protected:
    void SetUp() override {
        FreshDirector::SetUp();
        open();
    }
    void TearDown() override {
        // The window goes first, while the director it worked with is still set up. The key
        // dispatcher and the texture cache are shared between tests, so both are emptied here; a
        // key listener left behind would hold references to locals of a finished test.
        front.reset();
        KeyDispatcher::shared().removeAllListeners();
        TextureCache::resetShared();
        FreshDirector::TearDown();
    }

    void open(std::string screenshot = "") {
        // Closes the old window first. The assignment below alone would open the new one while the
        // old one still existed.
        front.reset();
        FrontEndOptions options;
        options.videoDriver = "offscreen";
        options.windowSize = {200, 300};
        options.screenshot = std::move(screenshot);
        std::string error;
        front = WindowFrontEnd::open(options, &error);
        ASSERT_TRUE(front) << error;
    }

    // Runs one full turn of the loop and returns the answer of beginFrame, which is false once a
    // quit event was taken. The scene is drawn and the frame ended even then.
    bool frame() {
        const bool open = front->beginFrame();
        director->drawFrame();
        front->endFrame();
        return open;
    }

    // Reads the window size and the director's fit at the time of the call, so after a resize a
    // frame must run first to renew the fit. The casts drop the fraction: x 330 gives 330 * 0.3125
    // = 103.125, so pixel 103. One pixel is 3.2 design units, so keep test points away from a
    // widget's edge.
    SDL_Point windowPoint(Vec2 design) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(front->window(), &w, &h);
        const Vec2 p =
            sdl::SceneRenderer::designToPixels(director->getResolutionFit(), w, h).apply(design);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    void mouse(Uint32 type, Vec2 design) {
        SDL_Event e{};
        e.type = type;
        const SDL_Point p = windowPoint(design);
        if (type == SDL_MOUSEMOTION) {
            // The motion carries the held left button, as SDL reports it during a drag.
            e.motion.x = p.x, e.motion.y = p.y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = p.x, e.button.y = p.y, e.button.button = SDL_BUTTON_LEFT;
        }
        SDL_PushEvent(&e);
    }

    void finger(Uint32 type, Vec2 design) {
        int w = 0, h = 0;
        SDL_GetWindowSize(front->window(), &w, &h);
        const SDL_Point p = windowPoint(design);
        SDL_Event e{};
        e.type = type;
        // The same id on down and up makes them one touch. SDL gives finger positions as fractions
        // of the window, so pixel 103 of 200 is sent as 0.515.
        e.tfinger.fingerId = 7;
        e.tfinger.x = static_cast<float>(p.x) / static_cast<float>(w);
        e.tfinger.y = static_cast<float>(p.y) / static_cast<float>(h);
        SDL_PushEvent(&e);
    }

    void key(SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    }

    void composing(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        // The event starts zeroed and the copy never reaches the last byte, so text that is cut to
        // fit still ends in a null.
        std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
        SDL_PushEvent(&e);
    }

    void typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }

    // Puts a button into the scene that appends its name to clicks, so tests can check the order
    // of clicks too. The picture is written once per test and reused by later buttons.
    std::shared_ptr<ui::Button> button(const std::string& name, Vec2 at) {
        const std::string picture = dir / "button.png";
        if (!dir.exists("button.png"))
            testsupport::writeSolidPng(picture, 200, 100, {90, 160, 90, 255});
        auto b = ui::Button::create(picture);
        b->setName(name);
        b->setPosition(at);
        b->addClickEventListener([this](ui::Widget& w) { clicks.push_back(w.getName()); });
        scene->addChild(b);
        return b;
    }

    testsupport::TempDir dir;
    std::unique_ptr<WindowFrontEnd> front;
    std::vector<std::string> clicks;
};

TEST_F(WindowFront, ItFitsTheDesignResolutionToTheWindowAndAgainWhenResized) {
    EXPECT_EQ(director->getFrameSize(), Size(200, 300));
    EXPECT_EQ(director->getResolutionPolicy(), ResolutionPolicy::FixedWidth);
    EXPECT_FLOAT_EQ(director->getScaleX(), 200.0f / 640);

    SDL_SetWindowSize(front->window(), 600, 300);  // wider than 1.34: fixed height
    frame();
    EXPECT_EQ(director->getFrameSize(), Size(600, 300));
    EXPECT_EQ(director->getResolutionPolicy(), ResolutionPolicy::FixedHeight);
    // Now the height sets the scale. 300 / 960 is 0.3125, the same number as 200 / 640 before, so
    // the policy check is what tells the two fits apart.
    EXPECT_FLOAT_EQ(director->getScaleY(), 300.0f / 960);
}

TEST_F(WindowFront, ATapReachesTheButtonUnderIt) {
    // One above the other, so that a point turned upside down lands on the wrong one.
    button("top", {320, 760});
    button("bottom", {320, 200});
    frame();
    struct Source {
        const char* name;
        std::function<void(Vec2)> tap;
    } sources[] = {
        {"mouse",
         [this](Vec2 at) { mouse(SDL_MOUSEBUTTONDOWN, at), mouse(SDL_MOUSEBUTTONUP, at); }},
        {"finger", [this](Vec2 at) { finger(SDL_FINGERDOWN, at), finger(SDL_FINGERUP, at); }},
    };
    for (const auto& source : sources) {
        clicks.clear();
        // Turned upside down, y 770 would become 960 - 770 = 190, the height of the other tap, and
        // the names would come out in reverse.
        source.tap({330, 770});
        frame();
        source.tap({300, 190});
        frame();
        EXPECT_EQ(clicks, (std::vector<std::string>{"top", "bottom"})) << source.name;
    }
}

TEST_F(WindowFront, ADragOffTheButtonMovesAndCancelsInsteadOfClicking) {
    auto b = button("only", {320, 480});
    std::vector<ui::TouchEventType> events;
    b->addTouchEventListener([&](ui::Widget&, ui::TouchEventType t) { events.push_back(t); });
    frame();
    mouse(SDL_MOUSEBUTTONDOWN, {320, 480});
    // y 900 is 420 above the press while the picture is only 100 high, so the release falls
    // outside the button. All three events wait for the same frame and must be handled in the
    // order they were pushed.
    mouse(SDL_MOUSEMOTION, {320, 900});
    mouse(SDL_MOUSEBUTTONUP, {320, 900});
    frame();
    EXPECT_EQ(events,
              (std::vector<ui::TouchEventType>{ui::TouchEventType::Began, ui::TouchEventType::Moved,
                                               ui::TouchEventType::Canceled}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(director->getEventDispatcher().activeTouchCount(), 0u);
}

TEST_F(WindowFront, KeyboardTextGoesIntoTheBoxBeingTypedIn) {
    // Both kinds of box go through the same steps; the lambdas hide their different call names.
    // The static casts hold because text and typing get only the node that make of the same entry
    // returned.
    struct Box {
        const char* kind;
        std::function<NodePtr()> make;
        std::function<std::string(Node&)> text;
        std::function<bool(Node&)> typing;
    } boxes[] = {
        {"edit box",
         [] {
             auto e = ui::EditBox::create({400, 80});
             e->openKeyboard();
             return e;
         },
         [](Node& n) { return static_cast<ui::EditBox&>(n).getText(); },
         [](Node& n) { return static_cast<ui::EditBox&>(n).isEditing(); }},
        {"text field",
         [] {
             auto f = ui::TextField::create("name");
             f->attachWithIME();
             return f;
         },
         [](Node& n) { return static_cast<ui::TextField&>(n).getString(); },
         [](Node& n) { return static_cast<ui::TextField&>(n).isAttached(); }},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.kind);
        scene->removeAllChildren();
        auto node = box.make();
        node->setPosition(320, 480);
        scene->addChild(node);
        frame();  // the drawn frame finds the box being typed in
        // Text and keys must be taken in the order they were queued: 名a, then 名ab, then Backspace
        // removes the b. A key handled ahead of the text would leave 名ab.
        typed("名a");
        typed("b");
        key(SDLK_BACKSPACE);
        frame();
        EXPECT_EQ(box.text(*node), "名a");
        composing("ming");  // shown while the input method composes; not yet typed
        frame();
        EXPECT_EQ(box.text(*node), "名a");
        key(SDLK_RETURN);
        frame();
        EXPECT_FALSE(box.typing(*node));
        typed("z");
        frame();
        frame();
        EXPECT_EQ(box.text(*node), "名a") << "nothing types into a closed box";
    }
}

TEST_F(WindowFront, ATouchElsewhereEndsTheTyping) {
    auto box = ui::EditBox::create({400, 80});
    box->setPosition(320, 480);
    scene->addChild(box);
    box->openKeyboard();
    frame();
    // y 100 is 380 below the box's position and the box is only 80 high, so the press lands
    // outside it.
    mouse(SDL_MOUSEBUTTONDOWN, {320, 100});
    mouse(SDL_MOUSEBUTTONUP, {320, 100});
    frame();
    EXPECT_FALSE(box->isEditing());
}

TEST_F(WindowFront, EscapeIsTheBackKeyUnlessItEndsTyping) {
    int backs = 0;
    KeyDispatcher::shared().addBackKeyListener(*scene, [&] { return ++backs, true; });
    frame();
    key(SDLK_ESCAPE);
    frame();
    EXPECT_EQ(backs, 1);

    auto box = ui::EditBox::create({400, 80});
    scene->addChild(box);
    box->openKeyboard();
    frame();
    key(SDLK_ESCAPE);
    frame();
    EXPECT_FALSE(box->isEditing());
    // Still 1: the open box used up this Escape, so the back key listener was not called.
    EXPECT_EQ(backs, 1);
}

TEST_F(WindowFront, ClosingTheWindowEndsTheRun) {
    EXPECT_TRUE(frame());
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    // The frame above returned true, so it is the queued quit event that turns the answer to
    // false.
    EXPECT_FALSE(front->beginFrame());
}

TEST_F(WindowFront, TheScreenshotIsThePictureOfTheLastFrame) {
    const std::string file = dir / "shot.png";
    // The path goes in through the options, so the front end made in SetUp has to be replaced by
    // one that knows it.
    open(file);
    std::string error;
    EXPECT_FALSE(front->finish(&error));
    EXPECT_NE(error.find("no frame"), std::string::npos) << error;

    auto fill = ui::LayerColor::create({0, 200, 0, 255});  // the whole win size
    scene->addChild(fill);
    frame();
    // Green first, then blue: a picture kept from the first frame would fail below with g at 200
    // and b at 0.
    fill->setColor({0, 0, 200});
    frame();
    ASSERT_TRUE(front->finish(&error)) << error;

    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 200);
    EXPECT_EQ(shot->h, 300);
    Uint8 r, g, b;
    // The converted copy has four bytes per pixel whatever the PNG was stored as, so its rows can
    // be read as Uint32.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    // pitch counts bytes, so the step down 150 rows is made on a Uint8 pointer and only then 100
    // pixels across, to the centre of 200 x 300.
    const Uint32 middle =
        reinterpret_cast<const Uint32*>(static_cast<Uint8*>(rgb->pixels) + 150 * rgb->pitch)[100];
    SDL_GetRGB(middle, rgb->format, &r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 200);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace platform
