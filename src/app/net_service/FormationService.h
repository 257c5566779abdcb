#pragma once

// Requests of the monster team and the team bonus.

#include "app/net_service/Request.h"

namespace qorble::FormationService {
using namespace req;

inline constexpr Request getRoleMonsters{MsgID::GET_ROLEMONSTERS};
// index: 1-6 battle slots, 7-12 partner slots, 0 takes the monster out of its slot.
inline constexpr Request deployMonster{MsgID::DEPLOY_MONSTER, record("monsterId", "index"),
                                       textOf("monsterId"), number("index")};
// state: the new battle position.
inline constexpr Request embattleMonster{MsgID::EMBATTLE_MONSTERS, record("monsterId", "state"),
                                         textOf("monsterId"), number("state")};
// Material monsters and items; buyNums: upgrade stones bought with this upgrade.
inline constexpr Request upgradeMonster{MsgID::MONSTER_UPGRADE,
                                        record("monsterId", "monsterIdList", "outfitIdList",
                                               "buyNums"),
                                        text("monsterId"), texts("monsterIdList"),
                                        texts("outfitIdList"), number("buyNums")};
// The material monster's id, "0" for a break-through or reincarnation.
inline constexpr Request evolveMonster{MsgID::MONSTER_EVOLVE, record("monsterId1", "monsterId2"),
                                       textOf("monsterId1"), textOf("monsterId2")};
inline constexpr Request returnMonster{MsgID::MONSTER_RETURN, record("monsterId", "oneKey"),
                                       textOf("monsterId"), number("oneKey")};
// Opens LINGSHU_VIEW.
inline constexpr Request getTeamAdditionInfo{MsgID::GET_TEAM_ADDITION_INFO};
// The row of the bonus to raise.
inline constexpr Request UpgradeTeamAddtion{MsgID::UPGRADE_TEAM_ADDITION, args("configId"),
                                            number("configId")};

}  // namespace qorble::FormationService
