/*
 * Paints battle art on a caller's cairo context: whole creatures, their head badges, effect frames
 * for a time t, outlined text and digit strips. A creature is worked out from its id on every
 * call: seeded dice give a genome, the genome and box give a placement, and the figure is painted
 * from back to front. The head badge uses the same genome and placement to zoom a whole creature
 * onto its head. Path helpers only add to the current path, and their caller fills or strokes it,
 * which also empties it for the next shape. Colours, line widths, caps and fonts set here can
 * remain on the context after a call.
 */
#include "Draw.h"
#include "../RoundedRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kFace = "WenQuanYi Micro Hei";

void setRgb(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

const Rgb kInk{0.13, 0.11, 0.17};
const Rgb kWhite{1, 1, 1};

// Keeps phase times in 0 to 1, so an expression such as (t - 0.35) / 0.25 gives 0 before its phase
// begins and 1 after it ends.
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Eases in and out with zero slope at both ends: 0.25 gives about 0.16, 0.5 gives 0.5 and 1 gives
// 1.
double smooth(double v) {
    v = clamp01(v);
    return v * v * (3 - 2 * v);
}

// Adds an ellipse by scaling a unit circle. The path survives cairo_restore while the scale does
// not, so a later stroke keeps an even width. cairo_arc draws a line from any current point, so
// the path should be empty on entry.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A zero scale would make the matrix singular and put the context into an error state that
    // stops all later drawing, hence the tiny minimum radius.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Consumes the current path. The outline is centred on the edge, so half of its width lies over
// the fill.
void fillStroke(cairo_t* cr, Rgb fill, double outline, double alpha = 1) {
    setRgb(cr, fill, alpha);
    cairo_fill_preserve(cr);
    setRgb(cr, kInk, alpha);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

// The body plan of one monster id.
struct Genome {
    // Zero means none for ears, tail, spikes and pattern. For shape and mouth it is a form of its
    // own.
    int shape, ears, eyes, mouth, legs, tail, spikes, pattern;
    bool arms, wings;
    // Sizes are fractions: bodyW, headR and headDx of the box width, bodyH and legLen of its
    // height, eyeSize of the head radius. The field hue is really a lightness shift handed to
    // shade: negative darkens, positive lightens.
    double bodyW, bodyH, headR, headDx, eyeSize, legLen, hue;
};

// Depends on the id alone, so a creature looks the same in every frame and in its badge. The order
// of the draws is part of the result: a draw added or moved in the middle changes every later
// trait of existing monsters.
Genome genomeOf(int monsterId) {
    // The cast comes before the multiplication so that it runs in 64-bit unsigned arithmetic and
    // cannot overflow an int. Id 1 gives seed 7936.
    Dice d(static_cast<std::uint64_t>(monsterId) * 7919u + 17u);
    Genome g{};
    g.shape = d.pick(4);
    g.ears = d.pick(5);
    // Four of the six slots hold 2, which makes two eyes the common case, with one or three as
    // exceptions.
    g.eyes = std::array<int, 6>{2, 2, 2, 1, 3, 2}[static_cast<std::size_t>(d.pick(6))];
    g.mouth = d.pick(4);
    g.legs = d.pick(3) == 0 ? 4 : 2;
    g.tail = d.pick(4);
    g.spikes = d.pick(5);
    g.pattern = d.pick(3);
    g.arms = d.pick(3) != 0;
    g.wings = d.pick(4) == 0;
    g.bodyW = d.range(0.40, 0.60);
    g.bodyH = d.range(0.28, 0.40);
    g.headR = d.range(0.15, 0.22);
    g.headDx = d.range(-0.06, 0.06);
    g.eyeSize = d.range(0.22, 0.34);
    g.legLen = d.range(0.06, 0.12);
    g.hue = d.range(-0.12, 0.12);
    return g;
}

// Where the parts of a genome stand in a w x h box.
struct Placement {
    double groundY, bodyW, bodyH, legLen, bodyCy, headR, headCx, headCy;
};

// Stacks the parts upward from the ground line. In a 120 x 140 box with bodyH 0.3, legLen 0.1 and
// headR 0.2, the ground is at 134.4, the body centre at 101.5, the head radius is 26.4 and the
// head centre at 68.08. The badge relies on these being the very positions the figure is drawn at.
Placement placementOf(const Genome& g, double w, double h) {
    Placement p{};
    p.groundY = h * 0.96;
    p.bodyW = g.bodyW * w;
    p.bodyH = g.bodyH * h;
    p.legLen = g.legLen * h;
    p.bodyCy = p.groundY - p.legLen - p.bodyH * 0.45;
    p.headR = g.headR * w * 1.1;
    p.headCx = w / 2 + g.headDx * w;
    p.headCy = p.bodyCy - p.bodyH * 0.45 - p.headR * 0.55;
    return p;
}

// The sign picks the target: 0.45 mixes toward white, while -0.35 mixes toward black by 0.35.
Rgb shade(Rgb c, double k) {
    if (k >= 0) return c.mix(kWhite, k);
    return c.mix(Rgb{0, 0, 0}, -k);
}

// Adds a closed star path whose corners alternate between r and r * inner. Five points make ten
// corners 36 degrees apart, and with turn 0 the first tip points straight up because of the - kPi
// / 2.
void star(cairo_t* cr, double cx, double cy, double r, int points, double inner, double turn) {
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + i * kPi / points - kPi / 2;
        const double rr = i % 2 == 0 ? r : r * inner;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

}  // namespace

// This is the SplitMix64 generator: the state moves on by a fixed odd step and only the returned
// copy is scrambled. Unsigned wrap-around is part of the method, and any changed constant or shift
// would redraw all the seeded art.
std::uint64_t Dice::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Looks the element up by exact name. An unknown or empty name gets a hue from the seed instead,
// so the same seed keeps its colour from frame to frame.
Rgb elementColour(const std::string& element, std::uint32_t seed) {
    static const std::map<std::string, Rgb> palette{
        {"fire", {0.93, 0.36, 0.18}},   {"water", {0.20, 0.55, 0.90}},
        {"ice", {0.52, 0.84, 0.95}},    {"electric", {0.96, 0.80, 0.20}},
        {"lightning", {0.98, 0.86, 0.30}}, {"poison", {0.50, 0.76, 0.24}},
        {"dark", {0.45, 0.28, 0.62}},   {"light", {0.99, 0.90, 0.55}},
        {"cure", {0.36, 0.85, 0.55}},   {"phy1", {0.78, 0.72, 0.66}},
        {"phy2", {0.70, 0.64, 0.60}}};
    if (const auto it = palette.find(element); it != palette.end()) return it->second;
    Dice d(seed);
    // Converts hue to RGB at fixed brightness and saturation, with h choosing one of six sectors.
    // For h = 2.5 the sector is 2 and f is 0.5, which gives {0.405, 0.9, 0.6525}, a green leaning
    // to cyan.
    const double h = d.unit() * 6;
    const int i = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double v = 0.9, s = 0.55, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    artshapes::roundedRectPath(cr, x, y, w, h, r);
}

// Draws one frame of a creature in a w x h box at the origin. The movement name sets a few pose
// numbers, and the parts below read only those. An unknown name leaves them at their defaults, a
// figure standing still. Later parts cover earlier ones, so the order of the blocks matters.
void drawCreature(cairo_t* cr, double w, double h, int monsterId, const std::string& element,
                  int stage, const Pose& pose) {
    const Genome g = genomeOf(monsterId);
    const Rgb base = shade(elementColour(element, static_cast<std::uint32_t>(monsterId)), g.hue);
    const Rgb belly = shade(base, 0.45);
    const Rgb dark = shade(base, -0.35);
    // The outline grows with the box but never falls below 1.5: a width of 120 gives 2, and widths
    // under 90 all give 1.5.
    const double line = std::max(1.5, w / 60);
    const double t = clamp01(pose.t);

    // Pose: offsets, lean, squash, a flash of colour and fading.
    double dx = 0, dy = 0, lean = 0, sy = 1, flash = 0, alpha = 1, armLift = 0, glow = 0;
    bool open = false, knocked = false;
    if (pose.movement == "idle") {
        // One whole sine period, so the frames at t = 0 and t = 1 match and the idle loop closes
        // without a jump.
        dy = std::sin(t * 2 * kPi) * h * 0.015;
        sy = 1 + std::sin(t * 2 * kPi) * 0.025;
    } else if (pose.movement == "attack") {
        // Three phases: wind-up until 0.35, strike until 0.6, then a short hold and the return
        // from 0.7. The lean goes from 0 to -0.12, on to 0.16 and back to 0, because the three
        // weights sum to zero. Changing one weight alone would leave the last frame tilted.
        const double wind = smooth(t / 0.35), strike = smooth((t - 0.35) / 0.25),
                     back = smooth((t - 0.7) / 0.3);
        lean = -0.12 * wind + 0.28 * strike - 0.16 * back;
        dy = -h * 0.08 * (strike - back);
        open = t > 0.3 && t < 0.85;
        armLift = strike - back;
    } else if (pose.movement == "cast") {
        // The arms reach full height at t = 0.4 and stay there, while the glow swells to its peak
        // at 0.5 and is gone again by the end.
        armLift = smooth(t / 0.4);
        glow = std::sin(t * kPi);
        open = t > 0.2;
        dy = -h * 0.02 * glow;
    } else if (pose.movement == "hit") {
        // Three shakes from side to side. The factor 1 - t damps them, so the figure is back in
        // place at the end.
        dx = std::sin(t * 6 * kPi) * w * 0.04 * (1 - t);
        lean = -0.1 * (1 - t);
        flash = 1 - t;
        open = true;
    } else if (pose.movement == "death") {
        // Tips over by 1.25 radians, about 72 degrees. The body falls to the right, so dx pulls it
        // left to offset part of that.
        lean = 1.25 * smooth(t);
        dx = -w * 0.22 * smooth(t);
        dy = h * 0.05 * smooth(t);
        // Stays opaque until t = 0.4, then fades to 0.25 rather than vanishing.
        alpha = 1 - 0.75 * smooth((t - 0.4) / 0.6);
        knocked = true;
    }

    const Placement at = placementOf(g, w, h);
    const double groundY = at.groundY, bodyW = at.bodyW, bodyH = at.bodyH, legLen = at.legLen;
    const double bodyCy = at.bodyCy, headR = at.headR, headCx = at.headCx, headCy = at.headCy;

    // The ground shadow stays put.
    ellipse(cr, w / 2, groundY, bodyW * 0.55, h * 0.025);
    // The shadow lies outside the group that is faded below, so it has to apply alpha itself to
    // fade along with the figure.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25 * alpha);
    cairo_fill(cr);

    if (stage >= 2 || glow > 0) {
        const double r = std::max(bodyW, bodyH) * (0.75 + 0.08 * stage);
        cairo_pattern_t* aura =
            cairo_pattern_create_radial(w / 2, bodyCy, r * 0.2, w / 2, bodyCy, r);
        const Rgb ring = stage >= 4 ? Rgb{1, 0.85, 0.35} : shade(base, 0.5);
        // Without glow, stage 2 gives 0.12 and stage 4 gives 0.36. A full cast glow adds 0.5, and
        // the cap keeps the sum a valid alpha.
        const double a = std::min(1.0, 0.12 * (stage - 1) + 0.5 * glow);
        cairo_pattern_add_color_stop_rgba(aura, 0, ring.r, ring.g, ring.b, a);
        cairo_pattern_add_color_stop_rgba(aura, 1, ring.r, ring.g, ring.b, 0);
        cairo_set_source(cr, aura);
        cairo_arc(cr, w / 2, bodyCy, r, 0, 2 * kPi);
        cairo_fill(cr);
        // Drops only the reference held here, since the context keeps its own while the pattern is
        // its source.
        cairo_pattern_destroy(aura);
    }

    // The figure is painted opaque into a group and faded as one picture at the end. Fading part
    // by part would let the limbs and tail show through the body. The group also saves the state,
    // so the transforms below end with it.
    cairo_push_group(cr);
    cairo_translate(cr, dx, dy);
    // Lean around the feet.
    cairo_translate(cr, w / 2, groundY);
    cairo_rotate(cr, lean);
    cairo_scale(cr, 1, sy);
    // cairo applies the last transform to a point first: the feet move to the origin, the squash
    // and lean happen there, then all is moved back. The point between the feet is thus shifted by
    // dx and dy but not by the lean or squash.
    cairo_translate(cr, -w / 2, -groundY);

    // Wings and tail behind the body.
    if (g.wings) {
        for (int side : {-1, 1}) {
            const double bx = w / 2 + side * bodyW * 0.3;
            cairo_move_to(cr, bx, bodyCy - bodyH * 0.2);
            // armLift also raises the upper control point, so the wings lift with the arms in an
            // attack or cast.
            cairo_curve_to(cr, bx + side * bodyW * 0.9, bodyCy - bodyH * (0.9 + 0.2 * armLift),
                           bx + side * bodyW * 1.0, bodyCy + bodyH * 0.1, bx + side * bodyW * 0.2,
                           bodyCy + bodyH * 0.2);
            cairo_close_path(cr);
            fillStroke(cr, shade(base, 0.25), line);
        }
    }
    if (g.tail > 0) {
        const double tx = w / 2 + bodyW * 0.42, ty = bodyCy + bodyH * 0.2;
        cairo_move_to(cr, tx, ty - bodyH * 0.1);
        if (g.tail == 1) {
            cairo_curve_to(cr, tx + bodyW * 0.5, ty, tx + bodyW * 0.5, ty - bodyH * 0.7,
                           tx + bodyW * 0.2, ty - bodyH * 0.6);
            cairo_curve_to(cr, tx + bodyW * 0.35, ty - bodyH * 0.4, tx + bodyW * 0.3, ty,
                           tx, ty + bodyH * 0.1);
        } else if (g.tail == 2) {
            cairo_line_to(cr, tx + bodyW * 0.55, ty - bodyH * 0.45);
            cairo_line_to(cr, tx, ty + bodyH * 0.15);
        } else {
            cairo_curve_to(cr, tx + bodyW * 0.4, ty - bodyH * 0.2, tx + bodyW * 0.3,
                           ty - bodyH * 0.9, tx + bodyW * 0.45, ty - bodyH * 1.0);
            cairo_curve_to(cr, tx + bodyW * 0.55, ty - bodyH * 0.5, tx + bodyW * 0.4, ty,
                           tx, ty + bodyH * 0.15);
        }
        cairo_close_path(cr);
        fillStroke(cr, g.tail == 3 ? shade(base, 0.3) : dark, line);
    }

    // Legs.
    const int legs = g.legs;
    for (int i = 0; i < legs; ++i) {
        // Two legs stand at -0.22 and 0.22 of the body width, four at -0.33, -0.11, 0.11 and 0.33.
        const double f = legs == 2 ? (i == 0 ? -0.22 : 0.22) : -0.33 + 0.22 * i;
        const double lx = w / 2 + f * bodyW;
        // The legs begin inside the body, which is painted later and hides their tops. They end
        // 0.05 of the body height below the ground line, in the middle of the shadow.
        roundedRect(cr, lx - bodyW * 0.08, bodyCy + bodyH * 0.2, bodyW * 0.16,
                    legLen + bodyH * 0.3, bodyW * 0.07);
        fillStroke(cr, dark, line);
    }

    // Back spikes.
    for (int i = 0; i < g.spikes; ++i) {
        // Spreads the spikes over the arc from 1.15 to 1.85 pi, the upper side because y grows
        // downward. Each sits in the middle of its share: a single spike is at 1.5 pi, straight
        // up. With zero spikes the loop body, and so the division, is never reached.
        const double a = kPi * (1.15 + 0.7 * (i + 0.5) / g.spikes);
        const double sx = w / 2 + std::cos(a) * bodyW * 0.5, syy = bodyCy + std::sin(a) * bodyH * 0.5;
        cairo_move_to(cr, sx - bodyW * 0.06, syy + bodyH * 0.04);
        cairo_line_to(cr, sx + std::cos(a) * bodyW * 0.16, syy + std::sin(a) * bodyH * 0.3);
        cairo_line_to(cr, sx + bodyW * 0.06, syy + bodyH * 0.04);
        cairo_close_path(cr);
        fillStroke(cr, shade(base, -0.2), line * 0.8);
    }

    // Body.
    switch (g.shape) {
        case 0: ellipse(cr, w / 2, bodyCy, bodyW / 2, bodyH / 2); break;
        case 1:
            cairo_move_to(cr, w / 2, bodyCy - bodyH / 2);
            // Two mirrored curves from top to bottom and back. The lower control points reach out
            // 0.62 of the width against 0.35 above, which makes the body bottom-heavy.
            cairo_curve_to(cr, w / 2 + bodyW * 0.35, bodyCy - bodyH / 2, w / 2 + bodyW * 0.62,
                           bodyCy + bodyH / 2, w / 2, bodyCy + bodyH / 2);
            cairo_curve_to(cr, w / 2 - bodyW * 0.62, bodyCy + bodyH / 2, w / 2 - bodyW * 0.35,
                           bodyCy - bodyH / 2, w / 2, bodyCy - bodyH / 2);
            cairo_close_path(cr);
            break;
        case 2:
            roundedRect(cr, w / 2 - bodyW / 2, bodyCy - bodyH / 2, bodyW, bodyH, bodyW * 0.3);
            break;
        default: ellipse(cr, w / 2, bodyCy, bodyW * 0.42, bodyH * 0.58); break;
    }
    fillStroke(cr, base, line);
    ellipse(cr, w / 2, bodyCy + bodyH * 0.1, bodyW * 0.26, bodyH * 0.3);
    setRgb(cr, belly);
    cairo_fill(cr);
    if (g.pattern == 1) {
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, w / 2 - bodyW * 0.3 + i * bodyW * 0.3, bodyCy - bodyH * 0.28 + (i % 2) * 4,
                    bodyW * 0.05, bodyH * 0.06);
            setRgb(cr, dark, 0.7);
            cairo_fill(cr);
        }
    } else if (g.pattern == 2) {
        cairo_set_line_width(cr, line * 1.4);
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, w / 2 + i * bodyW * 0.22 - bodyW * 0.04, bodyCy - bodyH * 0.45);
            cairo_line_to(cr, w / 2 + i * bodyW * 0.22 + bodyW * 0.04, bodyCy - bodyH * 0.2);
        }
        setRgb(cr, dark, 0.7);
        cairo_stroke(cr);
    }

    // Arms.
    if (g.arms) {
        for (int side : {-1, 1}) {
            const double ax = w / 2 + side * bodyW * 0.46, ay = bodyCy - bodyH * 0.05;
            // The right arm gets only 70 percent of the lift, which keeps the pose from looking
            // mirrored. At full lift the left arm turns by 2.1 radians and the right by 1.62,
            // against 0.5 for both at rest.
            const double lift = armLift * (side < 0 ? 1.0 : 0.7);
            cairo_save(cr);
            cairo_translate(cr, ax, ay);
            cairo_rotate(cr, side * (0.5 + 1.6 * lift));
            roundedRect(cr, -bodyW * 0.06, -bodyW * 0.04, bodyW * 0.12, bodyH * 0.55, bodyW * 0.06);
            fillStroke(cr, base, line);
            cairo_restore(cr);
        }
    }

    // Head with ears or horns.
    for (int side : {-1, 1}) {
        // The ear roots lie within the head outline, and the head is painted after them to cover
        // their inner ends. Multiplying the x offsets by side mirrors one shape for both ears.
        const double ex = headCx + side * headR * 0.62, ey = headCy - headR * 0.62;
        switch (g.ears) {
            case 1:
                cairo_move_to(cr, ex - side * headR * 0.35, ey + headR * 0.2);
                cairo_line_to(cr, ex + side * headR * 0.25, ey - headR * 0.65);
                cairo_line_to(cr, ex + side * headR * 0.35, ey + headR * 0.25);
                cairo_close_path(cr);
                fillStroke(cr, base, line);
                break;
            case 2:
                ellipse(cr, ex, ey, headR * 0.3, headR * 0.3);
                fillStroke(cr, base, line);
                break;
            case 3:
                cairo_move_to(cr, ex - side * headR * 0.15, ey + headR * 0.15);
                cairo_curve_to(cr, ex + side * headR * 0.2, ey - headR * 0.3,
                               ex + side * headR * 0.55, ey - headR * 0.5, ex + side * headR * 0.4,
                               ey - headR * 0.9);
                cairo_line_to(cr, ex + side * headR * 0.2, ey + headR * 0.2);
                cairo_close_path(cr);
                fillStroke(cr, Rgb{0.95, 0.9, 0.78}, line);
                break;
            case 4:
                cairo_move_to(cr, ex - side * headR * 0.2, ey + headR * 0.1);
                cairo_line_to(cr, ex + side * headR * 0.3, ey - headR * 0.7);
                setRgb(cr, kInk);
                cairo_set_line_width(cr, line);
                // Stroking also empties the path. Otherwise the ball's arc would be joined to the
                // end of the stalk and filled together with it.
                cairo_stroke(cr);
                ellipse(cr, ex + side * headR * 0.3, ey - headR * 0.7, headR * 0.12, headR * 0.12);
                fillStroke(cr, shade(base, 0.4), line * 0.8);
                break;
            default: break;
        }
    }
    ellipse(cr, headCx, headCy, headR, headR * 0.92);
    fillStroke(cr, base, line);

    // Eyes.
    const double er = headR * g.eyeSize;
    for (int i = 0; i < g.eyes; ++i) {
        // Centres the row on the head: two eyes sit at -0.31 and 0.31 head radii, three at -0.62,
        // 0 and 0.62. The middle one of three is also set higher by the next line.
        const double ex = g.eyes == 1 ? headCx : headCx + (i - (g.eyes - 1) / 2.0) * headR * 0.62;
        const double ey = headCy - headR * (g.eyes == 3 && i == 1 ? 0.3 : 0.1);
        // A falling creature keeps normal eyes until t = 0.3, then gets crosses. The continue
        // skips the eyeball and pupil.
        if (knocked && t > 0.3) {
            cairo_set_line_width(cr, line);
            setRgb(cr, kInk);
            cairo_move_to(cr, ex - er * 0.6, ey - er * 0.6);
            cairo_line_to(cr, ex + er * 0.6, ey + er * 0.6);
            cairo_move_to(cr, ex + er * 0.6, ey - er * 0.6);
            cairo_line_to(cr, ex - er * 0.6, ey + er * 0.6);
            cairo_stroke(cr);
            continue;
        }
        // flash is 1 - t in a hit, so the eyes are squeezed to a third of their height for the
        // first half. The pupil below shrinks by the same test so that it stays within the eye.
        ellipse(cr, ex, ey, er, er * (flash > 0.5 ? 0.35 : 1.05));
        fillStroke(cr, kWhite, line * 0.7);
        ellipse(cr, ex + er * 0.15, ey + er * 0.1, er * 0.5, er * 0.55 * (flash > 0.5 ? 0.35 : 1));
        setRgb(cr, kInk);
        cairo_fill(cr);
        ellipse(cr, ex + er * 0.3, ey - er * 0.15, er * 0.16, er * 0.16);
        setRgb(cr, kWhite);
        cairo_fill(cr);
    }

    // Mouth.
    const double my = headCy + headR * 0.45;
    cairo_set_line_width(cr, line);
    setRgb(cr, kInk);
    // An open mouth overrides the genome's own, so fangs and the wedge show only while the mouth
    // is closed.
    if (open) {
        ellipse(cr, headCx, my, headR * 0.25, headR * 0.18);
        setRgb(cr, Rgb{0.45, 0.08, 0.12});
        cairo_fill_preserve(cr);
        setRgb(cr, kInk);
        cairo_stroke(cr);
    } else if (g.mouth == 2) {
        cairo_move_to(cr, headCx - headR * 0.18, my - headR * 0.1);
        cairo_line_to(cr, headCx, my + headR * 0.15);
        cairo_line_to(cr, headCx + headR * 0.18, my - headR * 0.1);
        cairo_close_path(cr);
        fillStroke(cr, Rgb{0.98, 0.72, 0.25}, line * 0.8);
    } else {
        // With y growing downward, the angles from 0.2 to 0.8 pi lie below the centre, so the arc
        // curves as a smile.
        cairo_arc(cr, headCx, my - headR * 0.15, headR * 0.25, 0.2 * kPi, 0.8 * kPi);
        cairo_stroke(cr);
        if (g.mouth == 1) {
            for (int side : {-1, 1}) {
                cairo_move_to(cr, headCx + side * headR * 0.14, my);
                cairo_line_to(cr, headCx + side * headR * 0.1, my + headR * 0.16);
                cairo_line_to(cr, headCx + side * headR * 0.05, my + headR * 0.02);
                cairo_close_path(cr);
                fillStroke(cr, kWhite, line * 0.5);
            }
        }
    }
    // Cheeks.
    for (int side : {-1, 1}) {
        ellipse(cr, headCx + side * headR * 0.55, headCy + headR * 0.3, headR * 0.13, headR * 0.08);
        cairo_set_source_rgba(cr, 1, 0.45, 0.5, 0.45);
        cairo_fill(cr);
    }

    // A crown for the last break-through, pips for the ones before.
    if (stage >= 4) {
        const double cy = headCy - headR * 0.95;
        cairo_move_to(cr, headCx - headR * 0.45, cy);
        for (int i = 0; i <= 4; ++i) {
            // Five corners 0.225 head radii apart. The even ones rise higher, which gives three
            // points with two notches between them.
            cairo_line_to(cr, headCx - headR * 0.45 + i * headR * 0.225,
                          cy - (i % 2 == 0 ? headR * 0.4 : headR * 0.15));
        }
        cairo_line_to(cr, headCx + headR * 0.45, cy);
        cairo_close_path(cr);
        fillStroke(cr, Rgb{1, 0.82, 0.25}, line * 0.8);
    } else {
        // Stage 2 gets one star in the middle, stage 3 two at -0.225 and 0.225 head radii. At
        // stage 1 or below the loop does not run.
        for (int i = 0; i < stage - 1; ++i) {
            star(cr, headCx + (i - (stage - 2) / 2.0) * headR * 0.45, headCy - headR * 1.1,
                 headR * 0.16, 5, 0.45, 0);
            fillStroke(cr, Rgb{1, 0.85, 0.3}, line * 0.6);
        }
    }

    // Ends the group and restores the state from before the push, so the picture is painted back
    // without being leaned or shifted a second time.
    cairo_pattern_t* figure = cairo_pop_group(cr);
    cairo_set_source(cr, figure);
    cairo_paint_with_alpha(cr, alpha);
    if (flash > 0) {
        // A red flash over the figure only: its own pixels as the mask.
        cairo_set_source_rgba(cr, 1, 0.35, 0.3, 0.55 * flash);
        cairo_mask(cr, figure);
    }
    // Released only here because both the paint and the flash mask read it.
    cairo_pattern_destroy(figure);
}

// Draws a round badge: a shaded disc, the creature clipped to it, then a dark rim on top.
void drawHead(cairo_t* cr, double size, int monsterId, const std::string& element, int stage) {
    const Genome g = genomeOf(monsterId);
    const Rgb base = shade(elementColour(element, static_cast<std::uint32_t>(monsterId)), g.hue);
    const double c = size / 2;
    cairo_pattern_t* disc = cairo_pattern_create_radial(c, c * 0.8, size * 0.05, c, c, c);
    const Rgb light = shade(base, 0.7), deep = shade(base, -0.1);
    cairo_pattern_add_color_stop_rgb(disc, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(disc, 1, deep.r, deep.g, deep.b);
    cairo_arc(cr, c, c, c - 1, 0, 2 * kPi);
    cairo_set_source(cr, disc);
    // The preserved circle is used again as the clip below, so no new path may be started between
    // the two.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(disc);
    cairo_save(cr);
    cairo_clip(cr);
    // The figure's box, scaled so that its head (as drawCreature places it) fills the badge.
    const double w = 120, h = 140;
    const Placement at = placementOf(g, w, h);
    // Brings every head to the same radius whatever its genome. At size 100 a head of radius 26.4
    // is scaled by about 1.36 to 36, and the translation below puts its centre at (50, 58).
    const double k = size * 0.36 / at.headR;
    cairo_translate(cr, c - at.headCx * k, c + size * 0.08 - at.headCy * k);
    cairo_scale(cr, k, k);
    // The box must be the one given to placementOf above, or the head would miss the centre. The
    // cap at 3 means that higher stages show two stars in the badge, not the crown.
    drawCreature(cr, w, h, monsterId, element, std::min(stage, 3), Pose{});
    cairo_restore(cr);
    // Drawn after the restore, so the clip cannot cut it and the zoom cannot thicken it. Width 3
    // at radius c - 2 covers the disc's edge at c - 1.
    cairo_arc(cr, c, c, c - 2, 0, 2 * kPi);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Draws the frame at time t of one effect, centred in the box and scaled by R, half its shorter
// side. The trail and the aura ignore fade and end as they began, so they can repeat. The other
// kinds fade out by t = 1.
void drawEffect(cairo_t* cr, double w, double h, EffectKind kind, const std::string& element,
                int seed, double t) {
    const Rgb c = elementColour(element, static_cast<std::uint32_t>(seed));
    const Rgb hot = shade(c, 0.6);
    const double cx = w / 2, cy = h / 2, R = std::min(w, h) / 2;
    // Full strength until t = 0.55, then an eased drop to 0 at t = 1.
    const double fade = 1 - smooth((t - 0.55) / 0.45);
    // The dice restart from the same seed in each frame, so every ray or star keeps its random
    // offset while t advances. Seeding by t would make them jump about.
    Dice d(static_cast<std::uint64_t>(seed));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (kind) {
        case EffectKind::Ring: {
            for (int i = 0; i < 2; ++i) {
                // The second ring trails the first: it starts at about t = 0.19 and is done at
                // 0.96, against 0 and 0.77. The check below skips it until then.
                const double k = clamp01(t * 1.3 - i * 0.25);
                if (k <= 0) continue;
                cairo_arc(cr, cx, cy, R * (0.2 + 0.7 * k), 0, 2 * kPi);
                setRgb(cr, i == 0 ? c : hot, (1 - k) * 0.9);
                cairo_set_line_width(cr, R * 0.12 * (1 - k) + 1);
                cairo_stroke(cr);
            }
            for (int i = 0; i < 8; ++i) {
                // Eight stars 45 degrees apart, each pushed on by a fixed random amount, make half
                // a turn over the whole effect.
                const double a = i * kPi / 4 + t * kPi + d.range(0, 0.3);
                const double r = R * (0.3 + 0.55 * t);
                star(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, R * 0.07 * fade, 4, 0.4, t);
                setRgb(cr, hot, fade);
                cairo_fill(cr);
            }
            break;
        }
        case EffectKind::Trail: {
            // An orb at the top with its tail below: effect art points up.
            const double pulse = 1 + 0.1 * std::sin(t * 6 * kPi);
            cairo_pattern_t* tail = cairo_pattern_create_linear(cx, cy - R * 0.3, cx, cy + R);
            cairo_pattern_add_color_stop_rgba(tail, 0, c.r, c.g, c.b, 0.9);
            cairo_pattern_add_color_stop_rgba(tail, 1, c.r, c.g, c.b, 0);
            cairo_move_to(cr, cx - R * 0.22, cy - R * 0.3);
            cairo_curve_to(cr, cx - R * 0.2, cy + R * 0.3, cx - R * 0.05, cy + R * 0.8, cx,
                           cy + R * 0.95);
            cairo_curve_to(cr, cx + R * 0.05, cy + R * 0.8, cx + R * 0.2, cy + R * 0.3,
                           cx + R * 0.22, cy - R * 0.3);
            cairo_close_path(cr);
            cairo_set_source(cr, tail);
            cairo_fill(cr);
            cairo_pattern_destroy(tail);
            // The gradient ends, fully transparent, at the same radius as the arc filled with it,
            // so the orb has no hard rim as it pulses.
            cairo_pattern_t* orb =
                cairo_pattern_create_radial(cx, cy - R * 0.35, 0, cx, cy - R * 0.35, R * 0.4 * pulse);
            cairo_pattern_add_color_stop_rgba(orb, 0, 1, 1, 1, 1);
            cairo_pattern_add_color_stop_rgba(orb, 0.35, hot.r, hot.g, hot.b, 1);
            cairo_pattern_add_color_stop_rgba(orb, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, orb);
            cairo_arc(cr, cx, cy - R * 0.35, R * 0.4 * pulse, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(orb);
            break;
        }
        case EffectKind::Burst: {
            const double k = smooth(t / 0.5);
            // Drawn before the loop and the same in every frame, so the number of rays does not
            // flicker.
            const int rays = 10 + d.pick(5);
            for (int i = 0; i < rays; ++i) {
                const double a = i * 2 * kPi / rays + d.range(-0.15, 0.15);
                // At full spread a ray reaches between 0.63 and 0.9 of R, depending on its own
                // draw.
                const double r0 = R * 0.15 * k, r1 = R * (0.35 + 0.55 * k) * d.range(0.7, 1.0);
                cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
                cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
            }
            setRgb(cr, c, fade);
            cairo_set_line_width(cr, R * 0.08);
            // All rays are stroked as one path, so where they overlap the half-faded colour is not
            // laid on twice.
            cairo_stroke(cr);
            star(cr, cx, cy, R * (0.2 + 0.25 * k), 8, 0.5, t);
            setRgb(cr, hot, fade);
            cairo_fill(cr);
            cairo_arc(cr, cx, cy, R * 0.12 * (1 - t) + 1, 0, 2 * kPi);
            setRgb(cr, kWhite, fade);
            cairo_fill(cr);
            break;
        }
        case EffectKind::Slash: {
            const double sweep = smooth(t / 0.45);
            for (int i = 0; i < 3; ++i) {
                const double off = (i - 1) * R * 0.22;
                cairo_save(cr);
                cairo_translate(cr, cx + off, cy - off * 0.3);
                cairo_rotate(cr, -0.7);
                // The arc opens from one fixed end to 1.4 radians, about 80 degrees, by t = 0.45.
                // Its centre lies below the middle, so only the top of the circle crosses the
                // picture.
                cairo_arc(cr, 0, R * 0.6, R * 0.9, -kPi / 2 - 0.7, -kPi / 2 - 0.7 + 1.4 * sweep);
                // The path stays as built after the restore, and only the move and rotation are
                // undone. The colour and width are set afterwards because the restore would
                // discard them.
                cairo_restore(cr);
                setRgb(cr, i == 1 ? kWhite : c, fade);
                cairo_set_line_width(cr, R * (i == 1 ? 0.06 : 0.1));
                cairo_stroke(cr);
            }
            break;
        }
        case EffectKind::Flash: {
            const double k = smooth(t / 0.3);
            // In a square box the corners are about 1.41 R from the centre, so a radius of 1.4
            // lets the glow fade out just as it reaches them.
            cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R * 1.4);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9 * fade);
            cairo_pattern_add_color_stop_rgba(glow, 0.4, hot.r, hot.g, hot.b, 0.6 * fade);
            cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, glow);
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
            cairo_arc(cr, cx, cy, R * (0.3 + 0.9 * k), 0, 2 * kPi);
            setRgb(cr, kWhite, 0.8 * fade);
            cairo_set_line_width(cr, R * 0.05);
            cairo_stroke(cr);
            for (int i = 0; i < 12; ++i) {
                const double a = i * kPi / 6 + t;
                cairo_move_to(cr, cx + std::cos(a) * R * 0.2, cy + std::sin(a) * R * 0.2);
                cairo_line_to(cr, cx + std::cos(a) * R * (0.5 + 0.9 * k),
                              cy + std::sin(a) * R * (0.5 + 0.9 * k));
            }
            setRgb(cr, hot, 0.7 * fade);
            cairo_set_line_width(cr, R * 0.03);
            cairo_stroke(cr);
            break;
        }
        case EffectKind::Aura: {
            // Loops: everything is periodic in t.
            const double p = 0.5 + 0.5 * std::sin(t * 2 * kPi);
            cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R);
            cairo_pattern_add_color_stop_rgba(glow, 0, hot.r, hot.g, hot.b, 0.35 + 0.25 * p);
            cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, glow);
            cairo_arc(cr, cx, cy, R, 0, 2 * kPi);
            cairo_fill(cr);
            for (int i = 0; i < 5; ++i) {
                // One full turn as t goes from 0 to 1, with the stars 72 degrees apart. Each star
                // also spins by the same angle, so the last frame meets the first.
                const double a = t * 2 * kPi + i * 2 * kPi / 5;
                star(cr, cx + std::cos(a) * R * 0.6, cy + std::sin(a) * R * 0.6, R * 0.1, 4, 0.4,
                     a);
                setRgb(cr, kWhite, 0.8);
                cairo_fill(cr);
            }
            cairo_pattern_destroy(glow);
            break;
        }
    }
}

// Measures the advance, not the inked width, with the face and weight outlinedText uses, so both
// return the same number for the same text and size. The outline is not included.
double textWidth(cairo_t* cr, const std::string& text, double size) {
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

// Centres the text on (x, y) and returns its advance. The text must be UTF-8, as cairo expects.
double outlinedText(cairo_t* cr, const std::string& text, double x, double y, double size,
                    Rgb fill, Rgb outline, double outlineWidth) {
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // Clears any path left by the caller, which would otherwise be outlined and filled along with
    // the letters.
    cairo_new_path(cr);
    // Centres by the font's own ascent and descent, not the ink of this text, so all strings of
    // one size share a baseline. With ascent 20 and descent 5 the baseline is y + 7.5 and the line
    // spans y - 12.5 to y + 12.5.
    cairo_move_to(cr, x - e.x_advance / 2, y + (fe.ascent - fe.descent) / 2);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (outlineWidth > 0) {
        setRgb(cr, outline);
        cairo_set_line_width(cr, outlineWidth);
        // The outline goes first and the fill then covers its inner half, so a width of 6 shows as
        // 3 around each letter.
        cairo_stroke_preserve(cr);
    }
    setRgb(cr, fill);
    cairo_fill(cr);
    return e.x_advance;
}

Rgb fontColour(const std::string& path) {
    // The fonts' file names say their colour in pinyin.
    static const std::vector<std::pair<std::string, Rgb>> colours{
        {"hong", {0.95, 0.2, 0.15}}, {"huang", {1.0, 0.82, 0.15}},
        {"lvse", {0.3, 0.9, 0.35}},  {"lan", {0.3, 0.6, 1.0}},
        {"bai", {1, 1, 1}},          {"zi", {0.75, 0.4, 0.95}}};
    const auto slash = path.rfind('/');
    // Only the file name is searched, so a colour word in a folder name has no effect.
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The first word in list order wins, not the first in the name: one holding both "bai" and
    // "hong" comes out red. With no match the colour is white.
    for (const auto& [word, colour] : colours) {
        if (name.find(word) != std::string::npos) return colour;
    }
    return {1, 1, 1};
}

// Lays the glyphs out in one row of equal cells, in character order from startChar. With startChar
// '0' and cells 30 wide, the '2' is centred at x = 75.
void drawNumberFont(cairo_t* cr, const NumberFont& font, Rgb colour) {
    for (int i = 0; i < font.glyphs; ++i) {
        // Each glyph is a single byte, so the range has to stay within ASCII to be valid UTF-8 for
        // cairo.
        const std::string glyph(1, static_cast<char>(font.startChar + i));
        const double x = (i + 0.5) * font.itemWidth, y = font.itemHeight / 2.0;
        outlinedText(cr, glyph, x, y, font.itemHeight * 0.92, colour, shade(colour, -0.7),
                     std::max(2.0, font.itemHeight / 10.0));
    }
}

}  // namespace artgen
