#pragma once

// Requests of the cross-server contests and of chips. Server ids, stakes, battle ids and the
// contest id of the guess and line-up views go as numbers when they read as numbers and are
// left out otherwise.

#include "app/net_service/Request.h"

namespace qorble::CrossService {
using namespace req;

inline constexpr Request getCrossHomeData{MsgID::CROSS_HOME};
inline constexpr Request toCrossMatch{MsgID::CROSS_MATCH};
inline constexpr Request getCrossAchieve{MsgID::CROSS_ACHIEVE};
inline constexpr Request getCrossRank{MsgID::CROSS_RANK};
inline constexpr Request getCrossBattleInfo{MsgID::CROSS_BATTLEINFO};
inline constexpr Request getCrossWinnerInfo{MsgID::CROSS_WINNER};
inline constexpr Request clickALike{MsgID::CROSS_CLICKLIKE};
// The chosen side's server and role, the stake, and the contest id, here as text.
inline constexpr Request toGuess{
    MsgID::CROSS_TOGUESS,   args("serverId", "coin", "targetRoleId", "id"),
    numberOf("serverId"),   numberOf("coin"),
    textOf("targetRoleId"), textOf("id")};
// The reply is a battle.
inline constexpr Request LookVideo{MsgID::CROSS_VIDEO, args("warId"), numberOf("warId")};
inline constexpr Request getCrossLineup{MsgID::CROSS_LINEUP, args("id"), numberOf("id")};
inline constexpr Request getCrossGuessInfo{MsgID::CROSS_GUESSINFO, args("id"), numberOf("id")};
// The player's message, as text.
inline constexpr Request modifyMsg{MsgID::CROSS_MODIFYMSG, args("content"), textOf("content")};
inline constexpr Request buyCrossBattleNUM{MsgID::CROSS_BUYNUM};
// The state of the one-touch check box.
inline constexpr Request callChip{MsgID::CALL_CHIP, args("flag"), yesNo("oneKey", "flag")};
// 1 takes the called chips, 2 sells the junk.
inline constexpr Request receiveChip{MsgID::RECEIVE_CHIP, args("type"), number("type")};
inline constexpr Request callGalaxyChip{MsgID::CALLGALAXY_CHIP};
// The exchange row.
inline constexpr Request exchangeChip{MsgID::EXCHANGE_CHIP, args("chipId"), number("chipId")};
// The line-up of a player of another server.
inline constexpr Request LookPlayerTeam{MsgID::CROSS_PLAYERINFO, args("serverId", "targetRoleId"),
                                        numberOf("serverId"), textOf("targetRoleId")};

}  // namespace qorble::CrossService
