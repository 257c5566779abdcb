/*
 * Actions whose whole effect happens in one call of update(), which ignores its time argument. Run
 * alone, an action gets there through step(), which marks it done first; inside a Sequence, Spawn
 * or Repeat the parent calls update() directly. The node actions do nothing without a target,
 * while CallFunc runs its function even then.
 */
#include "platform/ActionInstant.h"

#include "CallbackReport.h"
#include "platform/Node.h"

namespace platform {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    setFlag(kDone, false);
}

void ActionInstant::step(float) {
    // Set before update() because a CallFunc may restart this action, and a flag set afterwards
    // would mark the new run as done.
    setFlag(kDone, true);
    update(1.0f);
}

std::shared_ptr<Show> Show::create() { return makeAction<Show>(); }
ActionPtr Show::clone() const { return create(); }
ActionPtr Show::reverse() const { return Hide::create(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

std::shared_ptr<Hide> Hide::create() { return makeAction<Hide>(); }
ActionPtr Hide::clone() const { return create(); }
ActionPtr Hide::reverse() const { return Show::create(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

std::shared_ptr<ToggleVisibility> ToggleVisibility::create() {
    return makeAction<ToggleVisibility>();
}
ActionPtr ToggleVisibility::clone() const { return create(); }
ActionPtr ToggleVisibility::reverse() const { return create(); }
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

std::shared_ptr<Place> Place::create(Vec2 position) { return makeAction<Place>(position); }
ActionPtr Place::clone() const { return create(position_); }
// The former position is not recorded, so the reverse places the node at the same point again.
ActionPtr Place::reverse() const { return create(position_); }
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

std::shared_ptr<RemoveSelf> RemoveSelf::create(bool cleanup) {
    return makeAction<RemoveSelf>(cleanup);
}
ActionPtr RemoveSelf::clone() const { return create(cleanup_); }
ActionPtr RemoveSelf::reverse() const { return create(cleanup_); }
void RemoveSelf::update(float) {
    if (target_) target_->removeFromParent(cleanup_);
}

std::shared_ptr<CallFunc> CallFunc::create(Plain function) {
    return makeAction<CallFunc>(PlainTag{}, std::move(function));
}

// Only one of plain_ and withNode_ is constructed, so the destructor must pick that same one by
// hand.
CallFunc::~CallFunc() {
    if (plain()) {
        plain_.~Plain();
    } else {
        withNode_.~WithNode();
    }
}

std::shared_ptr<CallFunc> CallFunc::createWithNode(WithNode function) {
    return makeAction<CallFunc>(std::move(function));
}

ActionPtr CallFunc::clone() const {
    return plain() ? makeAction<CallFunc>(PlainTag{}, plain_) : makeAction<CallFunc>(withNode_);
}
ActionPtr CallFunc::reverse() const { return clone(); }

void CallFunc::update(float) {
    if (!plain() && !withNode_) return;
    // Held through the call, so a function that drops the node's other owners does not destroy it
    // midway. Stays null without a target.
    NodePtr target;
    if (target_) {
        try {
            target = target_->sharedNode();
        } catch (const std::bad_weak_ptr&) {
            // A node not owned by a shared_ptr: the function gets none.
        }
    }
    detail::runGuarded("CallFunc", [&] {
        if (!plain()) {
            withNode_(target);
        } else if (plain_) {
            plain_();
        }
    });
}

}  // namespace platform
