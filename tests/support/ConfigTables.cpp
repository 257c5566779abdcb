#include "support/ConfigTables.h"

#include "app/common/detail/CacheSeam.h"

namespace testsupport {

using platform::Value;

Value putTable(std::string_view name, const std::vector<Value>& rows) {
    Value table = Value::table();
    for (const Value& r : rows) table.set(r.get("id").toText(), r);
    qorble::Cache::storeTable(name, table);
    return table;
}

void dropTable(std::string_view name) { qorble::Cache::storeTable(name, Value()); }

}  // namespace testsupport
