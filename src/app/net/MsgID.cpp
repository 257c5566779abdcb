/*
 * Looks up message ids by name and names by id through two hash maps built from kEntries, and
 * offers the same entries as a Value table.
 */
#include "app/net/MsgID.h"

#include <unordered_map>

namespace qorble {

namespace MsgID {

namespace {

// Of entries sharing a name or id the first wins, since emplace keeps what is there. The names are
// views into kEntries, not copies.
struct Index {
    std::unordered_map<std::string_view, int> byName;
    std::unordered_map<int, std::string_view> byId;
    Index() {
        for (const MsgIdEntry& entry : kEntries) {
            byName.emplace(entry.name, entry.id);
            byId.emplace(entry.id, entry.name);
        }
    }
};

const Index& index() {
    // Built on the first lookup; the language makes this initialisation thread-safe.
    static const Index built;
    return built;
}

}  // namespace

std::optional<int> idOf(std::string_view name) {
    const auto& byName = index().byName;
    auto found = byName.find(name);
    if (found == byName.end()) return std::nullopt;
    return found->second;
}

std::string_view nameOf(int id) {
    const auto& byId = index().byId;
    auto found = byId.find(id);
    return found == byId.end() ? std::string_view() : found->second;
}

}  // namespace MsgID

platform::Value g_MsgID() {
    platform::Value table = platform::Value::table();
    for (const MsgIdEntry& entry : MsgID::kEntries) table.set(entry.name, entry.id);
    return table;
}

}  // namespace qorble
