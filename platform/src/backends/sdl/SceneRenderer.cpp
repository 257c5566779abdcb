/*
 * Draws a node tree through a Painter, turning design coordinates into output pixels. A frame
 * walks the tree depth first, multiplying each node's transform onto its parent's, and picks a
 * drawing routine by the node's class. Those routines reduce widgets to a few shared ones for
 * stretched pictures, nine slices and text, which fetch textures from the image and label stores
 * with the current frame number. The stores drop idle entries after the painter has finished,
 * since its waiting commands name textures by address. The walk also records the widget being
 * typed into and its place, which the caller reads after the draw.
 */
#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeindex>
#include <unordered_map>

#include "LabelCache.h"
#include "Painter.h"
#include "TextureStore.h"
#include "platform/Armature.h"
#include "platform/ArmatureAnimation.h"
#include "platform/ArmatureData.h"
#include "platform/Node.h"
#include "platform/SpriteFrame.h"
#include "platform/SpriteFrameCache.h"
#include "platform/TextMetrics.h"
#include "platform/Texture2D.h"
#include "platform/sdl/TtfFont.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ProgressTimer.h"
#include "platform/ui/Scale9Sprite.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "platform/ui/TextField.h"

namespace platform::sdl {

namespace {

using ui::Picture;

// What drawSelf switches on. Plain nodes draw nothing themselves and serve just to carry a
// transform and children.
enum class Kind {
    Plain,
    LayerColor,
    Sprite,
    Scale9,
    ImageView,
    Button,
    CheckBox,
    Text,
    TextAtlas,
    TextField,
    EditBox,
    LoadingBar,
    ProgressTimer,
    Layout,
    Armature
};

// True for T and for classes derived from it, which is why the order of the tests in classify
// matters.
template <class T>
bool is(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

// The first match wins, so a class deriving from another one tested here has to be tested before
// its base, or it would be drawn as the base. The answer may depend on the node's class alone,
// never on its state, because kindOf remembers it for the class.
Kind classify(const Node& n) {
    if (is<ui::Layout>(n)) return Kind::Layout;  // scroll, list and page views too
    if (is<ui::Button>(n)) return Kind::Button;
    if (is<ui::CheckBox>(n)) return Kind::CheckBox;
    if (is<ui::ImageView>(n)) return Kind::ImageView;
    if (is<ui::Text>(n)) return Kind::Text;
    if (is<ui::TextAtlas>(n)) return Kind::TextAtlas;
    if (is<ui::TextField>(n)) return Kind::TextField;
    if (is<ui::EditBox>(n)) return Kind::EditBox;
    if (is<ui::LoadingBar>(n)) return Kind::LoadingBar;
    if (is<ui::LayerColor>(n)) return Kind::LayerColor;
    if (is<ui::Sprite>(n)) return Kind::Sprite;
    if (is<ui::Scale9Sprite>(n)) return Kind::Scale9;
    if (is<ui::ProgressTimer>(n)) return Kind::ProgressTimer;
    if (is<Armature>(n)) return Kind::Armature;
    return Kind::Plain;
}

// Marks pictures that have a name but no texture to draw, so that they show up on screen instead
// of vanishing.
constexpr SDL_Color kPlaceholderColor{255, 64, 160, 255};
constexpr float kPlaceholderThickness = 2;
// The painter compares texture addresses with the last frame's commands, so this must stay well
// above one frame: a texture freed too early could have its address taken by another.
constexpr std::uint64_t kIdleFrames = 300;  // what was not drawn for 5 s is dropped
// Counted in frames. Between sweeps an idle entry simply stays, so it can outlast the limit above
// by a little.
constexpr std::uint64_t kSweepEvery = 60;

// The node's own rectangle with its origin at the bottom left, the space that the node's transform
// maps from.
Rect contentRect(const Node& node) {
    const Size s = node.getContentSize();
    return {0, 0, s.width, s.height};
}

// Rectangles that don't meet give a size of zero, never a negative one: spans 0 to 10 and 20 to 30
// give x0 = 20 and x1 = 10, and the width is held at 0.
Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Multiplies two channels as fractions of 255, rounded to the nearest. 255 leaves the other value
// unchanged, and 128 with 128 gives (16384 + 127) / 255 = 64. The product is computed as int, so
// it can't overflow a byte.
Uint8 mul(Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); }

// Texture pixel of a point of the picture's own rectangle (points, y up from its bottom left).
SDL_FPoint texturePoint(const Picture& pic, float x, float y, bool flipX, bool flipY) {
    const float w = pic.rect.size.width, h = pic.rect.size.height;
    // Flips mirror the point within the upright picture, so they have to come before the quarter
    // turn; after it, x and y would have changed places.
    if (flipX) x = w - x;
    if (flipY) y = h - y;
    // A turned frame is stored a quarter turn clockwise: h wide and w tall in the texture.
    if (pic.rotated) return {pic.rect.minX() + y, pic.rect.minY() + x};
    // Texture rows run down while y runs up: in a picture 10 high, y = 0 lands on the rectangle's
    // lower edge, minY + 10, and y = 10 on minY.
    return {pic.rect.minX() + x, pic.rect.minY() + (h - y)};
}

// The texture corners for the part `shown` of `dst`, where `dst` shows `src` (picture points).
Corners cornersFor(const Picture& pic, const Rect& shown, const Rect& dst, const Rect& src,
                   bool flipX, bool flipY) {
    // Takes a node point to its fraction of dst and that fraction to src. With dst 100 wide and
    // src 40 wide, x = 25 gives u = 0.25 and picture point 10. Cutting shown therefore crops the
    // picture and doesn't squeeze it. A dst without width or height maps to the start of src
    // instead of dividing by zero.
    auto map = [&](float x, float y) {
        const float u = dst.size.width > 0 ? (x - dst.minX()) / dst.size.width : 0;
        const float v = dst.size.height > 0 ? (y - dst.minY()) / dst.size.height : 0;
        return texturePoint(pic, src.minX() + u * src.size.width, src.minY() + v * src.size.height,
                            flipX, flipY);
    };
    // The order is that of Corners: bottom left, bottom right, top right, top left. Another order
    // would turn or mirror the picture.
    return {map(shown.minX(), shown.minY()), map(shown.maxX(), shown.minY()),
            map(shown.maxX(), shown.maxY()), map(shown.minX(), shown.maxY())};
}

}  // namespace

// Holds what lasts between frames (stores, kinds, typing state) together with the values of the
// frame being drawn (base, pixelScale, nodesDrawn), which draw sets before it visits the tree.
struct SceneRenderer::Impl {
    // The label cache is given the member font, not the parameter, which has been moved from by
    // then. This works because font is declared before labels, and members are initialised in the
    // order of their declaration.
    Impl(SDL_Renderer* r, std::shared_ptr<TtfFont> f)
        : renderer(r), font(std::move(f)), painter(r), textures(r), labels(r, font) {}

    SDL_Renderer* renderer;
    std::shared_ptr<TtfFont> font;
    Painter painter;
    TextureStore textures;
    LabelCache labels;
    Stats stats;
    // The kind by exact class, so the chain of casts in classify runs once for a class and not for
    // each node in each frame.
    std::unordered_map<std::type_index, Kind> kinds;

    AffineTransform base;
    // Output pixels per design unit, measured vertically. It leaves out the scale of single nodes,
    // so text in an enlarged node is stretched from its texture.
    float pixelScale = 1;
    // Counts draws from 1. The stores receive it with each request and again when idle entries are
    // dropped, so both must use the same count.
    std::uint64_t frame = 0;
    std::uint64_t nodesDrawn = 0;

    // Weak, so that remembering the focus doesn't keep a widget alive that has left the scene.
    std::weak_ptr<ui::Widget> focus;
    // In output pixels, y down. It is not cleared with focus and keeps its last value while
    // nothing is being typed into.
    Rect focusRect;
    // Text still being composed by an input method. It isn't part of the widget's string yet;
    // caret draws it after the written text.
    std::string composition;

    // typeid on a reference gives the class of the actual object, not Node, so a derived widget
    // gets an entry of its own.
    Kind kindOf(const Node& node) {
        const std::type_index type(typeid(node));
        auto it = kinds.find(type);
        if (it == kinds.end()) it = kinds.emplace(type, classify(node)).first;
        return it->second;
    }

    void draw(const Node& root, const ResolutionFit& fit, Color4B background) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        base = designToPixels(fit, w, h);
        // base.d is negative because output y runs down, so the sign is turned to get a positive
        // scale.
        pixelScale = -base.d;
        ++frame;
        nodesDrawn = 0;
        // Focus is found afresh in each frame: a field that is hidden, fully transparent or
        // outside the clip never reaches noteFocus, and the frame then ends without a focus.
        focus.reset();
        // The painter's counter runs on over its lifetime, so the calls of this frame are the
        // difference.
        const std::uint64_t callsBefore = painter.drawCalls();

        painter.begin(w, h, {background.r, background.g, background.b, background.a});
        visit(root, base);
        painter.finish();

        // This has to follow finish(), because until then commands may still be waiting that name
        // textures by address, and a sweep could free one of those.
        if (frame % kSweepEvery == 0) {
            textures.dropIdle(frame, kIdleFrames);
            labels.dropIdle(frame, kIdleFrames);
        }
        stats.frames = frame;
        stats.nodesDrawn = nodesDrawn;
        stats.drawCalls = painter.drawCalls() - callsBefore;
        stats.labelRenders = labels.renders();
        stats.imageLoads = textures.loads();
        stats.cachedLabels = labels.size();
        stats.cachedImages = textures.size();
        stats.cachedGradients = painter.cachedGradients();
        stats.reusedCommands = painter.reusedCommands();
    }

    // Draws a node and what is below it, back to front. An invisible node hides its whole subtree,
    // while zero opacity or lying outside the clip stops the node's own drawing in drawSelf and
    // its children are still visited.
    void visit(const Node& node, const AffineTransform& parent) {
        if (!node.isVisible()) return;
        const AffineTransform t = parent * node.nodeToParentTransform();
        const Kind kind = kindOf(node);
        const bool clipping =
            kind == Kind::Layout && static_cast<const ui::Layout&>(node).isClippingEnabled();
        // pushClip pushes even when it returns false, so this path must pop too, or the empty clip
        // would go on cutting the siblings that follow. With nothing left to draw in, the subtree
        // is skipped.
        if (clipping && !painter.pushClip(t, contentRect(node))) {
            painter.popClip();
            return;
        }
        const auto& children = node.getTreeChildren();
        std::size_t i = 0;
        // Children with a negative z order go behind the node itself. The loop stops at the first
        // one that isn't negative, so it relies on the children being sorted by z order. For
        // orders -2, -1, 0, 3 it draws two, then the node, then the other two.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
            visit(*children[i], t);
        drawSelf(node, kind, t);
        for (; i < children.size(); ++i) visit(*children[i], t);
        // Popped after the last child, so that the clip covers the panel's own background and its
        // children but not its siblings.
        if (clipping) painter.popClip();
    }

    // Displayed colour and opacity multiply the picture's pixels: white at 255 leaves them as they
    // are.
    SDL_Color tintOf(const Node& node) const {
        const Color3B c = node.getDisplayedColor();
        return {c.r, c.g, c.b, node.getDisplayedOpacity()};
    }

    // Skips what can't be seen before any texture is asked for. A node counts as drawn once it
    // passes these tests, even if its routine then finds nothing to show.
    void drawSelf(const Node& node, Kind kind, const AffineTransform& t) {
        if (kind == Kind::Plain || node.getDisplayedOpacity() == 0) return;
        // Armatures draw their frames around the anchor, whatever their size.
        if (kind != Kind::Armature && !painter.meets(t, contentRect(node))) return;
        ++nodesDrawn;
        const SDL_Color tint = tintOf(node);
        const Rect box = contentRect(node);
        switch (kind) {
            case Kind::Plain:
                break;
            case Kind::LayerColor:
                painter.fill(t, box, tint);
                break;
            case Kind::Sprite: {
                const auto& s = static_cast<const ui::Sprite&>(node);
                picture(s.getPicture(), t, box, tint, s.isFlippedX(), s.isFlippedY());
                break;
            }
            case Kind::Scale9: {
                const auto& s = static_cast<const ui::Scale9Sprite&>(node);
                nineSlice(s.getPicture(), s.getCapInsets(), t, box, tint);
                break;
            }
            case Kind::ImageView: {
                const auto& v = static_cast<const ui::ImageView&>(node);
                if (v.isScale9Enabled())
                    nineSlice(v.getPicture(), v.getCapInsets(), t, box, tint);
                else
                    picture(v.getPicture(), t, box, tint);
                break;
            }
            case Kind::Button:
                button(static_cast<const ui::Button&>(node), t, tint);
                break;
            case Kind::CheckBox:
                checkBox(static_cast<const ui::CheckBox&>(node), t, tint);
                break;
            case Kind::Text: {
                const auto& l = static_cast<const ui::Text&>(node);
                text(l.getLines(), l.getFontName(), l.getFontSize(), l.getOutlineSize(),
                     l.getOutlineColor(), l.getTextHorizontalAlignment(),
                     l.getTextVerticalAlignment(), box, t, l.getTextColor(), tint);
                break;
            }
            case Kind::TextAtlas:
                atlas(static_cast<const ui::TextAtlas&>(node), t, tint);
                break;
            case Kind::TextField:
                textField(static_cast<const ui::TextField&>(node), t, tint);
                break;
            case Kind::EditBox:
                editBox(static_cast<const ui::EditBox&>(node), t, tint);
                break;
            case Kind::LoadingBar:
                loadingBar(static_cast<const ui::LoadingBar&>(node), t, tint);
                break;
            case Kind::ProgressTimer:
                progress(static_cast<const ui::ProgressTimer&>(node), t, tint);
                break;
            case Kind::Layout:
                panel(static_cast<const ui::Layout&>(node), t, tint);
                break;
            case Kind::Armature:
                armature(static_cast<const Armature&>(node), t, tint);
                break;
        }
    }

    // --- pictures --------------------------------------------------------------------------

    const TextureStore::Entry* textureOf(const Picture& pic) {
        if (pic.empty() || pic.placeholder) return nullptr;
        return textures.get(pic.texture, frame);
    }

    // The picture stretched over `dst`; only the part `part` of it when given.
    void picture(const Picture& pic, const AffineTransform& t, const Rect& dst, SDL_Color tint,
                 bool flipX = false, bool flipY = false, const Rect* part = nullptr) {
        if (pic.empty()) return;
        const TextureStore::Entry* tex = textureOf(pic);
        if (!tex) {
            painter.placeholder(t, part ? intersect(dst, *part) : dst, kPlaceholderColor,
                                kPlaceholderThickness);
            return;
        }
        Rect piece = dst;
        const Size whole = pic.size, cut = pic.rect.size;
        // Frames from a sheet may be stored without their transparent border: size is then the
        // whole and rect the part that was kept. Drawing the part over all of dst would enlarge
        // and shift it.
        if (pic.kind == ui::TextureResType::Plist && whole != cut && whole.width > 0 &&
            whole.height > 0) {
            // A trimmed frame: the piece sits at its offset from the centre of the whole.
            Vec2 offset;
            if (auto f = SpriteFrameCache::shared().getSpriteFrameByName(pic.name))
                offset = f->getOffset();
            const float kx = dst.size.width / whole.width, ky = dst.size.height / whole.height;
            // With a whole of 100 by 100, a cut of 60 by 40, an offset of (5, -10) and dst 200 by
            // 200 at the origin, both factors are 2. The piece starts at ((20 + 5) * 2, (30 - 10)
            // * 2) = (50, 40) and is 120 by 80.
            piece = {dst.minX() + ((whole.width - cut.width) / 2 + offset.x) * kx,
                     dst.minY() + ((whole.height - cut.height) / 2 + offset.y) * ky, cut.width * kx,
                     cut.height * ky};
        }
        // The part is cut from the piece, and the texture corners below are still measured against
        // the full piece, so a half-filled bar shows half of its picture at the usual scale.
        const Rect shown = part ? intersect(piece, *part) : piece;
        painter.textured(t, shown, tex->texture, tex->width, tex->height,
                         cornersFor(pic, shown, piece, {0, 0, cut.width, cut.height}, flipX, flipY),
                         tint);
    }

    // Stretches a picture by its nine slices so that the borders given by the insets are kept
    // apart from the middle. Unlike picture, it makes no allowance for trimmed frames and uses the
    // stored rectangle as it is.
    void nineSlice(const Picture& pic, const Rect& insets, const AffineTransform& t,
                   const Rect& box, SDL_Color tint) {
        if (pic.empty()) return;
        const TextureStore::Entry* tex = textureOf(pic);
        if (!tex) {
            painter.placeholder(t, box, kPlaceholderColor, kPlaceholderThickness);
            return;
        }
        const Size own = pic.rect.size;
        const Rect effective = ui::Scale9Sprite::effectiveCapInsets(insets, own);
        // Both lists come from the same insets, once for the box and once for the picture's own
        // size, so index i names the same slice in each. The slices are laid out from a size
        // alone, hence the box's origin is added below.
        const auto dst = ui::Scale9Sprite::sliceRects(own, effective, box.size);
        const auto src = ui::Scale9Sprite::sliceRects(own, effective, own);
        for (std::size_t i = 0; i < dst.size(); ++i) {
            const Rect d{box.minX() + dst[i].minX(), box.minY() + dst[i].minY(), dst[i].size.width,
                         dst[i].size.height};
            // Slices without area draw nothing, so they are skipped to save their draw calls.
            if (d.size.width <= 0 || d.size.height <= 0) continue;
            painter.textured(t, d, tex->texture, tex->width, tex->height,
                             cornersFor(pic, d, d, src[i], false, false), tint);
        }
    }

    void placeholderOrNothing(const Picture& pic, const AffineTransform& t, const Rect& box) {
        if (!pic.empty()) painter.placeholder(t, box, kPlaceholderColor, kPlaceholderThickness);
    }

    // --- widgets ---------------------------------------------------------------------------

    static SDL_Color darker(SDL_Color c, int percent) {
        auto f = [percent](Uint8 v) { return static_cast<Uint8>(v * percent / 100); };
        return {f(c.r), f(c.g), f(c.b), c.a};
    }

    // The transform is taken by value because the zoom changes it for this button's picture and
    // title; children are visited with the unzoomed one.
    void button(const ui::Button& b, AffineTransform t, SDL_Color tint) {
        const Rect box = contentRect(b);
        if (b.isHighlighted() && b.isPressedActionEnabled()) {
            const float zoom = 1 + b.getZoomScale();
            const Vec2 c{box.size.width / 2, box.size.height / 2};
            // The rightmost factor applies first: the centre moves to the origin, is scaled there
            // and moves back. At a zoom of 1.1, a box 100 wide then spans -5 to 105 instead of 0
            // to 110.
            t = t * AffineTransform::translation(c.x, c.y) * AffineTransform::scaling(zoom, zoom) *
                AffineTransform::translation(-c.x, -c.y);
        }
        const Picture* shown = &b.getShownPicture();
        // Without a picture for the pressed or disabled look, the normal one stands in, darkened
        // to 78 or 50 percent so that the state still shows. The title below is drawn with the
        // same changed tint.
        if (shown->empty() && b.getLook() != ui::Button::Look::Normal) {
            shown = &b.getNormalPicture();
            tint = darker(tint, b.getLook() == ui::Button::Look::Pressed ? 78 : 50);
        }
        if (b.isScale9Enabled())
            nineSlice(*shown, b.getCapInsets(), t, box, tint);
        else
            picture(*shown, t, box, tint);
        if (!b.getTitleText().empty()) {
            const Color3B c = b.getTitleColor();
            text(TextMetrics::current().wrap(b.getTitleText(), b.getTitleFontSize()),
                 b.getTitleFontName(), b.getTitleFontSize(), 0, {}, ui::TextHAlignment::Center,
                 ui::TextVAlignment::Center, box, t, {c.r, c.g, c.b, 255}, tint);
        }
    }

    void checkBox(const ui::CheckBox& c, const AffineTransform& t, SDL_Color tint) {
        const Rect box = contentRect(c);
        const bool bright = c.isBright();
        // Takes the fallback, at half brightness, when the wanted picture is empty. It changes the
        // colour passed in, so background and mark each need a copy of the tint: a missing
        // disabled background must not darken a mark that has its own disabled picture.
        auto pick = [&](const Picture& wanted, const Picture& fallback, SDL_Color& colour) {
            if (!wanted.empty()) return &wanted;
            if (!bright) colour = darker(colour, 50);
            return &fallback;
        };
        SDL_Color back = tint, cross = tint;
        const Picture* background =
            !bright ? pick(c.getBackGroundDisabledPicture(), c.getBackGroundPicture(), back)
            : c.isHighlighted() && !c.getBackGroundSelectedPicture().empty()
                ? &c.getBackGroundSelectedPicture()
                : &c.getBackGroundPicture();
        picture(*background, t, box, back);
        if (c.isSelected()) {
            const Picture* mark =
                !bright ? pick(c.getFrontCrossDisabledPicture(), c.getFrontCrossPicture(), cross)
                        : &c.getFrontCrossPicture();
            picture(*mark, t, box, cross);
        }
    }

    // A nine-sliced bar is laid out anew at the filled size, which keeps its end caps whole at
    // each length. A plain bar is cropped instead, so its picture stays in place and more of it
    // appears as it fills.
    void loadingBar(const ui::LoadingBar& bar, const AffineTransform& t, SDL_Color tint) {
        const Rect filled = bar.getFilledRect();
        if (filled.size.width <= 0) return;
        if (bar.isScale9Enabled()) {
            // The slices are laid from zero, so the transform is moved to where the filled part
            // begins; that start isn't zero when the bar fills towards the left.
            nineSlice(bar.getPicture(), bar.getCapInsets(),
                      t * AffineTransform::translation(filled.minX(), 0),
                      {0, 0, filled.size.width, filled.size.height}, tint);
        } else {
            picture(bar.getPicture(), t, contentRect(bar), tint, false, false, &filled);
        }
    }

    void progress(const ui::ProgressTimer& p, const AffineTransform& t, SDL_Color tint) {
        const auto& sprite = p.getSprite();
        if (!sprite || p.getPercentage() <= 0) return;
        const Picture& pic = sprite->getPicture();
        const Rect box = contentRect(p);
        const bool fx = sprite->isFlippedX(), fy = sprite->isFlippedY();
        if (p.getType() == ui::ProgressTimer::Type::Bar) {
            const Rect shown = p.getShownRect();
            picture(pic, t, box, tint, fx, fy, &shown);
            return;
        }
        // A full turn is drawn as an ordinary picture. Besides needing no triangles, this keeps
        // the sweep in radial below 360, where the angles of start and end stay distinct.
        if (p.getShownAngle() >= 360) {
            picture(pic, t, box, tint, fx, fy);
            return;
        }
        const TextureStore::Entry* tex = textureOf(pic);
        if (!tex) return placeholderOrNothing(pic, t, box);
        radial(pic, *tex, p, t, box, tint, fx, fy);
    }

    // The swept part as a fan of triangles from the midpoint to the rectangle's edge, with a
    // ray at every corner the sweep passes.
    void radial(const Picture& pic, const TextureStore::Entry& tex, const ui::ProgressTimer& p,
                const AffineTransform& t, const Rect& box, SDL_Color tint, bool fx, bool fy) {
        const float sweep = p.getShownAngle();
        const float sign = p.isReverseDirection() ? -1.0f : 1.0f;
        const Vec2 mid = p.getMidpoint();
        const Vec2 c{box.minX() + mid.x * box.size.width, box.minY() + mid.y * box.size.height};
        auto angleOf = [&](Vec2 q) {  // clockwise (or not, reversed) from twelve o'clock
            // The usual arguments of atan2 are swapped so that zero points up and angles grow to
            // the right; reversing negates x. Results from -180 to 0 are moved up by 360: in a
            // centred square the bottom left corner gives -135 and becomes 225.
            float a = std::atan2(sign * (q.x - c.x), q.y - c.y) * 180 / std::numbers::pi_v<float>;
            return a < 0 ? a + 360 : a;
        };
        auto edge = [&](float degrees) {
            const float r = degrees * std::numbers::pi_v<float> / 180;
            const Vec2 d{sign * std::sin(r), std::cos(r)};
            // The ray leaves the rectangle at the nearest side it meets, hence the minimum.
            // Components near zero are skipped to avoid huge or undefined quotients; as sine and
            // cosine are never both near zero, at least one side is tested. From the centre of a
            // 100 by 100 box, 90 degrees reaches (100, 50).
            float reach = 1e9f;
            if (d.x > 1e-6f) reach = std::min(reach, (box.maxX() - c.x) / d.x);
            if (d.x < -1e-6f) reach = std::min(reach, (box.minX() - c.x) / d.x);
            if (d.y > 1e-6f) reach = std::min(reach, (box.maxY() - c.y) / d.y);
            if (d.y < -1e-6f) reach = std::min(reach, (box.minY() - c.y) / d.y);
            return Vec2{c.x + d.x * reach, c.y + d.y * reach};
        };
        std::vector<float> angles{0, sweep};
        for (Vec2 q : {Vec2{box.minX(), box.minY()}, Vec2{box.maxX(), box.minY()},
                       Vec2{box.maxX(), box.maxY()}, Vec2{box.minX(), box.maxY()}}) {
            const float a = angleOf(q);
            // Corners at the very start or end of the sweep are left out, since a ray is there
            // already and a second would add a triangle without area.
            if (a > 0 && a < sweep) angles.push_back(a);
        }
        // The corners are gathered in the rectangle's order, not by angle, and neighbours must be
        // adjacent for the fan. In a centred 100 by 100 box, a sweep of 100 degrees gives 0, 45,
        // 100; without the ray at 45, one triangle from (50, 100) to about (100, 41) would cut the
        // top right corner off.
        std::sort(angles.begin(), angles.end());
        std::vector<Vec2> points;
        std::vector<SDL_FPoint> uv;
        const Rect own{0, 0, pic.rect.size.width, pic.rect.size.height};
        auto add = [&](Vec2 q) {
            points.push_back(q);
            const float u = box.size.width > 0 ? (q.x - box.minX()) / box.size.width : 0;
            const float v = box.size.height > 0 ? (q.y - box.minY()) / box.size.height : 0;
            uv.push_back(texturePoint(pic, u * own.size.width, v * own.size.height, fx, fy));
        };
        // Each pair of neighbouring rays makes one triangle with the midpoint. Points and texture
        // points are added together, so both lists keep the same length and order.
        for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
            add(c);
            add(edge(angles[i]));
            add(edge(angles[i + 1]));
        }
        painter.triangles(t, points, uv, tex.texture, tex.width, tex.height, tint);
    }

    void panel(const ui::Layout& l, const AffineTransform& t, SDL_Color tint) {
        const Rect box = contentRect(l);
        // The panel's own background opacity combines with its displayed opacity: 128 and 128 give
        // 64. The displayed colour does not tint the background colours, but it does tint the
        // image drawn over them.
        const Uint8 alpha = mul(l.getBackGroundColorOpacity(), tint.a);
        auto colour = [alpha](Color3B c) { return SDL_Color{c.r, c.g, c.b, alpha}; };
        switch (l.getBackGroundColorType()) {
            case ui::Layout::BackGroundColorType::None:
                break;
            case ui::Layout::BackGroundColorType::Solid:
                painter.fill(t, box, colour(l.getBackGroundColor()));
                break;
            case ui::Layout::BackGroundColorType::Gradient:
                painter.gradient(t, box, colour(l.getBackGroundColor()),
                                 colour(l.getBackGroundEndColor()));
                break;
        }
        const Picture& image = l.getBackGroundImage();
        if (!image.empty()) {
            // At its own size, centred, as the engine places a background that is not nine-sliced.
            const Size s = image.size;
            picture(image, t,
                    {(box.size.width - s.width) / 2, (box.size.height - s.height) / 2, s.width,
                     s.height},
                    tint);
        }
    }

    // Draws each glyph as one cell of an image grid, from the node's left edge in steps of the
    // cell width.
    void atlas(const ui::TextAtlas& a, const AffineTransform& t, SDL_Color tint) {
        const float iw = a.getItemWidth(), ih = a.getItemHeight();
        if (iw <= 0 || ih <= 0 || a.getString().empty()) return;
        const auto pic = ui::PictureSource::file(a.getCharMapFile());
        if (!pic) return;
        const TextureStore::Entry* tex = textureOf(*pic);
        if (!tex) return placeholderOrNothing(*pic, t, contentRect(a));
        // Truncation drops an incomplete cell at the edge: an image 100 wide with cells of 30 has
        // 3 columns.
        const int columns = static_cast<int>(pic->rect.size.width / iw);
        const int rows = static_cast<int>(pic->rect.size.height / ih);
        const std::vector<int> glyphs = a.getGlyphIndexes();
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const int g = glyphs[i];
            // Skips characters that have no cell in the image. Their place stays blank, because
            // the position comes from i and not from a count of glyphs drawn. The test on columns
            // also guards the remainder and division below against zero.
            if (g < 0 || columns <= 0 || g >= columns * rows) continue;
            // With 10 columns, 2 rows and cells 16 high, glyph 13 is column 3 of row 1, and its
            // source starts at 32 - 2 * 16 = 0, the bottom of the image.
            const int col = g % columns, row = g / columns;
            // Rows run down the image; picture points run up.
            const Rect src{static_cast<float>(col) * iw,
                           pic->rect.size.height - static_cast<float>(row + 1) * ih, iw, ih};
            const Rect dst{static_cast<float>(i) * iw, 0, iw, ih};
            painter.textured(t, dst, tex->texture, tex->width, tex->height,
                             cornersFor(*pic, dst, dst, src, false, false), tint);
        }
    }

    // --- text ------------------------------------------------------------------------------

    // Draws lines in `box`; returns the rectangle the text took (node points).
    Rect text(const std::vector<std::string>& lines, const std::string& fontName, float fontSize,
              int outline, Color4B outlineColor, ui::TextHAlignment h, ui::TextVAlignment v,
              const Rect& box, const AffineTransform& t, Color4B colour, SDL_Color tint) {
        const int designPoints = TtfFont::points(fontSize);
        // With nothing to draw, the result is an empty rectangle at the box's top left, so callers
        // can use its place and width without a special case.
        if (!font || !designPoints || lines.empty()) return {box.minX(), box.maxY(), 0, 0};
        LabelStyle style;
        style.fontName = fontName;
        // Glyphs are rendered at output size, so that they stay sharp on a dense screen, and the
        // label's size is divided by pixelScale afterwards. At a scale of 2, a label 300 pixels
        // wide takes 150 node points.
        style.points = TtfFont::points(fontSize * pixelScale);
        // Taken from the design size and then scaled, so line spacing keeps the layout's
        // proportions even where the font's own spacing at the larger size would round
        // differently.
        style.lineStep = font->lineSkip(designPoints) * pixelScale;
        // An outline that was asked for never rounds away: 1 at a scale of 0.4 rounds to 0 and is
        // raised to 1 pixel.
        style.outline =
            outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelScale))) : 0;
        style.alignment = static_cast<int>(h);
        const LabelCache::Label* label = labels.get(lines, style, frame);
        if (!label) return {box.minX(), box.maxY(), 0, 0};
        const float w = static_cast<float>(label->width) / pixelScale;
        const float height = static_cast<float>(label->height) / pixelScale;
        // Text larger than its box isn't shrunk. Centred, it spills over equally: 140 wide in a
        // box of 100 starts 20 to the left of it.
        const float x = h == ui::TextHAlignment::Center  ? box.minX() + (box.size.width - w) / 2
                        : h == ui::TextHAlignment::Right ? box.maxX() - w
                                                         : box.minX();
        // This is the upper edge, y up: text 40 high centred in a box of 100 has its top at 70 and
        // its bottom at 30.
        const float top = v == ui::TextVAlignment::Center
                              ? box.minY() + (box.size.height + height) / 2
                          : v == ui::TextVAlignment::Bottom ? box.minY() + height
                                                            : box.maxY();
        const Rect at{x, top - height, w, height};
        // The outline is a texture of its own, drawn first so that the fill covers its inner part.
        // It is larger than the fill, so its size is queried and its top left corner placed
        // outside the fill's: 4 outline pixels at a scale of 2 move it 2 points left and up.
        if (label->outline) {
            const float grow = static_cast<float>(label->outlinePixels) / pixelScale;
            int ow = 0, oh = 0;
            SDL_QueryTexture(label->outline, nullptr, nullptr, &ow, &oh);
            const Rect around{
                at.minX() - grow, at.maxY() + grow - static_cast<float>(oh) / pixelScale,
                static_cast<float>(ow) / pixelScale, static_cast<float>(oh) / pixelScale};
            const SDL_Color oc{mul(outlineColor.r, tint.r), mul(outlineColor.g, tint.g),
                               mul(outlineColor.b, tint.b), mul(outlineColor.a, tint.a)};
            painter.textured(t, around, label->outline, ow, oh, wholeTexture(ow, oh), oc);
        }
        const SDL_Color fc{mul(colour.r, tint.r), mul(colour.g, tint.g), mul(colour.b, tint.b),
                           mul(colour.a, tint.a)};
        painter.textured(t, at, label->fill, label->width, label->height,
                         wholeTexture(label->width, label->height), fc);
        return at;
    }

    // The bottom corners come first and get the full height, because texture y runs down.
    static Corners wholeTexture(int w, int h) {
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        return {SDL_FPoint{0, fh}, SDL_FPoint{fw, fh}, SDL_FPoint{fw, 0}, SDL_FPoint{0, 0}};
    }

    // The typing being composed, then the caret (blinking), from x on the line at `bottom`.
    void caret(float x, float bottom, float fontSize, const AffineTransform& t, Color4B colour,
               SDL_Color tint, const Rect& box) {
        const float lineHeight = TextMetrics::current().lineHeight(fontSize);
        // Caret and underline take the text's colour directly and just the opacity of the tint, so
        // a tinted field tints its letters but not these.
        const SDL_Color ink{colour.r, colour.g, colour.b, tint.a};
        if (!composition.empty()) {
            const Rect spot{x, bottom, std::max(0.0f, box.maxX() - x), lineHeight};
            // The spot is one line high, so aligning to its top puts the composed text on the line
            // that starts at bottom. Its drawn width then moves the caret to the end of the
            // typing.
            const Rect typed = text({composition}, "", fontSize, 0, {}, ui::TextHAlignment::Left,
                                    ui::TextVAlignment::Top, spot, t, colour, tint);
            painter.fill(t, {x, bottom, typed.size.width, std::max(1.0f, lineHeight / 16)}, ink);
            x += typed.size.width;
        }
        // Shown for half a second and hidden for the next, by the clock and not by frames. The
        // composed text and its underline don't blink.
        if ((SDL_GetTicks() / 500) % 2 == 0)
            painter.fill(t, {x, bottom, std::max(1.0f, fontSize / 12), lineHeight}, ink);
    }

    // Where typing goes on: after the last line written, or at the start of an empty box.
    static std::pair<float, float> endOf(const std::vector<std::string>& lines, const Rect& written,
                                         bool empty, float fontSize, Vec2 start) {
        // An empty field may be showing its placeholder, and typing starts at the beginning, not
        // after that text.
        if (empty || lines.empty()) return {start.x, start.y};
        // The last line is measured by itself because the written rectangle is as wide as the
        // widest line. Its left edge serves for the last line too, as both callers align left.
        return {written.minX() + TextMetrics::current().lineWidth(lines.back(), fontSize),
                written.minY()};
    }

    void noteFocus(const ui::Widget& w, const AffineTransform& t) {
        // The tree is drawn as const, but whoever handles input needs a widget that can be
        // changed, hence the cast. If several fields take input, the last one drawn wins.
        focus = std::static_pointer_cast<ui::Widget>(std::const_pointer_cast<Node>(w.sharedNode()));
        focusRect = t.applyToRect(contentRect(w));
    }

    void textField(const ui::TextField& f, const AffineTransform& t, SDL_Color tint) {
        const Rect box = contentRect(f);
        const bool empty = f.getString().empty();
        const Color4B colour = empty ? f.getPlaceHolderColor() : f.getTextColor();
        const float width = f.isIgnoreContentAdaptWithSize() ? 0 : box.size.width;
        const auto lines = TextMetrics::current().wrap(f.getShownText(), f.getFontSize(), width);
        const Rect written =
            text(lines, f.getFontName(), f.getFontSize(), 0, {}, ui::TextHAlignment::Left,
                 ui::TextVAlignment::Top, box, t, colour, tint);
        if (!f.isAttached()) return;
        noteFocus(f, t);
        const float lh = TextMetrics::current().lineHeight(f.getFontSize());
        // The start for an empty field is the lower edge of the first line: in a box 60 high with
        // lines of 24 it is 36. The caret has the text's colour even while the placeholder is
        // showing.
        const auto [x, bottom] =
            endOf(lines, written, empty, f.getFontSize(), {box.minX(), box.maxY() - lh});
        caret(x, bottom, f.getFontSize(), t, f.getTextColor(), tint, box);
    }

    void editBox(const ui::EditBox& e, const AffineTransform& t, SDL_Color tint) {
        const Rect box = contentRect(e);
        nineSlice(e.getBackground(), {}, t, box, tint);
        const bool empty = e.getText().empty();
        const float size = empty ? e.getPlaceholderFontSize() : e.getFontSize();
        const Color4B colour = empty ? e.getPlaceholderFontColor() : e.getFontColor();
        // A little room at the left, and the text cut at the box's edges.
        const float inset = std::min(4.0f, box.size.width / 8);
        const Rect inner{box.minX() + inset, box.minY(), box.size.width - 2 * inset,
                         box.size.height};
        // The background is drawn before this clip; text, composition and caret are cut by it. The
        // pop below runs whatever pushClip returned, since it has pushed in either case.
        if (painter.pushClip(t, box)) {
            const auto lines = TextMetrics::current().wrap(e.getShownText(), size);
            const Rect written = text(lines, e.getFontName(), size, 0, {}, ui::TextHAlignment::Left,
                                      ui::TextVAlignment::Center, inner, t, colour, tint);
            if (e.isEditing()) {
                const float lh = TextMetrics::current().lineHeight(e.getFontSize());
                // The caret's line is centred like the text: 24 in a height of 40 starts 8 up. Its
                // height follows the font size of the text, even while a placeholder of another
                // size is showing.
                const auto [x, bottom] =
                    endOf(lines, written, empty, e.getFontSize(),
                          {inner.minX(), inner.minY() + (inner.size.height - lh) / 2});
                caret(x, bottom, e.getFontSize(), t, e.getFontColor(), tint, inner);
            }
        }
        painter.popClip();
        if (e.isEditing()) noteFocus(e, t);
    }

    // --- armatures -------------------------------------------------------------------------

    void armature(const Armature& a, const AffineTransform& t, SDL_Color tint) {
        const ArmatureData& data = a.getArmatureData();
        const ArmatureAnimation& animation = a.getAnimation();
        const Vec2 anchor = a.getAnchorPointInPoints();
        // Draws one named frame centred on the anchor and tells whether the name is known. With
        // the anchor at (50, 0), a frame of 80 by 60 spans 10 to 90 and -30 to 30. A known frame
        // without a texture draws a placeholder and still counts as shown.
        auto show = [&](const std::string& name) {
            auto f = SpriteFrameCache::shared().getSpriteFrameByName(name);
            if (!f) return false;
            Picture pic;
            pic.name = name;
            // This kind together with the name makes picture look up the frame's trim offset;
            // without them a trimmed frame would sit off its place.
            pic.kind = ui::TextureResType::Plist;
            pic.texture = f->getTexture() ? f->getTexture()->getPath() : std::string();
            pic.placeholder = !f->getTexture() || f->getTexture()->isPlaceholder();
            pic.rect = f->getRect();
            pic.rotated = f->isRotated();
            pic.size = f->getOriginalSize();
            const Size s = pic.size;
            picture(pic, t, {anchor.x - s.width / 2, anchor.y - s.height / 2, s.width, s.height},
                    tint);
            return true;
        };
        const std::string& movement = animation.getCurrentMovementID();
        // The call to show draws as part of the condition: where the current movement has a frame
        // for this index, that one picture stands for the whole figure.
        if (!movement.empty() && show(data.name + "/" + movement + "/" +
                                      std::to_string(animation.getCurrentFrameIndex()) + ".png"))
            return;
        // Otherwise the bones' own pictures are laid over one another in list order, later ones on
        // top. Bones without a known frame are passed over.
        for (const BoneData& bone : data.bones) show(data.name + "/" + bone.name + ".png");
    }
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFont> font)
    : impl_(std::make_unique<Impl>(renderer, std::move(font))) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header can't
// see.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(const Node& root, const ResolutionFit& fit, Color4B background) {
    impl_->draw(root, fit, background);
}

// The reference stays valid as long as the renderer does, and its numbers change with each draw.
const SceneRenderer::Stats& SceneRenderer::stats() const { return impl_->stats; }

// Builds the transform that scales, flips y and places the viewport, whose lower edge is measured
// up from the bottom. An output 1600 wide for a frame 800 wide gives k = 2. The same k serves both
// directions, so pixels are taken to be as dense vertically as horizontally. A frame without width
// gives k = 1 instead of a division by zero.
AffineTransform SceneRenderer::designToPixels(const ResolutionFit& fit, int outputWidth,
                                              int outputHeight) {
    // Output pixels per frame pixel (more than 1 on a high-density screen).
    const float k =
        fit.frameSize.width > 0 ? static_cast<float>(outputWidth) / fit.frameSize.width : 1;
    return {k * fit.scaleX,
            0,
            0,
            -k * fit.scaleY,
            k * fit.viewport.minX(),
            static_cast<float>(outputHeight) - k * fit.viewport.minY()};
}

// Null when the last draw met no field taking input, or when that widget has been destroyed since.
std::shared_ptr<ui::Widget> SceneRenderer::textInputFocus() const { return impl_->focus.lock(); }
Rect SceneRenderer::textInputRect() const { return impl_->focusRect; }
// Takes effect at the next draw and stays until it is replaced; an empty text ends the
// composition.
void SceneRenderer::setComposition(std::string text) { impl_->composition = std::move(text); }

}  // namespace platform::sdl
