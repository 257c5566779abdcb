#pragma once

// Stands in for the tutorial (`PlayerGuide`) until it is built, with the two calls the login
// road makes and the jump call of the help pages. The tutorial battle is not played: what its
// end does (the login screen closes, role creation opens) happens at once; the tutorial itself
// does not start, and no jump chain starts unless a runner stands in for the chains.

#include <functional>

#include "platform/Value.h"

namespace qorble {

class PlayerGuide {
  public:
    static PlayerGuide& getInstance();

    // The tutorial battle of an account without a role: here, straight to role creation.
    void starGuideWar();
    // The tutorial from the role's step (0: the first); here, a log line.
    void startGuide(const platform::Value& stepId);
    // The jump chain of a GotoConfig id: true when it started. Here the runner decides; without
    // one nothing starts.
    bool startGuideByGoto(const platform::Value& gotoId);
    std::function<bool(const platform::Value& gotoId)> jumpRunner;
};

}  // namespace qorble
