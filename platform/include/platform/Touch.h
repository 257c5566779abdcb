#pragma once

// One finger on the screen, in design coordinates (y up), from the moment it lands until it
// lifts or is cancelled. The event dispatcher owns it and moves it; listeners read it.

#include <memory>

#include "platform/Geometry.h"
#include "platform/Object.h"

namespace platform {

class Touch : public virtual Object {
    PLATFORM_METHODS(Touch)
  public:
    Touch(int id, Vec2 location, double time);

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // From the previous location to this one.
    Vec2 getDelta() const { return location_ - previous_; }
    // Director time (seconds) of the last move, and of the landing.
    double getTime() const { return time_; }
    double getStartTime() const { return startTime_; }

    // The previous location becomes the current one.
    void moveTo(Vec2 location, double time);

  private:
    int id_;
    Vec2 location_, previous_, start_;
    double time_, startTime_;
};

using TouchPtr = std::shared_ptr<Touch>;

}  // namespace platform
