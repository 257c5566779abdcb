#pragma once

// The player's owned objects as the server last described them: five maps from the decimal text
// of an object's id to the server's record of it. Each map is absent until its login list has
// arrived; a list replaces the whole map, and a stored record is the received record itself
// (records are shared, never copied or merged).

#include <string_view>

#include "platform/Value.h"

namespace qorble::Cache {

// The map names, as the item-change pushes name them.
inline constexpr std::string_view kRoleMonster = "RoleMonster";
inline constexpr std::string_view kRoleEquip = "RoleEquip";
inline constexpr std::string_view kRoleOutfit = "RoleOutfit";
inline constexpr std::string_view kRoleFruitMaterial = "RoleFruitMaterial";
inline constexpr std::string_view kRoleChip = "RoleChip";

// Replace a map with one built from a list of records (nil or a non-list gives an empty map).
// Entries that are not records, or whose `id` is neither a number nor a text, are left out.
void setMonsters(const platform::Value& list);
void setEquips(const platform::Value& list);
void setItems(const platform::Value& list);
void setFruitStuff(const platform::Value& list);
void setChips(const platform::Value& list);

// The map itself, or nil before its list.
platform::Value getMonsters();
platform::Value getEquips();
platform::Value getItems();
platform::Value getFruitStuff();
platform::Value getChips();

// A map by its name (one of the five above), or nil; unknown names give nil.
platform::Value getRoleMap(std::string_view name);
// Stores a record in the named map under the text of its id when the map exists; false when
// the map is absent or the record has no usable id.
bool storeRoleRecord(std::string_view name, const platform::Value& record);
// Removes the record of an id (number or text) from the named map; false when nothing was there.
bool removeRoleRecord(std::string_view name, const platform::Value& id);

// Stores each equipment record of the list under its id, when the equipment map exists.
void updateEquips(const platform::Value& list);

// The count of the first item record met with that item configuration id; 0 when none or
// before the item list.
double getItemCountByBaseId(const platform::Value& baseOutfitId);
// The same over the ingredients, by `baseConfigId`.
double getFruitMaterialCountByBaseId(const platform::Value& baseConfigId);

}  // namespace qorble::Cache
