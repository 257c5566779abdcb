/*
 * Creates effects, keeps the ids needed to destroy them and unload their files, and plays them for
 * queued orders. createEffect is the common start: it enters the effect's object id in m_Effects
 * and its effect id in m_HasCreatedEffect. eventPlayNormalEffect either finishes its order itself
 * or leaves that to an action order or to onEffectComplete. The release methods work from the two
 * sets and empty them.
 */
#include "app/core/EffectManager.h"

#include <vector>

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/core/FrameAnimation.h"
#include "app/manager/ImageManager.h"
#include "app/order/OrderFactory.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Misc.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(EffectManager, (GameObject)) {
    t.add("eventPlayNormalEffect", &EffectManager::eventPlayNormalEffect);
    t.add("onEffectComplete", &EffectManager::onEffectComplete);
}

namespace {

struct SharedEffects {
    std::shared_ptr<EffectManager> instance;
};

}  // namespace

EffectManager& EffectManager::getInstance() {
    // The instance lives in a slot of the current Runtime, not in a static, so another Runtime
    // makes its own.
    auto& slot = Runtime::current().slot<SharedEffects>();
    if (!slot.instance) slot.instance = create();
    return *slot.instance;
}

std::shared_ptr<EffectManager> EffectManager::create() { return std::make_shared<EffectManager>(); }

// It serves orders, so its queue is on from the start.
EffectManager::EffectManager() { turnOnOrder(); }

std::shared_ptr<FrameAnimation> EffectManager::createEffect(const Value& effectID) {
    auto effect = FrameAnimation::create(effectID);
    effect->setEffectManager(getObjectID());
    // An id holds no reference: this entry does not keep the effect alive, so a parent node or the
    // caller has to.
    m_Effects.insert(effect->getObjectID());
    m_HasCreatedEffect.insert(effectID.toText());
    return effect;
}

std::shared_ptr<FrameAnimation> EffectManager::createEffectWithConfig(const Value& configData) {
    if (isLockEvent()) return nullptr;  // cleared and shut, as at a skip
    auto effect = createEffect(configData.get("effectID"));
    if (auto parent = configData.get("parent").asObjectOf<platform::Node>())
        parent->addChild(effect);
    effect->playWithConfig(configData, true);
    return effect;
}

void EffectManager::releaseEffect(ObjectId objectID) {
    auto object = functions::getObjectByID(objectID);
    if (object && object->hasMethod("destroy")) object->callMethod("destroy");
}

void EffectManager::relealseEffectCallback(ObjectId objectID) { m_Effects.erase(objectID); }

void EffectManager::releaseSpriteFrames() {
    for (const std::string& id : m_HasCreatedEffect) {
        // Effect ids without a path are passed over. The set is emptied afterwards, so a second
        // call unloads nothing until more effects are created.
        const Value path = Cache::getEffectPath(id);
        if (!path.textView().empty())
            ImageManager::getInstance().removeEffectSpriteFrames(path.textView());
    }
    m_HasCreatedEffect.clear();
}

void EffectManager::releaseAllEffects() {
    releaseSpriteFrames();
    // Copied because destroying an effect may lead to relealseEffectCallback, whose erase would
    // invalidate a loop over m_Effects.
    const std::vector<ObjectId> effects(m_Effects.begin(), m_Effects.end());
    for (ObjectId id : effects) releaseEffect(id);
    m_Effects.clear();
}

void EffectManager::clear() {
    clearEvent();
    releaseAllEffects();
}

void EffectManager::clearAndUnEnable() {
    // Locked first, so that an order arriving while clear() destroys effects is not taken in.
    lockEvent();
    clear();
}

void EffectManager::onEffectComplete(const Args& args) {
    if (!args.empty()) finishEvent(args[0]);
}

void EffectManager::eventPlayNormalEffect(const Args& args) {
    Value event = args.empty() ? Value() : args[0];
    const Value effectID = event.get("effectID");
    const Value actionConfig = event.get("actionConfig");
    if (debugEnabled())
        Misc::print(PRINT_EFFECT, getPrintTitle() + "PlayNormalEffect", effectID, actionConfig);
    auto parent = std::dynamic_pointer_cast<platform::Node>(
        functions::getObjectByID(event.get("effectParentID")));
    if (effectID.isNil() || !parent) {
        if (debugEnabled())
            Misc::print(PRINT_ERROR, getPrintTitle() + "no effect or parent", event);
        finishEvent(event);
        return;
    }
    auto effect = createEffect(effectID);
    parent->addChild(effect);
    // A speed or zOrder that gives no number leaves the effect's own setting as it is.
    if (auto speed = event.get("speed").toNumber()) effect->setSpeedScale(*speed);
    if (auto z = event.get("zOrder").toNumber()) effect->setLocalZOrder(static_cast<int>(*z));
    if (!effect->getArmature()) {
        finishEvent(event);
        return;
    }
    const bool wait = event.get("isWait").truthy();
    if (actionConfig.isTable()) {
        effect->pause();
        effect->setVisible(false);
        Value extra = Value::record(
            {{"speed", event.get("speed")}, {"autoRemove", event.get("isAutoRemove").truthy()}});
        auto order = mmo::createActionOrderByTarget("RunNormalAction", actionConfig,
                                                    effect->getObjectID(), extra);
        effect->playWithConfig(event, false);
        if (wait) {
            // The event is handed to the action's order, which finishes it at its end; finishing
            // it here as well would end the wait at once.
            order->setTriggerOrderByEvent(event);
            runOrder(order);
        } else {
            runOrder(order);
            finishEvent(event);
        }
        return;
    }
    // Written before playWithConfig reads the record: a looping movement would leave the waiting
    // order without an end.
    if (wait) event.set("isLoop", 0);
    const bool started = effect->playWithConfig(event, true);
    // A movement that never starts never completes: nothing would finish the order.
    if (wait && started)
        effect->getCompleteData()->addCallbackOnce(getObjectID(), "onEffectComplete", {event});
    else
        finishEvent(event);
}

}  // namespace qorble
