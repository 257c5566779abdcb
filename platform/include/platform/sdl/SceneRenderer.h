#pragma once

// Draws a scene graph on an SDL renderer, in drawing order: a node's children of negative
// local z, the node, then its other children (z order, then order of arrival). Each node is
// drawn with its transform (position, anchor, scale, rotation, skew of its view camera), shown
// opacity and colour; an invisible node hides its subtree. What a node shows follows its kind:
// sprites, images, nine-slice images, colour layers, panels (background colour or gradient,
// background image, clipping of everything they hold; clips nest), scroll, list and page views
// through their clipping, buttons in their normal, pressed and disabled looks (a missing
// pressed or disabled picture darkens the normal one), check boxes, texts, atlas texts, text
// fields and edit boxes (with a caret and the typing being composed), loading bars, progress
// timers (bar and radial) and armatures (see below). A picture that cannot be loaded draws a
// framed placeholder at the node's size.
//
// Armatures show the frames of their sprite sheets: "<armature>/<movement>/<frame>.png" for
// the frame being played when the sheet has it, otherwise "<armature>/<bone>.png" for each bone
// that has one, in bone order, centred on the anchor point.
//
// Text is made at the output's pixel size (sharp at any window size) in the one font of the
// front end, which also gives the text metrics, so what is drawn matches what was measured.
// Label pictures and image textures are cached (see stats()), and so is the output of the
// draws a frame begins with while they stay the same from frame to frame.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/AffineTransform.h"
#include "platform/Geometry.h"
#include "platform/Resolution.h"

struct SDL_Renderer;

namespace platform {
class Node;
namespace ui {
class Widget;
}
}  // namespace platform

namespace platform::sdl {

class TtfFont;

class SceneRenderer {
  public:
    struct Stats {
        std::uint64_t frames = 0;
        std::uint64_t nodesDrawn = 0;    // last frame: nodes that drew something
        std::uint64_t drawCalls = 0;     // last frame
        std::uint64_t labelRenders = 0;  // since the start: label pictures made
        std::uint64_t imageLoads = 0;    // since the start: image files decoded
        std::size_t cachedLabels = 0;
        std::size_t cachedImages = 0;
        std::size_t cachedGradients = 0;  // gradients drawn from a texture of their own
        // last frame: draws (the clear among them) not made again but copied from a picture of
        // the output the same draws left in an earlier frame
        std::size_t reusedCommands = 0;
    };

    // Without a font, text is not drawn.
    SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFont> font);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the output to `background` and draws the tree under `root`. The fit maps design
    // points to output pixels; its frame size must be the output's size.
    void draw(const Node& root, const ResolutionFit& fit, Color4B background = {0, 0, 0, 255});
    const Stats& stats() const;

    // From design points to output pixels (y down) under a fit, for an output of that size.
    static AffineTransform designToPixels(const ResolutionFit& fit, int outputWidth,
                                          int outputHeight);

    // The edit box or text field that takes typing (editing, or attached to the keyboard),
    // topmost first, as the last draw found it; null when none.
    std::shared_ptr<ui::Widget> textInputFocus() const;
    // Its rectangle in output pixels.
    Rect textInputRect() const;
    // Typing being composed (an input method's pre-edit), drawn after the focused text.
    void setComposition(std::string text);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
