#pragma once

// Requests of the tutorial. Neither carries fields of its own: the request sender adds the
// step id `__guide_id__` when the tutorial gives one.

#include "app/net_service/Request.h"

namespace qorble::GuideService {
using namespace req;

// Records the tutorial's progress: the step just done, or 99999999 once it is over.
inline constexpr Request guideVerify{MsgID::GUIDE_VERIFY};
// The tutorial battle of an account without a role; the reply is a battle of fightType 9.
inline constexpr Request guideWar{MsgID::GUIDE_WAR};

}  // namespace qorble::GuideService
