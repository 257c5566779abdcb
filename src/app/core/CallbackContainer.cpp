/*
 * Keeps three lists of callbacks, each named by an object id and a method name, and runs them in
 * refresh: one-shot entries first, then perpetual ones, then ordinary ones. Entries are shared
 * between a list and the snapshot being walked, so a callback may add or remove others in
 * mid-walk. After release nothing more is added or run.
 */
#include "app/core/CallbackContainer.h"

#include <algorithm>

namespace qorble {

PLATFORM_DEFINE_METHODS(CallbackContainer, (ClientObjectID)) {
    t.add("refresh", &CallbackContainer::refresh);
    t.add("releaseAllCallback", &CallbackContainer::releaseAllCallback);
}

// A pair already in the list is refused with false, and the entry keeps its first arguments; the
// same pair may still stand in another list.
bool CallbackContainer::add(List& list, ObjectId targetID, std::string_view funcName,
                            platform::Args args) {
    for (const auto& entry : list)
        if (entry->targetID == targetID && entry->funcName == funcName) return false;
    list.push_back(std::make_shared<CallbackEntry>(
        CallbackEntry{targetID, std::string(funcName), std::move(args), false}));
    return true;
}

void CallbackContainer::remove(List& list, ObjectId targetID, std::string_view funcName) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
        return entry->targetID == targetID && entry->funcName == funcName;
    });
    if (it == list.end()) return;
    (*it)->removed = true;  // a walk in progress skips it
    list.erase(it);
}

void CallbackContainer::clear(List& list) {
    for (const auto& entry : list) entry->removed = true;
    list.clear();
}

bool CallbackContainer::addCallback(ObjectId targetID, std::string_view funcName,
                                    platform::Args args) {
    return !isRelease() && add(m_CallbackInfo, targetID, funcName, std::move(args));
}

bool CallbackContainer::addPerpetualCallback(ObjectId targetID, std::string_view funcName,
                                             platform::Args args) {
    return !isRelease() && add(m_PerpetualCallbackInfo, targetID, funcName, std::move(args));
}

bool CallbackContainer::addCallbackOnce(ObjectId targetID, std::string_view funcName,
                                        platform::Args args) {
    return !isRelease() && add(m_CallbackOnce, targetID, funcName, std::move(args));
}

void CallbackContainer::releaseCallback(ObjectId targetID, std::string_view funcName) {
    remove(m_CallbackInfo, targetID, funcName);
}

void CallbackContainer::releasePerpetualCallback(ObjectId targetID, std::string_view funcName) {
    remove(m_PerpetualCallbackInfo, targetID, funcName);
}

// Perpetual and one-shot entries stay.
void CallbackContainer::releaseAllCallback() { clear(m_CallbackInfo); }

void CallbackContainer::walk(const List& snapshot) {
    for (const auto& entry : snapshot) {
        // One-shot entries have left their member list by now, so myRelease cannot flag them; this
        // check stops the rest of them.
        if (isRelease()) return;
        if (!entry->removed) doFunc(*entry);
    }
}

void CallbackContainer::refresh() {
    // The object may be released (and so dropped by its owner) by one of its callbacks.
    auto keepAlive = weak_from_this().lock();
    List once;
    once.swap(m_CallbackOnce);
    walk(once);
    clear(m_CallbackOnce);  // added during the walk: never run
    walk(List(m_PerpetualCallbackInfo));
    // Copied only now, so an ordinary callback added by a perpetual one runs in this same refresh,
    // while one added during this last walk waits for the next. If the first of two entries
    // releases the second, the copy still holds it, but its removed flag skips it.
    walk(List(m_CallbackInfo));
}

void CallbackContainer::doFunc(const CallbackEntry& entry) {
    functions::callObjectMethod(entry.targetID, entry.funcName, entry.args);
}

void CallbackContainer::myRelease() {
    // A repeated release does nothing.
    if (isRelease()) return;
    clear(m_CallbackInfo);
    clear(m_PerpetualCallbackInfo);
    clear(m_CallbackOnce);
    ClientObjectID::myRelease();
}

}  // namespace qorble
