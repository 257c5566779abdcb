#pragma once

// Requests of friends, stamina gifts and the player card. Role ids go as text.

#include "app/net_service/Request.h"

namespace qorble::FriendsService {
using namespace req;

// The player's own role id when no role is given.
Value ownRoleIdWhenAbsent(const Value& roleId);

inline constexpr Request getAllFriendsInfo{MsgID::GET_ALL_FRIENDSINFO};
// Another batch of players to befriend.
inline constexpr Request getRandomPlayers{MsgID::GET_RANDOM_PLAYERS};
inline constexpr Request InviteAddFriend{MsgID::INVITE_ADD_FRIEND, args("roleId"),
                                         textOf("roleId")};
inline constexpr Request DeleteFriend{MsgID::DELETE_FRIEND, args("roleId"), textOf("roleId")};
inline constexpr Request SearchFriend{MsgID::SEARCH_FRIEND, args("name"), text("name")};
inline constexpr Request GiveFatigue{MsgID::GIVE_FATIGUE, args("roleId"), textOf("roleId")};
// -1 takes the stamina of every friend.
inline constexpr Request GetFatigue{MsgID::GET_FATIGUE, args("roleId"), textOf("roleId")};
inline constexpr Request LookPlayerInfo{MsgID::LOOK_PLAYER_INFO, args("roleId"), textOf("roleId")};
// Compares the first role (the player's own unless given) with the second.
inline constexpr Request LookPlayerTeam{MsgID::LOOK_PLAYER_TEAM, args("roleId", "roleId2"),
                                        textOf("roleId").from(ownRoleIdWhenAbsent),
                                        textOf("targetRoleId", "roleId2")};
// The `roleid` of the chosen team entry.
inline constexpr Request LookMonsterInfo{MsgID::LOOK_MONSTER_INFO, args("roleId"),
                                         textOf("roleId")};

}  // namespace qorble::FriendsService
