/*
 * Draws node trees with SceneRenderer onto an in-memory canvas and checks the pixels. The fixture
 * writes small pictures, opens the font and supplies the scene; a test adds nodes, calls draw()
 * and reads design points with at(). The kScenes table holds simple scenes, each with a few points
 * to probe. Later tests cover what the renderer keeps between frames (label textures, gradient
 * textures and the picture of an unchanged beginning) by comparing its output with that of a fresh
 * renderer and by reading its counters, which show that the kept work was really used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Armature.h"
#include "platform/ArmatureAnimation.h"
#include "platform/ArmatureData.h"
#include "platform/FileUtils.h"
#include "platform/Resolution.h"
#include "platform/SpriteFrame.h"
#include "platform/SpriteFrameCache.h"
#include "platform/TextureCache.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TtfFont.h"
#include "platform/sdl/TtfTextMetrics.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ProgressTimer.h"
#include "platform/ui/Scale9Sprite.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "support/FreshDirector.h"
#include "support/ImageFiles.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/TempDir.h"

namespace platform {
namespace {

constexpr int kSide = 100;
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
// The colour the renderer uses for the frame it draws in place of a picture it cannot show.
constexpr Color4B kPlaceholder{255, 64, 160, 255};

::testing::AssertionResult near(Color4B got, Color4B want, int tolerance = 3) {
    // Alpha is left out of the comparison. The default tolerance of 3 per channel leaves room for
    // rounding when colours are blended.
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want ("
               << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

// Pictures the scenes use, written into the test's folder.
struct Pictures {
    std::string red, blue, white, bar, nine, digits, missing;
};

// A frame of a picture file in the shared sprite-frame cache.
void addFrame(const std::string& name, const std::string& file, Rect rect, bool rotated = false) {
    // The file must already be written, since the texture is loaded here. The frame is then found
    // by name alone through the shared cache.
    SpriteFrameCache::shared().addSpriteFrame(
        std::make_shared<SpriteFrame>(TextureCache::shared().addImage(file), rect, rotated), name);
}

// The armature "hero" (bones "body" then "hat", movements "idle" and "run") with the frames
// "hero/body.png" (red, 20 x 20), "hero/hat.png" (blue, 10 x 10) and "hero/run/0.png"
// (white): its content size 40 x 40, anchored in the middle.
ArmaturePtr hero(const Pictures& p) {
    addFrame("hero/body.png", p.red, {0, 0, 20, 20});
    addFrame("hero/hat.png", p.blue, {0, 0, 10, 10});
    addFrame("hero/run/0.png", p.white, {0, 0, 20, 20});
    auto data = std::make_shared<ArmatureData>();
    data->name = "hero";
    data->size = {40, 40};
    // Each bone names its parent, so the hat hangs from the body; the body has none.
    data->bones = {{"body", ""}, {"hat", "body"}};
    // Only "run" has a frame of its own in the cache. A hero that is idle or has not been told to
    // play is drawn from its bones' frames.
    for (const char* name : {"idle", "run"}) {
        MovementData movement;
        movement.name = name;
        movement.duration = 10;
        data->movements.push_back(movement);
    }
    auto armature = std::make_shared<Armature>(data);
    armature->setPosition(50, 50);
    return armature;
}

// Scenes drawn on a 100 x 100 canvas with the design resolution equal to it: design point
// (x, y) is pixel (x, 99 - y).
class SceneRendering : public testsupport::FreshDirector {
  protected:
    void SetUp() override {
        FreshDirector::SetUp();
        std::string error;
        font = sdl::TtfFont::openDefault(&error);
        ASSERT_TRUE(font) << error;
        // Labels are measured with the same font the renderer draws with; otherwise their boxes
        // and line breaks would not match the ink.
        TextMetrics::setCurrent(std::make_shared<sdl::TtfTextMetrics>(font));
        renderer = std::make_unique<sdl::SceneRenderer>(canvas.renderer(), font);

        using testsupport::writeSolidPng;
        // The path is stored in pics and passed on in the same expression.
        writeSolidPng(pics.red = dir / "red.png", 20, 20, kRed);
        writeSolidPng(pics.blue = dir / "blue.png", 20, 20, kBlue);
        writeSolidPng(pics.white = dir / "white.png", 20, 20, kWhite);
        writeSolidPng(pics.bar = dir / "bar.png", 40, 10, kGreen);
        // Red 10 x 10 corners, green edges, a blue middle.
        testsupport::writePng(pics.nine = dir / "nine.png", 30, 30, [](int x, int y) {
            const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            return edgeX && edgeY ? kRed : edgeX || edgeY ? kGreen : kBlue;
        });
        // Glyphs "0" to "3": red, green, blue, white, 10 x 10 each.
        testsupport::writePng(pics.digits = dir / "digits.png", 40, 10, [](int x, int) {
            const Color4B glyphs[] = {kRed, kGreen, kBlue, kWhite};
            // x runs from 0 to 39, so the index stays within 0 to 3.
            return glyphs[x / 10];
        });
        // Only the path is set; no file is written there.
        pics.missing = dir / "no-such-picture.png";
    }

    void TearDown() override {
        // The renderer goes first, while the canvas it was built on still exists. The text metrics
        // and both caches are shared by the process, so they are cleared to keep this test's font
        // and pictures out of the next one.
        renderer.reset();
        TextMetrics::setCurrent(nullptr);
        SpriteFrameCache::resetShared();
        TextureCache::resetShared();
        FreshDirector::TearDown();
    }

    void draw() {
        renderer->draw(*scene,
                       fitResolution({kSide, kSide}, {kSide, kSide}, ResolutionPolicy::ExactFit));
    }
    // The pixel that shows the design square (x, y) .. (x + 1, y + 1).
    Color4B at(int x, int y) const { return canvas.pixel(x, kSide - 1 - y); }

    testsupport::TempDir dir;
    // Declared before the renderer, which is built on it and has to be destroyed before it.
    sdl::Canvas canvas{kSide, kSide};
    std::shared_ptr<sdl::TtfFont> font;
    std::unique_ptr<sdl::SceneRenderer> renderer;
    Pictures pics;
};

NodePtr layer(Color4B colour, float x, float y, float w, float h, int z = 0) {
    // The position is the lower left corner, so a layer at 10 with width 20 covers the pixels 10
    // to 29.
    auto l = ui::LayerColor::create(colour, w, h);
    l->setPosition(x, y);
    l->setLocalZOrder(z);
    return l;
}

ui::LayoutPtr clippingPanel(float x, float y, float w, float h) {
    auto p = ui::Layout::create();
    p->setPosition(x, y);
    p->setContentSize({w, h});
    p->setClippingEnabled(true);
    return p;
}

// Returns the node it was given with its own type, so a node can be created, placed and added in
// one expression. With the default anchor, x and y are the lower left corner; {0.5f, 0.5f} makes
// them the centre.
template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> node, float x, float y, Vec2 anchor = {0, 0}) {
    node->setAnchorPoint(anchor);
    node->setPosition(x, y);
    return node;
}

struct Probe {
    int x, y;
    Color4B colour;
};

// The scene is built by a function because the table exists before the fixture has written the
// pictures; their paths arrive as an argument when the test runs.
struct SceneCase {
    const char* name;
    std::function<void(Scene&, const Pictures&)> build;
    std::vector<Probe> probes;
};

// GoogleTest finds this overload when it prints a parameter; without it the object would be shown
// as raw bytes.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

// Probes sit just inside and just outside the expected edges. kBlack is the empty canvas, so a
// black probe says that nothing was drawn there.
const SceneCase kScenes[] = {
    {"ColourLayerFillsItsRectangleOnly",
     [](Scene& s, const Pictures&) { s.addChild(layer(kGreen, 10, 10, 20, 20)); },
     {{10, 10, kGreen}, {29, 29, kGreen}, {9, 15, kBlack}, {30, 15, kBlack}, {15, 30, kBlack}}},
    {"ClippingPanelCutsItsChildAtTheEdge",
     [](Scene& s, const Pictures&) {
         auto panel = clippingPanel(20, 20, 30, 30);
         // The child would cover 10 to 70 by itself; the panel leaves only 20 to 50 of it, so 49
         // is red and 50 is black.
         panel->addChild(layer(kRed, -10, -10, 60, 60));
         s.addChild(panel);
     },
     {{20, 20, kRed}, {49, 49, kRed}, {50, 30, kBlack}, {30, 50, kBlack}, {19, 30, kBlack}}},
    {"NestedClipsKeepOnlyWhereBothPanelsAre",
     [](Scene& s, const Pictures&) {
         auto outer = clippingPanel(10, 10, 40, 40);  // 10 .. 50
         auto inner = clippingPanel(20, 20, 40, 40);  // 30 .. 70
         // Red covers the whole inner panel, so only the clips shape the result: both panels share
         // 30 to 50. The point 55 lies in the inner panel alone and 25 in the outer alone, and
         // both stay black.
         inner->addChild(layer(kRed, -50, -50, 100, 100));
         outer->addChild(inner);
         s.addChild(outer);
     },
     {{35, 35, kRed}, {49, 49, kRed}, {55, 55, kBlack}, {25, 25, kBlack}}},
    {"HigherZAndThenLaterSiblingsDrawOnTop",
     [](Scene& s, const Pictures&) {
         s.addChild(layer(kRed, 20, 40, 30, 20, 1));    // x 20 .. 50, y 40 .. 60
         s.addChild(layer(kGreen, 30, 30, 40, 40, 0));  // x 30 .. 70, y 30 .. 70
         // All three overlap at (45, 55). Blue wins there: it has the same z as red but was added
         // later, and green has a lower z although it was added after red.
         s.addChild(layer(kBlue, 40, 50, 20, 20, 1));   // x 40 .. 60, y 50 .. 70
     },
     {{35, 45, kRed}, {45, 55, kBlue}, {65, 35, kGreen}}},
    {"ChildOfNegativeZDrawsUnderItsParent",
     [](Scene& s, const Pictures& p) {
         auto parent = placed(ui::Sprite::create(p.red), 40, 40);  // 40 .. 60
         // Green spans 30 to 70, so it shows around the red sprite and is hidden behind it. Blue
         // spans 55 to 65 and lies over the sprite's corner.
         parent->addChild(layer(kGreen, -10, -10, 40, 40, -1));
         parent->addChild(layer(kBlue, 15, 15, 10, 10, 0));
         s.addChild(parent);
     },
     {{45, 45, kRed}, {35, 35, kGreen}, {57, 57, kBlue}}},
    {"OpacityBlendsAndColourTints",
     [](Scene& s, const Pictures& p) {
         s.addChild(layer(kWhite, 0, 0, 100, 40));
         // Alpha 128 over white leaves 255 * (255 - 128) / 255 = 127 in green and blue, while red
         // stays 255.
         s.addChild(layer({255, 0, 0, 128}, 0, 0, 50, 40));
         auto tinted = placed(ui::Sprite::create(p.white), 60, 60);
         tinted->setColor({0, 0, 255});
         s.addChild(tinted);
     },
     {{20, 20, {255, 127, 127, 255}}, {70, 20, kWhite}, {70, 70, kBlue}}},
    {"HiddenOrFullyFadedParentsHideTheirChildren",
     [](Scene& s, const Pictures&) {
         auto hidden = Node::create();
         hidden->setVisible(false);
         hidden->addChild(layer(kRed, 10, 10, 30, 30));
         auto faded = Node::create();
         // A node's opacity reaches its children only with this switched on; without it the green
         // layer would stay visible.
         faded->setCascadeOpacityEnabled(true);
         faded->addChild(layer(kGreen, 60, 60, 30, 30));
         faded->setOpacity(0);
         s.addChild(hidden);
         s.addChild(faded);
     },
     {{20, 20, kBlack}, {70, 70, kBlack}}},
    {"RotatedSpriteCoversItsTurnedBox",
     [](Scene& s, const Pictures& p) {
         auto bar = placed(ui::Sprite::create(p.bar), 50, 50, {0.5f, 0.5f});  // 40 x 10
         // Turned, the 40 x 10 bar covers x 45 to 55 and y 30 to 70. The points at x 32 and 67
         // would be green if the rotation were ignored.
         bar->setRotation(90);
         s.addChild(bar);
     },
     {{50, 31, kGreen},
      {50, 68, kGreen},
      {46, 50, kGreen},
      {53, 50, kGreen},
      {50, 28, kBlack},
      {50, 71, kBlack},
      {32, 50, kBlack},
      {67, 50, kBlack}}},
    {"NineSliceStretchesItsMiddleAndKeepsItsCorners",
     [](Scene& s, const Pictures& p) {
         auto nine = placed(ui::Scale9Sprite::create(p.nine), 5, 20);
         // The 10 x 10 corners keep their size while the rest stretches: the lower left corner
         // covers x 5 to 15 and y 20 to 30, so (14, 29) is red and (16, 21) is already edge.
         nine->setPreferredSize({90, 60});  // x 5 .. 95, y 20 .. 80
         s.addChild(nine);
     },
     {{6, 21, kRed},
      {14, 29, kRed},
      {16, 21, kGreen},
      {6, 31, kGreen},
      {50, 50, kBlue},
      {94, 79, kRed},
      {85, 79, kRed},
      {83, 79, kGreen},
      {50, 79, kGreen},
      {94, 50, kGreen}}},
    {"LoadingBarsFillFromTheirStartingSide",
     [](Scene& s, const Pictures& p) {
         // 50 percent of 40 is 20 pixels, so this bar fills x 10 to 30. The one below fills 25
         // percent, 10 pixels, from its right end: x 40 to 50.
         s.addChild(placed(ui::LoadingBar::create(p.bar, 50), 10, 10));  // x 10 .. 50
         auto fromRight = placed(ui::LoadingBar::create(p.bar, 25), 10, 40);
         fromRight->setDirection(ui::LoadingBar::Direction::Right);
         s.addChild(fromRight);
     },
     {{12, 15, kGreen},
      {28, 15, kGreen},
      {32, 15, kBlack},
      {48, 45, kGreen},
      {41, 45, kGreen},
      {38, 45, kBlack},
      {12, 45, kBlack}}},
    {"RadialProgressSweepsClockwiseFromTwelve",
     [](Scene& s, const Pictures& p) {
         auto timer =
             placed(ui::ProgressTimer::create(ui::Sprite::create(p.white)), 50, 50, {0.5f, 0.5f});
         timer->setType(ui::ProgressTimer::Type::Radial);
         timer->setPercentage(25);  // the top right quarter
         s.addChild(timer);
     },
     {{55, 55, kWhite}, {45, 55, kBlack}, {45, 45, kBlack}, {55, 45, kBlack}}},
    {"TurnedSheetFrameIsDrawnUpright",
     [](Scene& s, const Pictures& p) {
         // Stored a quarter turn clockwise: the left half of the picture is the top rows.
         const std::string sheet = p.red.substr(0, p.red.rfind('/')) + "/turned.png";
         testsupport::writePng(sheet, 10, 40, [](int, int y) { return y < 20 ? kRed : kGreen; });
         // The rect gives the upright size, 40 x 10, although the area in the file is 10 wide and
         // 40 high. Drawn around (50, 50), the frame covers x 30 to 70, with red up to 50.
         addFrame("turned", sheet, {0, 0, 40, 10}, true);
         s.addChild(placed(ui::Sprite::createWithSpriteFrameName("turned"), 50, 50, {0.5f, 0.5f}));
     },
     {{32, 50, kRed}, {48, 50, kRed}, {52, 50, kGreen}, {68, 50, kGreen}, {50, 56, kBlack}}},
    {"ArmatureDrawsItsBonesFramesInBoneOrder",
     [](Scene& s, const Pictures& p) { s.addChild(hero(p)); },
     {{50, 50, kBlue}, {43, 50, kRed}, {57, 57, kRed}, {50, 62, kBlack}}},
    {"ArmatureDrawsTheFrameOfItsMovementWhenTheSheetHasOne",
     [](Scene& s, const Pictures& p) {
         auto armature = hero(p);
         s.addChild(armature);
         // The same two points are blue and red in the case above; here both must show the
         // movement's white frame.
         armature->getAnimation().play("run");
     },
     {{50, 50, kWhite}, {43, 50, kWhite}}},
    {"AtlasTextDrawsEachCharactersGlyph",
     [](Scene& s, const Pictures& p) {
         // A glyph's place is its distance from the start character: '2' - '0' = 2 picks the third
         // glyph, blue, and '1' the second, green. Two glyphs are 20 wide, so x 35 is past the
         // text.
         s.addChild(placed(ui::TextAtlas::create("21", p.digits, 10, 10, "0"), 10, 10));
     },
     {{15, 15, kBlue}, {25, 15, kGreen}, {35, 15, kBlack}}},
    {"MissingPictureDrawsAFrameAtTheSizeItWasGiven",
     [](Scene& s, const Pictures& p) {
         auto image = placed(ui::ImageView::create(p.missing), 10, 10);
         // Makes the size set on the next line count in place of one taken from the picture.
         image->ignoreContentAdaptWithSize(false);
         image->setContentSize({60, 30});  // x 10 .. 70, y 10 .. 40
         s.addChild(image);
     },
     {{10, 25, kPlaceholder},
      {69, 25, kPlaceholder},
      {40, 10, kPlaceholder},
      {40, 39, kPlaceholder},
      {72, 25, kBlack},
      {40, 42, kBlack}}},
};

class Scenes : public SceneRendering, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(Scenes, DrawWhereTheyStandAndNowhereElse) {
    testsupport::LogCapture log;  // the missing picture's line is the texture cache's business
    // The scene is new for every case, so nothing drawn by an earlier row can satisfy a probe.
    GetParam().build(*scene, pics);
    draw();
    for (const Probe& p : GetParam().probes)
        EXPECT_TRUE(near(at(p.x, p.y), p.colour)) << "at (" << p.x << ", " << p.y << ")";
}

// The row names become test names, so they must be unique and made of letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(SceneRenderer, Scenes, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneRendering, ALabelInksInsideItsBoxAndWrapsAtItsWidth) {
    auto label = placed(ui::Text::create("汉字汉字汉字 ink", "", 20), 10, 10);
    // Width 50 sets the wrapping; height 0 leaves the box to grow with the number of lines, as the
    // height check below confirms.
    label->setTextAreaSize({50, 0});
    label->setTextColor(kWhite);
    scene->addChild(label);
    draw();

    const std::vector<std::string> lines = label->getLines();
    ASSERT_GE(lines.size(), 3u);
    const Size box = label->getContentSize();
    const float lineHeight = TextMetrics::current().lineHeight(20);
    ASSERT_FLOAT_EQ(box.height, lineHeight * static_cast<float>(lines.size()));
    std::vector<int> inkPerLine(lines.size(), 0);
    int outside = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // White text on a black canvas makes the red channel a measure of ink. Values below 60
            // are taken as the faint rims of smoothed glyphs and ignored.
            if (at(x, y).r < 60) continue;
            const bool inside = x >= 10 && x < 10 + box.width && y >= 10 && y < 10 + box.height;
            if (!inside) {
                ++outside;
                continue;
            }
            // Lines are numbered from the top while y grows upwards. If a line were 24 high and
            // there were 3 of them, y = 81 would give (10 + 72 - 81 - 1) / 24 = 0, the first line,
            // and y = 10 would give 71 / 24, which is 2, the last.
            const auto line = static_cast<std::size_t>((10 + box.height - y - 1) / lineHeight);
            // Keeps a rounded quotient at the lower edge from writing past the end of the vector.
            if (line < inkPerLine.size()) ++inkPerLine[line];
        }
    }
    EXPECT_EQ(outside, 0);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_GT(inkPerLine[i], 10) << "line " << i << " \"" << lines[i] << "\" has no ink";
}

TEST_F(SceneRendering, ButtonsShowTheirNormalPressedAndDisabledLooks) {
    auto button = placed(ui::Button::create(pics.red, pics.blue), 40, 40);  // no disabled picture
    scene->addChild(button);
    // The looks are applied to one button in turn, so each starts from the state the last one
    // left; the third has to undo the highlight first. With no disabled picture, the button shows
    // its normal one at half brightness: 255 becomes 127.
    struct Look {
        std::function<void()> set;
        Color4B shown;
    } looks[] = {
        {[&] {}, kRed},
        {[&] { button->setHighlighted(true); }, kBlue},
        {[&] { button->setHighlighted(false), button->setEnabled(false); }, {127, 0, 0, 255}},
    };
    for (const auto& look : looks) {
        look.set();
        draw();
        EXPECT_TRUE(near(at(50, 50), look.shown, 4));
    }
}

TEST_F(SceneRendering, AScrollViewShowsWhatItsScrolledToThroughItsClip) {
    auto view = placed(ui::ScrollView::create(), 10, 10);
    view->setContentSize({40, 40});
    // The content is twice as high as the view, so each end position shows exactly one of the two
    // layers.
    view->setInnerContainerSize({40, 80});
    view->addChild(layer(kRed, 0, 0, 40, 40));     // the bottom half of the inner container
    view->addChild(layer(kGreen, 0, 40, 40, 40));  // the top half
    scene->addChild(view);

    view->jumpToTop();
    draw();
    EXPECT_TRUE(near(at(30, 30), kGreen));
    EXPECT_TRUE(near(at(30, 55), kBlack));  // the rest of the container is cut off
    view->jumpToBottom();
    draw();
    EXPECT_TRUE(near(at(30, 30), kRed));
    EXPECT_TRUE(near(at(30, 5), kBlack));
}

TEST_F(SceneRendering, LabelsAreMadeOnceAndAgainOnlyWhenTheirTextFontOrSizeChange) {
    auto first = placed(ui::Text::create("金币 100", "", 16), 5, 60);
    auto second = placed(ui::Text::create("Level 3", "", 16), 5, 20);
    scene->addChild(first);
    scene->addChild(second);
    draw();
    // One text render for each label. The counter adds up over the renderer's life, so staying at
    // 2 after later frames means that no further text was made.
    EXPECT_EQ(renderer->stats().labelRenders, 2u);

    first->setTextColor({255, 200, 0, 255});
    second->setOpacity(120);
    second->setPosition(8, 30);
    draw();
    draw();
    EXPECT_EQ(renderer->stats().labelRenders, 2u) << "colour, opacity and place cost no text";

    struct Change {
        std::function<void()> apply;
        const char* what;
    } changes[] = {
        {[&] { first->setString("金币 101"); }, "text"},
        {[&] { second->setFontName("Other.ttf"); }, "font"},
        {[&] { second->setFontSize(18); }, "size"},
    };
    std::uint64_t renders = 2;
    for (const auto& change : changes) {
        change.apply();
        draw();
        // Each change touches one of the two labels and costs one render, so the untouched label
        // keeps its texture.
        EXPECT_EQ(renderer->stats().labelRenders, ++renders) << change.what;
    }
}

// A gradient that stands still is drawn from a texture after its first frames: pixel for pixel
// what drawing it afresh gives, over what lies under it, and again after each change.
TEST_F(SceneRendering, AStillGradientDrawsFromItsTextureWhatAFreshDrawingGives) {
    struct Look {
        Rect box;
        Color3B top, bottom;
        std::uint8_t opacity;
    };
    // Neighbouring rows differ in as little as possible: the second and third only in the bottom
    // colour, the last two only in position. A texture kept for the wrong reason would show up as
    // differing pixels.
    const Look looks[] = {
        {{0, 0, 100, 100}, {30, 40, 80}, {10, 10, 20}, 255},
        {{10.25f, 5.5f, 60.75f, 70.5f}, {255, 200, 0}, {0, 60, 255}, 160},
        {{10.25f, 5.5f, 60.75f, 70.5f}, {255, 200, 0}, {0, 200, 255}, 160},  // a new colour
        {{20, 30, 50, 20}, {0, 255, 0}, {255, 0, 0}, 255},                    // a new size
        {{-10, 30, 50, 20}, {0, 255, 0}, {255, 0, 0}, 255},  // partly off the output
    };
    // Covers the lower half only, so the translucent gradients are blended over orange in one part
    // and over black in the other.
    scene->addChild(layer({200, 100, 50, 255}, 0, 0, 100, 50));  // blended over
    auto panel = ui::Layout::create();
    panel->setBackGroundColorType(ui::Layout::BackGroundColorType::Gradient);
    scene->addChild(panel);
    const ResolutionFit fit =
        fitResolution({kSide, kSide}, {kSide, kSide}, ResolutionPolicy::ExactFit);
    for (const Look& look : looks) {
        panel->setPosition(look.box.minX(), look.box.minY());
        panel->setContentSize(look.box.size);
        panel->setBackGroundColor(look.top, look.bottom);
        panel->setBackGroundColorOpacity(look.opacity);
        // Repeated so that the last frame comes from the stored texture; a single frame would
        // compare two fresh drawings.
        for (int frame = 0; frame < 3; ++frame) draw();
        // A new canvas and renderer hold nothing from earlier frames, so this is the reference
        // picture.
        sdl::Canvas fresh{kSide, kSide};
        sdl::SceneRenderer(fresh.renderer(), font).draw(*scene, fit);
        int differing = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const Color4B a = canvas.pixel(x, y), b = fresh.pixel(x, y);
                // The whole right side is one true or false value, so a pixel counts once however
                // many channels differ.
                differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
            }
        EXPECT_EQ(differing, 0) << "at " << look.box.minX() << ", " << look.box.minY();
    }
    // Equal pixels alone would also be reached without any texture; this shows that one was in
    // use.
    EXPECT_GE(renderer->stats().cachedGradients, 1u);
}

// Pixels where a canvas of w x h differs from a fresh renderer's drawing of the scene.
int differsFromAFreshDrawing(const sdl::Canvas& canvas, const Scene& scene,
                             const std::shared_ptr<sdl::TtfFont>& font, const ResolutionFit& fit,
                             int w = kSide, int h = kSide) {
    // Draws the scene as it stands now, so the canvas passed in must hold a frame drawn after the
    // latest change. Pixels must match exactly, with no tolerance.
    sdl::Canvas fresh{w, h};
    sdl::SceneRenderer(fresh.renderer(), font).draw(scene, fit);
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color4B a = canvas.pixel(x, y), b = fresh.pixel(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
        }
    return differing;
}

const ResolutionFit kExactFit =
    fitResolution({kSide, kSide}, {kSide, kSide}, ResolutionPolicy::ExactFit);

// A frame that begins as the one before copies the picture those draws left: every frame,
// through each change to a node inside that part or after it, shows what a fresh drawing of
// the scene gives, and the unchanged part is taken from the picture again once it is still.
TEST_F(SceneRendering, AnUnchangedBeginningIsCopiedAndEveryChangeDrawsWhatAFreshDrawingGives) {
    auto back = ui::Layout::create();  // a gradient backdrop under translucent fills
    back->setContentSize({100, 100});
    back->setBackGroundColorType(ui::Layout::BackGroundColorType::Gradient);
    back->setBackGroundColor({30, 40, 80}, {10, 10, 20});
    scene->addChild(back);
    auto card = ui::Layout::create();
    card->setPosition(5.5f, 60.25f);
    card->setContentSize({80, 30});
    card->setBackGroundColorType(ui::Layout::BackGroundColorType::Solid);
    card->setBackGroundColor({200, 120, 40});
    card->setBackGroundColorOpacity(150);
    scene->addChild(card);
    auto title = placed(ui::Text::create("标题 Title", "", 12), 8, 70);
    title->setTextColor({255, 220, 120, 255});
    card->addChild(placed(ui::Text::create("卡片", "", 10), 2, 2));
    scene->addChild(title);
    auto icon = placed(ui::Sprite::create(pics.red), 60, 35);
    icon->setOpacity(180);
    scene->addChild(icon);
    auto clip = clippingPanel(10, 5, 40, 40);  // the rows are cut at its edges
    auto rowA = layer({0, 0, 0, 90}, -5, 0, 60, 18);
    auto rowB = layer({90, 60, 50, 220}, -5, 20, 60, 18);
    auto count = placed(ui::Text::create("剩余 9", "", 10), 4, 24);
    clip->addChild(rowA);
    clip->addChild(rowB);
    clip->addChild(count);
    scene->addChild(clip);
    // Kept outside the scene until one of the changes adds it, and taken out again by the next.
    auto extra = placed(ui::Sprite::create(pics.blue), 80, 10);

    // The changes add up: each is applied to the scene as the one before left it, so their order
    // matters. They reach nodes near the start, in the middle and at the end of the drawing order.
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"nothing", [] {}},
        {"a fill recoloured", [&] { card->setBackGroundColor({40, 200, 90}); }},
        {"a fill made more see-through", [&] { rowA->setOpacity(40); }},
        {"a label relabelled", [&] { title->setString("标题 Other"); }},
        {"a label recoloured", [&] { title->setTextColor({120, 255, 255, 255}); }},
        {"a picture moved", [&] { icon->setPosition(62, 33); }},
        {"a picture hidden", [&] { icon->setVisible(false); }},
        {"a picture shown", [&] { icon->setVisible(true); }},
        {"a clipped label relabelled", [&] { count->setString("剩余 8"); }},
        {"a clipped row moved", [&] { rowB->setPosition(-5, 24); }},
        {"the clip moved", [&] { clip->setPosition(12, 5); }},
        {"a picture added at the end", [&] { scene->addChild(extra); }},
        {"the last picture taken away", [&] { extra->removeFromParent(); }},
        {"the backdrop recoloured", [&] { back->setBackGroundColor({90, 20, 20}, {0, 0, 60}); }},
        {"a child under the backdrop", [&] { back->addChild(layer(kGreen, 0, 0, 10, 10, -1)); }},
    };
    // Lets the renderer build its picture first, so that even the first change meets a picture
    // already in use.
    for (int frame = 0; frame < 3; ++frame) draw();
    for (const Change& change : changes) {
        change.apply();
        // The first frame shows the change itself; the still ones after it let the renderer go
        // back to copying. All four are compared, because an error could appear just at the
        // switch.
        for (int frame = 0; frame < 4; ++frame) {
            draw();
            EXPECT_EQ(differsFromAFreshDrawing(canvas, *scene, font, kExactFit), 0)
                << change.what << ", frame " << frame;
        }
        // Read after the fourth frame, when the scene has been still long enough for its beginning
        // to be copied again.
        EXPECT_GT(renderer->stats().reusedCommands, 1u) << change.what;
    }

    // A change every frame after the backdrop keeps the backdrop's picture in use.
    for (int frame = 0; frame < 5; ++frame) {
        // The label is drawn after the backdrop, the card and the icon, so everything before it is
        // the same from frame to frame.
        count->setString("剩余 " + std::to_string(frame));
        draw();
        EXPECT_EQ(differsFromAFreshDrawing(canvas, *scene, font, kExactFit), 0) << "countdown " << frame;
    }
    EXPECT_GT(renderer->stats().reusedCommands, 1u);
}

// The layout tool's sample layout holds every kind of widget: frame after frame, still or
// changing, the window shows what a fresh drawing of it gives.
TEST_F(SceneRendering, TheSampleLayoutDrawsAsAFreshDrawingDoesStillOrChanging) {
    testsupport::LogCapture log;  // its missing picture is meant
    FileUtils& files = FileUtils::shared();
    const std::vector<std::string> searchPaths = files.searchPaths();
    files.addSearchPath(QORBLE_SOURCE_DIR "/tools/layouts/", true);
    const NodePtr layout = ui::LayoutLoader::createNode("SampleLayer.csb");
    // Restored right after loading and before the assertion, which could otherwise end the test
    // with the shared paths still changed.
    files.setSearchPaths(searchPaths);
    ASSERT_TRUE(layout);
    scene->addChild(layout);
    auto list = layout->getChildByName<ui::ListView>("ListView_monsters");
    auto start = layout->getChildByName<ui::Button>("Button_start");
    auto music = layout->getChildByName<ui::CheckBox>("CheckBox_music");
    auto timer = layout->getChildByName<ui::ProgressTimer>("Progress_cool");
    auto spin = layout->getChildByName<ui::Sprite>("Sprite_spin");
    // The steps use all five pointers unchecked, so a name that is not found must stop the test
    // here.
    ASSERT_TRUE(list && start && music && timer && spin);

    // 240 / 640 = 0.375, and 960 * 0.375 = 360, so the design fills the window exactly at this
    // scale.
    const ResolutionFit fit = fitResolution({240, 360}, {640, 960}, ResolutionPolicy::FixedWidth);
    sdl::Canvas window{240, 360};
    // Lives through all the steps, unlike the fresh renderer made for each comparison, so it
    // carries its stored pictures from one step to the next.
    sdl::SceneRenderer cached(window.renderer(), font);
    // Each change, then frames without one (a picture is made longer only after a while).
    const std::function<void()> still = [] {};
    // Each pair is a change and the number of frames to draw after it. A step with 1 frame is
    // compared right after its change, and one with 40 once the stored picture has had time to
    // grow.
    const std::pair<std::function<void()>, int> steps[] = {
        {still, 1},
        {still, 40},
        {[&] { list->jumpToPercentVertical(30); }, 1},
        {[&] { list->jumpToPercentVertical(31); }, 1},
        {still, 40},
        {[&] { start->setHighlighted(true); }, 1},
        {[&] { start->setHighlighted(false); }, 1},
        {[&] { music->setSelected(false); }, 1},
        {still, 40},
        {[&] { spin->setRotation(45); }, 1},
        {[&] { timer->setPercentage(40); }, 1},
        {still, 40},
        {[&] { timer->setPercentage(41); }, 1},
        {[&] { layout->setPositionX(3); }, 1},
        {still, 2},
    };
    std::size_t reused = 0;
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step].first();
        for (int frame = 0; frame < steps[step].second; ++frame) cached.draw(*scene, fit);
        // Adds the count seen at the end of each step. A single step may reuse nothing, but the
        // total must be above zero, or the comparison would not have tested copying.
        reused += cached.stats().reusedCommands;
        EXPECT_EQ(differsFromAFreshDrawing(window, *scene, font, fit, 240, 360), 0)
            << "step " << step;
    }
    EXPECT_GT(reused, 0u);
    // The loader's cache is static, so the sample layout is dropped here and does not stay for
    // later tests.
    ui::LayoutLoader::purgeCache();
}

TEST_F(SceneRendering, AnImageThatCannotBeDecodedIsLoggedOnceAndDrawnAsAPlaceholder) {
    // The header gives a size, so the texture cache takes it; the pixels are not there.
    const std::string broken = dir.write("broken.png", testsupport::pngFile(30, 20));
    scene->addChild(placed(ui::Sprite::create(broken), 10, 10));  // x 10 .. 40, y 10 .. 30
    // Starts after the sprite is created, so that only lines written while drawing are counted.
    testsupport::LogCapture log;
    draw();
    // The second frame meets the same picture again and must not log it again.
    draw();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(broken), std::string::npos) << log.lines[0];
    EXPECT_TRUE(near(at(10, 20), kPlaceholder));
    EXPECT_TRUE(near(at(39, 20), kPlaceholder));
    EXPECT_TRUE(near(at(42, 20), kBlack));
}

}  // namespace
}  // namespace platform
