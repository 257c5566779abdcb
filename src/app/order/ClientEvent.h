#pragma once

// The common base of every order: a single order (Order), a sequence (SequenceOrder) and a
// parallel group (SqawnOrder).
//
// An order is a game object with three flags: finished, dead and executing, all false when it
// is made; finished and dead carry callback lists (OrderFlag). Its life: created (active) ->
// executing (execute) -> finished (finish) or dead (dead). Finishing runs the finished flag's
// callbacks inside the call: the once list, then the perpetual list (trigger and next-order
// chaining), then the ordinary list (the order's own bookkeeping first, then a container's
// advance); a callback may execute further orders, so one finish can move a whole tree on. A
// non-repeat order is then released; a repeat order stays and can be executed again.
//
// A released order reports itself finished and dead, not active and not executing, and ignores
// every change. Its id stays resolvable while anything holds it (the order registry does until
// its next purge).
//
// Callbacks are named by object id and method name; a flag's callback is called with the flag's
// new value followed by its bound arguments. The order's own bookkeeping (clearing the
// executing flag) runs first in the ordinary list of each flag.

#include <memory>
#include <string>
#include <string_view>

#include "app/Config.h"
#include "app/order/GameObject.h"
#include "app/order/OrderFlag.h"

namespace qorble {

class ClientEvent : public GameObject {
    PLATFORM_METHODS(ClientEvent)
  public:
    ClientEvent() = default;

    // The base sets the executing flag; subclasses then deliver or start their children.
    virtual void execute();
    // reset, then execute.
    void executeWithReset();
    // True for a repeat order; otherwise false while executing or when not active.
    bool isCanExecute() const;
    void finish();
    virtual void dead();
    // The three flags back to false without callbacks.
    virtual void reset();

    virtual void setSender(ObjectId senderID);
    // 0 when none.
    ObjectId getSenderID() const { return m_SenderID; }
    platform::ObjectPtr getSender() const;
    virtual void setRepeat(bool repeat);
    bool isRepeat() const { return m_Repeat; }

    bool isFinished() const;
    bool isDead() const;
    bool isActive() const;
    bool isExecute() const;

    // When this order finishes, the order with that id is finished (perpetual list unless
    // `perpetual` is false, then the ordinary list).
    void setTriggerOrder(ObjectId orderID, bool perpetual = true);
    // The same with the record's orderID, only when it names an order.
    void setTriggerOrderByEvent(const platform::Value& event);
    // When this order finishes, the order with that id is executed (outside any container).
    void setNextOrder(ObjectId orderID);
    void setNextOrderByEvent(const platform::Value& event);

    // Callbacks on the finished flag: ordinary, perpetual and once lists. Each returns false
    // when the pair is already in that list.
    bool addFinishedCallback(ObjectId targetID, std::string_view funcName,
                             platform::Args args = {});
    bool addFinishedPerpetualCallback(ObjectId targetID, std::string_view funcName,
                                      platform::Args args = {});
    bool addFinishedCallbackOnece(ObjectId targetID, std::string_view funcName,
                                  platform::Args args = {});
    void releaseFinishedCallback(ObjectId targetID, std::string_view funcName);
    void releaseFinishedPerpetualCallback(ObjectId targetID, std::string_view funcName);
    // Callbacks on the dead flag.
    bool addDeadCallback(ObjectId targetID, std::string_view funcName, platform::Args args = {});
    void releaseDeadCallback(ObjectId targetID, std::string_view funcName);

    // The name that heads the order's log lines.
    virtual std::string getEventName() const { return "none"; }
    std::string getPrintTitle() const override;

    // Drops the flags' callbacks, then the game object's release.
    void myRelease() override;

    // The ends of the chaining callbacks, called by name: (flag value, bound order id).
    void callbackTrigger(const platform::Args& args);
    void callbackNextOrder(const platform::Args& args);

  protected:
    // isCanExecute, with a debug line when it refuses.
    bool checkCanExecute() const;
    // Debug builds log the order's steps under the order category. The check is inline: with
    // logging off it is all a step costs.
    static bool orderLogOn() {
        const LaunchConfig& launch = config();
        return launch.debug > 0 && launch.fmtPrint && orderCategoryOn();
    }
    void logStep(std::string_view step) const {
        if (orderLogOn()) [[unlikely]]
            printStep(step);
    }

  private:
    static bool orderCategoryOn();
    void printStep(std::string_view step) const;
    // The live order a chaining callback names; null (with a debug line) when it is gone.
    std::shared_ptr<ClientEvent> chainedOrder(const platform::Args& args, const char* role) const;
    void clearFlags();

    // The state flags sit together: they are read on every delivery and finish.
    bool m_IsFinished = false;
    bool m_IsDead = false;
    bool m_Execute = false;
    bool m_Repeat = false;
    ObjectId m_SenderID = 0;
    // The flags' callback lists, made by the first callback: most orders never take one, and a
    // smaller order is fewer cache lines for each delivery and finish. Kept until the order
    // goes, as a flag may be firing when the order is released.
    struct Callbacks {
        OrderFlag finished;
        OrderFlag dead;
    };
    Callbacks& callbacks();
    std::unique_ptr<Callbacks> callbacks_;
};

}  // namespace qorble
