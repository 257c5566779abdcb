#pragma once

// The order factory `mmo`: one constructor per kind of order the battle, the tutorial and the
// global event centre send. Each returns the new Order, addressed to its receiver as the
// receiver is when the constructor is called.
//
// Receivers are found through lookups that their subsystems install (the battle controller
// installs itself and its action and effect managers, and so on). A constructor whose receiver
// has no lookup, or whose lookup gives nothing, logs an error and returns an order addressed
// to no one, which dies when it is executed.
//
//   mmo::setReceiverLookup(mmo::Receiver::WarController, [] { return WarController::instance(); });
//   auto attack = mmo::createWarBaseOrder("WarriorAttack", record);

#include <functional>
#include <memory>
#include <string_view>

#include "app/order/GameObject.h"
#include "app/order/Order.h"

namespace qorble::mmo {

enum class Receiver {
    WarController,     // the battle controller
    WarActionManager,  // the action manager the battle controller owns
    WarEffectManager,  // the effect manager the battle controller owns
    AudioManager,
    PlayerGuide,        // the tutorial controller
    GlobalEventCenter,  // the global event centre
};

using ReceiverLookup = std::function<std::shared_ptr<GameObject>()>;

// Installs (or, with an empty function, removes) the lookup of a receiver for this runtime.
void setReceiverLookup(Receiver receiver, ReceiverLookup lookup);
// The receiver now; null when none is installed or it gives none.
std::shared_ptr<GameObject> receiver(Receiver receiver);
// The battle controller's current speed; 1 without a battle controller.
double currentWarSpeed();

// To the battle controller, from the battle controller.
std::shared_ptr<Order> createWarBaseOrder(std::string_view name, const platform::Value& data = {});
// To the given object, from the battle controller.
std::shared_ptr<Order> createWarOrderWithTarget(ObjectId targetID, std::string_view name,
                                                const platform::Value& data = {});
// To the battle's action manager, from the battle controller: {actionConfig, actionTargetID =
// the target id} with every key of the extra data over them.
std::shared_ptr<Order> createActionOrderByTarget(std::string_view name,
                                                 const platform::Value& actionConfig,
                                                 const platform::Value& targetID,
                                                 const platform::Value& extraData = {});
// The same with actionTargetID "scene" (the running scene).
std::shared_ptr<Order> createActionOrder(std::string_view name, const platform::Value& actionConfig,
                                         const platform::Value& extraData = {});
// As the two above, after writing the current battle speed into the extra data as `speed` (a
// new record when there is none; the caller's record is written into).
std::shared_ptr<Order> createWarActionOrder(std::string_view name,
                                            const platform::Value& actionConfig,
                                            const platform::Value& extraData = {});
std::shared_ptr<Order> createWarActionOrderByTarget(std::string_view name,
                                                    const platform::Value& actionConfig,
                                                    const platform::Value& targetID,
                                                    const platform::Value& extraData = {});
// To the battle's effect manager / the audio manager, from the battle controller, with the
// current battle speed written into the data as `speed`.
std::shared_ptr<Order> createWarEffectOrder(std::string_view name,
                                            const platform::Value& data = {});
std::shared_ptr<Order> createSoundOrder(std::string_view name, const platform::Value& data = {});
// To and from the tutorial controller.
std::shared_ptr<Order> createGuideOrder(std::string_view name, const platform::Value& data = {});
// To and from the global event centre.
std::shared_ptr<Order> createGlobalEventOder(std::string_view name,
                                             const platform::Value& data = {});

// Prints the registered orders that have not finished, under the order category.
void printOrderUnFinished();

}  // namespace qorble::mmo
