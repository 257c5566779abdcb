#include "app/cache/CacheExtend.h"

#include <array>

#include "app/Runtime.h"

namespace qorble::Cache {

using platform::Value;

namespace {

constexpr std::array<std::string_view, 5> kMapNames{kRoleMonster, kRoleEquip, kRoleOutfit,
                                                    kRoleFruitMaterial, kRoleChip};

struct RoleObjects {
    std::array<Value, kMapNames.size()> maps;  // nil until the login list arrives
};

Value* slotOf(std::string_view name) {
    for (std::size_t i = 0; i < kMapNames.size(); ++i) {
        if (kMapNames[i] == name) return &Runtime::current().slot<RoleObjects>().maps[i];
    }
    return nullptr;
}

// The key of a record: the decimal text of its id; nothing for a record without a usable id.
std::optional<std::string> keyOf(const Value& record) {
    if (!record.isTable()) return std::nullopt;
    const Value id = record.get("id");
    if (!id.isNumber() && !id.isText()) return std::nullopt;
    std::string key = id.toText();
    if (key.empty()) return std::nullopt;
    return key;
}

void replaceMap(std::string_view name, const Value& list) {
    Value map = Value::table();
    if (list.isTable()) {
        list.asTable()->forEach([&](const platform::Key&, const Value& record) {
            if (const auto key = keyOf(record)) map.set(*key, record);
        });
    }
    *slotOf(name) = map;
}

double countByField(const Value& map, const platform::Key& field, const Value& baseId) {
    if (!map.isTable()) return 0;
    const auto wanted = baseId.toNumber();
    if (!wanted) return 0;
    double count = 0;
    bool found = false;
    map.asTable()->forEach([&](const platform::Key&, const Value& record) {
        if (found || record.get(field).toNumber() != wanted) return;
        found = true;
        count = record.get("count").toNumber().value_or(0);
    });
    return count;
}

}  // namespace

void setMonsters(const Value& list) { replaceMap(kRoleMonster, list); }
void setEquips(const Value& list) { replaceMap(kRoleEquip, list); }
void setItems(const Value& list) { replaceMap(kRoleOutfit, list); }
void setFruitStuff(const Value& list) { replaceMap(kRoleFruitMaterial, list); }
void setChips(const Value& list) { replaceMap(kRoleChip, list); }

Value getMonsters() { return *slotOf(kRoleMonster); }
Value getEquips() { return *slotOf(kRoleEquip); }
Value getItems() { return *slotOf(kRoleOutfit); }
Value getFruitStuff() { return *slotOf(kRoleFruitMaterial); }
Value getChips() { return *slotOf(kRoleChip); }

Value getRoleMap(std::string_view name) {
    Value* map = slotOf(name);
    return map ? *map : Value();
}

bool storeRoleRecord(std::string_view name, const Value& record) {
    const Value map = getRoleMap(name);
    const auto key = keyOf(record);
    if (!map.isTable() || !key) return false;
    map.set(*key, record);
    return true;
}

bool removeRoleRecord(std::string_view name, const Value& id) {
    const Value map = getRoleMap(name);
    if (!map.isTable() || (!id.isNumber() && !id.isText())) return false;
    const std::string key = id.toText();
    if (map.get(key).isNil()) return false;
    map.set(key, Value());
    return true;
}

void updateEquips(const Value& list) {
    if (!list.isTable()) return;
    list.asTable()->forEach(
        [&](const platform::Key&, const Value& record) { storeRoleRecord(kRoleEquip, record); });
}

double getItemCountByBaseId(const Value& baseOutfitId) {
    return countByField(getItems(), "baseOutfitId", baseOutfitId);
}

double getFruitMaterialCountByBaseId(const Value& baseConfigId) {
    return countByField(getFruitStuff(), "baseConfigId", baseConfigId);
}

}  // namespace qorble::Cache
