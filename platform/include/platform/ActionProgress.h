#pragma once

// Percentage tweens for nodes that are also a ProgressTarget. On any other node they do
// nothing but take their time.

#include <memory>

#include "platform/ActionInterval.h"

namespace platform {

class ProgressTarget;

// From the target's percentage at the start to `to`.
class ProgressTo : public ActionInterval {
  public:
    static std::shared_ptr<ProgressTo> create(float duration, float to);
    ProgressTo(float duration, float to) : ActionInterval(duration), to_(to) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // throws: no reverse
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float to_;
    float from_ = 0;
    ProgressTarget* progress_ = nullptr;
};

class ProgressFromTo : public ActionInterval {
  public:
    static std::shared_ptr<ProgressFromTo> create(float duration, float from, float to);
    ProgressFromTo(float duration, float from, float to)
        : ActionInterval(duration), from_(from), to_(to) {}
    ActionPtr clone() const override;
    ActionPtr reverse() const override;  // from `to` back to `from`
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float from_, to_;
    ProgressTarget* progress_ = nullptr;
};

}  // namespace platform
