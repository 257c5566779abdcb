#pragma once

// A picture in memory with a software renderer that draws into it: scenes drawn offscreen
// without any video driver (tests, benchmarks), read back pixel by pixel or saved as PNG.

#include <string>

#include "platform/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::sdl {

class Canvas {
  public:
    // Throws std::runtime_error when SDL cannot make it.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixel (x, y) counted from the top left corner; transparent black outside.
    Color4B pixel(int x, int y) const;
    // False, with the reason in `error`.
    bool savePng(const std::string& path, std::string* error) const;

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Writes a surface as PNG; false, with the reason in `error`.
bool savePng(SDL_Surface* surface, const std::string& path, std::string* error);

}  // namespace platform::sdl
