#pragma once

// Requests of the work island. num: the work slot, 1 to 6; roleid (lower-case d): the owner
// of the island, as text.

#include "app/net_service/Request.h"

namespace qorble::WorkService {
using namespace req;

// Opens WORKMAIN_VIEW.
inline constexpr Request getMainInfo{MsgID::WORK_MAININFO};
// Opens WORKINSIDE_VIEW for an own slot.
inline constexpr Request getWorkInfo{MsgID::WORK_WORKINFO, args("index"), number("num", "index")};
// Without a name, the next island to rob; with one, that player, the name as typed.
inline constexpr Request searchPlayer{MsgID::WORK_HUNTPLAYERINFO, args("name"),
                                      text("targetName", "name")};
// Asks for rescue.
inline constexpr Request InviteAssist{MsgID::WORK_INVITEASS};
// The chosen reward and the working monster.
inline constexpr Request startWork{
    MsgID::WORK_STARTWORK, args("index", "baseOutfitId", "monsterId"), number("num", "index"),
    number("baseOutfitId"), textOf("monsterId")};
// Opens WORKSEE_VIEW, WORKREVENGE_VIEW and WORKINVITE_VIEW, with the server's clock.
inline constexpr Request getFirendList{MsgID::WORK_GETFIREND, args(),
                                       constant("__system_time__", 1)};
inline constexpr Request getRevengeList{MsgID::WORK_REVENGELIST, args(),
                                        constant("__system_time__", 1)};
inline constexpr Request getInviteHelpList{MsgID::WORK_INVITEHELPLIST, args("index"),
                                           constant("__system_time__", 1), number("num", "index")};
inline constexpr Request inviteHelp{MsgID::WORK_INVITEHELP, args("roleId", "index"),
                                    textOf("roleid", "roleId"), number("num", "index")};
// Robs a slot of another island; the reply is a battle.
inline constexpr Request huntAward{MsgID::WORK_HUNT, args("roleId", "index"),
                                   textOf("roleid", "roleId"), number("num", "index")};
// Opens WORKFINGER_VIEW; sent again for each later card picked.
inline constexpr Request rescue{MsgID::WORK_RESCUE, args("roleId", "index"),
                                textOf("roleid", "roleId"), number("num", "index")};
inline constexpr Request getFirendMainInfo{MsgID::WORK_FIRENDMAININFO, args("roleId"),
                                           textOf("roleid", "roleId")};
// Opens WORKINSIDE_VIEW for another island's slot.
inline constexpr Request getFirendWorkInfo{MsgID::WORK_FIRENDWORKINFO, args("roleId", "index"),
                                           textOf("roleid", "roleId"), number("num", "index")};
// Pays the income, or while the work runs gives the price of finishing at once.
inline constexpr Request getAward{MsgID::WORK_GETAWARD, args("index"), number("num", "index")};
inline constexpr Request speedAward{MsgID::WORK_SPEEDGET, args("index"), number("num", "index")};
// Challenges the slot's guard; the reply is a battle.
inline constexpr Request challenge{MsgID::WORK_CHALLENGE, args("index"), number("num", "index")};

}  // namespace qorble::WorkService
