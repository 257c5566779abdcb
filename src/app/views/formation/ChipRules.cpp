/*
 * Looks up a chip's table row and passes levels and values on to the SysData formulas. Nothing is
 * kept between calls: a caller hands the row from rowOf to value, and that result to power.
 */
#include "app/views/formation/ChipRules.h"

#include "app/cache/Cache.h"
#include "app/common/SysData.h"

namespace qorble::ChipRules {

using platform::Value;

Value rowOf(const Value& chip) {
    if (!chip.isTable()) return {};
    const Value row = Cache::getChipDataById(chip.get("baseChipId"));
    return row.isTable() ? row : Value();
}

double value(const Value& row, double level) { return SysData::getChipParam(level, row); }

double power(const Value& row, double value) {
    return SysData::getChipFight(row.get("attributeType"), value);
}

std::vector<Value> wornChips() { return SysData::getAllWearChips(); }

Value step(const std::vector<Value>& list, const Value& current, int direction) {
    if (list.empty()) return {};
    const auto count = static_cast<long>(list.size());
    long position = 1;
    const std::string id = current.isTable() ? current.get("id").toText() : std::string();
    for (long i = 0; i < count; ++i) {
        if (!id.empty() && list[static_cast<std::size_t>(i)].get("id").toText() == id) {
            position = i + 1;
            break;
        }
    }
    // Positions count from 1. In a list of three, +1 from the third gives 4 and wraps to 1, and -1
    // from the first gives 0 and wraps to 3.
    position += direction < 0 ? -1 : 1;
    if (position < 1) position = count;
    if (position > count) position = 1;
    return list[static_cast<std::size_t>(position - 1)];
}

}  // namespace qorble::ChipRules
