/*
 * Helpers over the runtime's dynamic values. Sorting first maps each field to a number or a text,
 * so that the comparison always has a total order to work with, then writes the records back into
 * the same table. Reward texts are split twice, by ';' and then by '&', and can be had as structs
 * or as a list of records built from those structs.
 */
#include "app/common/FunctionsData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qorble::functions {

namespace {

using platform::Value;

// A sort value after the mapping: a number (NaN lowest) or a text.
struct SortValue {
    bool isText = false;
    double number = 0;
    std::string text;
};

// Absent values and other kinds match no branch and keep the initial number 0.
SortValue sortValueOf(const Value& v) {
    SortValue s;
    if (v.isText()) {
        s.isText = true;
        s.text = v.asText();
    } else if (v.isNumber()) {
        s.number = v.asNumber();
    } else if (v.isBool()) {
        s.number = v.asBool() ? 1 : 0;
    }
    return s;
}

// -1, 0 or 1: a total order over mapped values.
int compare(const SortValue& a, const SortValue& b) {
    if (a.isText != b.isText) return a.isText ? 1 : -1;
    if (a.isText) return a.text < b.text ? -1 : (b.text < a.text ? 1 : 0);
    bool aNan = std::isnan(a.number), bNan = std::isnan(b.number);
    // NaN needs its own rule: plain `<` would make it equal to every number, and std::stable_sort
    // requires a consistent order.
    if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
    return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
}

std::int64_t wholeNumber(std::string_view part) {
    auto n = platform::textToNumber(part);
    // The bound lies just under 2^63 (about 9.22e18), beyond which the cast would be undefined.
    if (!n || !std::isfinite(*n) || std::fabs(*n) >= 9.2e18) return 0;
    return static_cast<std::int64_t>(std::trunc(*n));
}

// Empty parts are kept and there is always at least one: "a;;b" gives "a", "" and "b". The views
// point into the given text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

void sortData(const Value& list, const std::vector<SortKey>& keys) {
    const auto& table = list.asTable();
    if (!table || table->length() == 0 || keys.empty()) return;
    struct Row {
        Value record;
        std::vector<SortValue> values;
    };
    // Sort values are read once per record, before sorting, so comparisons never go back to the
    // tables. The rows also hold the records while their positions are overwritten below.
    std::vector<Row> rows;
    rows.reserve(table->length());
    for (const Value& record : table->array()) {
        Row row{record, {}};
        for (const auto& key : keys) row.values.push_back(sortValueOf(record.get(key.field)));
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            int c = compare(a.values[k], b.values[k]);
            // Descending turns the test round for this key alone; records equal on every key still
            // keep their order.
            if (c != 0) return keys[k].descending ? c > 0 : c < 0;
        }
        return false;
    });
    // List positions start at 1, hence i + 1.
    for (std::size_t i = 0; i < rows.size(); ++i) table->set(platform::Key(i + 1), rows[i].record);
}

bool sameId(const Value& a, const Value& b) {
    if (a.isNil() || b.isNil()) return false;
    const auto x = a.toNumber(), y = b.toNumber();
    // The number 7 and the text "7" meet here; the texts are compared only when at least one side
    // is no number.
    if (x && y) return *x == *y;
    return a.toText() == b.toText();
}

void updateTable(const Value& target, const Value& source) {
    const auto& from = source.asTable();
    if (!from || !target.isTable()) return;
    // A field holding false counts as present, because only nil is passed over.
    for (const auto& [key, value] : from->entries())
        if (!target.get(key).isNil()) target.set(key, value);
}

std::vector<AwardEntry> parseAwardString(std::string_view text) {
    std::vector<AwardEntry> entries;
    if (text.empty()) return entries;
    for (std::string_view piece : split(text, ';')) {
        // "1&20&3;5&6" yields the single entry {1, 20, 3}, since the second piece has just two
        // parts.
        auto parts = split(piece, '&');
        if (parts.size() < 3) continue;
        entries.push_back({wholeNumber(parts[0]), wholeNumber(parts[1]), wholeNumber(parts[2])});
    }
    return entries;
}

Value parseAwardValue(std::string_view text) {
    Value list = Value::table();
    for (const auto& entry : parseAwardString(text))
        list.asTable()->push(Value::record(
            {{"type", entry.type}, {"baseId", entry.baseId}, {"count", entry.count}}));
    return list;
}

Value createDelegate(const Value& f, platform::Args bound) {
    platform::FunctionPtr target = f.asFunction();
    return Value(platform::Function([target, bound = std::move(bound)](const platform::Args& args) {
        if (!target) return Value();
        // Bound values follow however many arguments the caller passes: with x bound, a call with
        // (a, b) reaches the target as (a, b, x), a call with none as (x).
        platform::Args all = args;
        all.insert(all.end(), bound.begin(), bound.end());
        return (*target)(all);
    }));
}

}  // namespace qorble::functions
