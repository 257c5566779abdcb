/*
 * Holds a sprite and a percentage and computes the rectangle of it that is shown. The setters
 * bring their values into range, so getShownRect can rely on them.
 */
#include "platform/ui/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

PLATFORM_DEFINE_METHODS(ProgressTimer, (Node)) {}

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite) {
    auto timer = std::make_shared<ProgressTimer>();
    timer->setSprite(std::move(sprite));
    return timer;
}

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

void ProgressTimer::setSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    // The timer takes its sprite's size, or zero without one.
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.0f, 100.0f);
}

namespace {
// NaN becomes 0, as clamp would pass it through.
float clamp01(float v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {clamp01(midpoint.x), clamp01(midpoint.y)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    barChangeRate_ = {clamp01(rate.x), clamp01(rate.y)};
}

// A change rate of 0 shows the whole axis and 1 scales it by the percentage. With rate {1, 0},
// midpoint {0, 0.5} and 25 percent, half is {0.125, 0.5}; x runs from -0.125 to 0.125 and slides
// to 0 to 0.25, so the left quarter shows at full height.
Rect ProgressTimer::getShownRect() const {
    const float alpha = percentage_ / 100;
    // Half the shown extent along each axis, in units of the size.
    const Vec2 half{((1 - barChangeRate_.x) + alpha * barChangeRate_.x) / 2,
                    ((1 - barChangeRate_.y) + alpha * barChangeRate_.y) / 2};
    Vec2 min = midpoint_ - half, max = midpoint_ + half;
    // Slide back inside when the extent reaches past an edge.
    if (min.x < 0) max.x -= min.x, min.x = 0;
    // half is at most 0.5, so the extent is at most 1 and sliding off one edge cannot push it past
    // the other.
    if (max.x > 1) min.x -= max.x - 1, max.x = 1;
    if (min.y < 0) max.y -= min.y, min.y = 0;
    if (max.y > 1) min.y -= max.y - 1, max.y = 1;
    const Size size = getContentSize();
    return {min.x * size.width, min.y * size.height, (max.x - min.x) * size.width,
            (max.y - min.y) * size.height};
}

Node::Ptr ProgressTimer::createCloneInstance() const { return std::make_shared<ProgressTimer>(); }

void ProgressTimer::copyProperties(const Node& source) {
    Node::copyProperties(source);
    const auto* timer = dynamic_cast<const ProgressTimer*>(&source);
    if (!timer) return;
    // The clone gets its own sprite, so changing one timer's sprite leaves the other alone.
    sprite_ = timer->sprite_ ? timer->sprite_->cloneAs<Sprite>() : nullptr;
    type_ = timer->type_;
    percentage_ = timer->percentage_;
    midpoint_ = timer->midpoint_;
    barChangeRate_ = timer->barChangeRate_;
    reverse_ = timer->reverse_;
}

}  // namespace platform::ui
