/*
 * Registers callbacks with a scheduler and records each entry in a list kept in the current
 * runtime's slot. Loops, delayed calls and per-frame listeners all go through registerEntry, and
 * stopping by handle or by id ends in removeEntry, so scheduler and list change together. An entry
 * remembers its own scheduler weakly, so it is removed from that one even after setTimerScheduler
 * chose another. Callbacks run inside guarded, which logs what they throw.
 */
#include "app/utils/Timers.h"

#include <exception>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/utils/Print.h"
#include "platform/Director.h"

namespace qorble {

namespace {

using platform::Scheduler;

struct LiveEntry {
    std::weak_ptr<Scheduler> scheduler;
    Scheduler::Handle handle = 0;
};

struct TimerState {
    // Tells "never set" from "set, but gone": the weak pointer locks to null in both cases, and
    // only the first may fall back to the director.
    bool schedulerSet = false;
    std::weak_ptr<Scheduler> scheduler;
    // Entries still registered by this runtime, removed when the runtime goes so that a restart
    // leaves no callback into the old runtime's objects behind.
    std::vector<LiveEntry> live;

    ~TimerState() {
        for (const auto& entry : live)
            if (auto s = entry.scheduler.lock()) s->unschedule(entry.handle);
    }

    // The scheduler set for this runtime, or else the current director's.
    std::shared_ptr<Scheduler> current() const {
        if (schedulerSet) return scheduler.lock();
        return platform::Director::getInstance().schedulerHandle();
    }

    void forget(const Scheduler* scheduler, Scheduler::Handle handle) {
        std::erase_if(live, [&](const LiveEntry& e) {
            // The handle alone is not enough, since two schedulers may give out the same number:
            // forgetting 5 on one keeps a live entry 5 on another. Matching entries whose
            // scheduler is gone are dropped too.
            return e.handle == handle &&
                   (e.scheduler.expired() || e.scheduler.lock().get() == scheduler);
        });
    }
};

TimerState& state() { return Runtime::current().slot<TimerState>(); }
// Looks without creating, so that stopping a timer when no runtime is current, or before any state
// exists, makes none.
TimerState* stateIfAny() {
    return Runtime::hasCurrent() ? Runtime::current().findSlot<TimerState>() : nullptr;
}

// A template, not a std::function: the per-frame entries of every game object go through it.
template <typename Call>
void guarded(const char* what, const Call& call) {
    try {
        call();
    } catch (const std::exception& e) {
        gprint(std::string(what) + " failed: " + e.what());
    } catch (...) {
        gprint(std::string(what) + " failed");
    }
}

LiveEntry registerEntry(float interval, Scheduler::Callback callback) {
    TimerState& s = state();
    auto scheduler = s.current();
    // The empty entry has handle 0, which removeEntry, isActive and unscheduleGlobal treat as no
    // entry.
    if (!scheduler) return {};
    LiveEntry entry{scheduler,
                    scheduler->schedule(std::move(callback), interval < 0 ? 0 : interval, true)};
    s.live.push_back(entry);
    return entry;
}

void removeEntry(const LiveEntry& entry) {
    auto scheduler = entry.scheduler.lock();
    if (!scheduler || entry.handle == 0) return;
    scheduler->unschedule(entry.handle);
    if (auto* s = stateIfAny()) s->forget(scheduler.get(), entry.handle);
}

std::function<void()> bind(platform::Function callback, platform::Args values) {
    return [callback = std::move(callback), values = std::move(values)] {
        if (callback) callback(values);
    };
}

}  // namespace

void TimerHandle::Stop() {
    removeEntry({scheduler_, handle_});
    handle_ = 0;
}

bool TimerHandle::isActive() const {
    auto scheduler = scheduler_.lock();
    return scheduler && handle_ != 0 && scheduler->isScheduled(handle_);
}

TimerPtr delayCallLoop(float interval, std::function<void()> callback) {
    auto entry = registerEntry(interval, [callback = std::move(callback)](float) {
        guarded("delayCallLoop callback", callback);
    });
    // Never null, even when nothing was registered: the caller then gets an inactive handle that
    // can still be stopped.
    return std::make_shared<TimerHandle>(entry.scheduler, entry.handle);
}

TimerPtr delayCallLoop(float interval, platform::Function callback, platform::Args values) {
    return delayCallLoop(interval, bind(std::move(callback), std::move(values)));
}

TimerPtr delayCallOnce(float interval, std::function<void()> callback) {
    // The entry learns itself after registration, to remove itself before the call.
    auto self = std::make_shared<LiveEntry>();
    *self = registerEntry(interval, [callback = std::move(callback), self](float) {
        // Registration is the same as for a loop, so this removal is what limits the call to one.
        // Coming first, it holds even when the callback throws.
        removeEntry(*self);
        guarded("delayCallOnce callback", callback);
    });
    return std::make_shared<TimerHandle>(self->scheduler, self->handle);
}

TimerPtr delayCallOnce(float interval, platform::Function callback, platform::Args values) {
    return delayCallOnce(interval, bind(std::move(callback), std::move(values)));
}

Scheduler::Handle scheduleUpdateGlobal(std::function<void(float dt)> listener) {
    return registerEntry(0,
                         [listener = std::move(listener)](float dt) {
                             guarded("scheduleUpdateGlobal listener", [&] { listener(dt); });
                         })
        .handle;
}

Scheduler::Handle scheduleUpdateGlobal(void (*listener)(void* object), void* object) {
    return registerEntry(0,
                         [listener, object](float) {
                             guarded("scheduleUpdateGlobal listener", [&] { listener(object); });
                         })
        .handle;
}

void unscheduleGlobal(Scheduler::Handle id) {
    auto* s = stateIfAny();
    if (!s || id == 0) return;
    // Only this runtime's entries are searched, so an id that was already removed finds nothing.
    for (const auto& entry : s->live) {
        if (entry.handle != id) continue;
        removeEntry(LiveEntry(entry));  // copied: removal edits the list
        return;
    }
}

// Affects later registrations only; existing entries stay where they are. Passing null also counts
// as set, so new timers then register nothing.
void setTimerScheduler(std::shared_ptr<Scheduler> scheduler) {
    state().schedulerSet = true;
    state().scheduler = std::move(scheduler);
}

std::shared_ptr<Scheduler> timerScheduler() { return state().current(); }

}  // namespace qorble
