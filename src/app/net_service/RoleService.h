#pragma once

// Requests of the player profile and stamina (service `RoleService`). Each sends one request
// through NetCenterMgr::Send and returns its message id (nothing when it did not leave).

#include <optional>

namespace qorble::RoleService {

// GET_FATIGUE_BUY_INFO, no fields: the stamina purchase state; its reply opens the stamina
// dialog or the notice that the purchases are used up.
std::optional<int> GetFatigueInfo();

}  // namespace qorble::RoleService
