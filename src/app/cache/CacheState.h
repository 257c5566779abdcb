#pragma once

// The state behind Cache, one per runtime. Internal to the cache module.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Value.h"

namespace qorble {
class PendingTable;
}

namespace qorble::cache_detail {

struct Guard {
    platform::TablePtr table;  // kept, so that the address stays this table's
    std::string prefix;
};

struct CacheState {
    platform::Value baseData;  // nil until loadLocalData
    // Tables of the store not read yet, by name; the store holds `false` in their place (so
    // that they keep their place in its order) until their first lookup.
    std::unordered_map<std::string, std::shared_ptr<PendingTable>> pending;
    std::unordered_map<const platform::Table*, Guard> guards;

    // Derived indexes kept outside the store.
    bool chapterBuilt = false;
    platform::Value chapterData;
    platform::Value soundConfig;
    platform::Value abyssStarAward;
    platform::Value masterShop;
    platform::Value dialog;
    std::unordered_map<std::string, platform::Value> keyedIndexes;

    // The owned objects of the player-state half (nil until their login lists arrive).
    platform::Value roleMonster;
    platform::Value roleEquip;
    platform::Value roleOutfit;
    platform::Value roleFruitMaterial;
    platform::Value roleChip;
    platform::Value roleShopItem;  // the mystery shop's last list: nil until the first one
    std::function<double(const platform::Value&)> moneyByBaseId;
};

CacheState& state();

// The decimal text of an id given as a number or a text; nothing for other kinds.
std::optional<std::string> idText(const platform::Value& id);
// Splits a text at every separator, keeping empty pieces: "" gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace qorble::cache_detail
