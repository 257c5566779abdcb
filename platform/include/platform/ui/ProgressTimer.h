#pragma once

// A progress image: a sprite shown in part, as a bar or as a radial sweep, by a percentage
// (a ProgressTarget, so ProgressTo drives it).
//
// Bar: the shown part grows from the midpoint (in units of the size) along the axes whose bar
// change rate is 1 and always covers the axes whose rate is 0; a midpoint of (0, y) with rate
// (1, 0) fills from the left. Radial: a sweep of 360 x percent / 100 degrees around the
// midpoint, clockwise from twelve o'clock (counter-clockwise when reversed).

#include <memory>

#include "platform/Node.h"
#include "platform/ProgressTarget.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {

class ProgressTimer : public Node, public ProgressTarget {
    PLATFORM_METHODS(ProgressTimer)
  public:
    enum class Type { Radial = 0, Bar = 1 };

    static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);
    ProgressTimer();

    // The content size follows the sprite's.
    void setSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& getSprite() const { return sprite_; }

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to 0-100; NaN counts as 0.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // Bar: the shown part of the content rectangle.
    Rect getShownRect() const;
    // Radial: the swept angle in degrees.
    float getShownAngle() const { return 360 * percentage_ / 100; }

  protected:
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

using ProgressTimerPtr = std::shared_ptr<ProgressTimer>;

}  // namespace platform::ui
