#pragma once

// Requests of composition, casting and star lowering.

#include "app/net_service/Request.h"

namespace qorble::ComposeService {
using namespace req;

// type 1 monsters, 2 equipment, 3 casting; the owned objects' ids.
inline constexpr Request toCompose{MsgID::TO_COMPOSE, record("type", "list"), number("type"),
                                   texts("list")};
// type 1 monster, 2 equipment; the id as the object's record holds it.
inline constexpr Request toDeCompose{MsgID::TO_DECOMPOSE, record("type", "id"), number("type"),
                                     number("id")};

}  // namespace qorble::ComposeService
