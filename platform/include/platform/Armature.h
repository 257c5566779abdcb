#pragma once

// A node that shows one armature of the data store and plays its movements (getAnimation()).
// Playback runs on the director's scheduler with the node as target, once a frame while the
// node is in a running scene: pausing the node (pause(), or leaving the scene) holds it, and
// the node's own time is the scheduler's (its time scale applies).
//
// The content size and anchor point come from the armature's data. A clone shows the same
// armature at the same speed scale and, when the original was playing a movement, plays it
// from its beginning.

#include <memory>
#include <string>
#include <string_view>

#include "platform/ArmatureAnimation.h"
#include "platform/ArmatureData.h"
#include "platform/Node.h"

namespace platform {

class ArmatureDataManager;

class Armature : public Node {
    PLATFORM_METHODS(Armature)
  public:
    // The armature of that name in the shared data store (or the one given). Throws
    // std::invalid_argument when no loaded file defines it.
    static std::shared_ptr<Armature> create(std::string_view name);
    static std::shared_ptr<Armature> create(std::string_view name,
                                            const ArmatureDataManager& manager);

    // Throws std::invalid_argument for null data.
    explicit Armature(std::shared_ptr<const ArmatureData> data);

    const ArmatureData& getArmatureData() const { return *data_; }
    const std::string& getArmatureName() const { return data_->name; }
    ArmatureAnimation& getAnimation() { return animation_; }
    const ArmatureAnimation& getAnimation() const { return animation_; }

    void onEnter() override;

  protected:
    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    std::shared_ptr<const ArmatureData> data_;
    ArmatureAnimation animation_;
    Scheduler::Handle update_ = 0;
    // The owner as the per-frame entry was made, for the entry; kept here rather than in it so
    // that the entry stays small enough to need no block of its own.
    std::weak_ptr<Object> owner_;
};

using ArmaturePtr = std::shared_ptr<Armature>;

}  // namespace platform
