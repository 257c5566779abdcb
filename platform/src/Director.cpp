#include "platform/Director.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/ActionManager.h"
#include "platform/EventDispatcher.h"
#include "platform/MainThreadQueue.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"

namespace platform {

namespace {

std::unique_ptr<Director>& instanceSlot() {
    static std::unique_ptr<Director> instance;
    return instance;
}

}  // namespace

ResolutionPolicy Director::fitPolicyForFrame(Size frameSize) {
    if (!(frameSize.height > 0)) return ResolutionPolicy::FixedHeight;
    const double aspect = static_cast<double>(frameSize.width) / frameSize.height;
    return aspect <= kFixedWidthMaxAspect ? ResolutionPolicy::FixedWidth
                                          : ResolutionPolicy::FixedHeight;
}

Director& Director::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<Director>();
    return *slot;
}

Director* Director::current() { return instanceSlot().get(); }

Director& Director::resetForTests() {
    shutdown();
    return getInstance();
}

void Director::shutdown() {
    // Moved out first: nodes dying with the old director must not find it as current.
    std::unique_ptr<Director> old = std::move(instanceSlot());
    old.reset();
}

Director::Director()
    : scheduler_(std::make_shared<Scheduler>()),
      actionManager_(std::make_shared<ActionManager>()),
      mainThreadQueue_(std::make_shared<MainThreadQueue>()),
      eventDispatcher_(std::make_shared<EventDispatcher>([this] { return runningScene_.get(); })),
      deltaTime_(static_cast<float>(interval_)) {
    fit_ = fitResolution({kDesignWidth, kDesignHeight}, {kDesignWidth, kDesignHeight},
                         ResolutionPolicy::ShowAll);
    applyDefaultDesignResolution();
}

Director::~Director() {
    // Scenes first (members go in reverse order), then the actions, whose targets may hold the
    // last references to nodes that still unschedule on the way out.
    nextScene_.reset();
    runningScene_.reset();
    eventDispatcher_->removeAllListeners();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
}

// --- time ----------------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        throw std::invalid_argument("animation interval must be positive and finite, not " +
                                    std::to_string(seconds));
    }
    interval_ = seconds;
    deltaTime_ = static_cast<float>(seconds);
}

void Director::drawFrame() {
    if (ended_) return;
    if (endRequested_) {
        purge();
        return;
    }
    ++frameCount_;
    totalTime_ += interval_;
    scheduler_->update(deltaTime_);
    actionManager_->update(deltaTime_ * scheduler_->timeScale());
    if (nextScene_) switchScene();
    mainThreadQueue_->drain();
}

void Director::stepFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames && !ended_; ++i) drawFrame();
}

void Director::stepSeconds(double seconds) {
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        throw std::invalid_argument("stepSeconds needs a finite time of 0 or more, not " +
                                    std::to_string(seconds));
    }
    const double frames = std::ceil((seconds - 1e-6) / interval_);
    stepFrames(frames > 0 ? static_cast<std::uint64_t>(frames) : 0);
}

// --- scenes --------------------------------------------------------------------------------

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    if (!scene) throw std::invalid_argument("runWithScene: null scene");
    if (runningScene_ || nextScene_) {
        throw std::logic_error("runWithScene: a scene is already running; use replaceScene");
    }
    nextScene_ = std::move(scene);
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) throw std::invalid_argument("replaceScene: null scene");
    nextScene_ = std::move(scene);
}

void Director::switchScene() {
    const std::shared_ptr<Scene> old = std::move(runningScene_);
    std::shared_ptr<Scene> next = std::move(nextScene_);
    if (old && old != next) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    runningScene_ = next;
    if (next && next != old) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::end() { endRequested_ = true; }

void Director::purge() {
    endRequested_ = false;
    ended_ = true;
    nextScene_.reset();
    if (const std::shared_ptr<Scene> old = std::move(runningScene_)) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    eventDispatcher_->removeAllListeners();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
}

// --- resolution ----------------------------------------------------------------------------

void Director::setFrameSize(Size frameSize) {
    fit_ = fitResolution(frameSize, fit_.designSize, fit_.policy);
}

void Director::setDesignResolutionSize(Size designSize, ResolutionPolicy policy) {
    fit_ = fitResolution(fit_.frameSize, designSize, policy);
}

void Director::applyDefaultDesignResolution() {
    setDesignResolutionSize({kDesignWidth, kDesignHeight}, fitPolicyForFrame(fit_.frameSize));
}

}  // namespace platform
