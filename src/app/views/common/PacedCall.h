#pragma once

// Sends at most one call per interval: for the requests a countdown's end makes. A server that
// answers with a time already run out would otherwise be asked again at once, for ever. A call
// that comes inside the interval waits for its end (the newest one; one waits at most), so the
// page still moves on. The interval runs on the owner's named action slot, on its scheduler's
// clock, and ends with the owner.
//
//   PacedCall m_infoAsk{*this, 5, "askInfo"};                    // a member of the view
//   m_infoAsk([] { WorldBossService::getWorldBossInfo(); });      // now, or when 5 s are up
//   m_infoAsk.cancel();                                          // a fresh countdown: no ask

#include <functional>
#include <string>

namespace qorble {

class BaseNode;

class PacedCall {
  public:
    PacedCall(BaseNode& owner, double intervalSeconds, std::string slot);
    PacedCall(const PacedCall&) = delete;
    PacedCall& operator=(const PacedCall&) = delete;

    void operator()(std::function<void()> call);
    // A call is waiting for the interval's end.
    bool waiting() const { return static_cast<bool>(pending_); }
    // The waiting call goes no more (its cause is gone); the interval runs on.
    void cancel() { pending_ = nullptr; }

  private:
    void fire(std::function<void()> call);

    BaseNode& owner_;
    double interval_;
    std::string slot_;
    bool resting_ = false;
    std::function<void()> pending_;
};

}  // namespace qorble
