#pragma once

// Cache helpers over the configuration tables and the owned objects: the keyed index builder,
// the reward-text splitter, the owned-amount queries and the restore-item query.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble::Cache {

using platform::Value;

// A nested index of a configuration table: each row filed under the values of the named
// fields, outermost first (a later row with the same values takes the place). Built once per
// table name: a later call returns the first index whatever fields it names. Every level
// answers a missing key with nothing and the line
// "error:analysisDataWithKeys can't access to AbyssChapterConfig:" and the key.
Value analysisDataWithKeys(std::string_view tableName, const std::vector<std::string>& keys);

// The text split at every ";", each piece split at every "&": a list of lists of texts, empty
// pieces kept ("" gives one list of one empty text). Nothing for a value that is no text or
// number.
Value getTableByConfigStr(const Value& text);

// How many of an entry the player has: type 1 the profile's currency, type 2 the owned item,
// type 7 the owned ingredient (fruit material) of that base id; 0 for any other type.
double getRoleItemCount(const Value& type, const Value& baseId);

// Among the owned items, the OutfitConfig row of use kind 2001 whose `attribute` restores the
// least of that currency (a single entry "1&<currency>&<amount>"), or nothing. Stores
// `attributeArr` and `attributeValue` into each row of that kind it parses.
Value getItemByUseAwardBaseId(const Value& currencyId);

// The player's owned objects as the server last described them: five maps from the decimal
// text of an object's id to the server's record of it, each absent until its login list has
// arrived. A list replaces the whole map (entries that are not records with a number or text
// `id` are left out); a stored record is the received record itself, shared, never merged.
inline constexpr std::string_view kRoleMonster = "RoleMonster";
inline constexpr std::string_view kRoleEquip = "RoleEquip";
inline constexpr std::string_view kRoleOutfit = "RoleOutfit";
inline constexpr std::string_view kRoleFruitMaterial = "RoleFruitMaterial";
inline constexpr std::string_view kRoleChip = "RoleChip";

Value getMonsters();
void setMonsters(const Value& records);
Value getEquips();
void setEquips(const Value& records);
Value getItems();
void setItems(const Value& records);
Value getFruitStuff();
void setFruitStuff(const Value& records);
Value getChips();
void setChips(const Value& records);

// A map by its name (one of the five above), or nil; unknown names give nil.
Value getRoleMap(std::string_view name);
// Stores a record in the named map under the text of its id when the map exists; false when
// the map is absent or the record has no usable id.
bool storeRoleRecord(std::string_view name, const Value& record);
// Removes the record of an id (number or text) from the named map; false when nothing was there.
bool removeRoleRecord(std::string_view name, const Value& id);
// Stores each equipment record of the list under its id, when the equipment map exists.
void updateEquips(const Value& records);
// The `count` of the first owned record of that base id, else 0.
double getItemCountByBaseId(const Value& baseOutfitId);
double getFruitMaterialCountByBaseId(const Value& baseConfigId);

// The mystery shop's last goods list as the server sent it (RoleShopItem): kept for the
// client's run, so that the shop opens with it before its reply; nil until the first one.
Value getRoleShopItem();
void setRoleShopItem(const Value& list);

// The item id of the lucky-draw ticket (the value of game-configuration row 15), or nil.
Value luckyTicketItemId();

// The item-change pushes. Each incoming record first passes the bag bookkeeping: a record
// whose count (1 when it has none) grew over the stored one's is marked isNewAdd = 2 and grows
// its bag type's badge by the difference; otherwise it keeps the stored record's mark. An item
// of the lucky-draw ticket sets the held tickets to its count. Maps whose login list has not
// arrived take nothing; keys that name none of the five maps are ignored.
//
// PUSH_ITEM_CHANGE of type 1: every map's list of records is stored; then one bag refresh.
void CommonItemRefresh(const Value& data);
// One entry {itemType = map name, item = record} of PUSH_ITEM_CHANGE2 of type 1; then one
// bag refresh.
void CommonItemRefresh2(const Value& entry);
// PUSH_ITEM_CHANGE of type -1: every map's list of ids is removed. Removing the lucky-draw
// ticket sets the held tickets to 0; the bag badges stay.
void CommonItemDelete(const Value& data);
// The removals of one map, as CommonItemDelete makes them.
void deleteRoleRecords(std::string_view name, const Value& ids);

// The profile's amount of a currency (Player:getMoneyByBaseId); 0 for every id until set.
void setMoneySource(std::function<double(const Value& currencyId)> source);

// Builds a list of texts.
Value textList(const std::vector<std::string>& pieces);

}  // namespace qorble::Cache
