/*
 * Holds an off-screen ARGB surface with a software renderer drawing into it, and gives the result
 * back by pixel or as a PNG; both ways flush the renderer first, because SDL may still hold queued
 * draws.
 */
#include "platform/sdl/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace platform::sdl {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // Copied before SDL_FreeSurface, which could replace the message. The destructor does not
        // run when a constructor throws, so the surface is freed here.
        const std::string reason = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("canvas " + std::to_string(width) + " x " +
                                 std::to_string(height) + ": " + reason);
    }
}

Canvas::~Canvas() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Color4B Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    SDL_RenderFlush(renderer_);
    // The pitch counts bytes, so the row is found before the cast: with a pitch of 40, pixel (2,
    // 3) lies 120 + 8 bytes in.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

bool Canvas::savePng(const std::string& path, std::string* error) const {
    SDL_RenderFlush(renderer_);
    return sdl::savePng(surface_, path, error);
}

bool savePng(SDL_Surface* surface, const std::string& path, std::string* error) {
    if (IMG_SavePNG(surface, path.c_str()) == 0) return true;
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
}

}  // namespace platform::sdl
