#pragma once

// The engine's per-frame scheduler: per-frame entries, delayed and repeated calls, each with a
// handle, optionally tied to a target that can be paused and resumed.
//
// Rules: an entry fires at most once a frame, on the first frame at which its interval has
// passed since its registration or its previous firing (interval 0: every frame). An entry
// registered during a frame first runs on the next frame. An entry removed during a frame does
// not run again, not even later in the same frame.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;  // dt: seconds since its previous call
    using Handle = std::uint64_t;                    // 0 is never a live handle

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Repeats every `interval` seconds (or once when repeat is false), until unscheduled.
    Handle schedule(Callback callback, float interval, bool repeat = true,
                    const void* target = nullptr, bool paused = false);
    Handle scheduleOnce(Callback callback, float delay, const void* target = nullptr) {
        return schedule(std::move(callback), delay, false, target);
    }
    Handle scheduleUpdate(Callback callback, const void* target = nullptr) {
        return schedule(std::move(callback), 0.0f, true, target);
    }

    // False when the handle is unknown or already gone; a second call is harmless.
    bool unschedule(Handle handle);
    bool isScheduled(Handle handle) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Scales the dt handed to every entry (1 by default).
    void setTimeScale(float scale);
    float timeScale() const;

    // Runs one frame of entries.
    void update(float dt);
    std::size_t size() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
