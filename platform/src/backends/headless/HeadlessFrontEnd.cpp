/*
 * Stands in for a screen where there is none: beginFrame accepts every frame, endFrame does
 * nothing but keep time, and finish refuses a screenshot because there are no pixels to save.
 */
#include <chrono>
#include <memory>
#include <thread>

#include "platform/Director.h"
#include "platform/FrontEnd.h"

namespace platform {

namespace {

// Frames paced like a screen unless the run is counted; the virtual clock does not care.
class HeadlessFrontEnd : public FrontEnd {
  public:
    explicit HeadlessFrontEnd(const FrontEndOptions& options)
        : paced_(!options.counted), screenshot_(options.screenshot) {}

    std::string_view name() const override { return "headless"; }
    bool beginFrame() override { return true; }

    void endFrame() override {
        if (!paced_) return;
        using Clock = std::chrono::steady_clock;
        const auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(Director::getInstance().getAnimationInterval()));
        if (!started_) {
            next_ = Clock::now();
            started_ = true;
        }
        // Each deadline grows from the one before, not from the wake-up time, so small delays do
        // not add up over many frames.
        next_ += interval;
        // A deadline already past returns at once, so the frames after a slow one run without
        // waiting until next_ is ahead of the clock again.
        std::this_thread::sleep_until(next_);
    }

    bool finish(std::string* error) override {
        if (screenshot_.empty()) return true;
        if (error) *error = "no screenshot " + screenshot_ + ": nothing is drawn headless";
        return false;
    }

  private:
    bool paced_;
    std::string screenshot_;
    bool started_ = false;
    std::chrono::steady_clock::time_point next_;
};

}  // namespace

std::unique_ptr<FrontEnd> FrontEnd::makeHeadless(const FrontEndOptions& options) {
    return std::make_unique<HeadlessFrontEnd>(options);
}

}  // namespace platform
