/*
 * Counts frames for the registered interval entries and calls each one's method by target id and
 * name when its count is full. A called method may add or remove entries, so while `walking_` is
 * set removals are only marked and additions wait at the end of the list.
 */
#include "app/manager/LoopManager.h"

#include <algorithm>

#include "app/order/OrderManager.h"
#include "app/utils/Singleton.h"

namespace qorble {

PLATFORM_DEFINE_METHODS(LoopManager, (GameObject)) {
    t.add("onRemoveUnActiveOrder", &LoopManager::onRemoveUnActiveOrder);
    t.add("onRemoveUnUsedCache", &LoopManager::onRemoveUnUsedCache);
}

LoopManager& LoopManager::getInstance() { return runtimeSingleton<LoopManager>(); }

LoopManager::LoopManager() {
    turnOnOrder();
    addCallbackByInterval(kPurgeInterval, getObjectID(), "onRemoveUnActiveOrder");
    addCallbackByInterval(kTextureReleaseInterval, getObjectID(), "onRemoveUnUsedCache");
}

bool LoopManager::addCallbackByInterval(int interval, ObjectId targetID,
                                        std::string_view funcName) {
    // Entries marked as removed are ignored here, so a method may remove an entry and add it again
    // within the same walk; the new one starts from zero.
    for (const auto& entry : m_CallbackData)
        if (!entry.removed && entry.targetID == targetID && entry.funcName == funcName)
            return false;
    m_CallbackData.push_back({targetID, std::string(funcName), std::max(interval, 1), 0, false});
    return true;
}

void LoopManager::removeIntervalCallback(ObjectId targetID, std::string_view funcName) {
    auto it = std::find_if(m_CallbackData.begin(), m_CallbackData.end(), [&](const auto& entry) {
        return !entry.removed && entry.targetID == targetID && entry.funcName == funcName;
    });
    if (it == m_CallbackData.end()) return;
    if (walking_) {
        it->removed = true;  // erased once the walk is over
    } else {
        m_CallbackData.erase(it);
    }
}

std::size_t LoopManager::intervalCallbackCount() const {
    return static_cast<std::size_t>(std::count_if(m_CallbackData.begin(), m_CallbackData.end(),
                                                  [](const auto& e) { return !e.removed; }));
}

void LoopManager::update() {
    GameObject::update();
    // The base update may have released this object, and a called method may call update again;
    // neither may start a walk over the entries.
    if (isRelease() || walking_) return;
    walking_ = true;
    // The destructor ends the walk even if a called method throws; otherwise `walking_` would stay
    // set and no entry would count again.
    struct EndWalk {
        LoopManager& loop;
        ~EndWalk() {
            loop.walking_ = false;
            std::erase_if(loop.m_CallbackData, [](const IntervalEntry& e) { return e.removed; });
        }
    } endWalk{*this};
    // Entries added during the walk sit after `count` and start counting next frame.
    const std::size_t count = m_CallbackData.size();
    for (std::size_t i = 0; i < count; ++i) {
        IntervalEntry& entry = m_CallbackData[i];
        // With interval 3 the counter goes 1, 2 and is skipped, then reaches 3 and the call is
        // made; the reset to 0 starts the next round.
        if (entry.removed || ++entry.counter < entry.interval) continue;
        entry.counter = 0;
        const ObjectId target = entry.targetID;
        const std::string funcName = entry.funcName;  // the call may add entries (and move these)
        functions::callObjectMethod(target, funcName, {});
    }
}

void LoopManager::onRemoveUnActiveOrder() { OrderManager::getInstance().removeUnActiveOrder(); }

void LoopManager::onRemoveUnUsedCache() {
    // A release skipped during a battle is not made up afterwards; the next try comes a full
    // interval later.
    if (isWar_ && isWar_()) return;
    if (releaseTextures_) releaseTextures_();
}

}  // namespace qorble
