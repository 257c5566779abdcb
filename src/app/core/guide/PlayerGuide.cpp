#include "app/core/guide/PlayerGuide.h"

#include "app/core/Singleton.h"
#include "app/net/NetViews.h"
#include "app/utils/Misc.h"

namespace qorble {

PlayerGuide& PlayerGuide::getInstance() { return runtimeSingleton<PlayerGuide>(); }

void PlayerGuide::starGuideWar() {
    Misc::print(PRINT_GUIDE, "starGuideWar: no tutorial battle yet; on to role creation");
    net::closeView("LOGIN_VIEW");
    net::openView("SELECTROLE_VIEW");
}

void PlayerGuide::startGuide(const platform::Value& stepId) {
    Misc::print(PRINT_GUIDE, "startGuide: the tutorial is not built yet; step", stepId);
}

bool PlayerGuide::startGuideByGoto(const platform::Value& gotoId) {
    if (jumpRunner) return jumpRunner(gotoId);
    Misc::print(PRINT_GUIDE, "startGuideByGoto: no jump chains yet; goto", gotoId);
    return false;
}

}  // namespace qorble
