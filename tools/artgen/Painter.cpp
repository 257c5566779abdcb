#include "Painter.h"
#include "RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace qorble::art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Cairo looks the family up among the installed fonts and substitutes another when it is absent,
// so glyph shapes and widths depend on the machine.
constexpr const char* kFont = "WenQuanYi Micro Hei";

// Channels run from 0 to 1, the range cairo takes.
struct Rgb {
    double r, g, b;
};

// Takes 0xRRGGBB. For example 0xe8c66a splits into 232, 198 and 106, giving about 0.91, 0.78 and
// 0.42.
Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// Linear blend by channel: t = 0 gives a and t = 1 gives b. Nothing is clamped, so t belongs in 0
// to 1.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }

// The palette (STYLE.md).
const Rgb kInk = hex(0x1d1b2e);
const Rgb kPanelTop = hex(0x34395c);
const Rgb kPanelBottom = hex(0x1f2238);
const Rgb kGold = hex(0xe8c66a);
const Rgb kGoldDeep = hex(0x9a6a1c);
const Rgb kCream = hex(0xfff3c4);
const Rgb kButtonTop = hex(0xffd35c);
const Rgb kButtonBottom = hex(0xee8a1f);
const Rgb kButtonEdge = hex(0x7a3d0a);
const Rgb kGreyTop = hex(0xa8a8ae);
const Rgb kGreyBottom = hex(0x6a6a72);
// Indexed by the request's quality, 0 to 7.
const Rgb kQuality[8] = {hex(0x8c7a5a), hex(0xe9e9e9), hex(0x5ef30b), hex(0x2db0fd),
                         hex(0xd84af5), hex(0xfc9d13), hex(0xff3a2f), hex(0xfff10d)};

// 32-bit FNV-1a; the unsigned multiplication wraps by design. Reading bytes as unsigned char keeps
// UTF-8 bytes above 0x7f from being sign-extended. Changing this function changes the colours and
// layout of the pictures seeded from it.
std::uint32_t hashOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// A hue from a name, as a saturated colour.
Rgb hueColour(std::uint32_t h, double s = 0.55, double v = 0.75) {
    // HSV to RGB, with the hash reduced to a hue in degrees and then to a sector from 0 up to, but
    // not including, 6. With h = 480 and the defaults, the hue is 120 degrees, so sector 2.0, c =
    // 0.4125, x = 0 and m = 0.3375, which gives the green (0.3375, 0.75, 0.3375).
    const double hue = (h % 360) / 60.0;
    const double c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2) - 1)), m = v - c;
    Rgb rgb;
    switch (static_cast<int>(hue)) {
        case 0: rgb = {c, x, 0}; break;
        case 1: rgb = {x, c, 0}; break;
        case 2: rgb = {0, c, x}; break;
        case 3: rgb = {0, x, c}; break;
        case 4: rgb = {x, 0, c}; break;
        // Only sector 5 is left here, since the hue stays below 6.
        default: rgb = {c, 0, x}; break;
    }
    return {rgb.r + m, rgb.g + m, rgb.b + m};
}

void set(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    artshapes::roundedRectPath(cr, x, y, w, h, r);
}

// An ellipse's path centred on (cx, cy).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Cairo transforms points as they join the path, and the path is not part of the saved state.
    // Restoring therefore keeps the ellipse but drops the scaling, so a later stroke has an even
    // width. Both radii must be non-zero, because a zero scale puts the context into an error
    // state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Makes a vertical gradient the current source without drawing anything. The end colours extend
// beyond y0 and y1, so a shape may reach past that span.
void vertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so ours can be dropped at once.
    cairo_pattern_destroy(p);
}

// Text centred on (x, y), filled with an ink outline, shrunk to fit `maxWidth`.
void label(cairo_t* cr, const std::string& text, double x, double y, double size, double maxWidth,
           Rgb fill = {1, 1, 1}, Rgb outline = kInk) {
    if (text.empty()) return;
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Width grows roughly in proportion to size, so one scaling is enough: size 40 measuring 100
    // wide with a limit of 80 becomes size 32. The text is measured again because centring needs
    // the extents at the new size.
    if (e.width > maxWidth && e.width > 0) {
        size *= maxWidth / e.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    // Centres the visible ink, not the advance box. The bearings lead from the text origin to the
    // ink's top left corner, so an ink box 20 by 10 with bearings 1 and -10, centred on (50, 50),
    // puts the origin at (39, 55).
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    set(cr, outline);
    // The outline is stroked first and the fill covers its inner half. At size 28 the line is 4
    // wide, of which 2 remain visible around the letters.
    cairo_set_line_width(cr, std::max(1.5, size / 7));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set(cr, fill);
    cairo_fill(cr);
}

// The item's short name: its first three characters (six letters), or a number as is.
std::string shortName(const std::string& name) {
    std::string out;
    int characters = 0;
    for (std::size_t i = 0; i < name.size() && characters < 6;) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // The lead byte gives the length of the UTF-8 sequence, so a character is never cut in the
        // middle.
        const std::size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        out += name.substr(i, n);
        i += n;
        // ASCII counts 1 and longer sequences count 2 towards a limit of 6. The limit is tested
        // before adding, so five letters followed by one wide character are all kept, for a count
        // of 7.
        characters += n == 1 ? 1 : 2;
    }
    return out;
}

// --- glyphs: drawn in a unit box centred on (cx, cy) of size s ----------------------------

void star(cairo_t* cr, double cx, double cy, double r, double inner) {
    // Ten corners, 36 degrees apart, alternate between the outer radius r and r * inner. The start
    // at -90 degrees is the top, as y grows downwards. Only the path is built; the caller fills or
    // strokes it.
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double rr = i % 2 ? r * inner : r;
        if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// Draws one symbol chosen by kind, with coordinates given as fractions of h, half the box size.
// Shapes are painted back to front, so later ones cover earlier ones. The outer save and restore
// keep line settings, and the font changes made by label, from reaching the caller.
void glyph(cairo_t* cr, const std::string& kind, double cx, double cy, double s, Rgb tint) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.5, s * 0.06));
    // Fills the current path and outlines it in ink. The final stroke clears the path, so the next
    // shape starts afresh; the ink colour stays set as the source.
    auto finish = [&](Rgb fill) {
        set(cr, fill);
        cairo_fill_preserve(cr);
        set(cr, kInk);
        cairo_stroke(cr);
    };
    const double h = s / 2;
    if (kind == "gold") {
        cairo_arc(cr, cx, cy, h * 0.8, 0, 2 * kPi);
        finish(hex(0xffc928));
        cairo_arc(cr, cx, cy, h * 0.55, 0, 2 * kPi);
        set(cr, hex(0xc98a00));
        cairo_stroke(cr);
        label(cr, "¥", cx, cy, s * 0.5, s, hex(0xfff1a8), hex(0x8a5a00));
    } else if (kind == "diamond") {
        cairo_move_to(cr, cx - h * 0.8, cy - h * 0.25);
        cairo_line_to(cr, cx - h * 0.4, cy - h * 0.7);
        cairo_line_to(cr, cx + h * 0.4, cy - h * 0.7);
        cairo_line_to(cr, cx + h * 0.8, cy - h * 0.25);
        cairo_line_to(cr, cx, cy + h * 0.8);
        cairo_close_path(cr);
        finish(hex(0x5fd8ff));
        cairo_move_to(cr, cx - h * 0.8, cy - h * 0.25);
        cairo_line_to(cr, cx + h * 0.8, cy - h * 0.25);
        cairo_move_to(cr, cx - h * 0.3, cy - h * 0.25);
        cairo_line_to(cr, cx, cy + h * 0.8);
        cairo_line_to(cr, cx + h * 0.3, cy - h * 0.25);
        set(cr, hex(0x1f7fb8));
        cairo_stroke(cr);
    } else if (kind == "stamina") {
        cairo_move_to(cr, cx + h * 0.15, cy - h * 0.85);
        cairo_line_to(cr, cx - h * 0.5, cy + h * 0.1);
        cairo_line_to(cr, cx - h * 0.02, cy + h * 0.1);
        cairo_line_to(cr, cx - h * 0.2, cy + h * 0.85);
        cairo_line_to(cr, cx + h * 0.5, cy - h * 0.15);
        cairo_line_to(cr, cx + h * 0.05, cy - h * 0.15);
        cairo_close_path(cr);
        finish(hex(0x7cf04a));
    } else if (kind == "badge") {
        cairo_move_to(cr, cx - h * 0.35, cy - h * 0.9);
        cairo_line_to(cr, cx - h * 0.1, cy - h * 0.2);
        cairo_line_to(cr, cx + h * 0.1, cy - h * 0.2);
        cairo_line_to(cr, cx + h * 0.35, cy - h * 0.9);
        cairo_close_path(cr);
        finish(hex(0xe0413a));
        cairo_arc(cr, cx, cy + h * 0.2, h * 0.55, 0, 2 * kPi);
        finish(hex(0xffc928));
        star(cr, cx, cy + h * 0.2, h * 0.35, 0.45);
        finish(hex(0xfff1a8));
    } else if (kind == "weapon") {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The blade is built pointing straight up around the origin, and the 45 degree turn then
        // aims its tip at the upper right. Blade, guard and grip use this turned system, which is
        // why their coordinates omit cx and cy.
        cairo_rotate(cr, kPi / 4);
        cairo_move_to(cr, 0, -h * 0.95);
        cairo_line_to(cr, h * 0.14, -h * 0.75);
        cairo_line_to(cr, h * 0.14, h * 0.35);
        cairo_line_to(cr, -h * 0.14, h * 0.35);
        cairo_line_to(cr, -h * 0.14, -h * 0.75);
        cairo_close_path(cr);
        finish(hex(0xdfe7f2));
        roundRect(cr, -h * 0.45, h * 0.35, h * 0.9, h * 0.14, h * 0.05);
        finish(kGold);
        roundRect(cr, -h * 0.09, h * 0.49, h * 0.18, h * 0.4, h * 0.05);
        finish(hex(0x8a4b1f));
        cairo_restore(cr);
    } else if (kind == "helmet") {
        cairo_move_to(cr, cx - h * 0.75, cy + h * 0.45);
        cairo_curve_to(cr, cx - h * 0.8, cy - h * 0.9, cx + h * 0.8, cy - h * 0.9, cx + h * 0.75,
                       cy + h * 0.45);
        cairo_line_to(cr, cx + h * 0.3, cy + h * 0.45);
        cairo_line_to(cr, cx + h * 0.3, cy);
        cairo_line_to(cr, cx - h * 0.3, cy);
        cairo_line_to(cr, cx - h * 0.3, cy + h * 0.45);
        cairo_close_path(cr);
        finish(hex(0xc9d3de));
        cairo_move_to(cr, cx, cy - h * 0.62);
        cairo_line_to(cr, cx, cy - h * 0.05);
        set(cr, kGoldDeep);
        cairo_stroke(cr);
    } else if (kind == "armour") {
        cairo_move_to(cr, cx - h * 0.8, cy - h * 0.55);
        cairo_line_to(cr, cx - h * 0.3, cy - h * 0.8);
        cairo_curve_to(cr, cx - h * 0.1, cy - h * 0.55, cx + h * 0.1, cy - h * 0.55, cx + h * 0.3,
                       cy - h * 0.8);
        cairo_line_to(cr, cx + h * 0.8, cy - h * 0.55);
        cairo_line_to(cr, cx + h * 0.55, cy - h * 0.15);
        cairo_line_to(cr, cx + h * 0.5, cy + h * 0.8);
        cairo_line_to(cr, cx - h * 0.5, cy + h * 0.8);
        cairo_line_to(cr, cx - h * 0.55, cy - h * 0.15);
        cairo_close_path(cr);
        finish(hex(0xb9c4d0));
        cairo_move_to(cr, cx, cy - h * 0.45);
        cairo_line_to(cr, cx, cy + h * 0.7);
        set(cr, kGoldDeep);
        cairo_stroke(cr);
    } else if (kind == "gloves") {
        roundRect(cr, cx - h * 0.5, cy - h * 0.55, h * 0.9, h * 1.0, h * 0.3);
        finish(hex(0xc28a55));
        // The thumb goes on after the palm so that it overlaps the palm's right edge.
        roundRect(cr, cx + h * 0.25, cy - h * 0.3, h * 0.45, h * 0.3, h * 0.12);
        finish(hex(0xc28a55));
        roundRect(cr, cx - h * 0.55, cy + h * 0.45, h * 1.0, h * 0.35, h * 0.08);
        finish(kGold);
    } else if (kind == "boots") {
        cairo_move_to(cr, cx - h * 0.45, cy - h * 0.85);
        cairo_line_to(cr, cx + h * 0.15, cy - h * 0.85);
        cairo_line_to(cr, cx + h * 0.15, cy + h * 0.15);
        cairo_line_to(cr, cx + h * 0.8, cy + h * 0.4);
        cairo_line_to(cr, cx + h * 0.8, cy + h * 0.8);
        cairo_line_to(cr, cx - h * 0.45, cy + h * 0.8);
        cairo_close_path(cr);
        finish(hex(0x9a6a44));
        roundRect(cr, cx - h * 0.5, cy - h * 0.9, h * 0.7, h * 0.22, h * 0.06);
        finish(kGold);
    } else if (kind == "charm") {
        // With y growing downwards, the angles from 198 to 342 degrees pass over the top, which
        // makes the loop the pendant hangs from.
        cairo_arc(cr, cx, cy - h * 0.15, h * 0.6, kPi * 1.1, kPi * 1.9);
        set(cr, kGold);
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke(cr);
        // Puts back the normal width after the thicker loop, because finish strokes with whatever
        // width is current.
        cairo_set_line_width(cr, std::max(1.5, s * 0.06));
        cairo_move_to(cr, cx, cy - h * 0.15);
        cairo_line_to(cr, cx + h * 0.45, cy + h * 0.3);
        cairo_line_to(cr, cx, cy + h * 0.85);
        cairo_line_to(cr, cx - h * 0.45, cy + h * 0.3);
        cairo_close_path(cr);
        finish(hex(0xff5c8a));
    } else if (kind == "chip") {
        for (int i = 0; i < 6; ++i) {
            // Corners start at 30 degrees and step by 60, so the hexagon has points at top and
            // bottom and upright sides.
            const double a = kPi / 6 + i * kPi / 3;
            if (i == 0) cairo_move_to(cr, cx + h * 0.85 * std::cos(a), cy + h * 0.85 * std::sin(a));
            else cairo_line_to(cr, cx + h * 0.85 * std::cos(a), cy + h * 0.85 * std::sin(a));
        }
        cairo_close_path(cr);
        finish(mix(tint, hex(0x9fe8ff), 0.5));
        cairo_arc(cr, cx, cy, h * 0.35, 0, 2 * kPi);
        finish(lighter(tint, 0.5));
    } else if (kind == "fruit") {
        cairo_arc(cr, cx, cy + h * 0.12, h * 0.7, 0, 2 * kPi);
        finish(mix(hex(0xff5a3c), tint, 0.35));
        cairo_move_to(cr, cx, cy - h * 0.55);
        cairo_curve_to(cr, cx + h * 0.2, cy - h * 0.95, cx + h * 0.65, cy - h * 0.85, cx + h * 0.6,
                       cy - h * 0.65);
        cairo_curve_to(cr, cx + h * 0.4, cy - h * 0.5, cx + h * 0.15, cy - h * 0.5, cx,
                       cy - h * 0.55);
        finish(hex(0x52c23a));
        // The highlight is only filled, not passed to finish, so it gets no ink outline.
        cairo_arc(cr, cx - h * 0.3, cy - h * 0.1, h * 0.15, 0, 2 * kPi);
        set(cr, {1, 1, 1}, 0.6);
        cairo_fill(cr);
    } else if (kind == "material") {
        cairo_move_to(cr, cx, cy - h * 0.9);
        cairo_line_to(cr, cx + h * 0.5, cy - h * 0.2);
        cairo_line_to(cr, cx + h * 0.3, cy + h * 0.8);
        cairo_line_to(cr, cx - h * 0.3, cy + h * 0.8);
        cairo_line_to(cr, cx - h * 0.5, cy - h * 0.2);
        cairo_close_path(cr);
        finish(mix(tint, hex(0xb6f5c8), 0.4));
    } else if (kind == "avatar") {
        cairo_arc(cr, cx, cy - h * 0.25, h * 0.42, 0, 2 * kPi);
        finish(hex(0xffd9b3));
        cairo_move_to(cr, cx - h * 0.8, cy + h * 0.9);
        cairo_curve_to(cr, cx - h * 0.8, cy + h * 0.1, cx + h * 0.8, cy + h * 0.1, cx + h * 0.8,
                       cy + h * 0.9);
        cairo_close_path(cr);
        finish(tint);
    } else if (kind == "task") {
        roundRect(cr, cx - h * 0.6, cy - h * 0.8, h * 1.2, h * 1.6, h * 0.12);
        finish(hex(0xf4e3b5));
        // Three ruled lines, at -0.35h, 0.05h and 0.45h from the centre, are gathered in one path
        // and stroked together below.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, cx - h * 0.35, cy - h * 0.35 + i * h * 0.4);
            cairo_line_to(cr, cx + h * 0.35, cy - h * 0.35 + i * h * 0.4);
        }
        set(cr, hex(0x8a6a3a));
        cairo_stroke(cr);
    } else if (kind == "dot") {
        cairo_arc(cr, cx, cy, h * 0.9, 0, 2 * kPi);
        finish(hex(0xf0302a));
    } else {  // item: a potion
        // Besides "item", a kind that matches no branch above ends up here.
        cairo_move_to(cr, cx - h * 0.15, cy - h * 0.85);
        cairo_line_to(cr, cx + h * 0.15, cy - h * 0.85);
        cairo_line_to(cr, cx + h * 0.15, cy - h * 0.4);
        cairo_curve_to(cr, cx + h * 0.95, cy - h * 0.2, cx + h * 0.8, cy + h * 0.9, cx,
                       cy + h * 0.85);
        cairo_curve_to(cr, cx - h * 0.8, cy + h * 0.9, cx - h * 0.95, cy - h * 0.2, cx - h * 0.15,
                       cy - h * 0.4);
        cairo_close_path(cr);
        finish(tint);
        cairo_arc(cr, cx - h * 0.25, cy + h * 0.2, h * 0.13, 0, 2 * kPi);
        set(cr, {1, 1, 1}, 0.7);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// --- the pictures ---------------------------------------------------------------------------

void drawBackground(cairo_t* cr, const Want& want, int w, int h) {
    const std::uint32_t seed = hashOf(want.name);
    const Rgb base = hueColour(seed, 0.45, 0.45);
    vertical(cr, 0, h, lighter(base, 0.15), darker(base, 0.6));
    cairo_paint(cr);
    // Soft light blobs and a vignette: depth without detail that fights the widgets.
    std::uint32_t r = seed;
    for (int i = 0; i < 7; ++i) {
        // A linear congruential step that wraps at 32 bits. The values below are taken from
        // shifted bits because the lowest bits of such a generator repeat after very short cycles.
        // The max calls prevent a modulo by zero.
        r = r * 1103515245u + 12345u;
        const double x = (r >> 8) % std::max(1, w), y = (r >> 4) % std::max(1, h);
        // The radius runs from 0.12 to 0.318 of the longer side, so about 115 to 305 pixels on a
        // 640 by 960 picture.
        const double rad = std::max(w, h) * (0.12 + ((r >> 16) % 100) / 500.0);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, rad);
        const Rgb c = lighter(hueColour(seed + i * 40, 0.5, 0.9), 0.2);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.22);
        // The outer stop keeps the colour and drops only its alpha, so the blob fades out without
        // a dark rim. Beyond the radius the source stays transparent, which lets the paint cover
        // the whole picture harmlessly.
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    // A faint diamond lattice.
    cairo_set_line_width(cr, 1);
    set(cr, {1, 1, 1}, 0.05);
    // Each line runs at 45 degrees and shifts sideways by h, so starting at -h is what covers the
    // left part. The lines share one stroke, which keeps crossings from becoming brighter than the
    // lines themselves.
    for (int x = -h; x < w + h; x += 48) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + h, h);
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
    }
    cairo_stroke(cr);
    // Clear inside the smaller circle, then darker towards the larger one. At 640 by 960 the radii
    // are 192 and 720; a corner lies about 577 from the centre, so it gets roughly 40% black.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2.0, h / 2.0, std::min(w, h) * 0.3,
                                                     w / 2.0, h / 2.0, std::max(w, h) * 0.75);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

void drawMap(cairo_t* cr, const Want& want, int w, int h) {
    // The label takes precedence over the name, so maps with equal labels and sizes share the same
    // scenery.
    const std::uint32_t seed = hashOf(want.label.empty() ? want.name : want.label);
    const Rgb sky = hueColour(seed, 0.35, 0.85);
    vertical(cr, 0, h * 0.55, lighter(sky, 0.35), lighter(sky, 0.1));
    cairo_paint(cr);
    // Two ranges of hills, then the ground the fighters stand on.
    for (int layer = 0; layer < 2; ++layer) {
        // The far range is drawn first, around 0.42h, and the darker near range over it, around
        // 0.52h.
        const double baseY = h * (0.42 + layer * 0.1);
        const Rgb c = darker(hueColour(seed + 120 + layer * 30, 0.4, 0.6), 0.15 + layer * 0.2);
        cairo_move_to(cr, 0, h);
        for (int x = 0; x <= w; x += 8) {
            // Two waves of different length give an uneven ridge, with phases taken from the seed.
            // Their heights add up to at most 0.09h: on a 960 high map the far ridge stays within
            // 86.4 pixels of 403.2.
            const double y = baseY - h * 0.06 * std::sin(x * 0.012 + seed % 7 + layer * 2) -
                             h * 0.03 * std::sin(x * 0.037 + seed % 13);
            cairo_line_to(cr, x, y);
        }
        // Closing the outline along the bottom makes each range a solid area. The ground drawn
        // next hides its lower part, including near ridges that dip below 0.58h.
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        set(cr, c);
        cairo_fill(cr);
    }
    const Rgb ground = hueColour(seed + 200, 0.35, 0.45);
    vertical(cr, h * 0.58, h, lighter(ground, 0.1), darker(ground, 0.5));
    cairo_rectangle(cr, 0, h * 0.58, w, h * 0.42);
    cairo_fill(cr);
    std::uint32_t r = seed;
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 60; ++i) {
        r = r * 1103515245u + 12345u;
        // Places the blades on the ground only. For h = 960 the integer division gives 384, so y
        // falls between 576 and 959.
        const double x = (r >> 8) % std::max(1, w), y = h * 0.6 + (r >> 12) % std::max(1, h * 4 / 10);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 3, y - 8);
        set(cr, lighter(ground, 0.3), 0.5);
        // Each blade is stroked by itself, so overlapping half-transparent blades build up.
        cairo_stroke(cr);
    }
    // The arena: a lighter oval where the fight happens.
    ellipse(cr, w / 2.0, h * 0.72, w * 0.45, h * 0.12);
    set(cr, {1, 1, 1}, 0.08);
    cairo_fill(cr);
}

void drawPanel(cairo_t* cr, const Want& want, int w, int h) {
    // The clamps keep the border visible on tiny panels and slim on large ones: 120 by 120 would
    // give an edge of 9.6 and a radius of 21.6, and gets 6 and 16.
    const double edge = std::clamp(std::min(w, h) * 0.08, 2.0, 6.0);
    const double radius = std::clamp(std::min(w, h) * 0.18, 3.0, 16.0);
    roundRect(cr, 1, 1, w - 2, h - 2, radius);
    vertical(cr, 0, h, kPanelTop, kPanelBottom, 0.94);
    cairo_fill_preserve(cr);
    set(cr, kGold);
    // A stroke is centred on its path, which lies 1 pixel inside the image. With edge 6 it would
    // span -2 to 4, so the image border trims it to 4 visible pixels.
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
    // The faint inner line needs space inside both borders. At 24 pixels the edge is 2 and 16
    // pixels remain for it; much smaller panels would leave a width of zero or less.
    if (std::min(w, h) >= 24) {
        roundRect(cr, edge + 2, edge + 2, w - 2 * edge - 4, h - 2 * edge - 4, radius * 0.6);
        set(cr, kCream, 0.18);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    (void)want;
}

// Declared early because drawButton hands its tutorial pointer pictures to it, while the body
// stands further down.
void drawFinger(cairo_t* cr, int w, int h);

void drawButton(cairo_t* cr, const Want& want, int w, int h) {
    if (want.name.find("guide_click") != std::string::npos) return drawFinger(cr, w, h);
    // State 1 is pressed and state 2 disabled; other values draw the normal look.
    const bool pressed = want.state == 1, disabled = want.state == 2;
    // Nearly square buttons with a label become discs: 100 by 84 differs by 16, within the allowed
    // 20, while 160 by 64 differs by 96. The size is in bytes, so one ASCII character such as "+"
    // keeps the rounded rectangle, but one multi-byte character passes.
    const bool round = std::abs(w - h) <= std::max(w, h) / 5 && !want.label.empty() &&
                       want.label.size() > 1;
    Rgb top = kButtonTop, bottom = kButtonBottom;
    if (round) {
        // Hashing the label instead of the file name gives the normal and pressed pictures of one
        // button the same hue.
        const Rgb hue = hueColour(hashOf(want.label) * 7u, 0.6, 0.85);
        top = lighter(hue, 0.35);
        bottom = darker(hue, 0.15);
    }
    // Grey replaces the colours chosen so far, including a disc's own hue, while pressing only
    // darkens them.
    if (disabled) top = kGreyTop, bottom = kGreyBottom;
    if (pressed) top = darker(top, 0.18), bottom = darker(bottom, 0.18);
    const double edge = std::clamp(std::min(w, h) * 0.07, 1.5, 4.0);
    // Insetting by the whole edge keeps the centred stroke inside the image. A pressed 160 by 64
    // button has edge 4 and inset 5, so it looks slightly smaller.
    const double inset = pressed ? edge + 1 : edge;
    if (round) {
        const double r = std::min(w, h) / 2.0 - inset;
        cairo_arc(cr, w / 2.0, h / 2.0, r, 0, 2 * kPi);
    } else {
        roundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, std::min(w, h) * 0.3);
    }
    vertical(cr, 0, h, top, bottom);
    cairo_fill_preserve(cr);
    set(cr, disabled ? darker(kGreyBottom, 0.4) : kButtonEdge);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
    // The shine on the upper half.
    if (!pressed) {
        cairo_save(cr);
        roundRect(cr, inset * 2.5, inset * 2, w - 5 * inset, h * 0.36, std::min(w, h) * 0.18);
        set(cr, {1, 1, 1}, 0.28);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    const Rgb text = disabled ? hex(0xe6e6e6) : hex(0xffffff);
    // The close sign is drawn as two crossing strokes, so its shape does not depend on the font. A
    // wide ink stroke lies beneath a narrower one; at 100 pixels the widths are 16 and 9, leaving
    // a 3.5 pixel rim.
    if (want.label == "×") {
        const double s = std::min(w, h) * 0.22;
        cairo_move_to(cr, w / 2.0 - s, h / 2.0 - s);
        cairo_line_to(cr, w / 2.0 + s, h / 2.0 + s);
        cairo_move_to(cr, w / 2.0 + s, h / 2.0 - s);
        cairo_line_to(cr, w / 2.0 - s, h / 2.0 + s);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        set(cr, kInk);
        cairo_set_line_width(cr, std::min(w, h) * 0.16);
        cairo_stroke_preserve(cr);
        set(cr, text);
        cairo_set_line_width(cr, std::min(w, h) * 0.09);
        cairo_stroke(cr);
    } else {
        // A pressed button's text moves down one pixel with it. Discs use a smaller font because
        // their usable width shrinks away from the middle.
        label(cr, want.label, w / 2.0, h / 2.0 + (pressed ? 1 : 0), h * (round ? 0.3 : 0.45),
              w * 0.8, text, disabled ? darker(kGreyBottom, 0.5) : kButtonEdge);
    }
}

void drawFrame(cairo_t* cr, const Want& want, int w, int h) {
    const Rgb q = kQuality[std::clamp(want.quality, 0, 7)];
    const double edge = std::clamp(std::min(w, h) * 0.07, 2.0, 7.0);
    // Insetting by half the edge makes the stroke's outer side meet the image border exactly.
    roundRect(cr, edge / 2, edge / 2, w - edge, h - edge, std::min(std::min(w, h) * 0.14, 18.0));
    // Only quality 0 gets a filled centre. Other frames keep a transparent middle, so they can lie
    // over a picture without hiding it.
    if (want.quality == 0) {
        vertical(cr, 0, h, hex(0x4a4360), hex(0x2a2538));
        cairo_fill_preserve(cr);
    }
    // The border runs from light at the top left to dark at the bottom right, like a bevel lit
    // from above.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    const Rgb light = lighter(q, 0.45), dark = darker(q, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, q.r, q.g, q.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    // Corner studs mark the higher qualities.
    if (want.quality >= 4) {
        for (int i = 0; i < 4; ++i) {
            // The low bit of i selects left or right and i / 2 selects top or bottom, so 0 to 3
            // visit top left, top right, bottom left and bottom right.
            const double x = i % 2 ? w - edge * 1.4 : edge * 1.4;
            const double y = i / 2 ? h - edge * 1.4 : edge * 1.4;
            star(cr, x, y, edge * 1.2, 0.45);
            set(cr, lighter(q, 0.6));
            cairo_fill(cr);
        }
    }
}

void drawIcon(cairo_t* cr, const Want& want, int w, int h) {
    const Rgb q = want.quality ? kQuality[want.quality] : kQuality[0];
    const double s = std::min(w, h);
    // The icon is a centred square; on an oblong image the leftover space is split evenly and
    // stays transparent. A 100 by 88 icon starts at ox = 6.
    const double ox = (w - s) / 2, oy = (h - s) / 2;
    roundRect(cr, ox + s * 0.04, oy + s * 0.04, s * 0.92, s * 0.92, s * 0.16);
    // The inner circle sits a little above the outer one's centre, which moves the bright spot
    // upwards.
    cairo_pattern_t* p = cairo_pattern_create_radial(ox + s * 0.5, oy + s * 0.4, s * 0.05,
                                                     ox + s * 0.5, oy + s * 0.5, s * 0.7);
    const Rgb inner = mix(q, hex(0x3a3458), 0.45), outer = darker(mix(q, kInk, 0.6), 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, darker(q, 0.2));
    cairo_set_line_width(cr, std::max(1.0, s * 0.03));
    cairo_stroke(cr);
    std::string kind = want.kind;
    // An explicit kind wins. Otherwise the name is searched, and without a match the potion is
    // drawn.
    if (kind.empty()) {
        const std::string& n = want.name;
        if (n.find("common_hd") != std::string::npos) kind = "dot";
        else if (n.find("touxiang") != std::string::npos) kind = "avatar";
        else kind = "item";
    }
    const Rgb tint = hueColour(hashOf(want.label.empty() ? want.name : want.label), 0.6, 0.9);
    // Below 40 pixels the caption would be under 8 pixels high, so it is dropped and the glyph
    // takes the centre. With a caption the glyph shrinks and moves up: at 88 pixels it is about 55
    // wide around y = 37, and the text is centred at about 70.
    const bool named = !want.label.empty() && s >= 40;
    glyph(cr, kind, ox + s / 2, oy + s * (named ? 0.42 : 0.5), s * (named ? 0.62 : 0.72), tint);
    if (named)
        label(cr, shortName(want.label), ox + s / 2, oy + s * 0.8, s * 0.2, s * 0.86, {1, 1, 1},
              kInk);
}

void drawBar(cairo_t* cr, const Want& want, int w, int h) {
    const std::string& n = want.name;
    Rgb c = hex(0x4fd14a);
    // The first match decides and the default is green. A name holding both "xue" and "exp" is
    // therefore red, so the order of these tests matters.
    if (n.find("hong") != std::string::npos || n.find("red") != std::string::npos ||
        n.find("xue") != std::string::npos)
        c = hex(0xe2413a);
    else if (n.find("huang") != std::string::npos || n.find("exp") != std::string::npos)
        c = hex(0xf5c431);
    else if (n.find("lan") != std::string::npos || n.find("blue") != std::string::npos)
        c = hex(0x3aa3f0);
    // A radius of half the height gives round ends. The half-pixel offset centres the 1 pixel
    // outline on whole pixels, which keeps it sharp.
    roundRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2.0);
    vertical(cr, 0, h, lighter(c, 0.35), darker(c, 0.25));
    cairo_fill_preserve(cr);
    set(cr, darker(c, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A gloss strip in the upper half. On a 100 by 10 bar it spans x from 3 to 97 and y from 1.5
    // to 4.5.
    roundRect(cr, h * 0.3, h * 0.15, w - h * 0.6, h * 0.3, h * 0.15);
    set(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
}

void drawDigits(cairo_t* cr, const Want& want, int w, int h) {
    // Must use the same lower limits as sizeOf, which makes the image one cell wide for each
    // character; otherwise cells and image would drift apart.
    const int iw = std::max(1, want.itemWidth), ih = std::max(1, want.itemHeight);
    const std::string& n = want.name;
    Rgb fill = hex(0xfff1a8);
    if (n.find("hong") != std::string::npos) fill = hex(0xff6a5a);
    else if (n.find("lv") != std::string::npos) fill = hex(0x8df26a);
    else if (n.find("lan") != std::string::npos) fill = hex(0x7ac8ff);
    for (std::size_t i = 0; i < want.chars.size(); ++i) {
        // Each element becomes a one-byte string, so the set has to consist of single-byte
        // characters. They are centred in equal cells: with 20 pixel cells the third is at x = 50.
        const std::string c(1, want.chars[i]);
        label(cr, c, iw * (i + 0.5), ih / 2.0, ih * 0.85, iw * 0.95, fill, kInk);
    }
    (void)w;
    (void)h;
}

void drawCheck(cairo_t* cr, const Want& want, int w, int h) {
    const double s = std::min(w, h);
    // State 0 is the empty box. Any other state is the tick alone on a transparent ground, without
    // a box of its own.
    if (want.state == 0) {
        roundRect(cr, 2, 2, w - 4, h - 4, s * 0.2);
        vertical(cr, 0, h, hex(0x4a4f72), hex(0x2a2d46));
        cairo_fill_preserve(cr);
        set(cr, kGold);
        cairo_set_line_width(cr, std::max(1.5, s * 0.08));
        cairo_stroke(cr);
        return;
    }
    cairo_move_to(cr, w * 0.2, h * 0.5);
    cairo_line_to(cr, w * 0.42, h * 0.74);
    cairo_line_to(cr, w * 0.82, h * 0.24);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, kInk);
    // The same path is stroked twice, wide in ink and then narrower in green. At 40 pixels the
    // widths are 8 and 4.8, which leaves a 1.6 pixel rim.
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke_preserve(cr);
    set(cr, hex(0x7cf04a));
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
}

void drawBadge(cairo_t* cr, const Want& want, int w, int h) {
    roundRect(cr, 1, 1, w - 2, h - 2, h * 0.35);
    vertical(cr, 0, h, hex(0xffe27a), hex(0xd08a10));
    cairo_fill_preserve(cr);
    set(cr, hex(0x6a3a00));
    cairo_set_line_width(cr, std::max(1.0, h * 0.06));
    cairo_stroke(cr);
    const bool vip = want.name.find("vip") != std::string::npos ||
                     want.name.find("common_v") != std::string::npos ||
                     want.name.find("shop_v") != std::string::npos;
    // With one of those names a label of "3" reads "V3", and an empty label still shows "V". Other
    // badges with an empty label stay blank, as label returns early.
    label(cr, (vip ? "V" : "") + want.label, w / 2.0, h / 2.0, h * 0.62, w * 0.86, hex(0xfffbe8),
          hex(0x8a3a00));
}

void drawEmoticon(cairo_t* cr, const Want& want, int w, int h) {
    // Text that does not start with a number gives 0, so it gets the first face.
    const int n = std::atoi(want.label.c_str());
    const double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0, r = s * 0.44;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.98, 0.72, 0.15);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, hex(0x8a5200));
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_stroke(cr);
    // Eyes and mouth vary with the number: 4 eye shapes x 8 mouths.
    const int eyes = n % 4, mouth = (n / 4) % 8;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * r * 0.38, ey = cy - r * 0.2;
        if (eyes == 0) cairo_arc(cr, ex, ey, r * 0.1, 0, 2 * kPi), set(cr, kInk), cairo_fill(cr);
        else if (eyes == 1) {
            // The half circle from pi to 2 pi is the upper one, since y grows downwards, so the
            // eye is an arch. It is stroked with the width left over from the face's outline.
            cairo_arc(cr, ex, ey + r * 0.05, r * 0.13, kPi, 2 * kPi);
            set(cr, kInk);
            cairo_stroke(cr);
        } else if (eyes == 2) {
            // Both eyes slant the same way, as side shifts only their position.
            cairo_move_to(cr, ex - r * 0.12, ey - r * 0.08);
            cairo_line_to(cr, ex + r * 0.12, ey + r * 0.08);
            set(cr, kInk);
            cairo_stroke(cr);
        } else {
            star(cr, ex, ey, r * 0.16, 0.45);
            set(cr, hex(0xe0413a));
            cairo_fill(cr);
        }
    }
    // The remainder by 3 varies the half-width between 0.30, 0.36 and 0.42 of the face radius, so
    // mouths of the same type still differ.
    const double my = cy + r * 0.35, mw = r * (0.3 + 0.06 * (mouth % 3));
    set(cr, kInk);
    if (mouth < 3) {
        // These angles run through the bottom of the circle, which makes a smile.
        cairo_arc(cr, cx, my - r * 0.15, mw, kPi * 0.15, kPi * 0.85);
        cairo_stroke(cr);
    } else if (mouth < 5) {
        // The negative direction from -27 to -153 degrees passes over the top, which makes a
        // frown. The plain arc call would take the long way round through the bottom.
        cairo_arc_negative(cr, cx, my + r * 0.15, mw, -kPi * 0.15, -kPi * 0.85);
        cairo_stroke(cr);
    } else if (mouth < 7) {
        cairo_arc(cr, cx, my, mw * 0.5, 0, 2 * kPi);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx - mw, my);
        cairo_line_to(cr, cx + mw, my);
        cairo_stroke(cr);
    }
}

// Any other picture: a plaque with its word, or a small emblem from its name.
// The game's name on a ribbon.
void drawLogo(cairo_t* cr, int w, int h) {
    roundRect(cr, w * 0.04, h * 0.22, w * 0.92, h * 0.56, h * 0.2);
    // The gradient covers exactly the ribbon's height, from 0.22h to 0.78h, so both end colours
    // appear.
    vertical(cr, h * 0.22, h * 0.78, hex(0xc0392b), hex(0x7a1f16));
    cairo_fill_preserve(cr);
    set(cr, kGold);
    cairo_set_line_width(cr, std::max(2.0, h * 0.05));
    cairo_stroke(cr);
    for (int side = 0; side < 2; ++side) {
        const double x = side ? w * 0.9 : w * 0.1;
        star(cr, x, h * 0.5, h * 0.16, 0.45);
        set(cr, kCream);
        cairo_fill(cr);
    }
    label(cr, "QORBLE", w / 2.0, h / 2.0, h * 0.5, w * 0.7, hex(0xffe27a), hex(0x4a1008));
}

// The tutorial's pointer: a glowing ring where to tap and a finger pointing at it.
void drawFinger(cairo_t* cr, int w, int h) {
    const double s = std::min(w, h);
    for (int i = 0; i < 3; ++i) {
        // The rings have radii 0.14, 0.22 and 0.30 of the shorter side with alpha 0.7, 0.5 and
        // 0.3, so the glow weakens outwards.
        cairo_arc(cr, w * 0.38, h * 0.38, s * (0.14 + 0.08 * i), 0, 2 * kPi);
        set(cr, hex(0xfff27a), 0.7 - 0.2 * i);
        cairo_set_line_width(cr, s * 0.04);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, w * 0.42, h * 0.42);
    // The finger is built downwards from the origin, its tip. Turning by -45 degrees sends its
    // body to the lower right, so the tip points up and left at the rings.
    cairo_rotate(cr, -kPi / 4);
    // The finger, then the fist behind it.
    roundRect(cr, -s * 0.07, 0, s * 0.14, s * 0.34, s * 0.07);
    set(cr, hex(0xffe0c2));
    cairo_fill_preserve(cr);
    set(cr, kInk);
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    // Starts at 0.26s, before the finger ends at 0.34s, and is painted later, so it covers the
    // finger's lower end and hides the joint. The line width set for the finger still applies.
    roundRect(cr, -s * 0.14, s * 0.26, s * 0.3, s * 0.26, s * 0.1);
    set(cr, hex(0xffe0c2));
    cairo_fill_preserve(cr);
    set(cr, kInk);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A stone pedestal seen from the side: where a fighter stands.
void drawPedestal(cairo_t* cr, int w, int h) {
    ellipse(cr, w / 2.0, h * 0.45, w * 0.48, h * 0.4);
    vertical(cr, 0, h, hex(0x9aa3b5), hex(0x4a5064));
    cairo_fill_preserve(cr);
    set(cr, kInk, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A smaller, fainter ellipse set slightly higher lightens the top face and leaves the lower
    // rim darker.
    ellipse(cr, w / 2.0, h * 0.4, w * 0.36, h * 0.22);
    set(cr, {1, 1, 1}, 0.18);
    cairo_fill(cr);
}

void drawPicture(cairo_t* cr, const Want& want, int w, int h) {
    const std::uint32_t seed = hashOf(want.name);
    // The name tests come before the size and label rules, and the first match returns. A name
    // with both "logo" and "dizuo" gives the logo.
    if (want.name.find("logo") != std::string::npos) return drawLogo(cr, w, h);
    if (want.name.find("dizuo") != std::string::npos) return drawPedestal(cr, w, h);
    if (want.name.find("_hd.") != std::string::npos ||
        want.name.find("hongdian") != std::string::npos) {
        // The empty tint is never used, because the dot has a fixed red.
        glyph(cr, "dot", w / 2.0, h / 2.0, std::min(w, h), {});
        return;
    }
    const Rgb hue = hueColour(seed, 0.5, 0.8);
    // A 3 to 1 shape in either direction counts as long, such as 90 by 30. Both size limits are
    // strict, so 121 by 61 is a panel while 120 by 60 still becomes a small plaque.
    if (w >= 3 * h || h >= 3 * w || (w > 120 && h > 60)) {
        // Long shapes are title ribbons and strips; large ones are panels.
        drawPanel(cr, want, w, h);
        if (!want.label.empty())
            label(cr, want.label, w / 2.0, h / 2.0, std::min(h * 0.5, 28.0), w * 0.8, kCream);
        return;
    }
    const double s = std::min(w, h);
    roundRect(cr, (w - s) / 2 + s * 0.06, (h - s) / 2 + s * 0.06, s * 0.88, s * 0.88, s * 0.3);
    vertical(cr, 0, h, lighter(hue, 0.3), darker(hue, 0.3));
    cairo_fill_preserve(cr);
    set(cr, kInk);
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_stroke(cr);
    if (!want.label.empty()) {
        label(cr, want.label, w / 2.0, h / 2.0, s * 0.34, s * 0.8);
    } else {
        // Without a word a star fills the plaque. Its outline reuses the line width set for the
        // plaque's edge.
        star(cr, w / 2.0, h / 2.0, s * 0.28, 0.5);
        set(cr, lighter(hue, 0.6));
        cairo_fill_preserve(cr);
        set(cr, kInk);
        cairo_stroke(cr);
    }
}

}  // namespace

// Settles the pixel size in three steps: digit strips follow from their cells, a complete given
// size is used after limits, and anything else falls back to a default for the role.
void sizeOf(const Want& want, int& width, int& height) {
    width = want.width;
    height = want.height;
    if (want.role == Role::Digits) {
        // An empty character set still counts as one cell, so the image never has zero width.
        width = std::max(1, want.itemWidth) * static_cast<int>(std::max<std::size_t>(1, want.chars.size()));
        height = std::max(1, want.itemHeight);
        return;
    }
    if (width > 0 && height > 0) {
        // Nine-slice pictures need room for their insets and a middle.
        if (want.insets[2] > 0 || want.insets[3] > 0) {
            // The first two insets count twice, once for each side, and the last two give the
            // middle, at least 2 pixels. A width of 400 with insets 20 and a middle of 10 shrinks
            // to 50. min means a picture is only ever reduced here.
            width = std::min(width, want.insets[0] * 2 + std::max(want.insets[2], 2));
            height = std::min(height, want.insets[1] * 2 + std::max(want.insets[3], 2));
        }
        // Each side is capped on its own, so 4096 by 1024 becomes 2048 by 1024 and loses its
        // proportions.
        width = std::min(width, 2048);
        height = std::min(height, 2048);
        return;
    }
    // Reached when either dimension is missing, and both are then replaced, even if one was given.
    switch (want.role) {
        case Role::Background: width = 640, height = 960; break;
        case Role::Map: width = 640, height = 960; break;
        case Role::Button: width = 160, height = 64; break;
        case Role::Panel: width = 120, height = 120; break;
        case Role::Frame: width = 100, height = 100; break;
        case Role::Icon: width = 88, height = 88; break;
        case Role::Bar: width = 100, height = 10; break;
        case Role::Check: width = 40, height = 40; break;
        case Role::Badge: width = 70, height = 32; break;
        case Role::Emoticon: width = 48, height = 48; break;
        default: width = 80, height = 80; break;
    }
    // Wide shapes by what they are: a pedestal, a logo.
    if (want.name.find("dizuo") != std::string::npos) width = 120, height = 40;
    if (want.name.find("logo") != std::string::npos) width = 320, height = 120;
}

// The caller owns the returned surface and must release it with cairo_surface_destroy. When cairo
// cannot create it, the result is an error surface and not null, so check its status.
cairo_surface_t* paint(const Want& want) {
    int w = 0, h = 0;
    sizeOf(want, w, h);
    // A new image surface starts fully transparent, which the routines rely on wherever they leave
    // areas unpainted.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // There is no default branch: a role without a case would return an empty, transparent image.
    switch (want.role) {
        case Role::Background: drawBackground(cr, want, w, h); break;
        case Role::Map: drawMap(cr, want, w, h); break;
        case Role::Button: drawButton(cr, want, w, h); break;
        case Role::Panel: drawPanel(cr, want, w, h); break;
        case Role::Frame: drawFrame(cr, want, w, h); break;
        case Role::Icon: drawIcon(cr, want, w, h); break;
        case Role::Bar: drawBar(cr, want, w, h); break;
        case Role::Digits: drawDigits(cr, want, w, h); break;
        case Role::Check: drawCheck(cr, want, w, h); break;
        case Role::Badge: drawBadge(cr, want, w, h); break;
        case Role::Emoticon: drawEmoticon(cr, want, w, h); break;
        case Role::Picture: drawPicture(cr, want, w, h); break;
    }
    // Releases only the context and its reference to the surface, which stays alive for the
    // caller.
    cairo_destroy(cr);
    // Completes pending drawing so the pixels can be read directly.
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace qorble::art
