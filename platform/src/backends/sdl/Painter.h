#pragma once

// Drawing primitives on an SDL renderer in the coordinates of a node: every call takes the
// transform from the node to output pixels (y down) and a rectangle of the node. Quads that
// stay axis-aligned go through SDL's copies and fills (fast on the software renderer); turned
// or skewed ones become triangles. Clip rectangles nest (each is cut by the ones around it);
// a turned panel clips to its bounding box, as a scissor test does. An upright gradient that
// stands still is interpolated once into a texture of its own and copied from then on: the
// software renderer fills a triangle pixel by pixel through a scratch surface, and a
// full-screen backdrop would cost that every frame.
//
// Every draw of a frame is kept as a command. Where a frame begins with the same commands as
// the one before it, the output those commands left is kept as a picture of the whole output,
// and later frames that begin the same way copy it instead of drawing them again: what is
// seen is exactly what drawing them gives, since it is their own result. The commands of a
// frame wait until they differ from the last frame's or the picture's part is passed; a
// difference before that draws the frame afresh from its first command.
// Commands name textures by address. That holds because the texture and label stores never
// change a texture in place and free only textures no frame drew for seconds, so an address in
// the last frame's commands still names the same pixels; a texture the painter frees itself
// forgets the earlier frames first.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/AffineTransform.h"
#include "platform/Geometry.h"

namespace platform::sdl {

// Texture coordinates in pixels for the corners of a quad: bottom left, bottom right, top
// right, top left (of the node's rectangle, y up).
using Corners = std::array<SDL_FPoint, 4>;

class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the output to `background`; finish() ends the frame (every draw done by then).
    void begin(int outputWidth, int outputHeight, SDL_Color background);
    void finish();

    void fill(const AffineTransform& t, const Rect& r, SDL_Color color);
    // `top` at the rectangle's top edge, `bottom` at its bottom edge.
    void gradient(const AffineTransform& t, const Rect& r, SDL_Color top, SDL_Color bottom);
    void textured(const AffineTransform& t, const Rect& r, SDL_Texture* texture, int textureWidth,
                  int textureHeight, const Corners& uv, SDL_Color tint);
    // Triangles of node points with their texture points (pixels); three a triangle.
    void triangles(const AffineTransform& t, const std::vector<Vec2>& points,
                   const std::vector<SDL_FPoint>& uv, SDL_Texture* texture, int textureWidth,
                   int textureHeight, SDL_Color tint);
    // A frame of `thickness` output pixels inside the rectangle, and its two diagonals.
    void placeholder(const AffineTransform& t, const Rect& r, SDL_Color color, float thickness);

    // Always pushes; false when nothing of the output is left to draw in.
    bool pushClip(const AffineTransform& t, const Rect& r);
    void popClip();
    // Whether the rectangle's bounds meet the current clip (or the output).
    bool meets(const AffineTransform& t, const Rect& r) const;
    // The current clip in output pixels.
    SDL_Rect clip() const { return clips_.empty() ? output_ : clips_.back(); }

    std::uint64_t drawCalls() const { return drawCalls_; }
    // Gradients kept as textures, for the tests.
    std::size_t cachedGradients() const;
    // Commands of the last frame taken from the picture of its unchanged beginning.
    std::size_t reusedCommands() const { return reused_; }

  private:
    // A gradient by its corners in output pixels and its colours: the same key draws the same
    // pixels. Its texture is made the second frame the key is drawn in, so that a gradient
    // that moves or fades costs no more than before.
    struct Gradient {
        std::array<SDL_FPoint, 4> corners;
        SDL_Color top, bottom;
        std::uint64_t lastFrame = 0;
        SDL_Texture* texture = nullptr;
        SDL_Rect source{0, 0, 0, 0};  // the part of the texture that is copied
        SDL_Rect at{0, 0, 0, 0};      // where it goes, output pixels
    };

    // One draw on the output, with the clip it is cut by; kept whole (its padding too), so
    // that two commands are compared as bytes. Lines keep their ends in `dst` (x1, y1, x2, y2).
    struct Command {
        enum class Op : Uint8 { Clear, Fill, Line, Copy, CopyEx, Geometry };
        Op op;
        Uint8 clipped;  // `clip` applies
        Uint8 indexed;  // a quad of four vertices (two triangles)
        Uint8 flip;
        SDL_Color color;  // draw colour, or the texture's colour and alpha
        SDL_Rect clip;
        SDL_Texture* texture;
        SDL_FRect dst;
        SDL_Rect src;
        SDL_Rect at;
        Uint32 first, count;  // vertices
    };
    static Command command(Command::Op op);
    void submit(Command c, const SDL_Vertex* v = nullptr, int count = 0);
    bool matchesLast(std::size_t i) const;
    void execute(std::size_t i);
    void replay(std::size_t end);
    void showSnapshot();
    void takeSnapshot(std::size_t at, double area, bool extending);
    // Forgets what earlier frames drew (a texture they used is gone).
    void forgetFrames();

    void applyClip();
    bool drawCachedGradient(const SDL_Vertex (&v)[4], SDL_Color top, SDL_Color bottom);
    bool bake(Gradient& g, const SDL_Vertex (&v)[4]);
    void dropGradient(std::size_t i);

    SDL_Renderer* renderer_;
    SDL_Rect output_{0, 0, 0, 0};
    std::vector<SDL_Rect> clips_;
    std::uint64_t drawCalls_ = 0;
    std::uint64_t frame_ = 0;
    std::vector<Gradient> gradients_;

    // The clip the renderer cuts by as the draws are made: an empty clip keeps the one before.
    bool clipped_ = false;
    SDL_Rect rendererClip_{0, 0, 0, 0};
    // The clip last set on the renderer by a command; unknown after other work set one.
    bool clipKnown_ = false;
    bool appliedClipped_ = false;
    SDL_Rect appliedClip_{0, 0, 0, 0};

    std::vector<Command> commands_, last_;
    std::vector<SDL_Vertex> vertices_, lastVertices_;
    bool diverged_ = false;   // this frame's commands differ from the last frame's
    bool deferring_ = false;  // commands wait: so far they are the picture's own
    std::size_t reused_ = 0;
    double covered_ = 0;  // output pixels the commands so far cover, roughly
    // The output after the first `snapshotAt_` commands of the last frames (none when 0).
    SDL_Texture* snapshot_ = nullptr;
    std::size_t snapshotAt_ = 0;
    bool snapshotsWork_ = true;
    std::uint64_t extendFrom_ = 0;  // no longer picture before this frame
};

}  // namespace platform::sdl
