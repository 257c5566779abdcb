#pragma once

// Real image and sound files for the window front end's tests: PNGs painted pixel by pixel
// (through SDL_image) and short PCM WAV files of a tone.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/Geometry.h"

namespace testsupport {

// `paint` gives the colour of pixel (x, y), y counted from the top row.
inline void writePng(const std::string& path, int width, int height,
                     const std::function<platform::Color4B(int x, int y)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            const platform::Color4B c = paint(x, y);
            row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    }
    const int failed = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (failed) throw std::runtime_error(IMG_GetError());
}

inline void writeSolidPng(const std::string& path, int width, int height, platform::Color4B c) {
    writePng(path, width, height, [c](int, int) { return c; });
}

// A mono 16-bit tone of `seconds` at 22050 Hz.
inline void writeWav(const std::string& path, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    out += "RIFF";
    put(36 + samples * 2, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double v = std::sin(2 * 3.14159265358979 * 440 * i / rate) * 8000;
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
    }
    std::ofstream(path, std::ios::binary) << out;
}

}  // namespace testsupport
