#include "app/utils/Timers.h"

#include <exception>
#include <string>
#include <unordered_set>

#include "app/Runtime.h"
#include "app/utils/Print.h"

namespace qorble {

namespace {

struct TimerState {
    std::weak_ptr<platform::Scheduler> scheduler;
    // Entries still registered by this runtime, removed when the runtime goes so that a restart
    // leaves no callback into the old runtime's objects behind.
    std::unordered_set<platform::Scheduler::Handle> live;

    ~TimerState() {
        if (auto s = scheduler.lock())
            for (auto handle : live) s->unschedule(handle);
    }
};

TimerState& state() { return Runtime::current().slot<TimerState>(); }

void guarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        gprint(std::string(what) + " failed: " + e.what());
    } catch (...) {
        gprint(std::string(what) + " failed");
    }
}

platform::Scheduler::Handle registerEntry(float interval, platform::Scheduler::Callback callback) {
    TimerState& s = state();
    auto scheduler = s.scheduler.lock();
    if (!scheduler) return 0;
    auto handle = scheduler->schedule(std::move(callback), interval < 0 ? 0 : interval, true);
    s.live.insert(handle);
    return handle;
}

void removeEntry(const std::weak_ptr<platform::Scheduler>& weak, platform::Scheduler::Handle handle) {
    auto scheduler = weak.lock();
    if (!scheduler || handle == 0) return;
    scheduler->unschedule(handle);
    if (auto* s = Runtime::hasCurrent() ? Runtime::current().findSlot<TimerState>() : nullptr)
        s->live.erase(handle);
}

std::function<void()> bind(platform::Function callback, platform::Args values) {
    return [callback = std::move(callback), values = std::move(values)] {
        if (callback) callback(values);
    };
}

}  // namespace

void TimerHandle::Stop() {
    removeEntry(scheduler_, handle_);
    handle_ = 0;
}

bool TimerHandle::isActive() const {
    auto scheduler = scheduler_.lock();
    return scheduler && handle_ != 0 && scheduler->isScheduled(handle_);
}

TimerPtr delayCallLoop(float interval, std::function<void()> callback) {
    auto handle = registerEntry(interval, [callback = std::move(callback)](float) {
        guarded("delayCallLoop callback", callback);
    });
    return std::make_shared<TimerHandle>(state().scheduler, handle);
}

TimerPtr delayCallLoop(float interval, platform::Function callback, platform::Args values) {
    return delayCallLoop(interval, bind(std::move(callback), std::move(values)));
}

TimerPtr delayCallOnce(float interval, std::function<void()> callback) {
    std::weak_ptr<platform::Scheduler> scheduler = state().scheduler;
    // The entry learns its own handle after registration, to remove itself before the call.
    auto handle = std::make_shared<platform::Scheduler::Handle>(0);
    *handle = registerEntry(interval, [callback = std::move(callback), scheduler, handle](float) {
        removeEntry(scheduler, *handle);
        guarded("delayCallOnce callback", callback);
    });
    return std::make_shared<TimerHandle>(scheduler, *handle);
}

TimerPtr delayCallOnce(float interval, platform::Function callback, platform::Args values) {
    return delayCallOnce(interval, bind(std::move(callback), std::move(values)));
}

platform::Scheduler::Handle scheduleUpdateGlobal(std::function<void(float dt)> listener) {
    return registerEntry(0, [listener = std::move(listener)](float dt) {
        guarded("scheduleUpdateGlobal listener", [&] { listener(dt); });
    });
}

void unscheduleGlobal(platform::Scheduler::Handle id) {
    if (Runtime::hasCurrent()) removeEntry(state().scheduler, id);
}

void setTimerScheduler(std::shared_ptr<platform::Scheduler> scheduler) {
    state().scheduler = std::move(scheduler);
}

std::shared_ptr<platform::Scheduler> timerScheduler() { return state().scheduler.lock(); }

}  // namespace qorble
