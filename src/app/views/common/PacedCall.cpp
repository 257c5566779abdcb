#include "app/views/common/PacedCall.h"

#include <utility>

#include "app/core/BaseNode.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"

namespace qorble {

PacedCall::PacedCall(BaseNode& owner, double intervalSeconds, std::string slot)
    : owner_(owner), interval_(intervalSeconds), slot_(std::move(slot)) {}

void PacedCall::operator()(std::function<void()> call) {
    if (!call) return;
    if (resting_) {
        pending_ = std::move(call);
        return;
    }
    fire(std::move(call));
}

void PacedCall::fire(std::function<void()> call) {
    resting_ = true;
    // Nothing else runs on the slot: the last interval is over (or ends with this call). The
    // slot dies with the owner, and this object with it: `this` is safe inside.
    owner_.runActionByName(slot_, platform::Sequence::create({
                                      platform::DelayTime::create(static_cast<float>(interval_)),
                                      platform::CallFunc::create([this] {
                                          resting_ = false;
                                          if (auto next = std::exchange(pending_, nullptr)) fire(std::move(next));
                                      }),
                                  }));
    call();
}

}  // namespace qorble
