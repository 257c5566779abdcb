#pragma once

// Stands in for the tutorial (`PlayerGuide`) until it is built, with the two calls the login
// road makes. The tutorial battle is not played: what its end does (the login screen closes,
// role creation opens) happens at once; the tutorial itself does not start.

#include "platform/Value.h"

namespace qorble {

class PlayerGuide {
  public:
    static PlayerGuide& getInstance();

    // The tutorial battle of an account without a role: here, straight to role creation.
    void starGuideWar();
    // The tutorial from the role's step (0: the first); here, a log line.
    void startGuide(const platform::Value& stepId);
};

}  // namespace qorble
