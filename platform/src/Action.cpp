/*
 * Supplies memory, tags and checks for actions, and a wrapper that runs another action at a
 * different rate. Small blocks come from two arenas, one behind allocate and one behind
 * allocateHandle, each with its own lock and free lists. Tags sit in a locked table keyed by the
 * action's address, with a flag on the action saying that it has an entry. Composites take their
 * children through adopt or adoptFinite, which reject null and uncounted actions before making a
 * reference.
 */
#include "platform/Action.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/Node.h"

namespace platform {

// --- the arena ------------------------------------------------------------------------------

namespace action_memory {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // let the sanitizer see every block on its own
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kLargest = 512;  // larger blocks come from operator new
constexpr std::size_t kChunk = 16 * 1024;  // small, so that the last one wastes little

// Chunks are never given back: they hold the blocks of the actions to come. Each chunk starts
// with a pointer to the one before, so that every chunk stays reachable.
struct Arena {
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    // Indexed by rounded size / kAlignment; the extra slot lets a block of exactly kLargest bytes
    // have a list.
    void* freed[kLargest / kAlignment + 1] = {};  // per size, a list through the blocks
    // Both null at first, so the space left is 0 and the first pooled request fetches a chunk.
    char* next = nullptr;
    char* end = nullptr;
    void* chunks = nullptr;
};

Arena& arena() {
    static Arena* const instance = new Arena;  // outlives every static that holds actions
    return *instance;
}

// Separate from arena(): a block must go back to the arena it was taken from.
Arena& handleArena() {
    static Arena* const instance = new Arena;
    return *instance;
}

// Spins until the flag is free and clears it on scope exit, also when take throws. Acquire pairs
// with release so that the next holder sees the list changes of the previous one.
struct Hold {
    Arena& a;
    explicit Hold(Arena& arena) : a(arena) {
        while (a.busy.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Hold() { a.busy.clear(std::memory_order_release); }
};

// Rounds up to a multiple of kAlignment: if that were 16, 40 bytes would become 48 and use list 3.
std::size_t rounded(std::size_t bytes) {
    return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

void* take(Arena& a, std::size_t bytes) {
    bytes = rounded(bytes);
    if (!kPooled || bytes > kLargest) return ::operator new(bytes);
    Hold hold(a);
    void*& list = a.freed[bytes / kAlignment];
    if (list) {
        void* block = list;
        // A free block stores the address of the next free one in its own first bytes, so popping
        // it reads the new head from there.
        list = *static_cast<void**>(block);
        return block;
    }
    // The tail of the old chunk is given up here; it is shorter than the request, so under
    // kLargest bytes.
    if (static_cast<std::size_t>(a.end - a.next) < bytes) {
        char* chunk = static_cast<char*>(std::malloc(kChunk));
        if (!chunk) throw std::bad_alloc();
        *reinterpret_cast<void**>(chunk) = a.chunks;
        a.chunks = chunk;
        // The link takes a whole kAlignment unit, so that the blocks after it stay aligned.
        a.next = chunk + kAlignment;
        a.end = chunk + kChunk;
    }
    void* block = a.next;
    a.next += bytes;
    return block;
}

// `bytes` must round to the same size as in the matching take: it decides between operator delete
// and the pool, and picks the list. A wrong size would later hand out a block that is too short.
void give(Arena& a, void* block, std::size_t bytes) noexcept {
    if (!block) return;
    bytes = rounded(bytes);
    if (!kPooled || bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    Hold hold(a);
    void*& list = a.freed[bytes / kAlignment];
    *static_cast<void**>(block) = list;
    list = block;
}

}  // namespace

void* allocate(std::size_t bytes) { return take(arena(), bytes); }
void release(void* block, std::size_t bytes) noexcept { give(arena(), block, bytes); }
void* allocateHandle(std::size_t bytes) { return take(handleArena(), bytes); }
void releaseHandle(void* block, std::size_t bytes) noexcept { give(handleArena(), block, bytes); }

void Release::operator()(const Action* action) const noexcept {
    if (action) action->release();
}

}  // namespace action_memory

// --- Action ---------------------------------------------------------------------------------

ActionPtr Action::reverse() const { throw std::logic_error("this action has no reverse"); }

void Action::startWithTarget(Node* target) {
    target_ = target;
    setFlag(kRunning, true);
}

// Leaves target_ as the last start set it.
void Action::stop() { setFlag(kRunning, false); }

// --- tags -----------------------------------------------------------------------------------

namespace {

// The tags of the actions that have one (kTagged), by address. An action may end on any
// thread that drops its last handle, hence the lock.
struct Tags {
    std::mutex lock;
    std::unordered_map<const Action*, int> values;
};

Tags& tags() {
    static Tags* const instance = new Tags;  // outlives every static that holds actions
    return *instance;
}

}  // namespace

// The table entry and kTagged change together under the lock; kInvalidTag removes both, and
// another tag replaces the earlier one.
void Action::setTag(int tag) {
    Tags& table = tags();
    std::lock_guard<std::mutex> hold(table.lock);
    if (tag == kInvalidTag) {
        table.values.erase(this);
        setFlag(kTagged, false);
        return;
    }
    table.values[this] = tag;
    setFlag(kTagged, true);
}

int Action::taggedValue() const {
    Tags& table = tags();
    std::lock_guard<std::mutex> hold(table.lock);
    auto it = table.values.find(this);
    return it == table.values.end() ? kInvalidTag : it->second;
}

// Needed because memory is reused: a stale entry would be found by a later action at the same
// address.
void Action::forgetTag() noexcept {
    Tags& table = tags();
    std::lock_guard<std::mutex> hold(table.lock);
    table.values.erase(this);
}

void Action::update(float) {}

FiniteTimeAction::FiniteTimeAction(float duration) : duration_(duration) {
    // Written as !(>= 0) so that NaN, which fails every comparison, is rejected too; a duration of
    // 0 passes.
    if (!(duration >= 0) || !std::isfinite(duration)) {
        throw std::invalid_argument("an action's duration must be finite and not negative, not " +
                                    std::to_string(duration));
    }
}

// The cast is unchecked: clone() of a finite action must itself return a finite one.
std::shared_ptr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const {
    return std::static_pointer_cast<FiniteTimeAction>(clone());
}

std::shared_ptr<FiniteTimeAction> FiniteTimeAction::reverseFinite() const {
    return std::static_pointer_cast<FiniteTimeAction>(reverse());
}

// isFinite() vouches for the unchecked cast below, so an action may answer true only if it derives
// from FiniteTimeAction.
FiniteActionPtr requireFinite(const ActionPtr& action, const char* who) {
    if (!action) throw std::invalid_argument(std::string(who) + ": null action");
    if (!action->isFinite()) {
        throw std::invalid_argument(std::string(who) + ": the action never ends");
    }
    return std::static_pointer_cast<FiniteTimeAction>(action);
}

namespace {

void requireCounted(const Action& action, const char* who) {
    if (!action.isCounted()) {
        throw std::invalid_argument(std::string(who) +
                                    ": a composite's child must be made by makeAction");
    }
}

}  // namespace

ActionRef<FiniteTimeAction> adoptFinite(const ActionPtr& action, const char* who) {
    // The shared_ptr returned here dies with this statement; the bare pointer stays good because
    // the caller's `action` still holds the object.
    FiniteTimeAction* finite = requireFinite(action, who).get();
    requireCounted(*finite, who);
    return ActionRef<FiniteTimeAction>(finite);
}

ActionRef<Action> adopt(const ActionPtr& action, const char* who) {
    if (!action) throw std::invalid_argument(std::string(who) + ": null action");
    requireCounted(*action, who);
    return ActionRef<Action>(action.get());
}

// --- Speed ---------------------------------------------------------------------------------

namespace {

float checkedSpeed(float speed) {
    if (!(speed >= 0) || !std::isfinite(speed)) {
        throw std::invalid_argument("speed must be finite and not negative, not " +
                                    std::to_string(speed));
    }
    return speed;
}

}  // namespace

Speed::Speed(ActionPtr inner, float speed)
    : speed_(checkedSpeed(speed)), inner_(adopt(inner, "Speed")) {}

std::shared_ptr<Speed> Speed::create(ActionPtr inner, float speed) {
    return makeAction<Speed>(std::move(inner), speed);
}

// A bad speed throws before the assignment, so the old one stays in force.
void Speed::setSpeed(float speed) { speed_ = checkedSpeed(speed); }

ActionPtr Speed::clone() const { return create(inner_->clone(), speed_); }

// Keeps the speed and reverses the inner action; an inner action without a reverse makes this
// throw as well.
ActionPtr Speed::reverse() const { return create(inner_->reverse(), speed_); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    // The inner action may have been stopped already, so it is asked first and not stopped twice.
    if (inner_->isRunning()) inner_->stop();
    Action::stop();
}

// Scales the time passed on: at speed 2 a dt of 0.1 reaches the inner action as 0.2, and at speed
// 0 it gets steps of 0.
void Speed::step(float dt) { inner_->step(dt * speed_); }

bool Speed::isDone() const { return inner_->isDone(); }

}  // namespace platform
