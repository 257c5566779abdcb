#pragma once

// The battle's named actions: the builders that skill presentation rows name by id
// ("202" -> get202), and the support functions they share (time base, positions on the battle
// screen, mirroring by side, the aim angle, the big-skill pop-ups, the share of a hit shown by
// one strike). A builder only builds: the battle's action manager runs what it returns on the
// order's target at the order's speed.
//
//   auto bob = mma::getWarriorIdleAction(restPosition);   // at the battle's current speed
//   double angle = mma::adjustAngle({0, 100});            // about 8.07 degrees
//
// Times are base seconds: a builder multiplies them by BASE_TIME; the speed is the order's.

#include "platform/Action.h"
#include "platform/Geometry.h"

namespace qorble::mma {

// time x BASE_TIME.
double getBaseTime(double time);

// The aim angle for a target at (dx, dy) from the actor's effect node: arccos of
// dy / (1 + distance), in degrees, turned to 360 - angle for dx < 0 (clockwise from up).
double adjustAngle(platform::Vec2 delta);

// The unit's idle bob about its rest position, at the battle's current speed.
platform::ActionPtr getWarriorIdleAction(platform::Vec2 restPosition);

}  // namespace qorble::mma
