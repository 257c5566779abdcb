#include "app/action/WarActions.h"

#include <cmath>
#include <numbers>

#include "app/Config.h"
#include "app/core/fight/WarController.h"
#include "platform/ActionEase.h"
#include "platform/ActionInterval.h"

namespace qorble::mma {

using namespace platform;

double getBaseTime(double time) { return time * config().baseTime; }

namespace {
float seconds(double base) { return static_cast<float>(getBaseTime(base)); }
float warSpeed() { return static_cast<float>(WarController::getInstance().getCurrentSpeed()); }
}  // namespace

double adjustAngle(Vec2 delta) {
    const double dx = delta.x, dy = delta.y;
    // The distance plus 1: a target on top of the actor still gives a defined angle.
    const double cosine = dy / (1 + std::sqrt(dx * dx + dy * dy));
    double angle = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi;
    if (dx < 0) angle = 360 - angle;
    return angle;
}

ActionPtr getWarriorIdleAction(Vec2 p) {
    auto up = EaseInOut::create(MoveTo::create(seconds(0.4), {p.x, p.y + 5}), 2);
    auto down = EaseInOut::create(MoveTo::create(seconds(0.4), {p.x, p.y - 5}), 2);
    return Speed::create(RepeatForever::create(Sequence::create({up, down})), warSpeed());
}

}  // namespace qorble::mma
