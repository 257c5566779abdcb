#include "Painter.h"

#include <algorithm>
#include <cmath>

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
    const int x0 = static_cast<int>(std::lround(b.minX()));
    const int y0 = static_cast<int>(std::lround(b.minY()));
    const int x1 = static_cast<int>(std::lround(b.maxX()));
    const int y1 = static_cast<int>(std::lround(b.maxY()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Vertex vertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0}) { return {p, c, uv}; }

}  // namespace

void Painter::begin(int outputWidth, int outputHeight) {
    output_ = {0, 0, outputWidth, outputHeight};
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::fill(const AffineTransform& t, const Rect& r, SDL_Color color) {
    if (color.a == 0) return;
    ++drawCalls_;
    if (axisAligned(t)) {
        const SDL_FRect dst = bounds(t, r);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    gradient(t, r, color, color);
}

void Painter::gradient(const AffineTransform& t, const Rect& r, SDL_Color top, SDL_Color bottom) {
    ++drawCalls_;
    const SDL_Vertex v[4] = {
        vertex(at(t, r.minX(), r.minY()), bottom), vertex(at(t, r.maxX(), r.minY()), bottom),
        vertex(at(t, r.maxX(), r.maxY()), top), vertex(at(t, r.minX(), r.maxY()), top)};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuad, 6);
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
        const SDL_FRect dst = bounds(t, r);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const float kw = 1.0f / static_cast<float>(textureWidth);
    const float kh = 1.0f / static_cast<float>(textureHeight);
    auto norm = [&](SDL_FPoint p) { return SDL_FPoint{p.x * kw, p.y * kh}; };
    const SDL_Vertex v[4] = {vertex(at(t, r.minX(), r.minY()), tint, norm(bl)),
                             vertex(at(t, r.maxX(), r.minY()), tint, norm(br)),
                             vertex(at(t, r.maxX(), r.maxY()), tint, norm(tr)),
                             vertex(at(t, r.minX(), r.maxY()), tint, norm(tl))};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuad, 6);
}

void Painter::triangles(const AffineTransform& t, const std::vector<Vec2>& points,
                        const std::vector<SDL_FPoint>& uv, SDL_Texture* texture, int textureWidth,
                        int textureHeight, SDL_Color tint) {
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
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Painter::placeholder(const AffineTransform& t, const Rect& r, SDL_Color color,
                          float thickness) {
    // The thickness in node units along each axis, from the transform's scale.
    const float sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
    if (sx <= 0 || sy <= 0) return;
    const float kx = std::min(thickness / sx, r.size.width / 2);
    const float ky = std::min(thickness / sy, r.size.height / 2);
    const SDL_Color shade{color.r, color.g, color.b, static_cast<Uint8>(color.a / 4)};
    fill(t, r, shade);
    fill(t, {r.minX(), r.minY(), r.size.width, ky}, color);
    fill(t, {r.minX(), r.maxY() - ky, r.size.width, ky}, color);
    fill(t, {r.minX(), r.minY() + ky, kx, r.size.height - 2 * ky}, color);
    fill(t, {r.maxX() - kx, r.minY() + ky, kx, r.size.height - 2 * ky}, color);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_FPoint a = at(t, r.minX(), r.minY()), b = at(t, r.maxX(), r.maxY());
    const SDL_FPoint c = at(t, r.minX(), r.maxY()), d = at(t, r.maxX(), r.minY());
    SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
    SDL_RenderDrawLineF(renderer_, c.x, c.y, d.x, d.y);
    drawCalls_ += 2;
}

bool Painter::pushClip(const AffineTransform& t, const Rect& r) {
    const SDL_Rect outer = clip();
    const SDL_Rect mine = pixelBounds(t, r);
    SDL_Rect cut{0, 0, 0, 0};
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
    const SDL_FRect b = bounds(t, r);
    const SDL_Rect c = clip();
    return b.x < static_cast<float>(c.x + c.w) && b.x + b.w > static_cast<float>(c.x) &&
           b.y < static_cast<float>(c.y + c.h) && b.y + b.h > static_cast<float>(c.y);
}

void Painter::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect c = clips_.back();
    if (c.w > 0 && c.h > 0) SDL_RenderSetClipRect(renderer_, &c);
    // An empty clip draws nothing; the caller skips what it holds.
}

}  // namespace platform::sdl
