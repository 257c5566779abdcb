/*
 * Writes each per-object subscription at two ends: the listening object records what it asked for,
 * and the target keeps the listener entry that a dispatch walks. The ends know each other by
 * object id and method name, not by pointer, so either object may be destroyed first. A dispatch
 * works on a copy of the listener list, and the shared `removed` flag tells it what has been
 * dropped since the copy was made. Global subscriptions are recorded here too, with the bus
 * holding the other end. On release the "release" event goes out first, then both ends are
 * cleared, then the base marks the object released.
 */
#include "app/common/ClientMessage.h"

#include <algorithm>

#include "app/utils/FunctionsEvents.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(ClientMessage, (ClientObjectID)) {
    t.add("clearMessage", &ClientMessage::clearMessage);
    t.add("removeAllCallback", &ClientMessage::removeAllCallback);
    t.add("releaseEventCallback", &ClientMessage::releaseEventCallback);
    t.add("releaseGlobalEventCallback", &ClientMessage::releaseGlobalEventCallback);
}

ClientMessage::Subscriptions& ClientMessage::subs() {
    if (!subs_) subs_ = std::make_unique<Subscriptions>();
    return *subs_;
}

void ClientMessage::listenEvent(ObjectId iTargetID, std::string_view key, std::string_view funcName,
                                double weight) {
    if (iTargetID == 0 || key.empty() || funcName.empty()) return;
    // The weight takes no part in the comparison: repeating a subscription with another weight
    // changes nothing, and the first weight stays in force.
    if (subs_)
        for (const auto& s : subs_->m_ListenEventData)
            if (s.targetID == iTargetID && s.key == key && s.funcName == funcName) return;
    auto target = functions::getObjectByIDAs<ClientMessage>(iTargetID);
    if (!target) return;
    target->addListener(key, getObjectID(), funcName, weight);
    subs().m_ListenEventData.push_back(
        {iTargetID, std::string(key), std::string(funcName), weight});
}

void ClientMessage::initEventCallback(const std::vector<EventSubscription>& eventData) {
    for (const auto& e : eventData) listenEvent(e.targetID, e.key, e.funcName, e.weight);
}

void ClientMessage::releaseListenEvent(ObjectId iTargetID, std::string_view key,
                                       std::string_view funcName) {
    // The target may be gone already; the record below is pruned all the same.
    if (auto target = functions::getObjectByIDAs<ClientMessage>(iTargetID))
        target->removeListener(key, getObjectID(), funcName);
    if (!subs_) return;
    std::erase_if(subs_->m_ListenEventData, [&](const EventSubscription& s) {
        return s.targetID == iTargetID && s.key == key && s.funcName == funcName;
    });
}

void ClientMessage::releaseEventCallbackByData(const std::vector<EventSubscription>& eventData) {
    for (const auto& e : eventData) releaseListenEvent(e.targetID, e.key, e.funcName);
}

void ClientMessage::releaseEventCallback() {
    if (!subs_ || subs_->m_ListenEventData.empty()) return;
    // The record is moved out first because releaseListenEvent erases from m_ListenEventData,
    // which would invalidate a loop running over that vector.
    const auto record = std::move(subs_->m_ListenEventData);
    subs_->m_ListenEventData.clear();
    for (const auto& s : record) releaseListenEvent(s.targetID, s.key, s.funcName);
}

void ClientMessage::addListener(std::string_view key, ObjectId listenerID,
                                std::string_view funcName, double weight) {
    auto& keep = subs().m_KeepEventData;
    // The lookup works on the view itself; a string is built only for a key seen for the first
    // time.
    auto it = keep.find(key);
    if (it == keep.end()) it = keep.emplace(std::string(key), Listeners{}).first;
    Listeners& list = it->second;
    // After every listener of the same weight: the newest of equal weights is called first.
    auto at = std::upper_bound(list.begin(), list.end(), weight,
                               [](double w, const auto& l) { return w < l->weight; });
    // Adding weight 5 to the weights 5, 10 gives 5, new 5, 10; dispatch walks backwards and calls
    // 10, new 5, old 5.
    list.insert(at,
                std::make_shared<Listener>(Listener{listenerID, std::string(funcName), weight}));
}

void ClientMessage::removeListener(std::string_view key, ObjectId listenerID,
                                   std::string_view funcName) {
    if (!subs_) return;
    auto it = subs_->m_KeepEventData.find(key);
    if (it == subs_->m_KeepEventData.end()) return;
    std::erase_if(it->second, [&](const auto& l) {
        if (l->id != listenerID || l->funcName != funcName) return false;
        // A dispatch under way holds its own copy of the list, so erasing here would not stop it;
        // the flag does.
        l->removed = true;
        return true;
    });
}

std::size_t ClientMessage::listenerCount(std::string_view key) const {
    if (!subs_) return 0;
    auto it = subs_->m_KeepEventData.find(key);
    return it == subs_->m_KeepEventData.end() ? 0 : it->second.size();
}

void ClientMessage::dispatchEvent(std::string_view key, const Args& args) {
    if (!subs_) return;
    auto& keep = subs_->m_KeepEventData;  // the table stays while the object lives
    auto it = keep.find(key);
    if (it == keep.end() || it->second.empty()) return;
    // A handler may drop the last owner of this object; this pointer keeps the object, and with it
    // `keep`, alive until the loop ends.
    auto keepAlive = weak_from_this().lock();
    // The copy shares the Listener objects. Handlers may therefore add and remove listeners
    // freely: an added one waits for the next dispatch, a removed one is skipped by its flag.
    const Listeners snapshot = it->second;
    for (auto l = snapshot.rbegin(); l != snapshot.rend(); ++l) {
        const auto& listener = *l;
        if (listener->removed) continue;
        // A false answer means that the call could not be delivered, and the listener is dropped
        // below.
        if (functions::callObjectMethod(listener->id, listener->funcName, args)) continue;
        listener->removed = true;
        // The key is looked up again because a handler may have cleared the table or added keys,
        // either of which can invalidate `it`. Erasing compares pointers, so just this entry goes.
        auto live = keep.find(key);
        if (live != keep.end()) std::erase(live->second, listener);
    }
}

void ClientMessage::removeAllCallback() {
    if (!subs_ || subs_->m_KeepEventData.empty()) return;
    // Flags come before the clear, so that a dispatch in progress calls none of the remaining
    // listeners.
    for (auto& [key, list] : subs_->m_KeepEventData)
        for (const auto& l : list) l->removed = true;
    subs_->m_KeepEventData.clear();
}

bool ClientMessage::listenGlobalEvent(std::string_view key, std::string_view funcName) {
    // Only an accepted subscription is recorded, as the record is what releaseGlobalEventCallback
    // later takes off the bus.
    if (!functions::addGlobalCallback(key, getObjectID(), funcName)) return false;
    subs().m_GlobalEventData.push_back({std::string(key), std::string(funcName)});
    return true;
}

void ClientMessage::initGlobalEventCallback(const std::vector<GlobalSubscription>& eventData) {
    for (const auto& e : eventData) listenGlobalEvent(e.key, e.funcName);
}

void ClientMessage::removeGlobalCallback(std::string_view key, std::string_view funcName) {
    functions::removeGlobalCallback(key, getObjectID(), funcName);
    if (!subs_) return;
    std::erase_if(subs_->m_GlobalEventData, [&](const GlobalSubscription& s) {
        return s.key == key && s.funcName == funcName;
    });
}

void ClientMessage::releaseGlobalEventCallback() {
    if (!subs_ || subs_->m_GlobalEventData.empty()) return;
    const auto record = std::move(subs_->m_GlobalEventData);
    subs_->m_GlobalEventData.clear();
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
    // isRelease() stays false until the base call at the end, so `releasing_` is what stops a
    // nested release in between.
    if (isRelease() || releasing_) return;
    releasing_ = true;
    // Most objects (every order) never subscribe: nothing to tell or to drop.
    if (subs_) {
        // This has to precede clearMessage, which drops the very listeners being told. The count
        // is checked first to spare building the argument record.
        if (listenerCount("release") > 0)
            dispatchEvent("release", {Value::record({{"objectID", getObjectID()}})});
        clearMessage();
    }
    ClientObjectID::myRelease();
}

}  // namespace qorble
