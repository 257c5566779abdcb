// The interval base and the composites: Sequence, Spawn, Repeat, RepeatForever, DelayTime.

#include "platform/ActionInterval.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Adds up in double and rounds once at the end, so many short children do not pile up float
// errors. No children give 0.
float sumOfDurations(const std::vector<ActionPtr>& actions) {
    double total = 0;
    for (const ActionPtr& action : actions)
        total += requireFinite(action, "Sequence")->getDuration();
    return static_cast<float>(total);
}

float longestDuration(const std::vector<ActionPtr>& actions) {
    float longest = 0;
    for (const ActionPtr& action : actions) {
        longest = std::max(longest, requireFinite(action, "Spawn")->getDuration());
    }
    return longest;
}

// Deep copy: each child keeps its own running state, so two composites must not share children.
std::vector<ActionPtr> clones(const ActionList& actions) {
    std::vector<ActionPtr> out;
    out.reserve(actions.size());
    for (const FiniteTimeAction* action : actions) out.push_back(action->clone());
    return out;
}

void stopIfRunning(Action& action) {
    if (action.isRunning()) action.stop();
}

}  // namespace

// --- ActionInterval ------------------------------------------------------------------------

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    setFlag(kDone, false);
}

// Turns elapsed seconds into progress: with a duration of 1 and steps of 0.25, update() gets 0.25,
// 0.5, 0.75 and then exactly 1. The slack keeps rounding from costing an extra frame, and for dt
// >= 0 a zero duration ends on the first step without reaching the division. elapsed_ is not
// clamped at the end.
void ActionInterval::step(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kTimeSlack) {
        setFlag(kDone, true);  // before update: a callback in it may restart this action
        update(1.0f);
    } else {
        update(static_cast<float>(std::max(0.0, elapsed_ / duration_)));
    }
}

// --- ActionList ----------------------------------------------------------------------------

ActionList::ActionList(const std::vector<ActionPtr>& actions, const char* who, bool withMarks)
    : size_(0), marked_(withMarks ? 1 : 0), inlineMarks_(0) {
    // Every child is checked before any is taken.
    for (const ActionPtr& action : actions) adoptFinite(action, who);
    if (actions.empty()) return;
    const std::uint32_t count = static_cast<std::uint32_t>(actions.size());
    size_ = count;
    FiniteTimeAction** items = inline_;
    if (!inlined()) {
        items_ = static_cast<FiniteTimeAction**>(action_memory::allocate(blockBytes()));
        items = items_;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        items[i] = static_cast<FiniteTimeAction*>(actions[i].get());
        // The list stores raw pointers and holds one count on each child, given back in the
        // destructor.
        items[i]->retain();
    }
    if (marked_) setMarks(false);
}

// Inline lists keep one bit per child, so i = 2 is the bit of value 4; lists in a block keep one
// byte per child.
void ActionList::setMark(std::size_t i, bool on) {
    if (!inlined()) {
        blockMarks()[i] = on ? 1 : 0;
        return;
    }
    const std::uint32_t bit = 1u << i;
    inlineMarks_ = on ? (inlineMarks_ | bit) : (inlineMarks_ & ~bit);
}

void ActionList::setMarks(bool on) {
    if (!inlined()) {
        std::fill_n(blockMarks(), size_, static_cast<std::uint8_t>(on ? 1 : 0));
        return;
    }
    // A size of 3 gives binary 111 and a size of 0 gives 0. An inline list must stay shorter than
    // 32, the width of the shifted value.
    inlineMarks_ = on ? (1u << size_) - 1 : 0;
}

ActionList::~ActionList() {
    // Children first: their pointers are read from the block that goes next.
    for (FiniteTimeAction* action : *this) action->release();
    if (!inlined()) action_memory::release(items_, blockBytes());
}

// Room for the pointers, plus one mark byte per child if marks are kept: with 8-byte pointers, 10
// marked children take 90 bytes. Allocation and release must get the same number, so size_ and
// marked_ have to stay fixed while the block lives.
std::size_t ActionList::blockBytes() const {
    return size_ * sizeof(FiniteTimeAction*) + (marked_ ? size_ : 0);
}

std::vector<FiniteActionPtr> ActionList::handles() const {
    std::vector<FiniteActionPtr> out;
    out.reserve(size_);
    for (FiniteTimeAction* action : *this) out.push_back(actionHandle(action));
    return out;
}

// --- Sequence ------------------------------------------------------------------------------

std::shared_ptr<Sequence> Sequence::create(std::vector<ActionPtr> actions) {
    return makeAction<Sequence>(std::move(actions));
}

Sequence::Sequence(std::vector<ActionPtr> actions)
    : ActionInterval(sumOfDurations(actions)), actions_(actions, "Sequence", false) {}

ActionPtr Sequence::clone() const { return create(clones(actions_)); }

ActionPtr Sequence::reverse() const {
    std::vector<ActionPtr> reversed;
    reversed.reserve(actions_.size());
    for (std::size_t i = actions_.size(); i-- > 0;) reversed.push_back(actions_[i].reverse());
    return create(std::move(reversed));
}

// Starts no child; update() starts each one when its time comes, so a child sees the target as the
// earlier ones left it. Advancing serial_ tells an update() still on the stack that its run is
// over.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    serial_.advance();
    reached_ = 0;
    setFlag(kOwnFlag, false);
}

void Sequence::stop() {
    if (active() && reached_ < actions_.size()) stopIfRunning(actions_[reached_]);
    setFlag(kOwnFlag, false);
    serial_.advance();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const std::uint32_t serial = serial_.value();
    const double now = static_cast<double>(t) * getDuration();
    const std::size_t count = actions_.size();
    // Where actions_[reached_] starts: the durations before it, added up in order.
    double start = 0;
    for (std::uint32_t i = 0; i < reached_ && i < count; ++i) start += actions_[i].getDuration();
    while (reached_ < count) {
        FiniteTimeAction& child = actions_[reached_];
        const double duration = child.getDuration();
        if (!active()) {
            // Not there yet (under an ease time can run backwards).
            if (reached_ > 0 && t != 1 && now < start - kTimeSlack) return;
            child.startWithTarget(target_);
            setFlag(kOwnFlag, true);
        }
        // The last child ends only at t == 1 unless it has no duration, so neither rounding nor an
        // overshooting ease ends it early; with t above 1 it gets progress above 1.
        const bool last = reached_ + 1 == count;
        const bool finishes =
            t == 1 || duration <= 0 || (!last && now >= start + duration - kTimeSlack);
        if (!finishes) {
            child.update(static_cast<float>((now - start) / duration));
            return;
        }
        child.update(1.0f);
        // The child may have run a callback that stopped or restarted this sequence; reached_ and
        // the flag then belong to another run.
        if (serial_.changedFrom(serial)) return;
        stopIfRunning(child);
        setFlag(kOwnFlag, false);
        start += child.getDuration();
        ++reached_;
    }
}

// --- Spawn ---------------------------------------------------------------------------------

std::shared_ptr<Spawn> Spawn::create(std::vector<ActionPtr> actions) {
    return makeAction<Spawn>(std::move(actions));
}

Spawn::Spawn(std::vector<ActionPtr> actions)
    : ActionInterval(longestDuration(actions)), actions_(actions, "Spawn", true) {
    // Nothing to stop before the first start.
    actions_.setMarks(true);
}

ActionPtr Spawn::clone() const { return create(clones(actions_)); }

ActionPtr Spawn::reverse() const {
    // A shorter child ran at the start; reversed, it runs at the end.
    std::vector<ActionPtr> reversed;
    reversed.reserve(actions_.size());
    for (const FiniteTimeAction* action : actions_) {
        // With children of 1 and 3 seconds, the shorter one waits 2 seconds first.
        const float wait = getDuration() - action->getDuration();
        if (wait > 0) {
            reversed.push_back(Sequence::create({DelayTime::create(wait), action->reverse()}));
        } else {
            reversed.push_back(action->reverse());
        }
    }
    return create(std::move(reversed));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    serial_.advance();
    // A mark means finished and stopped, so all are cleared for the new run before any child
    // starts.
    actions_.setMarks(false);
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!actions_.marked(i)) stopIfRunning(actions_[i]);
    }
    serial_.advance();
    ActionInterval::stop();
}

// Gives each unfinished child its own progress: at t = 0.5 of 4 seconds, a 1-second child gets 1
// and is marked, while a 4-second child gets 0.5. A child as long as the whole gets t itself,
// which spares it rounding and passes on the overshoot of an ease.
void Spawn::update(float t) {
    const std::uint32_t serial = serial_.value();
    const double now = static_cast<double>(t) * getDuration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_.marked(i)) continue;
        FiniteTimeAction& child = actions_[i];
        const double duration = child.getDuration();
        const bool longest = duration >= getDuration();
        if (t == 1 || duration <= 0 || (!longest && now >= duration - kTimeSlack)) {
            child.update(1.0f);
            if (serial_.changedFrom(serial)) return;
            stopIfRunning(child);
            actions_.setMark(i, true);
        } else {
            child.update(longest ? t : static_cast<float>(now / duration));
            // Checked here too, unlike in Sequence, because the loop goes on to further children
            // after an unfinished one.
            if (serial_.changedFrom(serial)) return;
        }
    }
}

// --- Repeat --------------------------------------------------------------------------------

std::shared_ptr<Repeat> Repeat::create(ActionPtr inner, unsigned times) {
    return makeAction<Repeat>(std::move(inner), times);
}

// Zero times gives a duration of 0, and update() then never starts the inner action.
Repeat::Repeat(ActionPtr inner, unsigned times)
    : ActionInterval(static_cast<float>(
          static_cast<double>(requireFinite(inner, "Repeat")->getDuration()) * times)),
      inner_(adoptFinite(inner, "Repeat")),
      times_(times) {}

ActionPtr Repeat::clone() const { return create(inner_->clone(), times_); }

ActionPtr Repeat::reverse() const { return create(inner_->reverse(), times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    serial_.advance();
    completed_ = 0;
    setFlag(kOwnFlag, false);
}

void Repeat::stop() {
    if (innerRunning()) stopIfRunning(*inner_);
    setFlag(kOwnFlag, false);
    serial_.advance();
    ActionInterval::stop();
}

// With 3 runs, t = 0.5 gives runs = 1.5: the first run is finished, then the inner action is
// started again and gets 0.5.
void Repeat::update(float t) {
    const std::uint32_t serial = serial_.value();
    const double duration = inner_->getDuration();
    // Progress counted in runs of the inner action.
    const double runs = t == 1 ? times_ : static_cast<double>(t) * times_;
    // kTimeSlack is in seconds while runs are counted in inner durations, hence the division.
    const double slack = duration > 0 ? kTimeSlack / duration : 0;
    while (completed_ < times_) {
        if (!innerRunning()) {
            inner_->startWithTarget(target_);
            setFlag(kOwnFlag, true);
        }
        const bool lastRun = completed_ + 1 == times_;
        const bool finishes =
            t == 1 || duration <= 0 || (!lastRun && runs >= completed_ + 1 - slack);
        if (!finishes) {
            inner_->update(static_cast<float>(runs - completed_));
            return;
        }
        inner_->update(1.0f);
        if (serial_.changedFrom(serial)) return;
        stopIfRunning(*inner_);
        setFlag(kOwnFlag, false);
        ++completed_;
    }
}

// --- RepeatForever -------------------------------------------------------------------------

std::shared_ptr<RepeatForever> RepeatForever::create(ActionPtr inner) {
    return makeAction<RepeatForever>(std::move(inner));
}

RepeatForever::RepeatForever(ActionPtr inner) : inner_(adoptFinite(inner, "RepeatForever")) {}

ActionPtr RepeatForever::clone() const { return create(inner_->clone()); }

ActionPtr RepeatForever::reverse() const { return create(inner_->reverse()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    serial_.advance();
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    stopIfRunning(*inner_);
    serial_.advance();
    Action::stop();
}

void RepeatForever::step(float dt) {
    const std::uint32_t serial = serial_.value();
    inner_->step(dt);
    // Time past the end of a run starts the next; a long frame may span several runs, each of
    // which runs through (up to a bound, for very short inner actions).
    for (int runs = 0; runs < 64 && !serial_.changedFrom(serial) && inner_->isDone(); ++runs) {
        // Read before the restart, which sets the elapsed time back. With a 1-second inner action
        // and a step of 2.5, the loop carries over 1.5 and then 0.5.
        const double over = inner_->getOverrun();
        stopIfRunning(*inner_);
        inner_->startWithTarget(target_);
        // An inner action without duration runs once per step; otherwise it would use up the
        // rounds of this loop in a single frame.
        if (inner_->getDuration() <= 0 || over <= 0) return;
        inner_->step(static_cast<float>(over));
    }
}

// --- DelayTime -----------------------------------------------------------------------------

std::shared_ptr<DelayTime> DelayTime::create(float duration) {
    return makeAction<DelayTime>(duration);
}

ActionPtr DelayTime::clone() const { return create(getDuration()); }

// A wait has no direction, so its reverse is the same wait.
ActionPtr DelayTime::reverse() const { return create(getDuration()); }

}  // namespace platform
