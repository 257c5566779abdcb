/*
 * Keeps named configuration tables in one slot of the current runtime and answers lookups over
 * them. Tables enter through storeTable, lookups go through baseData, and the two macro blocks
 * stamp out one accessor for each entry of the included lists.
 */
#include "app/common/detail/CacheSeam.h"

#include "app/Runtime.h"

namespace qorble::Cache {

using platform::Value;

namespace {
struct SeamStore {
    Value tables = Value::table();
};
}  // namespace

Value baseData() { return Runtime::current().slot<SeamStore>().tables; }

// baseData returns its Value by value, so this relies on a copied table Value still referring to
// the stored table.
void storeTable(std::string_view name, Value table) { baseData().set(name, std::move(table)); }

Value __getBaseData__(std::string_view name) { return baseData().get(name); }

Value __getBaseDataById__(std::string_view name, const Value& id, const Value& defaultId) {
    const Value table = __getBaseData__(name);
    if (!table.isTable()) return {};
    Value row = table.get(id.toText());
    if (row.isNil() && !defaultId.isNil()) row = table.get(defaultId.toText());
    return row;
}

Value getMonsterStageDataBy2Id(const Value& monsterId, const Value& stage) {
    if (!monsterId.isNumber() || !stage.isNumber()) return {};
    Value found;
    const Value table = getMonsterStageBaseData();
    if (!table.isTable()) return {};
    // The scan has no early exit, so if two rows share the monster and stage, the one visited last
    // is returned.
    table.asTable()->forEach([&](const platform::Key&, const Value& row) {
        if (row.get("monsterId") == monsterId && row.get("stage") == stage) found = row;
    });
    return found;
}

Value getMonsterDataById(const Value& id) {
    // An id without a row falls back to row 4003, so the caller gets that monster instead of nil.
    Value row = __getBaseDataById__("MonsterConfig", id, 4003);
    // A row lacking a name takes its name and pictures from its stage 1 row; without such a row it
    // is returned as it is.
    if (row.isTable() && row.get("name").isNil()) {
        const Value stage = getMonsterStageDataBy2Id(row.get("id"), 1);
        if (stage.isTable()) {
            for (const char* field : {"name", "icon", "headIcon"}) row.set(field, stage.get(field));
        }
    }
    return row;
}

#define QORBLE_SEAM_TABLE(accessor, table) \
    Value accessor() { return __getBaseData__(table); }
#include "app/common/detail/CacheSeamTables.inc"
#undef QORBLE_SEAM_TABLE

#define QORBLE_SEAM_ROW(accessor, table) \
    Value accessor(const Value& id) { return __getBaseDataById__(table, id); }
#include "app/common/detail/CacheSeamRows.inc"
#undef QORBLE_SEAM_ROW

}  // namespace qorble::Cache
