/*
 * Builds orders whose usual receivers are found through lookup functions kept per runtime. A
 * constructor resolves the ids at the call, prepares the data record and hands both to
 * Order::create, which copies the fields into the order's own record. Nothing is executed here;
 * the caller runs the order. A lookup that gives nothing becomes id 0, as receiver or as sender.
 */
#include "app/order/OrderFactory.h"

#include <array>
#include <string>

#include "app/Runtime.h"
#include "app/order/OrderManager.h"
#include "app/utils/Misc.h"

namespace qorble::mmo {

using platform::Value;

namespace {

// The last enumerator sizes the array: GlobalEventCenter is 5, which gives 6 slots. A receiver
// added after it would index past the end unless this line names the new last one.
constexpr std::size_t kReceivers = static_cast<std::size_t>(Receiver::GlobalEventCenter) + 1;

struct FactoryState {
    std::array<ReceiverLookup, kReceivers> lookups;
};

FactoryState& state() { return Runtime::current().slot<FactoryState>(); }

const char* receiverName(Receiver receiver) {
    switch (receiver) {
        case Receiver::WarController:
            return "WarController";
        case Receiver::WarActionManager:
            return "WarController action manager";
        case Receiver::WarEffectManager:
            return "WarController effect manager";
        case Receiver::AudioManager:
            return "AudioManager";
        case Receiver::PlayerGuide:
            return "PlayerGuide";
        case Receiver::GlobalEventCenter:
            return "GlobalEventCenter";
    }
    return "?";
}

// The receiver's id, or 0 with an error line.
ObjectId receiverId(Receiver which, std::string_view orderName) {
    if (auto object = receiver(which)) return object->getObjectID();
    ccerr("mmo: no " + std::string(receiverName(which)) + " for the order " +
          std::string(orderName));
    // Order stores id 0 as nil, so the order can still be built and returned to the caller.
    return 0;
}

// A record to write the speed into: the caller's own, or a new one.
Value withSpeed(const Value& data) {
    // The copied Value refers to the same table, so the speed lands in the caller's record and
    // replaces one already there. Data that is not a table is left out and a new record takes its
    // place.
    Value record = data.isTable() ? data : Value::table();
    record.set("speed", currentWarSpeed());
    return record;
}

// The extra keys are set last and win: extra data {actionTargetID: 7} replaces the target id
// passed in.
Value actionData(const Value& actionConfig, const Value& targetID, const Value& extraData) {
    Value data = Value::table();
    data.set("actionConfig", actionConfig);
    data.set("actionTargetID", targetID);
    if (extraData.isTable())
        for (const auto& [key, value] : extraData.asTable()->entries()) data.set(key, value);
    return data;
}

// Without a battle controller the sender is 0, and this lookup prints no error line; only
// receiverId does.
std::shared_ptr<Order> fromWarController(ObjectId receiverID, std::string_view name,
                                         const Value& data) {
    auto controller = receiver(Receiver::WarController);
    return Order::create(receiverID, controller ? controller->getObjectID() : 0, name, data);
}

}  // namespace

void setReceiverLookup(Receiver which, ReceiverLookup lookup) {
    state().lookups[static_cast<std::size_t>(which)] = std::move(lookup);
}

// The lookup is called anew each time, so a replaced receiver is found by the next call, while
// orders already made keep the id they were given.
std::shared_ptr<GameObject> receiver(Receiver which) {
    const auto& lookup = state().lookups[static_cast<std::size_t>(which)];
    return lookup ? lookup() : nullptr;
}

double currentWarSpeed() {
    auto controller = receiver(Receiver::WarController);
    return controller ? controller->getCurrentSpeed() : 1.0;
}

std::shared_ptr<Order> createWarBaseOrder(std::string_view name, const Value& data) {
    return fromWarController(receiverId(Receiver::WarController, name), name, data);
}

std::shared_ptr<Order> createWarOrderWithTarget(ObjectId targetID, std::string_view name,
                                                const Value& data) {
    // The id is taken as given: 0 or the id of a gone object shows only at execution, when the
    // order dies.
    return fromWarController(targetID, name, data);
}

std::shared_ptr<Order> createActionOrderByTarget(std::string_view name, const Value& actionConfig,
                                                 const Value& targetID, const Value& extraData) {
    return fromWarController(receiverId(Receiver::WarActionManager, name), name,
                             actionData(actionConfig, targetID, extraData));
}

std::shared_ptr<Order> createActionOrder(std::string_view name, const Value& actionConfig,
                                         const Value& extraData) {
    return createActionOrderByTarget(name, actionConfig, "scene", extraData);
}

std::shared_ptr<Order> createWarActionOrder(std::string_view name, const Value& actionConfig,
                                            const Value& extraData) {
    // The speed is the one at creation; a later change does not reach the record. actionData then
    // copies into a table of its own, so the caller's record gains the speed but not actionConfig
    // or actionTargetID.
    return createActionOrder(name, actionConfig, withSpeed(extraData));
}

std::shared_ptr<Order> createWarActionOrderByTarget(std::string_view name,
                                                    const Value& actionConfig,
                                                    const Value& targetID, const Value& extraData) {
    return createActionOrderByTarget(name, actionConfig, targetID, withSpeed(extraData));
}

std::shared_ptr<Order> createWarEffectOrder(std::string_view name, const Value& data) {
    return fromWarController(receiverId(Receiver::WarEffectManager, name), name, withSpeed(data));
}

std::shared_ptr<Order> createSoundOrder(std::string_view name, const Value& data) {
    return fromWarController(receiverId(Receiver::AudioManager, name), name, withSpeed(data));
}

std::shared_ptr<Order> createGuideOrder(std::string_view name, const Value& data) {
    const ObjectId guide = receiverId(Receiver::PlayerGuide, name);
    // The receiver is its own sender; when it is missing, both ids are 0 after a single error
    // line.
    return Order::create(guide, guide, name, data);
}

std::shared_ptr<Order> createGlobalEventOder(std::string_view name, const Value& data) {
    const ObjectId center = receiverId(Receiver::GlobalEventCenter, name);
    return Order::create(center, center, name, data);
}

void printOrderUnFinished() {
    // Asked first, so that no order list or titles are built for a category that is not printed.
    if (!Misc::willPrint(PRINT_ORDER)) return;
    for (const auto& order : OrderManager::getInstance().getActiveOrders())
        Misc::print(PRINT_ORDER, order->getPrintTitle() + "unfinished");
}

}  // namespace qorble::mmo
