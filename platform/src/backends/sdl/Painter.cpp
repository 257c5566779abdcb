/*
 * Turns shapes, gradients and textures into commands for an SDL renderer and avoids redrawing what
 * did not change since the last frame. begin, the draws and finish run in that order; submit
 * records a command, compares it with the one at the same place in last_, and executes it or holds
 * it back. The output after the leading unchanged commands is kept in snapshot_, which the next
 * frame shows instead of drawing them. Commands are compared by texture pointer and may run late,
 * so textures must live through the frame, and forgetFrames must run before one is destroyed or
 * repainted.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace platform::sdl {

namespace {

bool axisAligned(const AffineTransform& t) { return t.b == 0 && t.c == 0; }

SDL_FPoint at(const AffineTransform& t, float x, float y) {
    const Vec2 p = t.apply({x, y});
    return {p.x, p.y};
}

SDL_FRect bounds(const AffineTransform& t, const Rect& r) {
    const Rect b = t.applyToRect(r);
    return {b.minX(), b.minY(), b.size.width, b.size.height};
}

SDL_Rect pixelBounds(const AffineTransform& t, const Rect& r) {
    const Rect b = t.applyToRect(r);
    // Edges are rounded, not sizes, so neighbours that share an edge share its pixel too: 10.4 to
    // 20.6 becomes 10 to 21, 11 wide, and a neighbour from 20.6 starts at 21.
    const int x0 = static_cast<int>(std::lround(b.minX()));
    const int y0 = static_cast<int>(std::lround(b.minY()));
    const int x1 = static_cast<int>(std::lround(b.maxX()));
    const int y1 = static_cast<int>(std::lround(b.maxY()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Vertex vertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0}) { return {p, c, uv}; }

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
// Gradients not drawn for this many frames give their texture back; at most this many kept.
constexpr std::uint64_t kGradientIdleFrames = 60;
constexpr std::size_t kMaxGradients = 16;
// A picture of the output is kept only where the draws before that point cover at least a
// quarter of the output (copying the picture costs about what drawing that much does); after a
// difference inside it, it is not made longer for this many frames (a picture made again and
// again costs more than it saves).
constexpr double kMinSnapshotShare = 0.25;
constexpr std::uint64_t kSnapshotCalmFrames = 30;

// The output pixels a draw covers, roughly (its bounds).
double covered(const SDL_FRect& r) { return static_cast<double>(r.w) * static_cast<double>(r.h); }

bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The rectangle of the pixels that are not clear when all of them are opaque; nothing when
// some pixel is see-through or none is there.
std::optional<SDL_Rect> opaqueBox(const std::vector<Uint32>& pixels, int w, int h) {
    // The pixels are ARGB8888, so the top byte is the alpha. x1 stays at -1 when every pixel is
    // clear. In a 4 x 3 picture where columns 1 to 2 of rows 0 to 1 are opaque, the result is {1,
    // 0, 2, 2}.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[static_cast<std::size_t>(y * w + x)] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return std::nullopt;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pixels[static_cast<std::size_t>(y * w + x)] >> 24 != 0xFF) return std::nullopt;
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

Painter::~Painter() {
    for (Gradient& g : gradients_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    if (snapshot_) SDL_DestroyTexture(snapshot_);
}

std::size_t Painter::cachedGradients() const {
    std::size_t n = 0;
    for (const Gradient& g : gradients_) n += g.texture != nullptr;
    return n;
}

void Painter::begin(int outputWidth, int outputHeight, SDL_Color background) {
    ++frame_;
    commands_.clear();
    vertices_.clear();
    deferring_ = false;
    diverged_ = false;
    reused_ = 0;
    covered_ = 0;
    // A new output size leaves every baked gradient where it no longer belongs.
    if (outputWidth != output_.w || outputHeight != output_.h) {
        while (!gradients_.empty()) dropGradient(gradients_.size() - 1);
        forgetFrames();
        if (snapshot_) SDL_DestroyTexture(snapshot_);
        snapshot_ = nullptr;
    }
    // Runs backwards, since dropping one moves the later ones down. Dropping one with a texture
    // sets diverged_, so this frame is drawn in full without comparison.
    for (std::size_t i = gradients_.size(); i-- > 0;)
        if (frame_ - gradients_[i].lastFrame > kGradientIdleFrames) dropGradient(i);
    output_ = {0, 0, outputWidth, outputHeight};
    clips_.clear();
    clipped_ = false;
    // The renderer may have been used elsewhere since the last frame, so the first execute sets
    // the clip in any case.
    clipKnown_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Read after the drops above, which can set snapshotAt_ to 0. From here on, commands that
    // match the picture's are recorded but not drawn.
    deferring_ = snapshotAt_ > 0;
    Command c = command(Command::Op::Clear);
    c.color = background;
    submit(c);
}

void Painter::finish() {
    const std::size_t n = commands_.size();
    // Still deferring means that nothing was drawn in this frame and all n commands matched. With
    // snapshotAt_ at 12 and n at 12 the picture is the whole frame; with n at 9 it shows too much,
    // so the nine commands are drawn and a shorter picture may be taken.
    if (deferring_) {
        // Every command so far was the picture's own.
        deferring_ = false;
        if (n == snapshotAt_) {
            showSnapshot();
            reused_ = n;
        } else {  // fewer than the picture holds
            snapshotAt_ = 0;
            extendFrom_ = frame_ + kSnapshotCalmFrames;
            replay(n);
            takeSnapshot(n, covered_, false);
        }
    } else if (!diverged_) {
        takeSnapshot(n, covered_, true);
    }
    std::swap(commands_, last_);
    std::swap(vertices_, lastVertices_);
}

// Ends the comparison for the rest of the frame and gives up the picture. Commands held back so
// far are drawn first, while the textures they name still exist. With diverged_ set, later
// commands execute as they come and finish takes no picture.
void Painter::forgetFrames() {
    if (deferring_) {
        deferring_ = false;
        replay(commands_.size());
    }
    last_.clear();
    lastVertices_.clear();
    diverged_ = true;
    snapshotAt_ = 0;
}

void Painter::dropGradient(std::size_t i) {
    if (gradients_[i].texture) {
        // Must come before the texture is destroyed, as the replay may draw with it. A new texture
        // could also get the same address and pass for the old one in matchesLast.
        forgetFrames();
        SDL_DestroyTexture(gradients_[i].texture);
    }
    gradients_.erase(gradients_.begin() + static_cast<std::ptrdiff_t>(i));
}

Painter::Command Painter::command(Command::Op op) {
    Command c;
    // Clears the padding as well, because matchesLast compares raw bytes; fields an operation does
    // not use stay 0 for the same reason.
    std::memset(&c, 0, sizeof c);
    c.op = op;
    return c;
}

bool Painter::matchesLast(std::size_t i) const {
    if (i >= last_.size()) return false;
    const Command& a = commands_[i];
    const Command& b = last_[i];
    // The vertex offset is compared along with the rest. That works because all earlier commands
    // matched, and so put the same number of vertices before this one.
    if (std::memcmp(&a, &b, sizeof a) != 0) return false;
    return a.count == 0 || std::memcmp(&vertices_[a.first], &lastVertices_[b.first],
                                       a.count * sizeof(SDL_Vertex)) == 0;
}

void Painter::submit(Command c, const SDL_Vertex* v, int count) {
    c.clipped = clipped_;
    if (clipped_) c.clip = rendererClip_;
    const double before = covered_;
    switch (c.op) {
        case Command::Op::Fill:
        case Command::Op::CopyEx:
            covered_ += covered(c.dst);
            break;
        case Command::Op::Copy:
            covered_ += static_cast<double>(c.at.w) * static_cast<double>(c.at.h);
            break;
        default:
            break;
    }
    if (v && count > 0) {
        // An offset rather than a pointer, because vertices_ may move when it grows.
        c.first = static_cast<Uint32>(vertices_.size());
        c.count = static_cast<Uint32>(count);
        vertices_.insert(vertices_.end(), v, v + count);
        float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
        for (int k = 1; k < count; ++k) {
            x0 = std::min(x0, v[k].position.x), y0 = std::min(y0, v[k].position.y);
            x1 = std::max(x1, v[k].position.x), y1 = std::max(y1, v[k].position.y);
        }
        covered_ += covered({x0, y0, x1 - x0, y1 - y0});
    }
    const std::size_t i = commands_.size();
    commands_.push_back(c);
    const bool same = !diverged_ && matchesLast(i);
    // Take a picture of 12 commands. A matching command 5 is recorded and nothing more; command
    // 12, matching or not, first brings up the picture and then runs; a differing command 5 makes
    // the picture useless, so it is given up and commands 0 to 4 are drawn now.
    if (deferring_) {
        if (same && i < snapshotAt_) return;
        deferring_ = false;
        if (i == snapshotAt_) {
            // The picture stands for every command before this one.
            showSnapshot();
            reused_ = i;
        } else {
            snapshotAt_ = 0;
            extendFrom_ = frame_ + kSnapshotCalmFrames;
            replay(i);
        }
    }
    // At the first difference the output holds just the commands shared with the last frame, so
    // the picture is taken before this one is drawn. If a picture was given up above, snapshotAt_
    // is 0 and a shorter one may be taken at once, while making that longer waits for extendFrom_.
    if (!same && !diverged_) {
        diverged_ = true;
        takeSnapshot(i, before, true);
    }
    execute(i);
}

void Painter::replay(std::size_t end) {
    for (std::size_t i = 0; i < end; ++i) execute(i);
}

void Painter::showSnapshot() {
    // The picture has to fill the whole output whatever clip was set last. The records are updated
    // with it, so the next execute knows that no clip is applied.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipKnown_ = true;
    appliedClipped_ = false;
    SDL_RenderCopy(renderer_, snapshot_, nullptr, nullptr);
}

// The output as the commands before `at` (covering `area` pixels) left it, when that is more
// than the picture held.
void Painter::takeSnapshot(std::size_t at, double area, bool extending) {
    if (!snapshotsWork_ || at <= snapshotAt_) return;
    if (extending && snapshotAt_ > 0 && frame_ < extendFrom_) return;
    const int w = output_.w, h = output_.h;
    // On an output of 1280 x 720 the draws must cover 230400 pixels. Overlapping draws count each
    // time and clips are ignored, so area can exceed the output.
    if (w <= 0 || h <= 0 || area < kMinSnapshotShare * w * h) return;
    if (!snapshot_) {
        snapshot_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, w, h);
        // Without blending the copy replaces every pixel, so nothing of the former output shows
        // through.
        if (!snapshot_ || SDL_SetTextureBlendMode(snapshot_, SDL_BLENDMODE_NONE) != 0) {
            snapshotsWork_ = false;
            return;
        }
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(snapshot_, nullptr, &pixels, &pitch) != 0) {
        snapshotsWork_ = false;
        return;
    }
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(snapshot_);
    if (!read) {
        snapshotsWork_ = false;
        // The failed read may have overwritten the earlier picture.
        snapshotAt_ = 0;
        return;
    }
    snapshotAt_ = at;
}

void Painter::execute(std::size_t i) {
    const Command& c = commands_[i];
    const bool clipChanges = !clipKnown_ || appliedClipped_ != (c.clipped != 0) ||
                             (c.clipped && !SDL_RectEquals(&appliedClip_, &c.clip));
    if (clipChanges) {
        SDL_RenderSetClipRect(renderer_, c.clipped ? &c.clip : nullptr);
        clipKnown_ = true;
        appliedClipped_ = c.clipped != 0;
        appliedClip_ = c.clip;
    }
    switch (c.op) {
        case Command::Op::Clear:
            SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderClear(renderer_);
            break;
        case Command::Op::Fill:
            SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(renderer_, &c.dst);
            break;
        case Command::Op::Line:
            SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
            // For a line, dst holds the two end points, not a position and a size.
            SDL_RenderDrawLineF(renderer_, c.dst.x, c.dst.y, c.dst.w, c.dst.h);
            break;
        case Command::Op::Copy:
            SDL_RenderCopy(renderer_, c.texture, &c.src, &c.at);
            break;
        case Command::Op::CopyEx:
            // The colour and alpha mods belong to the texture and outlast this draw, so they are
            // set for each copy. Geometry puts them back to 255, as its tint is already in the
            // vertices.
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(c.flip));
            break;
        case Command::Op::Geometry:
            if (c.texture) {
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
            }
            SDL_RenderGeometry(renderer_, c.texture, &vertices_[c.first],
                               static_cast<int>(c.count), c.indexed ? kQuad : nullptr,
                               c.indexed ? 6 : 0);
            break;
    }
}

void Painter::fill(const AffineTransform& t, const Rect& r, SDL_Color color) {
    if (color.a == 0) return;
    ++drawCalls_;
    if (axisAligned(t)) {
        Command c = command(Command::Op::Fill);
        c.dst = bounds(t, r);
        c.color = color;
        submit(c);
        return;
    }
    gradient(t, r, color, color);
}

void Painter::gradient(const AffineTransform& t, const Rect& r, SDL_Color top, SDL_Color bottom) {
    ++drawCalls_;
    // Node space has y upwards, so the bottom colour goes to minY. The corners run bottom left,
    // bottom right, top right, top left, the same order as uv in textured, and kQuad splits them
    // into two triangles.
    const SDL_Vertex v[4] = {
        vertex(at(t, r.minX(), r.minY()), bottom), vertex(at(t, r.maxX(), r.minY()), bottom),
        vertex(at(t, r.maxX(), r.maxY()), top), vertex(at(t, r.minX(), r.maxY()), top)};
    if (axisAligned(t) && drawCachedGradient(v, top, bottom)) return;
    Command c = command(Command::Op::Geometry);
    c.indexed = 1;
    submit(c, v, 4);
}

bool Painter::drawCachedGradient(const SDL_Vertex (&v)[4], SDL_Color top, SDL_Color bottom) {
    // Moved by whole pixels the renderer fills the same pixels, as long as no corner lies left
    // of or above the output (where rounding towards zero would turn the other way).
    for (const SDL_Vertex& p : v)
        if (!(p.position.x >= 0 && p.position.y >= 0)) return false;
    auto matches = [&](const Gradient& g) {
        for (int i = 0; i < 4; ++i)
            if (g.corners[i].x != v[i].position.x || g.corners[i].y != v[i].position.y)
                return false;
        return same(g.top, top) && same(g.bottom, bottom);
    };
    Gradient* found = nullptr;
    for (Gradient& g : gradients_)
        if (matches(g)) found = &g;
    if (!found) {
        if (gradients_.size() >= kMaxGradients) {
            std::size_t oldest = 0;
            for (std::size_t i = 1; i < gradients_.size(); ++i)
                if (gradients_[i].lastFrame < gradients_[oldest].lastFrame) oldest = i;
            dropGradient(oldest);
        }
        Gradient g;
        for (int i = 0; i < 4; ++i) g.corners[i] = v[i].position;
        g.top = top;
        g.bottom = bottom;
        g.lastFrame = frame_;
        gradients_.push_back(g);
        return false;  // drawn as it is this once
    }
    // Baking waits for a use in a later frame, so a gradient seen in a single frame, even twice
    // within it, costs no texture.
    const bool earlier = found->lastFrame != frame_;
    found->lastFrame = frame_;
    if (!found->texture && !(earlier && bake(*found, v))) return false;
    // A gradient wholly past the right or bottom edge has an empty area: it counts as drawn but
    // gives no command.
    if (found->at.w > 0 && found->at.h > 0) {
        Command c = command(Command::Op::Copy);
        c.texture = found->texture;
        c.src = found->source;
        c.at = found->at;
        submit(c);
    }
    return true;
}

// Draws the gradient into a texture of its own and leaves the output alone, so it can run while
// commands are held back. On false the gradient is drawn as geometry instead.
bool Painter::bake(Gradient& g, const SDL_Vertex (&v)[4]) {
    if (!SDL_RenderTargetSupported(renderer_)) return false;
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& p : v) {
        x0 = std::min(x0, p.position.x), y0 = std::min(y0, p.position.y);
        x1 = std::max(x1, p.position.x), y1 = std::max(y1, p.position.y);
    }
    // What lies past the output's right or bottom edge is never seen.
    const int left = static_cast<int>(std::floor(x0)), up = static_cast<int>(std::floor(y0));
    // One pixel is added beyond the rounded-up edge to leave room for a pixel lying on it: x from
    // 10.5 to 50.25 gives left 10, right 52 and a width of 42.
    const int right = std::min(static_cast<int>(std::ceil(x1)) + 1, output_.w);
    const int down = std::min(static_cast<int>(std::ceil(y1)) + 1, output_.h);
    g.at = {left, up, std::max(0, right - left), std::max(0, down - up)};
    if (g.at.w == 0 || g.at.h == 0) return true;  // nothing of it shows

    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, g.at.w, g.at.h);
    if (!texture) return false;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        SDL_DestroyTexture(texture);
        return false;
    }
    // The pixels the renderer would blend onto the output, unblended; the copy blends them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_Vertex moved[4];
    for (int i = 0; i < 4; ++i) {
        moved[i] = v[i];
        // Whole pixels are taken off, so 10.5 becomes 0.5 and keeps its fraction; the same pixels
        // are filled as on the output.
        moved[i].position.x -= static_cast<float>(left);
        moved[i].position.y -= static_cast<float>(up);
    }
    SDL_RenderGeometry(renderer_, nullptr, moved, 4, kQuad, 6);
    // Where every pixel it covers is opaque, blending it is copying it: the copy then moves
    // whole rows instead of weighing each pixel.
    g.source = {0, 0, g.at.w, g.at.h};
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    std::vector<Uint32> pixels(static_cast<std::size_t>(g.at.w) * static_cast<std::size_t>(g.at.h));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             g.at.w * 4) == 0) {
        if (const auto box = opaqueBox(pixels, g.at.w, g.at.h)) {
            // Both rectangles shrink to the box, because without blending the clear margins would
            // overwrite the output.
            g.source = *box;
            g.at = {left + box->x, up + box->y, box->w, box->h};
            mode = SDL_BLENDMODE_NONE;
        }
    }
    SDL_SetRenderTarget(renderer_, before);
    // Fill and Line rely on the blend mode that begin set. Switching targets can change the
    // renderer's clip too, so clipKnown_ is cleared and the next execute sets it again.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(texture, mode);
    clipKnown_ = false;
    g.texture = texture;
    return true;
}

void Painter::textured(const AffineTransform& t, const Rect& r, SDL_Texture* texture,
                       int textureWidth, int textureHeight, const Corners& uv, SDL_Color tint) {
    if (tint.a == 0 || r.size.width <= 0 || r.size.height <= 0) return;
    ++drawCalls_;
    const SDL_FPoint bl = uv[0], br = uv[1], tr = uv[2], tl = uv[3];
    // The source is an upright rectangle (possibly mirrored) when its corners line up.
    const bool upright = bl.x == tl.x && br.x == tr.x && bl.y == br.y && tl.y == tr.y;
    if (upright && axisAligned(t)) {
        const float u0 = std::min(bl.x, br.x), u1 = std::max(bl.x, br.x);
        const float v0 = std::min(tl.y, bl.y), v1 = std::max(tl.y, bl.y);
        const SDL_Rect src = {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                              static_cast<int>(std::lround(u1 - u0)),
                              static_cast<int>(std::lround(v1 - v0))};
        if (src.w <= 0 || src.h <= 0) return;
        // Upright on screen: the node's top edge (texture top) lands above its bottom edge.
        const bool mirrorX = (br.x < bl.x) != (t.a < 0);
        const bool mirrorY = (tl.y > bl.y) != (t.d > 0);
        const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        Command c = command(Command::Op::CopyEx);
        c.texture = texture;
        c.src = src;
        c.dst = bounds(t, r);
        c.flip = static_cast<Uint8>(flip);
        c.color = tint;
        submit(c);
        return;
    }
    // SDL_RenderGeometry takes texture coordinates from 0 to 1, so pixel 64 of 256 becomes 0.25.
    const float kw = 1.0f / static_cast<float>(textureWidth);
    const float kh = 1.0f / static_cast<float>(textureHeight);
    auto norm = [&](SDL_FPoint p) { return SDL_FPoint{p.x * kw, p.y * kh}; };
    const SDL_Vertex v[4] = {vertex(at(t, r.minX(), r.minY()), tint, norm(bl)),
                             vertex(at(t, r.maxX(), r.minY()), tint, norm(br)),
                             vertex(at(t, r.maxX(), r.maxY()), tint, norm(tr)),
                             vertex(at(t, r.minX(), r.maxY()), tint, norm(tl))};
    Command c = command(Command::Op::Geometry);
    c.texture = texture;
    c.indexed = 1;
    submit(c, v, 4);
}

void Painter::triangles(const AffineTransform& t, const std::vector<Vec2>& points,
                        const std::vector<SDL_FPoint>& uv, SDL_Texture* texture, int textureWidth,
                        int textureHeight, SDL_Color tint) {
    // Every three points make one triangle, as indexed stays 0. uv is read once for each point,
    // even without a texture, so it must be at least as long as points.
    if (points.empty() || tint.a == 0) return;
    ++drawCalls_;
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = t.apply(points[i]);
        v.push_back(vertex({p.x, p.y}, tint,
                           {uv[i].x / static_cast<float>(textureWidth),
                            uv[i].y / static_cast<float>(textureHeight)}));
    }
    Command c = command(Command::Op::Geometry);
    c.texture = texture;
    submit(c, v.data(), static_cast<int>(v.size()));
}

void Painter::placeholder(const AffineTransform& t, const Rect& r, SDL_Color color,
                          float thickness) {
    // The thickness in node units along each axis, from the transform's scale.
    const float sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
    if (sx <= 0 || sy <= 0) return;
    // Two output pixels at a scale of 4 are 0.5 node units. Half the side is the limit, so
    // opposite strips do not overlap in a small node.
    const float kx = std::min(thickness / sx, r.size.width / 2);
    const float ky = std::min(thickness / sy, r.size.height / 2);
    const SDL_Color shade{color.r, color.g, color.b, static_cast<Uint8>(color.a / 4)};
    fill(t, r, shade);
    fill(t, {r.minX(), r.minY(), r.size.width, ky}, color);
    fill(t, {r.minX(), r.maxY() - ky, r.size.width, ky}, color);
    // The side strips leave out the corners that the strips above cover, so a see-through colour
    // is not laid on twice there.
    fill(t, {r.minX(), r.minY() + ky, kx, r.size.height - 2 * ky}, color);
    fill(t, {r.maxX() - kx, r.minY() + ky, kx, r.size.height - 2 * ky}, color);
    const SDL_FPoint a = at(t, r.minX(), r.minY()), b = at(t, r.maxX(), r.maxY());
    const SDL_FPoint c = at(t, r.minX(), r.maxY()), d = at(t, r.maxX(), r.minY());
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{c, d}}) {
        Command line = command(Command::Op::Line);
        line.color = color;
        line.dst = {from.x, from.y, to.x, to.y};
        submit(line);
    }
    drawCalls_ += 2;
}

bool Painter::pushClip(const AffineTransform& t, const Rect& r) {
    const SDL_Rect outer = clip();
    const SDL_Rect mine = pixelBounds(t, r);
    SDL_Rect cut{0, 0, 0, 0};
    // An empty cut is pushed as well, so a pushClip that returned false still needs its popClip.
    if (!SDL_IntersectRect(&outer, &mine, &cut)) cut = {outer.x, outer.y, 0, 0};
    clips_.push_back(cut);
    applyClip();
    return cut.w > 0 && cut.h > 0;
}

void Painter::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

bool Painter::meets(const AffineTransform& t, const Rect& r) const {
    // The comparisons are strict, so a rectangle that just touches the edge of the clip does not
    // meet it. For a rotated rectangle the bounds are larger than the shape, so true does not
    // promise a visible pixel.
    const SDL_FRect b = bounds(t, r);
    const SDL_Rect c = clip();
    return b.x < static_cast<float>(c.x + c.w) && b.x + b.w > static_cast<float>(c.x) &&
           b.y < static_cast<float>(c.y + c.h) && b.y + b.h > static_cast<float>(c.y);
}

void Painter::applyClip() {
    if (clips_.empty()) {
        clipped_ = false;
        return;
    }
    const SDL_Rect c = clips_.back();
    if (c.w > 0 && c.h > 0) clipped_ = true, rendererClip_ = c;
    // An empty clip draws nothing; the caller skips what it holds.
}

}  // namespace platform::sdl
