#pragma once

// The process-wide director: the frame clock, the running scene, the design resolution, and the
// Scheduler, ActionManager and MainThreadQueue that every node uses.
//
// One frame (drawFrame), in this order:
//   1. the clock: frame count + 1, total time + interval (callbacks of frame n see frame n);
//   2. scheduler.update(dt);
//   3. actionManager.update(dt x scheduler time scale);
//   4. a scene switch asked for since the last frame (runWithScene, replaceScene) or end():
//      the old scene gets exitTransitionStart, exit and cleanup, then the new one enter and
//      enterTransitionFinish;
//   5. mainThreadQueue.drain() (completions that other threads posted).
// The headless clock is virtual: every frame advances it by the animation interval (1/60 s by
// default), whatever the wall clock says.
//
// Nodes bind to the director that is current when they are made. resetForTests() drops the
// current director with its scene, actions and scheduled callbacks, without node events, and
// makes a fresh one; nodes of the old one keep working but their actions no longer run.

#include <cstdint>
#include <memory>

#include "platform/Geometry.h"
#include "platform/Resolution.h"

namespace platform {

class ActionManager;
class EventDispatcher;
class MainThreadQueue;
class Scene;
class Scheduler;

class Director {
  public:
    // The client's design resolution and fit rule: 640 x 960; FIXED_HEIGHT, unless the frame's
    // width / height is at most 1.34, then FIXED_WIDTH.
    static constexpr float kDesignWidth = 640;
    static constexpr float kDesignHeight = 960;
    static constexpr double kFixedWidthMaxAspect = 1.34;
    static ResolutionPolicy fitPolicyForFrame(Size frameSize);

    // Made on first use.
    static Director& getInstance();
    // Nothing when no director has been made (or after shutdown()).
    static Director* current();
    static Director& resetForTests();
    // Destroys the director (process exit).
    static void shutdown();

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- time -------------------------------------------------------------------------------
    void drawFrame();
    void stepFrames(std::uint64_t frames);
    // As many frames as fit in `seconds` (rounded up; a frame counts when it ends within a
    // microsecond of the mark).
    void stepSeconds(double seconds);
    // Throws std::invalid_argument unless positive and finite.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    float getDeltaTime() const { return deltaTime_; }
    double getTotalTime() const { return totalTime_; }
    std::uint64_t getFrameCount() const { return frameCount_; }

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    MainThreadQueue& getMainThreadQueue() { return *mainThreadQueue_; }
    // Touches of the running scene; the front end (or a test) feeds it.
    EventDispatcher& getEventDispatcher() { return *eventDispatcher_; }
    const std::shared_ptr<EventDispatcher>& eventDispatcherHandle() const {
        return eventDispatcher_;
    }
    const std::shared_ptr<Scheduler>& schedulerHandle() const { return scheduler_; }
    const std::shared_ptr<ActionManager>& actionManagerHandle() const { return actionManager_; }
    // For other threads: keeps the queue alive past a reset.
    const std::shared_ptr<MainThreadQueue>& mainThreadQueueHandle() const {
        return mainThreadQueue_;
    }

    // --- scenes -----------------------------------------------------------------------------
    // The first scene; throws std::logic_error when one runs already or waits to, and
    // std::invalid_argument for null. Takes effect in the next frame.
    void runWithScene(std::shared_ptr<Scene> scene);
    // Takes effect in the next frame; with no scene yet it is runWithScene. A later call before
    // that frame wins.
    void replaceScene(std::shared_ptr<Scene> scene);
    const std::shared_ptr<Scene>& getRunningScene() const { return runningScene_; }
    bool hasPendingScene() const { return nextScene_ != nullptr; }
    // In the next frame instead of running it: the scene exits and is cleaned up, every action
    // and scheduled callback is dropped, and later frames do nothing.
    void end();
    bool isEnded() const { return ended_; }

    // --- resolution -------------------------------------------------------------------------
    // Sizes must be positive and finite (std::invalid_argument otherwise).
    void setFrameSize(Size frameSize);
    void setDesignResolutionSize(Size designSize, ResolutionPolicy policy);
    // The client's resolution for the current frame: 640 x 960 under fitPolicyForFrame.
    void applyDefaultDesignResolution();
    Size getFrameSize() const { return fit_.frameSize; }
    Size getDesignResolutionSize() const { return fit_.designSize; }
    ResolutionPolicy getResolutionPolicy() const { return fit_.policy; }
    Size getWinSize() const { return fit_.winSize; }
    Size getVisibleSize() const { return fit_.visibleSize; }
    Vec2 getVisibleOrigin() const { return fit_.visibleOrigin; }
    float getScaleX() const { return fit_.scaleX; }
    float getScaleY() const { return fit_.scaleY; }
    Rect getViewportRect() const { return fit_.viewport; }
    const ResolutionFit& getResolutionFit() const { return fit_; }

  private:
    void switchScene();
    void purge();

    // Declared in this order so that they go in the reverse one: the scenes (and their nodes)
    // first, while the action manager and scheduler they use still exist.
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<ActionManager> actionManager_;
    std::shared_ptr<MainThreadQueue> mainThreadQueue_;
    std::shared_ptr<EventDispatcher> eventDispatcher_;
    std::shared_ptr<Scene> runningScene_;
    std::shared_ptr<Scene> nextScene_;

    double interval_ = 1.0 / 60.0;
    float deltaTime_ = 0;
    double totalTime_ = 0;
    std::uint64_t frameCount_ = 0;
    bool endRequested_ = false;
    bool ended_ = false;
    ResolutionFit fit_;
};

}  // namespace platform
