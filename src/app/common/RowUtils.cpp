/*
 * Parses list texts and reads loosely typed table rows, giving optionals or fallbacks where a
 * value is missing or malformed. List pieces pass through trim and number on their way to becoming
 * integers, while num and fieldIs rest on optNum. The table scans follow forEach order, and
 * firstMatch keeps its indexes in the current runtime so that repeated lookups need no new scan.
 * Pieces from split and trim are views and last only as long as the text they came from.
 */
#include "app/common/RowUtils.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "app/Runtime.h"

namespace qorble::rows {

using platform::Key;
using platform::Value;

// "a;;b" gives "a", "" and "b", and empty text gives one empty piece, so the result always has at
// least one entry.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::optional<double> number(std::string_view text) {
    const std::string_view trimmed = trim(text);
    if (trimmed.empty()) return std::nullopt;
    return platform::textToNumber(trimmed);
}

std::optional<std::int64_t> integer(std::string_view text) {
    const auto value = number(text);
    // A fraction such as 1.5 is refused, not rounded. Above 2^53 a double can no longer hold every
    // integer exactly, so larger values are refused too.
    if (!value || !std::isfinite(*value) || std::floor(*value) != *value ||
        std::fabs(*value) > 9007199254740992.0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*value);
}

std::vector<std::int64_t> integerList(std::string_view text) {
    std::vector<std::int64_t> ids;
    for (const std::string_view piece : split(text, ';')) {
        // Pieces that are not integers are dropped, so a place in the result need not match the
        // place in the text: "1001;x;1002" gives two entries.
        if (const auto id = integer(piece)) ids.push_back(*id);
    }
    return ids;
}

std::vector<std::string> firstEntries(std::string_view list, std::size_t count) {
    std::vector<std::string> entries;
    for (const std::string_view piece : split(list, ';')) {
        if (entries.size() >= count) break;
        const std::string_view entry = trim(piece);
        // Blank entries do not use up the count: "a;;b;c" with a count of 2 gives "a" and "b".
        if (!entry.empty()) entries.emplace_back(entry);
    }
    return entries;
}

std::int64_t toInt(double value) {
    // The range check must come before the cast, which is undefined for a value that does not fit.
    // The cast cuts towards zero, so -2.9 gives -2.
    if (!std::isfinite(value) || std::fabs(value) > 9007199254740992.0) return 0;
    return static_cast<std::int64_t>(value);
}

std::optional<double> optNum(const Value& row, const Key& field) {
    const auto value = row.get(field).toNumber();
    // NaN becomes nothing, so the caller's fallback applies; as a sort key it would break the
    // ordering that sortByField needs.
    if (value && std::isnan(*value)) return std::nullopt;
    return value;
}

double num(const Value& row, const Key& field, double fallback) {
    return optNum(row, field).value_or(fallback);
}

std::string text(const Value& row, const Key& field) {
    const Value value = row.get(field);
    if (value.isText()) return value.asText();
    if (value.isNumber()) return value.toText();
    return {};
}

bool fieldIs(const Value& row, const Key& field, double expected) {
    const auto value = optNum(row, field);
    // A missing field equals no number, not even an expected 0.
    return value && *value == expected;
}

std::vector<Value> rowsOf(const Value& table) {
    std::vector<Value> rows;
    if (!table.isTable()) return rows;
    table.asTable()->forEach([&](const Key&, const Value& row) {
        if (row.isTable()) rows.push_back(row);
    });
    return rows;
}

Value firstRow(const Value& table, const std::function<bool(const Value&)>& pass) {
    if (!table.isTable()) return {};
    Value found;
    table.asTable()->forEach([&](const Key&, const Value& row) {
        // forEach still visits the remaining rows, but once a row is found the first test fails
        // and pass is not called again.
        if (found.isNil() && row.isTable() && pass(row)) found = row;
    });
    return found;
}

namespace {

// Indexes of first-match scans, per table and list of fields. A table is known by its address
// and checked by a weak reference, so a replaced table (a synchronisation) gets a new index.
struct MatchIndexes {
    struct Index {
        std::weak_ptr<platform::Table> table;
        std::size_t size = 0;
        std::map<std::vector<double>, Value> rows;
    };
    // Keyed by table address and joined field names, so the same fields listed in another order
    // get an index of their own.
    std::map<std::pair<const platform::Table*, std::string>, Index> indexes;
};

std::optional<double> exactNumber(const Value& field) {
    if (field.isNumber()) return field.asNumber();
    return field.toNumber();
}

}  // namespace

Value firstMatch(const Value& table,
                 std::initializer_list<std::pair<std::string_view, std::int64_t>> match) {
    if (!table.isTable()) return {};
    const platform::TablePtr& ptr = table.asTable();
    std::string fieldList;
    std::vector<Key> keys;
    std::vector<double> wanted;
    for (const auto& [field, value] : match) {
        // The line break keeps lists apart: "ab", "c" and "a", "bc" would otherwise both join to
        // "abc".
        fieldList.append(field).push_back('\n');
        keys.emplace_back(field);
        wanted.push_back(static_cast<double>(value));
    }
    auto& index = Runtime::current().slot<MatchIndexes>().indexes[{ptr.get(), fieldList}];
    // An address may be used again after a table is freed; the weak reference then no longer locks
    // to ptr and the index is rebuilt. A changed row count also forces a rebuild.
    if (index.table.lock() != ptr || index.size != ptr->size()) {
        index.table = ptr;
        index.size = ptr->size();
        index.rows.clear();
        ptr->forEach([&](const Key&, const Value& row) {
            if (!row.isTable()) return;
            std::vector<double> values;
            for (const Key& key : keys) {
                const auto number = exactNumber(row.get(key));
                // Leaves out this row alone. A row lacking one of the numbers cannot match, and a
                // NaN in a key would upset the map's ordering.
                if (!number || std::isnan(*number)) return;
                values.push_back(*number);
            }
            index.rows.emplace(std::move(values), row);  // the first row met keeps its place
        });
    }
    // The wanted values stand in the same order as the keys used for the index, so the two vectors
    // compare field by field.
    const auto it = index.rows.find(wanted);
    return it == index.rows.end() ? Value() : it->second;
}

std::vector<Value> filterRows(const Value& table, const std::function<bool(const Value&)>& pass) {
    std::vector<Value> rows = rowsOf(table);
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [&](const Value& row) { return !pass(row); }),
        rows.end());
    return rows;
}

void sortByField(std::vector<Value>& list, const Key& field) {
    // A stable sort leaves rows with equal values in the order they came in.
    std::stable_sort(list.begin(), list.end(),
                     [&](const Value& a, const Value& b) { return num(a, field) < num(b, field); });
}

std::vector<Value> walkChain(std::int64_t start, std::string_view linkField,
                             const std::function<Value(std::int64_t)>& rowOf, std::size_t limit) {
    std::vector<Value> chain;
    std::set<std::int64_t> walked;
    std::int64_t id = start;
    // insert reports false for an id already walked, so links 1 to 2 to 1 end after two rows; the
    // limit bounds chains that never repeat.
    while (chain.size() < limit && walked.insert(id).second) {
        const Value row = rowOf(id);
        if (!row.isTable()) break;
        chain.push_back(row);
        const auto next = optNum(row, linkField);
        if (!next) break;
        // A link of 0 is not special here: the walk ends if rowOf gives no table for it.
        id = toInt(*next);
    }
    return chain;
}

Value toList(const std::vector<Value>& items) {
    Value list = Value::table();
    for (const Value& item : items) list.asTable()->push(item);
    return list;
}

}  // namespace qorble::rows
