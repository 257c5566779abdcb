/*
 * Sends the stamina purchase query without fields and returns Send's result unchanged.
 */
#include "app/net_service/RoleService.h"

#include "app/net/MsgID.h"
#include "app/net/NetCenterMgr.h"

namespace qorble::RoleService {

std::optional<int> GetFatigueInfo() { return NetCenterMgr::Send(MsgID::GET_FATIGUE_BUY_INFO); }

}  // namespace qorble::RoleService
