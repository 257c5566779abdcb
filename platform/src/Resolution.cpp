#include "platform/Resolution.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr std::pair<ResolutionPolicy, std::string_view> kNames[] = {
    {ResolutionPolicy::ExactFit, "EXACT_FIT"},       {ResolutionPolicy::NoBorder, "NO_BORDER"},
    {ResolutionPolicy::ShowAll, "SHOW_ALL"},         {ResolutionPolicy::FixedHeight, "FIXED_HEIGHT"},
    {ResolutionPolicy::FixedWidth, "FIXED_WIDTH"},
};

void checkSize(Size size, const char* what) {
    if (!(size.width > 0 && size.height > 0 && std::isfinite(size.width) &&
          std::isfinite(size.height))) {
        throw std::invalid_argument(std::string(what) + " must be positive and finite, not " +
                                    std::to_string(size.width) + " x " +
                                    std::to_string(size.height));
    }
}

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
            scaleX = scaleY = std::max(scaleX, scaleY);
            break;
        case ResolutionPolicy::ShowAll:
            scaleX = scaleY = std::min(scaleX, scaleY);
            break;
        case ResolutionPolicy::FixedHeight:
            scaleX = scaleY;
            fit.winSize.width = std::ceil(frame.width / scaleX);
            break;
        case ResolutionPolicy::FixedWidth:
            scaleY = scaleX;
            fit.winSize.height = std::ceil(frame.height / scaleY);
            break;
    }
    fit.scaleX = scaleX;
    fit.scaleY = scaleY;
    const float viewWidth = fit.winSize.width * scaleX;
    const float viewHeight = fit.winSize.height * scaleY;
    fit.viewport = {(frame.width - viewWidth) / 2, (frame.height - viewHeight) / 2, viewWidth,
                    viewHeight};
    if (policy == ResolutionPolicy::NoBorder) {
        fit.visibleSize = {frame.width / scaleX, frame.height / scaleY};
        fit.visibleOrigin = {(fit.winSize.width - fit.visibleSize.width) / 2,
                             (fit.winSize.height - fit.visibleSize.height) / 2};
    } else {
        fit.visibleSize = fit.winSize;
    }
    return fit;
}

}  // namespace platform
