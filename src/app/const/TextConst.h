#pragma once

// The client's own message texts, keyed by a 7-digit text id (D000NNN: D the block, NNN the
// running number). Texts may hold printf-style conversions and rich-text markup. They ship
// with the client, are never synchronised with the server and never change at run time.
//
// Each entry also records the values its readers pass, one letter per value in order:
//   'i' an integer, 's' a text, 'o' outside text (a player's or the server's), which the
//   formatting reader escapes because the text is shown as rich text.

#include <optional>
#include <span>
#include <string_view>

namespace qorble::TextConst {

struct Entry {
    int id;
    std::string_view text;
    std::string_view values;
};

// Every entry, in ascending id order.
std::span<const Entry> entries();

// Lookup by the id's decimal text ("1000000"); nothing when the table lacks it or the text is
// not a plain decimal id. No fallback and no log line.
const Entry* findEntry(std::string_view id);
std::optional<std::string_view> lookup(std::string_view id);

}  // namespace qorble::TextConst
