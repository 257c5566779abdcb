/*
 * Filters the owned-object caches down to what the compose screens may use up, and resolves ids
 * back to owned records. Stars are not read from the owned record but from the configuration row
 * its base id points to, so filtering and star lookups share one path.
 */
#include "app/views/compose/ComposeCandidates.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/RowUtils.h"

namespace qorble::compose {

using platform::Value;

double starOf(Kind kind, const Value& record) {
    if (kind == Kind::Monster) return rows::num(Cache::getMonsterDataById(record.get("baseMonsterId")), "star");
    return rows::num(Cache::getEquipDataById(record.get("baseEquipId")), "star");
}

std::vector<Value> candidates(Kind kind, Purpose purpose) {
    std::vector<Value> out;
    const bool monsters = kind == Kind::Monster;
    for (const Value& record : rows::rowsOf(monsters ? Cache::getMonsters() : Cache::getEquips())) {
        // Idle means in no position and never grown. A monster starts at level 1, also assumed
        // when the field is absent, while equipment starts at level 0.
        const bool idle = monsters ? rows::num(record, "index") == 0 && rows::num(record, "level", 1) == 1 &&
                                         rows::num(record, "evolveLevel") == 0
                                   : rows::num(record, "monsterId") == 0 && rows::num(record, "level") == 0 &&
                                         rows::num(record, "refineLevel") == 0;
        if (!idle) continue;
        const double star = starOf(kind, record);
        // A six-star record passes both tests: it can be composed and starred down.
        if (purpose == Purpose::Compose ? star < 7 : star >= 6) out.push_back(record);
    }
    return out;
}

std::vector<Value> contracts() {
    std::vector<Value> out;
    for (const Value& record : rows::rowsOf(Cache::getItems())) {
        const double base = rows::num(record, "baseOutfitId");
        if (std::find(kContracts.begin(), kContracts.end(), static_cast<std::int64_t>(base)) !=
            kContracts.end())
            out.push_back(record);
    }
    return out;
}

std::vector<Value> idsOf(const Value& list) {
    std::vector<Value> ids;
    if (const auto& table = list.asTable())
        for (const Value& id : table->array())
            if (!id.isNil()) ids.push_back(id);
    return ids;
}

Value owned(Kind kind, const Value& id) {
    // The owned maps are keyed by the id's text form, so a numeric id is converted before the
    // lookup.
    const Value map = kind == Kind::Monster ? Cache::getMonsters() : Cache::getEquips();
    return id.isNil() ? Value() : map.get(id.toText());
}

Value ownedItem(const Value& id) { return id.isNil() ? Value() : Cache::getItems().get(id.toText()); }

}  // namespace qorble::compose
