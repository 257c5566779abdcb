#pragma once

// Cairo drawings of the battle set: creatures, effects, words and digits. Every drawing is a
// function of its arguments only, so the same inputs give the same pixels.

#include <cairo.h>

#include <cstdint>
#include <string>

#include "Manifest.h"

namespace artgen {

struct Rgb {
    double r = 1, g = 1, b = 1;
    Rgb mix(const Rgb& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
    }
};

// An element's colour; an unknown element gets one from the seed.
Rgb elementColour(const std::string& element, std::uint32_t seed);

// A small deterministic generator (splitmix64).
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next();
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int pick(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

// A pose of a creature: the movement and how far through it (0..1).
struct Pose {
    std::string movement = "idle";
    double t = 0;
};

// The creature of a monster id, standing on the bottom edge's middle of a w x h box; `stage`
// (1-4) adds the marks of its break-throughs.
void drawCreature(cairo_t* cr, double w, double h, int monsterId, const std::string& element,
                  int stage, const Pose& pose);

// The creature's head, filling a round badge of that size.
void drawHead(cairo_t* cr, double size, int monsterId, const std::string& element, int stage);

// One frame of an effect at t (0..1) in a w x h box centred on its middle; trails point up.
void drawEffect(cairo_t* cr, double w, double h, EffectKind kind, const std::string& element,
                int seed, double t);

// Text centred on (x, y) in the style's outlined bold face; returns its width.
double outlinedText(cairo_t* cr, const std::string& text, double x, double y, double size,
                    Rgb fill, Rgb outline, double outlineWidth);
// Width of the text at that size.
double textWidth(cairo_t* cr, const std::string& text, double size);

// A digit strip of a number font: glyphs from startChar, each itemWidth x itemHeight.
void drawNumberFont(cairo_t* cr, const NumberFont& font, Rgb colour);
// The colour a number font's file name tells (label_hong.png: red, ...).
Rgb fontColour(const std::string& path);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace artgen
