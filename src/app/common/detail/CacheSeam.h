#pragma once

// Stand-in for the configuration half of Cache until it lands: the accessors the game rules
// call, under their own names, over a plain store of tables kept in the runtime. Replaced by the
// real Cache; nothing outside the rules and their tests includes it.

#include <string_view>

#include "platform/Value.h"

namespace qorble::Cache {

// The store: table name -> configuration table (id text -> row). Created empty on first use.
platform::Value baseData();
// Puts a table into the store under its name, replacing the one held there (nil removes it).
void storeTable(std::string_view name, platform::Value table);

// A table of the store, or nil.
platform::Value __getBaseData__(std::string_view name);
// The row under the decimal text of the id (a number or its text), else that of the default
// id when one is given, else nil.
platform::Value __getBaseDataById__(std::string_view name, const platform::Value& id,
                                    const platform::Value& defaultId = {});

// Row accessors with their own rules.
platform::Value getMonsterDataById(const platform::Value& id);
platform::Value getMonsterStageDataBy2Id(const platform::Value& monsterId,
                                         const platform::Value& stage);

// Whole-table accessors.
#define QORBLE_SEAM_TABLE(accessor, table) platform::Value accessor();
#include "app/common/detail/CacheSeamTables.inc"
#undef QORBLE_SEAM_TABLE

// Row-by-id accessors without a default row.
#define QORBLE_SEAM_ROW(accessor, table) platform::Value accessor(const platform::Value& id);
#include "app/common/detail/CacheSeamRows.inc"
#undef QORBLE_SEAM_ROW

}  // namespace qorble::Cache
