/*
 * Builds lookups over the configuration tables and keeps the maps of the player's owned objects
 * current. The set functions turn a login list into a map keyed by id text; until that has
 * happened, the push handlers skip the map. Item-change pushes then go through forEachMapOf to
 * takeRecord, which compares a record with the stored one for the bag badge before replacing it,
 * and deletions go through deleteRoleRecords. The maps live in the shared CacheState, and a Value
 * holding a table is a handle, so setting through a local copy changes the stored map.
 */
#include "app/cache/CacheExtend.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/cache/CacheState.h"
#include "app/cache/RedCache.h"

namespace qorble::Cache {

using cache_detail::idText;
using cache_detail::split;
using cache_detail::state;
using platform::Key;
using platform::TablePtr;

namespace {

// The levels of every keyed index report a missing key with this one text, whichever table the
// index covers.
constexpr std::string_view kKeyedIndexGuard =
    "error:analysisDataWithKeys can't access to AbyssChapterConfig:";
constexpr double kFixedGoods = 2001;  // item-use kind: gives fixed goods

Value guardedTable() {
    Value table = Value::table();
    guardTable(table, std::string(kKeyedIndexGuard));
    return table;
}

// Ids become text, so the number 7 and the text "7" share one entry and the later record wins.
// Input that is no table still gives an empty map, not nil, and the push handlers then treat the
// map as arrived.
Value mapById(const Value& records) {
    Value map = Value::table();
    if (const TablePtr& list = records.asTable()) {
        list->forEach([&](const Key&, const Value& record) {
            if (auto id = idText(record.get("id"))) map.set(*id, record);
        });
    }
    return map;
}

// The callback runs for the whole map, so `found` makes it ignore everything after the first
// match. A matching record without a usable count gives 0.
double countOfFirst(const Value& map, const char* baseField, const Value& baseId) {
    double count = 0;
    bool found = false;
    if (const TablePtr& records = map.asTable()) {
        records->forEach([&](const Key&, const Value& record) {
            if (found || record.get(baseField) != baseId) return;
            found = true;
            count = record.get("count").toNumber().value_or(0);
        });
    }
    return count;
}

}  // namespace

Value analysisDataWithKeys(std::string_view tableName, const std::vector<std::string>& keys) {
    auto& indexes = state().keyedIndexes;
    std::string name(tableName);
    if (auto built = indexes.find(name); built != indexes.end()) return built->second;
    Value index = guardedTable();
    if (const TablePtr table = __getBaseData__(tableName).asTable(); table && !keys.empty()) {
        table->forEach([&](const Key&, const Value& row) {
            // Each row starts again at the top. `level` is a handle, so assigning it moves one
            // level down without copying a table: with keys {"a", "b"}, a row with a = 1 and b = 2
            // ends up at index[1][2].
            Value level = index;
            for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
                auto key = row.get(keys[i]).toKey();
                // A row lacking one of the outer fields is left out, though tables already made
                // for its earlier fields stay in the index.
                if (!key) return;
                Value next = level.get(*key);
                if (!next.isTable()) {
                    next = guardedTable();
                    level.set(*key, next);
                }
                level = next;
            }
            if (auto key = row.get(keys.back()).toKey()) level.set(*key, row);
        });
    }
    // An index left empty, because the table was absent or no keys were named, is stored too, so
    // later calls for that name return it without another try.
    indexes.emplace(std::move(name), index);
    return index;
}

// Pieces land at positions 1 to n, the numbering by which getItemByUseAwardBaseId reads them.
Value textList(const std::vector<std::string>& pieces) {
    Value list = Value::table();
    for (const auto& piece : pieces) list.asTable()->push(Value(piece));
    return list;
}

// "1&4&50;2&7&1" gives {{"1", "4", "50"}, {"2", "7", "1"}}. The pieces stay texts, so a caller
// that needs amounts converts them itself.
Value getTableByConfigStr(const Value& text) {
    if (!text.isText() && !text.isNumber()) return Value();
    Value entries = Value::table();
    for (const auto& entry : split(text.toText(), ';'))
        entries.asTable()->push(textList(split(entry, '&')));
    return entries;
}

double getRoleItemCount(const Value& type, const Value& baseId) {
    switch (static_cast<int>(type.toNumber().value_or(0))) {
        case 1:
            // Calling an empty std::function would throw, so without a source the amount is 0.
            return state().moneyByBaseId ? state().moneyByBaseId(baseId) : 0;
        case 2:
            return getItemCountByBaseId(baseId);
        case 7:
            return getFruitMaterialCountByBaseId(baseId);
        default:
            return 0;
    }
}

Value getItemByUseAwardBaseId(const Value& currencyId) {
    const Value& items = state().roleOutfit;
    auto currency = idText(currencyId);
    if (!items.isTable() || !currency) return Value();
    std::vector<Value> offers;
    items.asTable()->forEach([&](const Key&, const Value& owned) {
        Value row = getOutfitDataById(owned.get("baseOutfitId"));
        if (!row.isTable() || row.get("type").toNumber() != kFixedGoods) return;
        // A row is parsed once and the result kept in the row itself, so later calls skip this.
        // "1&3&50" gives the three pieces and the value 50; a row with any other number of pieces
        // gets its array but a nil value, and the check below turns it away.
        if (row.get("attributeArr").isNil()) {
            auto parts = split(row.get("attribute").toText(), '&');
            row.set("attributeArr", textList(parts));
            auto amount = parts.size() == 3 ? platform::textToNumber(parts[2]) : std::nullopt;
            row.set("attributeValue", amount ? Value(*amount) : Value());
        }
        // Pieces are texts, hence the currency is compared in its idText form. Several owned
        // records can lead to the same row, which is offered once.
        Value parts = row.get("attributeArr");
        if (parts.length() == 3 && parts.get(1).textView() == "1" &&
            parts.get(2).textView() == *currency && row.get("attributeValue").isNumber() &&
            std::find(offers.begin(), offers.end(), row) == offers.end()) {
            offers.push_back(row);
        }
    });
    if (offers.empty()) return Value();
    // The comparison may use asNumber because only rows with a number were collected. The sort is
    // stable, so of equal amounts the one met first wins.
    std::stable_sort(offers.begin(), offers.end(), [](const Value& a, const Value& b) {
        return a.get("attributeValue").asNumber() < b.get("attributeValue").asNumber();
    });
    return offers.front();
}

Value getMonsters() { return state().roleMonster; }
// Puts a new map in place instead of refilling the old one, so a handle taken earlier from the
// getter still shows the former map. The setters below do the same.
void setMonsters(const Value& records) { state().roleMonster = mapById(records); }
Value getEquips() { return state().roleEquip; }
void setEquips(const Value& records) { state().roleEquip = mapById(records); }
Value getItems() { return state().roleOutfit; }
void setItems(const Value& records) { state().roleOutfit = mapById(records); }
Value getFruitStuff() { return state().roleFruitMaterial; }
void setFruitStuff(const Value& records) { state().roleFruitMaterial = mapById(records); }
Value getChips() { return state().roleChip; }
void setChips(const Value& records) { state().roleChip = mapById(records); }

namespace {
Value* roleMap(std::string_view name) {
    auto& s = state();
    if (name == kRoleMonster) return &s.roleMonster;
    if (name == kRoleEquip) return &s.roleEquip;
    if (name == kRoleOutfit) return &s.roleOutfit;
    if (name == kRoleFruitMaterial) return &s.roleFruitMaterial;
    if (name == kRoleChip) return &s.roleChip;
    return nullptr;
}
}  // namespace

Value getRoleMap(std::string_view name) {
    const Value* map = roleMap(name);
    return map ? *map : Value();
}

bool storeRoleRecord(std::string_view name, const Value& record) {
    const Value map = getRoleMap(name);
    const auto id = record.isTable() ? idText(record.get("id")) : std::nullopt;
    if (!map.isTable() || !id) return false;
    map.set(*id, record);
    return true;
}

bool removeRoleRecord(std::string_view name, const Value& id) {
    const Value map = getRoleMap(name);
    const auto key = idText(id);
    // The lookup tells a real removal from an unknown id; setting nil is what removes the entry.
    if (!map.isTable() || !key || map.get(*key).isNil()) return false;
    map.set(*key, Value());
    return true;
}

// Goes straight to storeRoleRecord, so unlike a push through takeRecord it sets no isNewAdd mark
// and leaves the bag badge alone.
void updateEquips(const Value& records) {
    if (const TablePtr& list = records.asTable()) {
        list->forEach([](const Key&, const Value& record) { storeRoleRecord(kRoleEquip, record); });
    }
}

double getItemCountByBaseId(const Value& baseOutfitId) {
    return countOfFirst(state().roleOutfit, "baseOutfitId", baseOutfitId);
}

double getFruitMaterialCountByBaseId(const Value& baseConfigId) {
    return countOfFirst(state().roleFruitMaterial, "baseConfigId", baseConfigId);
}

namespace {

// The bag type of a map's objects.
std::optional<int> bagKindOf(std::string_view name) {
    if (name == kRoleOutfit) return 2;
    if (name == kRoleEquip) return 3;
    if (name == kRoleMonster) return 4;
    if (name == kRoleChip) return 5;
    if (name == kRoleFruitMaterial) return 7;
    return std::nullopt;
}

// Field names of the owned records, made once: a push looks each up for every record.
const Key kId("id");
const Key kCount("count");
const Key kIsNewAdd("isNewAdd");
const Key kBaseOutfitId("baseOutfitId");

// Two empty optionals compare equal, so without the test of `base` a record with no base id would
// pass as the ticket whenever the ticket id is absent.
bool isTicket(const Value& record, std::optional<double> ticket) {
    const auto base = record.get(kBaseOutfitId).toNumber();
    return base && base == ticket;
}

// Marks one incoming record and stores it in the (existing) map.
void takeRecord(std::string_view name, const Value& map, const Value& record,
                std::optional<double> ticket) {
    const auto id = record.isTable() ? idText(record.get(kId)) : std::nullopt;
    if (!id) return;
    const Key key(std::move(*id));
    // Read before the new record takes its place, since the count comparison and the kept mark
    // both need it.
    const Value old = map.get(key);
    if (auto kind = bagKindOf(name)) {
        // A record without a count stands for 1, and no stored record for 0. Going from 3 to 5
        // marks the record and adds 2 to the badge, a first record without a count adds 1, and
        // going from 5 to 4 keeps the old mark and the badge.
        const double newCount = record.get(kCount).toNumber().value_or(1);
        const double oldCount = old.isNil() ? 0 : old.get(kCount).toNumber().value_or(1);
        if (newCount > oldCount) {
            record.set(kIsNewAdd, 2);
            RedCache::getInstance().addBagValueByType(*kind, newCount - oldCount);
        } else {
            record.set(kIsNewAdd, old.get(kIsNewAdd));
        }
    }
    if (name == kRoleOutfit && isTicket(record, ticket))
        RedCache::getInstance().setLuckyExtractValue(record.get(kCount));
    map.set(key, record);
}

// Calls `each` with every map name and value of an item-change push.
template <class F>
void forEachMapOf(const Value& data, F&& each) {
    if (const TablePtr& fields = data.asTable()) {
        fields->forEach([&](const Key& key, const Value& value) {
            // `type` and `ret_code` belong to the push itself and name no map.
            if (!key.isText() || key.text() == "type" || key.text() == "ret_code") return;
            each(std::string_view(key.text()), value);
        });
    }
}

}  // namespace

Value getRoleShopItem() { return state().roleShopItem; }

// Kept as sent: no map by id is made and no bag bookkeeping runs.
void setRoleShopItem(const Value& list) { state().roleShopItem = list; }

Value luckyTicketItemId() { return getGameConfigDataById(Value(15)).get("value"); }

void CommonItemRefresh(const Value& data) {
    const auto ticket = luckyTicketItemId().toNumber();
    forEachMapOf(data, [&](std::string_view name, const Value& records) {
        const Value map = getRoleMap(name);
        const TablePtr& list = records.asTable();
        if (!map.isTable() || !list) return;
        for (const Value& record : list->array()) takeRecord(name, map, record, ticket);
    });
    // Comes after all maps are stored, so one refresh covers the whole push; it also runs when
    // nothing was taken.
    RedCache::getInstance().refreshBag();
}

void CommonItemRefresh2(const Value& entry) {
    const Value map = getRoleMap(entry.get("itemType").textView());
    if (map.isTable())
        takeRecord(entry.get("itemType").textView(), map, entry.get("item"),
                   luckyTicketItemId().toNumber());
    RedCache::getInstance().refreshBag();
}

void deleteRoleRecords(std::string_view name, const Value& ids) {
    const Value map = getRoleMap(name);
    const TablePtr& list = ids.asTable();
    if (!map.isTable() || !list) return;
    // The ticket matters only among the outfit records, so the configuration lookup is spared for
    // the other maps.
    const auto ticket = name == kRoleOutfit ? luckyTicketItemId().toNumber() : std::nullopt;
    for (const Value& id : list->array()) {
        const auto key = idText(id);
        if (!key) continue;
        // Has to precede the removal: afterwards the record is gone and its base id can no longer
        // be compared.
        if (name == kRoleOutfit && isTicket(map.get(*key), ticket))
            RedCache::getInstance().setLuckyExtractValue(0);
        map.set(*key, Value());
    }
}

void CommonItemDelete(const Value& data) {
    forEachMapOf(data, [](std::string_view name, const Value& ids) { deleteRoleRecords(name, ids); });
}

// Replaces an earlier source; passing an empty function makes type 1 amounts 0 again.
void setMoneySource(std::function<double(const Value&)> source) {
    state().moneyByBaseId = std::move(source);
}

}  // namespace qorble::Cache
