/*
 * Lets LookPlayerTeam default its first role; only nil is replaced, not 0.
 */
#include "app/net_service/FriendsService.h"

#include "app/cache/Player.h"

namespace qorble::FriendsService {

Value ownRoleIdWhenAbsent(const Value& roleId) {
    return roleId.isNil() ? Player::getRoleId() : roleId;
}

}  // namespace qorble::FriendsService
