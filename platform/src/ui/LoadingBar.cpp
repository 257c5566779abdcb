/*
 * Holds a picture and a percentage and works out which part of the bar is filled. Loading a
 * picture or switching scale9 also affects how the widget gets its size, and the filled area is
 * computed from that size on request.
 */
#include "platform/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

PLATFORM_DEFINE_METHODS(LoadingBar, (Widget)) {}

std::shared_ptr<LoadingBar> LoadingBar::create(const std::string& name, float percent,
                                               TextureResType kind) {
    auto bar = std::make_shared<LoadingBar>();
    bar->loadTexture(name, kind);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar() { ignoreContentAdaptWithSize(true); }

bool LoadingBar::loadTexture(const std::string& name, TextureResType kind) {
    // A failed load empties picture_, so the size is updated in either case.
    const bool found = PictureSource::load(picture_, name, kind);
    updateSizeFromRenderer();
    return found;
}

void LoadingBar::setPercent(float percent) {
    // NaN is caught first because clamp would let it through.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    // Without scale9 the size follows the picture; with it the size that was set counts.
    ignoreContentAdaptWithSize(!enabled);
}

Rect LoadingBar::getFilledRect() const {
    const Size size = getContentSize();
    const float width = size.width * percent_ / 100;
    // Filling from the right, a bar 200 wide at 25 percent gives width 50 at x 150.
    const float x = direction_ == Direction::Left ? 0 : size.width - width;
    return {x, 0, width, size.height};
}

Node::Ptr LoadingBar::createCloneInstance() const { return std::make_shared<LoadingBar>(); }

void LoadingBar::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* bar = dynamic_cast<const LoadingBar*>(&source);
    if (!bar) return;
    picture_ = bar->picture_;
    percent_ = bar->percent_;
    direction_ = bar->direction_;
    scale9_ = bar->scale9_;
    capInsets_ = bar->capInsets_;
}

}  // namespace platform::ui
