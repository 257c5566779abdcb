#pragma once

// Requests of the guild: hall, members, dungeon, shop and research. Role and guild ids go as
// text. Posts: 1 member, 2 elite, 3 deputy leader, 4 leader.

#include "app/net_service/Request.h"

namespace qorble::UnionService {
using namespace req;

inline constexpr Request createUnion{MsgID::UNION_CREATE, args("name", "icon"), text("name"),
                                     number("icon")};
// Opens UNIONDOWNMENU_VIEW.
inline constexpr Request getUnionInfo{MsgID::UNION_INFO};
// Kinds 1 and 2 the ranking lists, 3 the guilds open to apply to, narrowed by the name.
inline constexpr Request getUnionList{MsgID::GET_UNIONLIST,
                                      args("type", "pageCount", "pageNum", "name"),
                                      number("type"), number("pageCount"), number("pageNum"),
                                      text("name").orElse("")};
// The reply is a battle.
inline constexpr Request sendDeplicateFight{MsgID::UNION_DEP_FIGHT};
inline constexpr Request BuyDeplicateCount{MsgID::UNION_BUY_DEP_COUNT};
inline constexpr Request getDeplicateChapterAward{MsgID::UNION_GET_DEP_GIFT, args("chapterId"),
                                                  number("chapterId")};
// Opens UNIONDEPLICATE_VIEW.
inline constexpr Request getDeplicateAwardState{MsgID::UNION_DEP_GIFT_STATE};
inline constexpr Request getDeplicateAward{MsgID::UNION_DEP_FIGHT_GIFT, args("passId"),
                                           number("passId")};
inline constexpr Request applyUnion{MsgID::UNION_APPLY, args("unionId"),
                                    textOf("influenceId", "unionId")};
inline constexpr Request cancelApplyUnion{MsgID::UNION_CANCELAPPLY, args("unionId"),
                                          textOf("influenceId", "unionId")};
inline constexpr Request setUnionNotice{MsgID::SET_UNION_NOTICE, args("content"), text("content")};
// The least combat power to join.
inline constexpr Request setUnionMinFight{MsgID::SET_UNION_MINFIGHT, args("fight"),
                                          number("fight")};
inline constexpr Request quitUnion{MsgID::QUIT_UNION};
inline constexpr Request getUnionVerifyInfo{MsgID::GET_UNION_VERIFYINFO};
inline constexpr Request getUnionMemberInfo{MsgID::GET_UNION_MEMBERINFO};
inline constexpr Request AgreeJoinUnion{MsgID::AGREE_JOIN_UNION, args("roleId"), textOf("roleId")};
inline constexpr Request RefuseJoinUnion{MsgID::REFUSE_JOIN_UNION, args("roleId"),
                                         textOf("roleId")};
inline constexpr Request OneKeyCleanVerify{MsgID::ONEKEY_CLEAN_VERIFY};
inline constexpr Request getUnionShopInfo{MsgID::GET_UNION_SHOP};
inline constexpr Request buyGoods{MsgID::BUY_UNION_GOODS, args("configId", "count"),
                                  number("configId"), number("count")};
inline constexpr Request getUnionResearchInfo{MsgID::GET_UNION_RESEARCH};
// Research kind 1 paid in coins, 2 and 3 in diamonds.
inline constexpr Request unionResearch{MsgID::TO_UNION_RESEARCH, args("type"), number("type")};
// Research chest 1-4.
inline constexpr Request getResearchBoxPrice{MsgID::GET_RESEARCHBOX, args("type"), number("type")};
inline constexpr Request GetUnionNews{MsgID::GET_UNION_NEWS};
// Impeaches the leader.
inline constexpr Request AccuseUnionChairman{MsgID::ACCUSE_UNION_CHAIRMAN};
inline constexpr Request DeleteUnionMember{MsgID::DELETE_UNION_MEMBER, args("roleId"),
                                           textOf("roleId")};
inline constexpr Request AppointUnionMember{MsgID::APPOINT_UNION_MEMBER, args("position", "roleId"),
                                            number("position"), textOf("roleId")};

}  // namespace qorble::UnionService
