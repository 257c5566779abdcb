#pragma once

// Per-object events with weighted listeners, and this object's side of the global event bus.
//
//   hero->listenEvent(warrior->getObjectID(), "warrior_attribute_change", "onHpChanged", 10);
//   warrior->dispatchEvent("warrior_attribute_change", {hp});   // highest weight first
//   view->listenGlobalEvent("global_war_end", "eventWarEnd");
//
// Listeners and subscribers are named by object id and method name and resolved when the
// event is delivered; one that is gone or lacks the method is dropped then. Releasing an
// object dispatches its "release" event and removes every subscription it made.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/common/ClientObjectID.h"

namespace qorble {

// One entry of initEventCallback and releaseEventCallbackByData.
struct EventSubscription {
    ObjectId targetID = 0;
    std::string key;
    std::string funcName;
    double weight = 0;
};

// One entry of initGlobalEventCallback.
struct GlobalSubscription {
    std::string key;
    std::string funcName;
};

class ClientMessage : public ClientObjectID {
    PLATFORM_METHODS(ClientMessage)
  public:
    ClientMessage() = default;

    // Subscribes this object's method to the event `key` of the object `iTargetID`. Ignored
    // when an argument is missing, when this object already made the same subscription, or
    // when the target does not resolve or cannot be listened to.
    void listenEvent(ObjectId iTargetID, std::string_view key, std::string_view funcName,
                     double weight = 0);
    void initEventCallback(const std::vector<EventSubscription>& eventData);
    // Removes this object's listeners with that method under the key on the target, and the
    // subscription from this object's record.
    void releaseListenEvent(ObjectId iTargetID, std::string_view key, std::string_view funcName);
    void releaseEventCallbackByData(const std::vector<EventSubscription>& eventData);
    // Every subscription this object made on others.
    void releaseEventCallback();

    // Calls the listeners of the key present when the dispatch began, highest weight first
    // (equal weights: the newest first), with the arguments.
    void dispatchEvent(std::string_view key, const platform::Args& args = {});
    // Forgets every listener of this object's events.
    void removeAllCallback();

    // The target side of listenEvent and releaseListenEvent.
    void addListener(std::string_view key, ObjectId listenerID, std::string_view funcName,
                     double weight);
    void removeListener(std::string_view key, ObjectId listenerID, std::string_view funcName);
    std::size_t listenerCount(std::string_view key) const;

    // Global bus: subscribes this object's method; true when the bus accepted it.
    bool listenGlobalEvent(std::string_view key, std::string_view funcName);
    void initGlobalEventCallback(const std::vector<GlobalSubscription>& eventData);
    void removeGlobalCallback(std::string_view key, std::string_view funcName);
    void releaseGlobalEventCallback();
    void dispatchGlobalEvent(std::string_view key, const platform::Args& args = {});

    // removeAllCallback, releaseEventCallback, releaseGlobalEventCallback, in this order.
    void clearMessage();

    void myRelease() override;

  private:
    struct Listener {
        ObjectId id = 0;
        std::string funcName;
        double weight = 0;
        bool removed = false;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    struct Subscriptions {
        // Listeners of this object's events by key, sorted by weight, lowest first.
        std::unordered_map<std::string, Listeners, TextHash, std::equal_to<>> m_KeepEventData;
        // The subscriptions this object made on others.
        std::vector<EventSubscription> m_ListenEventData;
        // This object's global subscriptions.
        std::vector<GlobalSubscription> m_GlobalEventData;
    };
    // Made on the first subscription: most objects (every order) never have one, and a
    // smaller object is fewer cache lines for every release.
    Subscriptions& subs();
    std::unique_ptr<Subscriptions> subs_;
    // A "release" listener that releases this object again returns at once.
    bool releasing_ = false;
};

}  // namespace qorble
