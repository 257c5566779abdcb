#include "platform/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Log.h"

// Choices beyond what the header fixes:
// - Entries run in registration order. Time is accumulated in double; an interval counts as
//   passed when the accumulated time is within kTimeTolerance of it, so that 30 frames of 1/60 s
//   reach 0.5 s despite rounding. After a firing the accumulated time restarts from 0.
// - Pause belongs to the target, not to an entry: a paused target's entries neither run nor
//   accumulate time, and continue from where they stood when it resumes. `schedule(...,
//   paused = true)` pauses the target; `paused = false` leaves the target's state as it is, so a
//   new entry of a paused target waits with the others. The pause is remembered even while the
//   target has no entries; unscheduleAllForTarget and unscheduleAll forget it (owners call one of
//   them when they go away, so a later object at the same address starts unpaused). Entries
//   without a target (null) cannot be paused.
// - A negative or non-finite dt counts as 0; a negative or non-finite interval as 0; a negative
//   or non-finite time scale is refused. An empty callback is refused with handle 0. A callback
//   that throws is reported through Log and the frame goes on. update() called from inside a
//   callback does nothing.

namespace platform {

namespace {

constexpr double kTimeTolerance = 1e-6;

void report(std::string_view what) { Log::error(std::string("scheduler: ") + std::string(what)); }

}  // namespace

struct Scheduler::Impl {
    struct TargetState {
        const void* key = nullptr;
        bool paused = false;
        std::size_t live = 0;
        // Handles of the target's entries; removed ones are pruned lazily.
        std::vector<Handle> handles;
    };

    struct Entry {
        Handle handle;
        Callback callback;
        double interval;
        double elapsed;
        TargetState* target;  // null for untargeted entries; not used once the entry is dead
        bool repeat;
        bool alive;
    };

    // Both lists are sorted by handle (handles only grow), and every handle in `added` is larger
    // than every handle in `entries`. Entries registered during a frame wait in `added` so that
    // `entries` never reallocates under a running callback.
    std::vector<Entry> entries;
    std::vector<Entry> added;
    std::unordered_map<const void*, TargetState> targets;  // node-based: pointers stay valid
    Handle nextHandle = 1;
    std::size_t live = 0;
    std::size_t dead = 0;  // dead entries still stored in `entries`
    float scale = 1.0f;
    bool updating = false;

    static Entry* find(std::vector<Entry>& list, Handle handle) {
        auto it = std::lower_bound(list.begin(), list.end(), handle,
                                   [](const Entry& e, Handle h) { return e.handle < h; });
        return it != list.end() && it->handle == handle ? &*it : nullptr;
    }

    Entry* findLive(Handle handle) {
        Entry* e = find(entries, handle);
        if (e == nullptr) e = find(added, handle);
        return e != nullptr && e->alive ? e : nullptr;
    }

    TargetState* targetFor(const void* target) {
        if (target == nullptr) return nullptr;
        TargetState& state = targets[target];
        state.key = target;
        return &state;
    }

    void forgetIfIdle(TargetState* state) {
        if (state != nullptr && state->live == 0 && !state->paused) targets.erase(state->key);
    }

    // Marks an entry dead; its callback is destroyed only at the next compaction, so a callback
    // may remove itself while it runs.
    void remove(Entry& e) {
        e.alive = false;
        --live;
        if (&e >= entries.data() && &e < entries.data() + entries.size()) ++dead;
        if (TargetState* state = e.target) {
            e.target = nullptr;
            --state->live;
            pruneHandles(*state);
            forgetIfIdle(state);
        }
    }

    void pruneHandles(TargetState& state) {
        if (state.handles.size() < 16 || state.handles.size() < 2 * state.live) return;
        std::erase_if(state.handles, [this](Handle h) { return findLive(h) == nullptr; });
    }

    // Drops dead entries and takes in those registered during the frame. The dead callbacks are
    // destroyed last, once the lists are whole again: their captured state may call back in.
    void compact() {
        std::vector<Callback> graveyard;
        if (dead > 0) {
            graveyard.reserve(dead);
            for (auto& e : entries) {
                if (!e.alive) graveyard.push_back(std::move(e.callback));
            }
            std::erase_if(entries, [](const Entry& e) { return !e.alive; });
            dead = 0;
        }
        for (auto& e : added) {
            if (e.alive) {
                entries.push_back(std::move(e));
            } else {
                graveyard.push_back(std::move(e.callback));
            }
        }
        added.clear();
    }

    // Outside a frame, compacts once the dead make up half of the list.
    void compactIfSparse() {
        if (!updating && dead > 32 && dead * 2 > entries.size()) compact();
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() {
    // Callbacks are destroyed while the scheduler is still whole (and empty), in case their
    // captured state calls back in.
    std::vector<Impl::Entry> entries = std::move(impl_->entries);
    std::vector<Impl::Entry> added = std::move(impl_->added);
    impl_->entries.clear();
    impl_->added.clear();
    impl_->targets.clear();
    impl_->live = 0;
    impl_->dead = 0;
}

Scheduler::Handle Scheduler::schedule(Callback callback, float interval, bool repeat,
                                      const void* target, bool paused) {
    Impl& s = *impl_;
    if (!callback) {
        report("an empty callback is not scheduled");
        return 0;
    }
    const Handle handle = s.nextHandle++;
    Impl::TargetState* state = s.targetFor(target);
    if (state != nullptr) {
        ++state->live;
        state->handles.push_back(handle);
        if (paused) state->paused = true;
    }
    const double safeInterval = std::isfinite(interval) && interval > 0 ? interval : 0.0;
    Impl::Entry entry{handle, std::move(callback), safeInterval, 0.0, state, repeat, true};
    (s.updating ? s.added : s.entries).push_back(std::move(entry));
    ++s.live;
    return handle;
}

bool Scheduler::unschedule(Handle handle) {
    Impl::Entry* e = impl_->findLive(handle);
    if (e == nullptr) return false;
    impl_->remove(*e);
    impl_->compactIfSparse();
    return true;
}

bool Scheduler::isScheduled(Handle handle) const { return impl_->findLive(handle) != nullptr; }

void Scheduler::unscheduleAllForTarget(const void* target) {
    Impl& s = *impl_;
    auto it = s.targets.find(target);
    if (it == s.targets.end()) return;
    // Keeps the state alive (paused, so not idle) while its entries go, then forgets it.
    it->second.paused = true;
    const std::vector<Handle> handles = std::move(it->second.handles);
    for (Handle h : handles) {
        if (Impl::Entry* e = s.findLive(h)) s.remove(*e);
    }
    s.targets.erase(target);
    s.compactIfSparse();
}

void Scheduler::unscheduleAll() {
    Impl& s = *impl_;
    for (auto* list : {&s.entries, &s.added}) {
        for (auto& e : *list) {
            if (!e.alive) continue;
            e.alive = false;
            e.target = nullptr;
            if (list == &s.entries) ++s.dead;
        }
    }
    s.live = 0;
    s.targets.clear();
    if (!s.updating) s.compact();
}

void Scheduler::pauseTarget(const void* target) {
    if (Impl::TargetState* state = impl_->targetFor(target)) state->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    Impl& s = *impl_;
    auto it = s.targets.find(target);
    if (it == s.targets.end()) return;
    it->second.paused = false;
    s.forgetIfIdle(&it->second);
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = impl_->targets.find(target);
    return it != impl_->targets.end() && it->second.paused;
}

void Scheduler::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        report("time scale must be a finite number of at least 0; keeping the old one");
        return;
    }
    impl_->scale = scale;
}

float Scheduler::timeScale() const { return impl_->scale; }

void Scheduler::update(float dt) {
    Impl& s = *impl_;
    if (s.updating) return;
    s.updating = true;
    const double step = std::isfinite(dt) && dt > 0 ? static_cast<double>(dt) * s.scale : 0.0;
    // Entries appended to `added` during the frame are not part of this frame.
    const std::size_t count = s.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Impl::Entry& e = s.entries[i];
        if (!e.alive || (e.target != nullptr && e.target->paused)) continue;
        e.elapsed += step;
        if (e.elapsed + kTimeTolerance < e.interval) continue;
        const float passed = static_cast<float>(e.elapsed);
        e.elapsed = 0.0;
        if (!e.repeat) {
            // Removed before it runs, so that stopping it from inside the callback is harmless.
            s.remove(e);
        }
        try {
            e.callback(passed);
        } catch (const std::exception& ex) {
            report(std::string("callback failed: ") + ex.what());
        } catch (...) {
            report("callback failed with an unknown exception");
        }
    }
    s.updating = false;
    s.compact();
}

std::size_t Scheduler::size() const { return impl_->live; }

}  // namespace platform
