#pragma once

// Requests of equipment, fruits and chips.

#include "app/net_service/Request.h"

namespace qorble::EquipService {
using namespace req;

inline constexpr Request getRoleEquips{MsgID::GET_ROLE_EQUIPS};
// Puts the pieces on the monster.
inline constexpr Request wearEquip{MsgID::WEAR_EQUIP, record("roleMonsterId", "equipIdList"),
                                   textOf("monsterId", "roleMonsterId"), texts("equipIdList")};
// oneKey 0 a single step, 1 the one-touch form.
inline constexpr Request equipStrengthen{MsgID::EQUIP_STRENGTHEN, record("equipId", "oneKey"),
                                         textOf("equipId"), number("oneKey")};
inline constexpr Request equipReturn{MsgID::EQUIP_RETURN, record("equipId", "oneKey"),
                                     textOf("equipId"), number("oneKey")};
// The refined piece and the material piece.
inline constexpr Request equipRefine{MsgID::EQUIP_REFINE, record("equipId1", "equipId2"),
                                     textOf("equipId1"), textOf("equipId2")};
inline constexpr Request getFruitConfig{MsgID::GET_FRUITCONFIG};
// Position, stage and kind.
inline constexpr Request composeFruit{MsgID::FRUIT_COMPOSE, record("index", "level", "type"),
                                      number("index"), number("level"), number("type")};
inline constexpr Request getFruitStuff{MsgID::GET_FRUITSTUFF};
inline constexpr Request getChips{MsgID::GET_CHIPS};
// index: the chip slot; 0 takes the chip off.
inline constexpr Request wearChip{MsgID::WEAR_CHIP, record("index", "monsterId", "chipId"),
                                  number("index"), textOf("monsterId"), textOf("chipId")};
// The chip and its material chips.
inline constexpr Request chipStrengthen{MsgID::CHIP_STRENGTHEN, record("chipId", "chipIdList"),
                                        text("chipId"), texts("chipIdList")};

}  // namespace qorble::EquipService
