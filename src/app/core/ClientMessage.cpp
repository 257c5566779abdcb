/*
 * Wires objects to each other's events by object id and method name, with a record on both sides.
 * The listening object notes its subscriptions in m_ListenEventData, while the sending object
 * keeps its listeners by event key in m_KeepEventData, sorted by weight. listenEvent and
 * releaseListenEvent change both sides together, and dispatchEvent walks a copy of one list from
 * the heaviest down. Global events are passed on to functions::, with a local list kept for the
 * release. myRelease announces "release" before it cuts these ties.
 */
#include "app/core/ClientMessage.h"

#include <algorithm>

#include "app/common/FunctionsEvents.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(ClientMessage, (ClientObjectID)) {
    t.add("clearMessage", &ClientMessage::clearMessage);
    t.add("removeAllCallback", &ClientMessage::removeAllCallback);
    t.add("releaseEventCallback", &ClientMessage::releaseEventCallback);
    t.add("releaseGlobalEventCallback", &ClientMessage::releaseGlobalEventCallback);
}

void ClientMessage::listenEvent(ObjectId iTargetID, std::string_view key, std::string_view funcName,
                                double weight) {
    if (iTargetID == 0 || key.empty() || funcName.empty()) return;
    // A repeated subscription is dropped before its weight is looked at: after a listen with
    // weight 1, the same target, key and method with weight 5 stays at 1. addListener makes no
    // such check itself.
    for (const auto& s : m_ListenEventData)
        if (s.targetID == iTargetID && s.key == key && s.funcName == funcName) return;
    auto target = functions::getObjectByIDAs<ClientMessage>(iTargetID);
    if (!target) return;
    target->addListener(key, getObjectID(), funcName, weight);
    m_ListenEventData.push_back({iTargetID, std::string(key), std::string(funcName), weight});
}

void ClientMessage::initEventCallback(const std::vector<EventSubscription>& eventData) {
    for (const auto& e : eventData) listenEvent(e.targetID, e.key, e.funcName, e.weight);
}

void ClientMessage::releaseListenEvent(ObjectId iTargetID, std::string_view key,
                                       std::string_view funcName) {
    if (auto target = functions::getObjectByIDAs<ClientMessage>(iTargetID))
        target->removeListener(key, getObjectID(), funcName);
    std::erase_if(m_ListenEventData, [&](const EventSubscription& s) {
        return s.targetID == iTargetID && s.key == key && s.funcName == funcName;
    });
}

void ClientMessage::releaseEventCallbackByData(const std::vector<EventSubscription>& eventData) {
    for (const auto& e : eventData) releaseListenEvent(e.targetID, e.key, e.funcName);
}

void ClientMessage::releaseEventCallback() {
    if (m_ListenEventData.empty()) return;
    // Moved out first because releaseListenEvent erases from m_ListenEventData, which would
    // invalidate a loop over it and the strings it is passed as views.
    const auto record = std::move(m_ListenEventData);
    m_ListenEventData.clear();
    for (const auto& s : record) releaseListenEvent(s.targetID, s.key, s.funcName);
}

void ClientMessage::addListener(std::string_view key, ObjectId listenerID,
                                std::string_view funcName, double weight) {
    auto it = m_KeepEventData.find(key);
    if (it == m_KeepEventData.end())
        it = m_KeepEventData.emplace(std::string(key), Listeners{}).first;
    Listeners& list = it->second;
    // After every listener of the same weight: the newest of equal weights is called first.
    auto at = std::upper_bound(list.begin(), list.end(), weight,
                               [](double w, const auto& l) { return w < l->weight; });
    // With weights 1, 5, 9 held, a new 5 goes in at index 2; the reverse walk in dispatchEvent
    // then calls 9, the new 5, the old 5 and 1.
    list.insert(at,
                std::make_shared<Listener>(Listener{listenerID, std::string(funcName), weight}));
}

void ClientMessage::removeListener(std::string_view key, ObjectId listenerID,
                                   std::string_view funcName) {
    auto it = m_KeepEventData.find(key);
    if (it == m_KeepEventData.end()) return;
    std::erase_if(it->second, [&](const auto& l) {
        if (l->id != listenerID || l->funcName != funcName) return false;
        // A dispatch under way holds its own copy of the list, so the erase does not reach it; the
        // flag does, through the shared Listener.
        l->removed = true;
        return true;
    });
}

std::size_t ClientMessage::listenerCount(std::string_view key) const {
    auto it = m_KeepEventData.find(key);
    return it == m_KeepEventData.end() ? 0 : it->second.size();
}

void ClientMessage::dispatchEvent(std::string_view key, const Args& args) {
    auto it = m_KeepEventData.find(key);
    if (it == m_KeepEventData.end() || it->second.empty()) return;
    auto keepAlive = weak_from_this().lock();
    // Listeners may add or remove listeners while they run. The copy keeps the walk valid, and one
    // added meanwhile is first called by the next dispatch.
    const Listeners snapshot = it->second;
    for (auto l = snapshot.rbegin(); l != snapshot.rend(); ++l) {
        const auto& listener = *l;
        if (listener->removed) continue;
        if (functions::callObjectMethod(listener->id, listener->funcName, args)) continue;
        listener->removed = true;
        // Found anew, since the call may have cleared the map and left `it` dangling. The erase
        // compares pointers, so an equal listener added meanwhile stays.
        auto live = m_KeepEventData.find(key);
        if (live != m_KeepEventData.end()) std::erase(live->second, listener);
    }
}

void ClientMessage::removeAllCallback() {
    if (m_KeepEventData.empty()) return;
    for (auto& [key, list] : m_KeepEventData)
        for (const auto& l : list) l->removed = true;
    m_KeepEventData.clear();
}

bool ClientMessage::listenGlobalEvent(std::string_view key, std::string_view funcName) {
    // Recorded after the registration succeeds, so a refused one leaves nothing to release later.
    if (!functions::addGlobalCallback(key, getObjectID(), funcName)) return false;
    m_GlobalEventData.push_back({std::string(key), std::string(funcName)});
    return true;
}

void ClientMessage::initGlobalEventCallback(const std::vector<GlobalSubscription>& eventData) {
    for (const auto& e : eventData) listenGlobalEvent(e.key, e.funcName);
}

void ClientMessage::removeGlobalCallback(std::string_view key, std::string_view funcName) {
    functions::removeGlobalCallback(key, getObjectID(), funcName);
    std::erase_if(m_GlobalEventData, [&](const GlobalSubscription& s) {
        return s.key == key && s.funcName == funcName;
    });
}

void ClientMessage::releaseGlobalEventCallback() {
    if (m_GlobalEventData.empty()) return;
    const auto record = std::move(m_GlobalEventData);
    m_GlobalEventData.clear();
    for (const auto& s : record) functions::removeGlobalCallback(s.key, getObjectID(), s.funcName);
}

void ClientMessage::dispatchGlobalEvent(std::string_view key, const Args& args) {
    functions::dispatchGlobalEvent(key, args);
}

void ClientMessage::clearMessage() {
    removeAllCallback();
    releaseEventCallback();
    releaseGlobalEventCallback();
}

void ClientMessage::myRelease() {
    // releasing_ covers the time before the base release: a "release" listener that calls
    // myRelease() again returns here instead of dispatching a second time.
    if (isRelease() || releasing_) return;
    releasing_ = true;
    // Must come before clearMessage(), which drops the listeners this event is meant for.
    if (!m_KeepEventData.empty() && listenerCount("release") > 0)
        dispatchEvent("release", {Value::record({{"objectID", getObjectID()}})});
    clearMessage();
    ClientObjectID::myRelease();
}

}  // namespace qorble
