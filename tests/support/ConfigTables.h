#pragma once

// Configuration tables for tests of the game rules: builds a table (id text -> row) from rows
// and puts it into the configuration store of the current runtime.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace testsupport {

// The table (id text -> row) of the rows, e.g. for a view fixture's `tables`.
platform::Value tableOf(const std::vector<platform::Value>& rows);

// Puts the table into the store under the name, replacing any earlier one, and returns it.
// Each row must carry an `id`; it is filed under the decimal text of that id.
platform::Value putTable(std::string_view name, const std::vector<platform::Value>& rows);

// Removes a table from the store, as when it was never loaded.
void dropTable(std::string_view name);

// The `id` of each row or record, in order.
std::vector<std::int64_t> idsOf(const std::vector<platform::Value>& rows);

}  // namespace testsupport
