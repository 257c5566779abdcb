#pragma once

// The base of every object that acts over time: it receives orders and follows the global
// pause, resume and speed events.
//
// An order addressed to a game object hands it its record (getEvent); the object queues it and,
// on its next frame, calls its method named "event" followed by the record's order_name with the
// record. The handler finishes the order (finishEvent) when its work is done, at once or later.
//
//   class Hero : public GameObject {
//       PLATFORM_METHODS(Hero)
//     public:
//       void eventRunAway(const platform::Args& args) { ...; finishEvent(args[0]); }
//   };
//   PLATFORM_DEFINE_METHODS(Hero, (GameObject)) { t.add("eventRunAway", &Hero::eventRunAway); }
//   hero->turnOnOrder();   // handles its queues once a frame from now on
//
// Two queues: records whose "force_execute" is exactly true go to the force queue, which runs
// even while the object is paused; the others wait in the normal queue while it is paused. A
// record that arrives in a queue while that queue is being walked is handled in the same walk.
// A locked object drops arriving records (their orders stay unfinished). A handler that throws
// has its order finished at debug level 0; at a higher debug level the failure goes on to the
// timers' error report (a printed line) and the records after it wait for the next frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/ClientMessage.h"
#include "platform/Action.h"
#include "platform/Node.h"
#include "platform/Scheduler.h"
#include "platform/Value.h"

namespace qorble {

class ClientEvent;

class GameObject : public ClientMessage {
    PLATFORM_METHODS(GameObject)
  public:
    GameObject() = default;
    ~GameObject() override;

    // Makes this object the sender of the order (of the whole tree) and executes it. No order:
    // an error line and a stack trace, nothing else.
    void runOrder(const std::shared_ptr<ClientEvent>& order);

    // Order handling once a frame (a global per-frame call of the timers). A second
    // turnOnOrder while on changes nothing.
    void turnOnOrder();
    void turnOffOrder();
    bool isOrderOn() const;

    // One frame of order handling: the force queue, then (unless paused) the normal queue.
    virtual void update();

    // Queues an order record (dropped while locked).
    void getEvent(const platform::Value& event);
    void sendEventToSelf(const platform::Value& event) { getEvent(event); }
    void lockEvent() { m_LockEvent = true; }
    void unlockEvent() { m_LockEvent = false; }
    bool isLockEvent() const { return m_LockEvent; }

    // Calls the record's handler; a record without order_name, or whose handler this class
    // lacks, has its order finished at once. Subclasses may extend this step and call the base.
    virtual void handleEvents(const platform::Value& event);
    // Finishes the order named by the record's orderID, when that is still an order.
    void finishEvent(const platform::Value& event);
    // Empties both queues without finishing their orders. Records that arrive later in the same
    // walk (from the handler that cleared) are still handled in it.
    void clearEvent();

    // Runs on the node the action, then finishes the record's order, then (when the record's
    // autoRemove is true) calls the node's "destroy"; at the record's speed when it has one. No
    // node, or an action without an end: the order is finished at once. An action stopped
    // before its end (the node left the stage, its actions were stopped) finishes the order
    // then.
    void runWithTargetAndFinish(const platform::NodePtr& target, const platform::ActionPtr& action,
                                const platform::Value& event);
    // The same with this object as the node (for game objects that are nodes).
    void runActionWithFinish(const platform::ActionPtr& action, const platform::Value& event);

    // "global_pause", "global_resume" and "global_speed" to the handlers below.
    void initGlobalBaseEvent();
    void eventGlobalPause(const platform::Args& args);
    void eventGlobalResume(const platform::Args& args);
    // {speed, objectID}: ignored when objectID is this object's own id.
    void eventGlobalSpeed(const platform::Args& args);

    virtual void pause() { m_IsPause = true; }
    virtual void resume() { m_IsPause = false; }
    bool isPause() const { return m_IsPause; }
    virtual void changeSpeed(double speed) { m_CurrentSpeed = speed; }
    // 1 when never set.
    double getCurrentSpeed() const { return m_CurrentSpeed.value_or(1.0); }

    std::size_t queuedOrderCount() const { return queues_ ? queues_->m_OrderEvents.size() : 0; }
    std::size_t queuedForceOrderCount() const {
        return queues_ ? queues_->m_ForceExecuteOrder.size() : 0;
    }

    // Empties the queues, stops order handling, then the base release.
    void myRelease() override;

  private:
    struct FrameEntry {
        std::weak_ptr<platform::Scheduler> scheduler;
        platform::Scheduler::Handle handle = 0;
    };

    // The queues and the per-frame entry, made by the first record or turnOnOrder: most game
    // objects (every order) never take one, and a smaller object is fewer cache lines for each
    // delivery and finish. Kept until the object goes (a walk holds a queue).
    struct Queues {
        std::vector<platform::Value> m_OrderEvents;
        std::vector<platform::Value> m_ForceExecuteOrder;
        FrameEntry m_UpdateScheduler;
        bool updating = false;
        bool burst = false;  // a walk of this frame needed the larger storage
        int quietFrames = 0;
        // Counts clearEvent calls, so that a walk notices its queue was emptied under it.
        std::uint64_t clearSerial = 0;
    };
    Queues& queues();

    void walk(Queues& queues, std::vector<platform::Value>& queue);
    // Gives back queue storage above the kept size once bursts have stopped for a while.
    void trimQueues(Queues& queues);

    std::unique_ptr<Queues> queues_;
    bool m_LockEvent = false;
    bool m_IsPause = false;
    std::optional<double> m_CurrentSpeed;
};

}  // namespace qorble
