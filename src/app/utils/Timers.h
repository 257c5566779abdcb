#pragma once

// Delayed, repeated and per-frame calls on the engine's per-frame scheduler. Entries are tied
// to no node: they run between frames on the main thread until stopped (a delayed call until
// it has fired). An entry fires at most once a frame, on the first frame at which its interval
// has passed since its registration or its previous firing; interval 0 means every frame (a
// delayed call: the next frame).
//
//   auto timer = delayCallOnce(1.0f, [this] { showLevelUp(); });
//   timer->Stop();  // cancels it; harmless after it fired or when called twice
//
// An owner stops its timers when it is released. A callback that throws is logged and the
// frame goes on.

#include <functional>
#include <memory>
#include <utility>

#include "platform/Scheduler.h"
#include "platform/Value.h"

namespace qorble {

class TimerHandle {
  public:
    TimerHandle(std::weak_ptr<platform::Scheduler> scheduler, platform::Scheduler::Handle handle)
        : scheduler_(std::move(scheduler)), handle_(handle) {}
    // Removes the entry; a second call, or one after a delayed call fired, does nothing.
    void Stop();
    bool isActive() const;

  private:
    std::weak_ptr<platform::Scheduler> scheduler_;
    platform::Scheduler::Handle handle_;
};
using TimerPtr = std::shared_ptr<TimerHandle>;

// Calls the callback with the bound values every `interval` seconds; the elapsed time is not
// passed.
TimerPtr delayCallLoop(float interval, platform::Function callback, platform::Args values = {});
TimerPtr delayCallLoop(float interval, std::function<void()> callback);
// Calls the callback once with the bound values after `interval` seconds: the entry is removed
// first, then the callback runs.
TimerPtr delayCallOnce(float interval, platform::Function callback, platform::Args values = {});
TimerPtr delayCallOnce(float interval, std::function<void()> callback);

// Calls the listener on every frame with the seconds since the previous frame; returns the
// entry id for unscheduleGlobal.
platform::Scheduler::Handle scheduleUpdateGlobal(std::function<void(float dt)> listener);
// The same for a call of `object` that takes no time: small enough to be kept inside the
// scheduler's entry, without a block of its own to visit every frame.
platform::Scheduler::Handle scheduleUpdateGlobal(void (*listener)(void* object), void* object);
void unscheduleGlobal(platform::Scheduler::Handle id);

// The scheduler the timers of the current runtime use: by default the current director's;
// tests and tools may set another. A set scheduler is held weakly: once it is gone, handles are
// inactive, Stop does nothing, and new calls register nothing (entry id 0).
void setTimerScheduler(std::shared_ptr<platform::Scheduler> scheduler);
std::shared_ptr<platform::Scheduler> timerScheduler();

}  // namespace qorble
