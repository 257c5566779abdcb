/*
 * Keeps lists of object id and method name by key in a slot of the current runtime, and calls the
 * methods through the id, so a subscription does not keep its object alive. Adding appends to the
 * key's list; a dispatch walks a copy of that list from its end and drops the entries whose call
 * fails. The shared `removed` flag links the two: it tells a dispatch under way that an entry of
 * its copy has been dropped since.
 */
#include "app/utils/FunctionsEvents.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Runtime.h"

namespace qorble::functions {

namespace {

struct Subscriber {
    ObjectId id = 0;
    std::string funcName;
    bool removed = false;
};
using Subscribers = std::vector<std::shared_ptr<Subscriber>>;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// m_GlobalMessage__: one per start of the client's logic.
struct GlobalBus {
    std::unordered_map<std::string, Subscribers, TextHash, std::equal_to<>> keys;

    Subscribers* find(std::string_view key) {
        auto it = keys.find(key);
        return it == keys.end() ? nullptr : &it->second;
    }
};

GlobalBus& bus() { return Runtime::current().slot<GlobalBus>(); }

// The flag reaches copies of the list held by running dispatches; the erase alone would not.
void drop(Subscribers& list, const std::shared_ptr<Subscriber>& subscriber) {
    subscriber->removed = true;
    std::erase(list, subscriber);
}

}  // namespace

bool addGlobalCallback(std::string_view key, ObjectId targetID, std::string_view funcName) {
    GlobalBus& b = bus();
    auto it = b.keys.find(key);
    if (it == b.keys.end()) it = b.keys.emplace(std::string(key), Subscribers{}).first;
    for (const auto& s : it->second)
        if (s->id == targetID && s->funcName == funcName) return false;
    it->second.push_back(std::make_shared<Subscriber>(Subscriber{targetID, std::string(funcName)}));
    return true;
}

void removeGlobalCallback(std::string_view key, ObjectId targetID, std::string_view funcName) {
    Subscribers* list = bus().find(key);
    if (!list) return;
    // Walks a copy because drop erases from the list itself, which would invalidate the iteration.
    for (const auto& s : Subscribers(*list))
        if (s->id == targetID && s->funcName == funcName) drop(*list, s);
}

void dispatchGlobalEvent(std::string_view key, const platform::Args& args) {
    Subscribers* list = bus().find(key);
    if (!list || list->empty()) return;
    const Subscribers snapshot = *list;
    // With A, B and C subscribed in that order, C is called first; if C's method removes A, A is
    // skipped, and a subscriber it adds waits for the next dispatch.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& s = *it;
        if (s->removed) continue;
        if (callObjectMethod(s->id, s->funcName, args)) continue;
        if (Subscribers* live = bus().find(key)) drop(*live, s);
    }
}

std::size_t globalSubscriberCount(std::string_view key) {
    Subscribers* list = bus().find(key);
    return list ? list->size() : 0;
}

}  // namespace qorble::functions

namespace qorble::functions {

void initObjectsAndEvents() {
    ObjectIdRegistry::current();
    bus();
}

}  // namespace qorble::functions
