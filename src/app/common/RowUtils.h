#pragma once

// Small helpers of the game rules over configuration rows and the encoded texts inside them.
// Nothing here trusts a row: a field of the wrong kind reads as absent, a malformed piece of
// text as nothing.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble::rows {

// Every piece between separators, empty pieces kept; an empty text is one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator);
// Without blanks (space, tab, line breaks) at both ends.
std::string_view trim(std::string_view text);
// A whole (trimmed) text read as a number; nothing otherwise.
std::optional<double> number(std::string_view text);
// The same, only for integral values that fit 53 bits.
std::optional<std::int64_t> integer(std::string_view text);

// A number as an integer, toward zero; 0 for NaN and for values beyond 53 bits.
std::int64_t toInt(double value);

// The integers of a list joined by ";" (id lists), in order; pieces that are not integers are
// left out.
std::vector<std::int64_t> integerList(std::string_view text);

// The first entries (at most `count`) of a list joined by ";", trimmed, blank ones left out.
std::vector<std::string> firstEntries(std::string_view list, std::size_t count);

// A field read as a number (a number, or a text that reads as one); the fallback otherwise.
double num(const platform::Value& row, const platform::Key& field, double fallback = 0);
std::optional<double> optNum(const platform::Value& row, const platform::Key& field);
// A field's text (a text as it is, a number in its one text form); empty when absent.
std::string text(const platform::Value& row, const platform::Key& field);
bool fieldIs(const platform::Value& row, const platform::Key& field, double expected);

// The table-valued entries of a table in its iteration order; empty for anything else.
std::vector<platform::Value> rowsOf(const platform::Value& table);
// The first row (in iteration order) that passes; nil when none does.
platform::Value firstRow(const platform::Value& table,
                         const std::function<bool(const platform::Value&)>& pass);
// The first row (in iteration order) whose fields hold all the given numbers; nil when none.
// Answered from an index by those fields, built on the first such scan of a table and kept until
// the table is replaced (the rules scan tables of a thousand rows hundreds of times a screen).
platform::Value firstMatch(const platform::Value& table,
                           std::initializer_list<std::pair<std::string_view, std::int64_t>> match);
std::vector<platform::Value> filterRows(const platform::Value& table,
                                        const std::function<bool(const platform::Value&)>& pass);
// Stable ascending sort by a numeric field; an absent field counts as 0.
void sortByField(std::vector<platform::Value>& list, const platform::Key& field);

// The rows of a chain of `next` links: the row of `start`, then the row its link field names,
// and so on. Ends at a missing row or link, at an id already walked (a cycle), or after `limit`
// rows.
std::vector<platform::Value> walkChain(std::int64_t start, std::string_view linkField,
                                       const std::function<platform::Value(std::int64_t)>& rowOf,
                                       std::size_t limit = static_cast<std::size_t>(-1));

// A list value holding the items in order.
platform::Value toList(const std::vector<platform::Value>& items);

}  // namespace qorble::rows
