/*
 * Turns rows into tables keyed by the text of their ids and hands them to the cache under a table
 * name.
 */
#include "support/ConfigTables.h"

#include "app/cache/Cache.h"

namespace testsupport {

using platform::Value;

Value tableOf(const std::vector<Value>& rows) {
    Value table = Value::table();
    // Two rows with id 7 both go under "7", so the later one replaces the earlier.
    for (const Value& r : rows) table.set(r.get("id").toText(), r);
    return table;
}

Value putTable(std::string_view name, const std::vector<Value>& rows) {
    Value table = tableOf(rows);
    qorble::Cache::storeTable(name, table);
    return table;
}

void dropTable(std::string_view name) { qorble::Cache::storeTable(name, Value()); }

std::vector<std::int64_t> idsOf(const std::vector<Value>& rows) {
    std::vector<std::int64_t> ids;
    for (const Value& r : rows) ids.push_back(r.get("id").asInt());
    return ids;
}

}  // namespace testsupport
