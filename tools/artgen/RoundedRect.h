#pragma once

// The rounded-rectangle path both generators draw with: a sub-path of four quarter circles,
// the radius kept within half the shorter side.

#include <cairo.h>

#include <algorithm>

namespace artshapes {

inline void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double kHalfPi = 1.57079632679489661923;
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kHalfPi, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kHalfPi);
    cairo_arc(cr, x + r, y + h - r, r, kHalfPi, 2 * kHalfPi);
    cairo_arc(cr, x + r, y + r, r, 2 * kHalfPi, 3 * kHalfPi);
    cairo_close_path(cr);
}

}  // namespace artshapes
