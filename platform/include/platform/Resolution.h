#pragma once

// Fitting the design resolution to the frame (the window or screen), by the engine's policies.
//
// With frame F, design D: scaleX = F.w / D.w, scaleY = F.h / D.h, then
// - EXACT_FIT: as they are (the picture stretches);
// - SHOW_ALL: both the smaller one (bars on two sides);
// - NO_BORDER: both the larger one (cropped on two sides; the visible area shrinks);
// - FIXED_HEIGHT: both scaleY, and the design width becomes ceil(F.w / scale);
// - FIXED_WIDTH: both scaleX, and the design height becomes ceil(F.h / scale).
// The win size is the design size after that; the visible size is the part of it on screen
// (the win size except under NO_BORDER) and the visible origin its bottom left corner. The
// viewport is where the win size lands in the frame, in frame pixels.

#include <optional>
#include <string_view>

#include "platform/Geometry.h"

namespace platform {

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll, FixedHeight, FixedWidth };

// "EXACT_FIT", "NO_BORDER", "SHOW_ALL", "FIXED_HEIGHT", "FIXED_WIDTH".
std::string_view resolutionPolicyName(ResolutionPolicy policy);
std::optional<ResolutionPolicy> resolutionPolicyFromName(std::string_view name);

struct ResolutionFit {
    Size frameSize;
    Size designSize;  // as asked
    ResolutionPolicy policy = ResolutionPolicy::ShowAll;
    float scaleX = 1, scaleY = 1;
    Size winSize;
    Size visibleSize;
    Vec2 visibleOrigin;
    Rect viewport;
};

// Throws std::invalid_argument unless both sizes are positive and finite.
ResolutionFit fitResolution(Size frameSize, Size designSize, ResolutionPolicy policy);

}  // namespace platform
