/*
 * Reads a table from its kept text on the first take(), attaches the guard if one is named, then
 * drops the text and answers from the stored result.
 */
#include "app/cache/PendingTable.h"

#include "app/cache/Cache.h"
#include "app/cache/TableModule.h"
#include "app/utils/Print.h"

namespace qorble {

platform::Value PendingTable::take() {
    if (table_) return *table_;
    std::string why;
    auto module = tryReadTableModule(text_.text(), path_, &why);
    text_.clear(0);
    if (!module) {
        gprint(why);
        // A stored nil counts as a result, so a failed read is not tried again.
        table_ = platform::Value();
        return *table_;
    }
    if (guardName_) Cache::guardTable(module->table, missingKeyLine(*guardName_, ""));
    table_ = std::move(module->table);
    return *table_;
}

}  // namespace qorble
