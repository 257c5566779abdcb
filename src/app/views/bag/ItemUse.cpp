/*
 * Reads the use kind and the fragment recipe from a configuration row. fragmentOf parses the
 * attribute text on first use and stores the result in the row itself under reserved keys;
 * fragmentIntro goes through it for the compound count.
 */
#include "app/views/bag/ItemUse.h"

#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"

namespace qorble::ItemUse {

using platform::Value;

namespace {
constexpr const char* kNeed = "__compound_count__";
constexpr const char* kProductType = "__product_type__";
constexpr const char* kProductId = "__product_id__";
constexpr const char* kParsed = "__fragment_parsed__";

// For "200;4&7104&1" this stores the count 200, product type 4 and product id 7104; the last part
// is not read. The two product keys are set together or not at all.
void parseInto(const Value& row) {
    const std::string attribute = rows::text(row, "attribute");
    const auto pieces = rows::split(attribute, ';');
    const auto need = rows::integer(pieces[0]);
    row.set(kNeed, need && *need > 0 ? static_cast<double>(*need) : 0.0);
    if (pieces.size() > 1) {
        const auto product = rows::split(rows::trim(pieces[1]), '&');
        const auto type = rows::integer(product[0]);
        const auto id = product.size() > 1 ? rows::integer(product[1]) : std::nullopt;
        if (type && id) {
            row.set(kProductType, static_cast<double>(*type));
            row.set(kProductId, static_cast<double>(*id));
        }
    }
    // Set even when the attribute held nothing usable, so a malformed one is not parsed again at
    // each call.
    row.set(kParsed, true);
}
}  // namespace

std::int64_t kindOf(const Value& row) { return rows::toInt(rows::num(row, "type")); }

Fragment fragmentOf(const Value& row) {
    if (!row.isTable() || kindOf(row) != kFragment) return {};
    if (!row.get(kParsed).truthy()) parseInto(row);
    return {rows::toInt(rows::num(row, kNeed)), row.get(kProductType), row.get(kProductId)};
}

std::string fragmentIntro(const Value& row, double owned) {
    return functions::formatPrintf(rows::text(row, "intro"),
                                   {Value(owned), Value(static_cast<double>(fragmentOf(row).need))});
}

}  // namespace qorble::ItemUse
