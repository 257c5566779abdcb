#pragma once

// Drawing primitives on an SDL renderer in the coordinates of a node: every call takes the
// transform from the node to output pixels (y down) and a rectangle of the node. Quads that
// stay axis-aligned go through SDL's copies and fills (fast on the software renderer); turned
// or skewed ones become triangles. Clip rectangles nest (each is cut by the ones around it);
// a turned panel clips to its bounding box, as a scissor test does. An upright gradient that
// stands still is interpolated once into a texture of its own and copied from then on: the
// software renderer fills a triangle pixel by pixel through a scratch surface, and a
// full-screen backdrop would cost that every frame.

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

    void begin(int outputWidth, int outputHeight);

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
};

}  // namespace platform::sdl
