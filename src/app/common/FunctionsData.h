#pragma once

// The function library's data utilities: multi-key sorting of records, field update, reward
// lists, delegates.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble::functions {

struct SortKey {
    platform::Key field;  // a field name or a list position
    bool descending = false;
};

// Sorts a list of records in place by the first key on which two records differ. Per key a
// boolean counts as 1 (true) or 0, an absent value as 0; numbers compare by value, texts
// bytewise. Hostile data never breaks the order: NaN sorts below every number, numbers below
// texts, and any other kind counts as 0. Equal records keep their order. Anything but a table
// is left alone.
void sortData(const platform::Value& list, const std::vector<SortKey>& keys);

// Whether two ids name the same record, whether they came as numbers or as their digits; an
// absent id names nothing.
bool sameId(const platform::Value& a, const platform::Value& b);

// Copies every field of the source whose name already holds a value in the target; other
// fields of the source are ignored.
void updateTable(const platform::Value& target, const platform::Value& source);

// One entry of a reward list: reward type, id in the table the type links to, count.
struct AwardEntry {
    std::int64_t type = 0;
    std::int64_t baseId = 0;
    std::int64_t count = 0;
    friend bool operator==(const AwardEntry&, const AwardEntry&) = default;
};
// "type&id&count;type&id&count...": pieces with fewer than three parts are skipped, parts
// after the third ignored; a part that is no number (or out of range) counts as 0 and a
// fraction is dropped.
std::vector<AwardEntry> parseAwardString(std::string_view text);
// The same as records {type, baseId, count} in a list.
platform::Value parseAwardValue(std::string_view text);

// A callable that calls `f` with its own arguments first and the bound values after them,
// absent values keeping their places, and returns what `f` returns.
platform::Value createDelegate(const platform::Value& f, platform::Args bound = {});

// True when the target stands on the attacking side: both true or both false.
inline bool isTargetAttack(bool ownSideAttacks, bool targetFriendly) {
    return ownSideAttacks == targetFriendly;
}

}  // namespace qorble::functions
