#pragma once

// The player's profile (module `Player`): the logged-in role as the server last sent it, the
// guild record and a few values of the cross-server screens.
//
// The role record is tracked: every write through a setter raises the global event
// "global_role_data_" + field with {key, value, oldValue}, also when the value is unchanged or
// empty, so a screen can follow one field. The record cannot be listed: readers name fields.
//
//   Player::initPlayerData(loginReply);          // the reply's `role` record, 26 fields
//   Player::setFatigue(120);                     // raises "global_role_data_fatigue"
//   Player::getMoneyByBaseId(4);                 // the stamina, 0 while empty
//
// Getters return the stored value as it came (nil where the server sent none).

#include <memory>

#include "app/cache/FunctionsTrack.h"
#include "platform/Value.h"

namespace qorble::Player {

using platform::Value;

// The role record's tracked wrapper (events under "global_role_data").
std::shared_ptr<functions::TrackedRecord> role();
// The guild record (plain: writes raise nothing).
Value unionData();

// Getter and setter names and the role field they reach.
#define QORBLE_PLAYER_ROLE_FIELDS(X)                                               \
    X(getRoleId, setRoleId, "id")                                                  \
    X(getRoleName, setRoleName, "name")                                            \
    X(getFight, setFight, "fight")                                                 \
    X(getLevel, setLevel, "level")                                                 \
    X(getVipLevel, setVipLevel, "vipLevel")                                        \
    X(getVipExp, setVipExp, "vipExp")                                              \
    X(getExp, setExp, "exp")                                                       \
    X(getMoney, setMoney, "money")                                                 \
    X(getCoin, setCoin, "coin")                                                    \
    X(getBadge, setBadge, "badge")                                                 \
    X(getFatigue, setFatigue, "fatigue")                                           \
    X(getSoul, setSoul, "soul")                                                    \
    X(getNowEnergy, setNowEnergy, "nowEnergy")                                     \
    X(getChipCount, setChipCount, "chipCount")                                     \
    X(getNewPlayerHelp, setNewPlayerHelp, "newPlayerHelp")                         \
    X(getInfluenceId, setInfluenceId, "influenceId")                               \
    X(getLastFatigueUpdateTime, setLastFatigueUpdateTime, "lastFatigueUpdateTime") \
    X(getMaxArenaPkTime, setMaxArenaPkTime, "maxArenaPkTime")                      \
    X(getArenaPkTime, setArenaPkTime, "arenaPkTime")                               \
    X(getIcon, setIcon, "icon")                                                    \
    X(getLastPkUpdateTime, setLastPkUpdateTime, "lastPkUpdateTime")                \
    X(getUserId, setUserId, "userId")                                              \
    X(getCurTitle, setCurTitle, "title")

#define QORBLE_PLAYER_DECLARE(getter, setter, field) \
    Value getter();                                  \
    void setter(const Value& value);
QORBLE_PLAYER_ROLE_FIELDS(QORBLE_PLAYER_DECLARE)
#undef QORBLE_PLAYER_DECLARE

// Read-only role fields.
Value getOwnedHead();   // iconStr: owned head icons, ids joined by ";"
Value getOwnedTitle();  // titleStr: owned titles, ids joined by ";"
Value getSex();         // 1 male, 2 female

// The guild record's fields.
Value getUnionLevel();
Value getUnionRoleCount();
Value getUnionMaxRoleCount();
Value getUnionName();
Value getUnionExp();
Value getUnionFullExp();
Value getUnionContribution();
Value getUnionPosition();

// Values outside the role record.
Value getAccName();
void setAccName(const Value& value);
Value getServerScope();
void setServerScope(const Value& value);
Value getDanLevel();
void setDanLevel(const Value& value);
Value getPreDanLevel();
void setPreDanLevel(const Value& value);

// Refills the role record from the data's `role` record: 26 fields in a fixed order, each a
// tracked write; a field the record lacks becomes empty. Data without a `role` record changes
// nothing and raises nothing.
void initPlayerData(const Value& data);
// The amount of a currency: 1 diamonds, 2 gold, 3 badges, 4 stamina, 12 universal fragments;
// 0 when that field is empty or not a number, and for every other id.
double getMoneyByBaseId(const Value& moneyId);
// Refills the guild record from the data's `influence` record and the reply's own fields;
// data without `influence` changes nothing.
void initPlayerUnioinData(const Value& data);
// Rebuilds the two award sets of the guild record: chapterIdList keyed by each element of
// roleChapterIdList as it came, passIdList keyed by the text of each element of
// rolePassIdList.
void updatePlayerUnionGiftState(const Value& data);

}  // namespace qorble::Player
