/*
 * Fits a design resolution into a frame under a chosen policy. fitResolution checks both sizes,
 * picks a scale for each axis, recomputes one side of the window size for the two fixed policies,
 * and only then derives the viewport and the visible area, which depend on all of these. Policy
 * names are looked up in both directions through one table.
 */
#include "platform/Resolution.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr std::pair<ResolutionPolicy, std::string_view> kNames[] = {
    {ResolutionPolicy::ExactFit, "EXACT_FIT"},     {ResolutionPolicy::NoBorder, "NO_BORDER"},
    {ResolutionPolicy::ShowAll, "SHOW_ALL"},       {ResolutionPolicy::FixedHeight, "FIXED_HEIGHT"},
    {ResolutionPolicy::FixedWidth, "FIXED_WIDTH"},
};

void checkSize(Size size, const char* what) {
    // Written as a negated "all good" test so that NaN, which fails every comparison, is refused
    // too. Zero must not pass, because the sizes are used as divisors.
    if (!(size.width > 0 && size.height > 0 && std::isfinite(size.width) &&
          std::isfinite(size.height))) {
        throw std::invalid_argument(std::string(what) + " must be positive and finite, not " +
                                    std::to_string(size.width) + " x " +
                                    std::to_string(size.height));
    }
}

// The frame measured in design units, rounded up to whole units. Computed in double from the
// sizes (not through a float scale) so that an exact fit such as 1500 x 1000 over a height of
// 960 gives 1440, not 1441.
float roundUp(double designUnits) { return static_cast<float>(std::ceil(designUnits - 1e-6)); }

}  // namespace

std::string_view resolutionPolicyName(ResolutionPolicy policy) {
    for (const auto& [value, name] : kNames) {
        if (value == policy) return name;
    }
    return "UNKNOWN";
}

std::optional<ResolutionPolicy> resolutionPolicyFromName(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

ResolutionFit fitResolution(Size frame, Size design, ResolutionPolicy policy) {
    checkSize(frame, "the frame size");
    checkSize(design, "the design resolution");
    ResolutionFit fit;
    fit.frameSize = frame;
    fit.designSize = design;
    fit.policy = policy;
    fit.winSize = design;
    float scaleX = frame.width / design.width;
    float scaleY = frame.height / design.height;
    switch (policy) {
        case ResolutionPolicy::ExactFit:
            break;
        case ResolutionPolicy::NoBorder:
            // The larger scale covers the frame and lets the design spill over. A 1920 x 1080
            // frame and a 960 x 640 design give scales 2 and 1.6875; 2 is used, and the view is
            // 1920 x 1280.
            scaleX = scaleY = std::max(scaleX, scaleY);
            break;
        case ResolutionPolicy::ShowAll:
            // The smaller scale keeps the whole design in the frame. With the same sizes 1.6875
            // gives a 1620 x 1080 view, leaving 150 on the left and right.
            scaleX = scaleY = std::min(scaleX, scaleY);
            break;
        case ResolutionPolicy::FixedHeight:
            // The height sets the scale and the window width follows the frame's shape: 1920 * 640
            // / 1080 = 1137.8, rounded up to 1138.
            scaleX = scaleY;
            fit.winSize.width =
                roundUp(static_cast<double>(frame.width) * design.height / frame.height);
            break;
        case ResolutionPolicy::FixedWidth:
            scaleY = scaleX;
            fit.winSize.height =
                roundUp(static_cast<double>(frame.height) * design.width / frame.width);
            break;
    }
    fit.scaleX = scaleX;
    fit.scaleY = scaleY;
    const float viewWidth = fit.winSize.width * scaleX;
    const float viewHeight = fit.winSize.height * scaleY;
    // Centred in the frame; the origin is negative when the view is larger, as -100 vertically in
    // the 1920 x 1280 case.
    fit.viewport = {(frame.width - viewWidth) / 2, (frame.height - viewHeight) / 2, viewWidth,
                    viewHeight};
    if (policy == ResolutionPolicy::NoBorder) {
        // Only the part inside the frame is visible, in design units: 1920 / 2 by 1080 / 2 is 960
        // x 540, starting at (0, 50) of the 960 x 640 design.
        fit.visibleSize = {frame.width / scaleX, frame.height / scaleY};
        fit.visibleOrigin = {(fit.winSize.width - fit.visibleSize.width) / 2,
                             (fit.winSize.height - fit.visibleSize.height) / 2};
    } else {
        fit.visibleSize = fit.winSize;
    }
    return fit;
}

}  // namespace platform
