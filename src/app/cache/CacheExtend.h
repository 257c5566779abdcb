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

// The owned items and ingredients (the server's records by the text of their `id`); nothing
// before their list has arrived. The setters build the map from a list of records.
Value getItems();
void setItems(const Value& records);
Value getFruitStuff();
void setFruitStuff(const Value& records);
// The `count` of the first owned record of that base id, else 0.
double getItemCountByBaseId(const Value& baseOutfitId);
double getFruitMaterialCountByBaseId(const Value& baseConfigId);

// The profile's amount of a currency (Player:getMoneyByBaseId); 0 for every id until set.
void setMoneySource(std::function<double(const Value& currencyId)> source);

// Builds a list of texts.
Value textList(const std::vector<std::string>& pieces);

}  // namespace qorble::Cache
