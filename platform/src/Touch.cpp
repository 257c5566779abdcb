/*
 * Tracks one touch: its start, its last two positions and its latest time.
 */
#include "platform/Touch.h"

namespace platform {

PLATFORM_DEFINE_METHODS(Touch, (Object)) {}

Touch::Touch(int id, Vec2 location, double time)
    : id_(id),
      location_(location),
      previous_(location),
      start_(location),
      time_(time),
      startTime_(time) {}

void Touch::moveTo(Vec2 location, double time) {
    // Must come before location_ is overwritten.
    previous_ = location_;
    location_ = location;
    time_ = time;
}

}  // namespace platform
