#include "platform/Action.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/Node.h"

namespace platform {

PLATFORM_DEFINE_METHODS(Action, (Object)) {}

ActionPtr Action::reverse() const { throw std::logic_error("this action has no reverse"); }

void Action::startWithTarget(Node* target) {
    target_ = target;
    running_ = true;
    ++runSerial_;
}

void Action::stop() {
    running_ = false;
    ++runSerial_;
}

void Action::update(float) {}

FiniteTimeAction::FiniteTimeAction(float duration) : duration_(duration) {
    if (!(duration >= 0) || !std::isfinite(duration)) {
        throw std::invalid_argument("an action's duration must be finite and not negative, not " +
                                    std::to_string(duration));
    }
}

std::shared_ptr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const {
    return std::static_pointer_cast<FiniteTimeAction>(clone());
}

std::shared_ptr<FiniteTimeAction> FiniteTimeAction::reverseFinite() const {
    return std::static_pointer_cast<FiniteTimeAction>(reverse());
}

FiniteActionPtr requireFinite(const ActionPtr& action, const char* who) {
    if (!action) throw std::invalid_argument(std::string(who) + ": null action");
    if (!action->isFinite()) {
        throw std::invalid_argument(std::string(who) + ": the action never ends");
    }
    return std::static_pointer_cast<FiniteTimeAction>(action);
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

Speed::Speed(ActionPtr inner, float speed) : inner_(std::move(inner)), speed_(checkedSpeed(speed)) {
    if (!inner_) throw std::invalid_argument("Speed: null action");
}

std::shared_ptr<Speed> Speed::create(ActionPtr inner, float speed) {
    return std::make_shared<Speed>(std::move(inner), speed);
}

void Speed::setSpeed(float speed) { speed_ = checkedSpeed(speed); }

ActionPtr Speed::clone() const { return create(inner_->clone(), speed_); }

ActionPtr Speed::reverse() const { return create(inner_->reverse(), speed_); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    if (inner_->isRunning()) inner_->stop();
    Action::stop();
}

void Speed::step(float dt) { inner_->step(dt * speed_); }

bool Speed::isDone() const { return inner_->isDone(); }

}  // namespace platform
