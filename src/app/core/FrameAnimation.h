#pragma once

// One effect of the effect table as a node: it shows the row's armature, plays its movements by
// name or index, removes itself by its play configuration, follows the battle's speed (speed x
// the row's speed / BASE_TIME) and raises its movement events.
//
//   auto effect = EffectManager::getInstance().createEffect(3001);
//   parent->addChild(effect);
//   effect->playWithConfig(Value::record({{"index", 0}, {"time", -1}}));  // gone when complete
//   effect->getCompleteData()->addCallbackOnce(view->getObjectID(), "onHitDone");
//
// Play configuration fields: `frame` (transition, -1), `isLoop` (the row's), `name` (a movement;
// when the armature lacks it, `index` plays), `index` (0), `time` (-1: removed when the movement
// completes; 0 or more: after that many seconds; any other value, such as -2: never).
// Events on the node: "MovementEvent" {movementType, movementID} and, after registerFrameEvent,
// "FrameEvent" {name, frame of the event, current frame}. Completion callbacks run (weight 100)
// before a removal by completion (weight 0), so an order waiting on the effect finishes first.
//
// An effect whose file is missing, or whose id has no row, has no armature and no id: it plays
// nothing and isLoop() is -1.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "app/core/BaseNode.h"
#include "app/core/CallbackContainer.h"
#include "platform/Armature.h"

namespace qorble {

class EffectManager;

class FrameAnimation : public BaseNode {
    PLATFORM_METHODS(FrameAnimation)
  public:
    static constexpr const char* kMovementEvent = "MovementEvent";
    static constexpr const char* kFrameEvent = "FrameEvent";

    static std::shared_ptr<FrameAnimation> create(const platform::Value& effectID);
    FrameAnimation();
    ~FrameAnimation() override;

    void changeAnimation(const platform::Value& effectID);
    // The armature `projectName` of the file, with the current effect's row; false (and no
    // armature) when the file is missing.
    bool changeAnimationWithPath(std::string_view path, std::string_view projectName);

    // True when a movement started.
    bool playWithConfig(const platform::Value& configData, bool isAutoRemove = true);
    // A loop value of 0 also removes the effect when the movement completes.
    bool play(std::string_view name, std::optional<int> frame = std::nullopt,
              std::optional<int> isLoop = std::nullopt);
    bool playWithIndex(int index, std::optional<int> frame = std::nullopt,
                       std::optional<int> isLoop = std::nullopt);
    bool playWithoutRemove(std::string_view name, std::optional<int> frame = std::nullopt,
                           std::optional<int> isLoop = std::nullopt);
    bool playWithIndexWithoutRemove(int index, std::optional<int> frame = std::nullopt,
                                    std::optional<int> isLoop = std::nullopt);
    bool hasAnimationName(std::string_view name) const;
    bool hasAnimationIndex(const platform::Value& index) const;

    // Destroys the effect at the next completed movement (asked once however often).
    void removeWhenFinished();
    void removeByDelayTime(float delayTime);

    // Records the speed and applies it; non-finite values are ignored.
    void changeSpeed(double speed) override;
    void setSpeedScale(double speed);
    double getBaseSpeed() const { return m_BaseSpeed; }

    void pause() override;
    void resume() override;
    // On every child (the armature and the action holder), remembered.
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const { return m_Opacity; }

    void registerFrameEvent();
    // The row's isLoop; -1 without an effect id.
    int isLoop() const;
    const platform::ArmaturePtr& getArmature() const { return m_Armature; }
    platform::ArmatureAnimation* getArmatureAnimation() const;
    const platform::Value& getEffectID() const { return m_EffectID; }
    const std::shared_ptr<CallbackContainer>& getCompleteData() const { return m_CompleteData; }
    void releaseAnimation();

    void setEffectManager(ObjectId managerID) { m_ManagerID = managerID; }
    // The owner while it lives, else the shared manager.
    EffectManager& getEffectManager() const;

    // The manager forgets it, its completion container goes, then it is released and leaves
    // its parent.
    void destroy() override;

    // Listeners of its own "MovementEvent".
    void onMovementEvent(const platform::Args& args);
    void onRemoveWhenFinished(const platform::Args& args);

  private:
    void loadArmature(std::string_view path, std::string_view projectName);
    void applyRow();
    bool start(std::optional<std::string_view> name, int index, int frame, int loop);

    platform::ArmaturePtr m_Armature;
    platform::Value m_EffectID;
    double m_BaseSpeed = 1;
    std::shared_ptr<CallbackContainer> m_CompleteData;
    ObjectId m_ManagerID = 0;
    std::uint8_t m_Opacity = 255;
    bool frameEvents_ = false;
};

using FrameAnimationPtr = std::shared_ptr<FrameAnimation>;

}  // namespace qorble
