/*
 * Creates armature nodes from loaded data and drives their animation frame by frame. create()
 * finds the data by name, or throws, and the constructor takes size and anchor from it. Entering
 * the scene schedules an update that tries the animation's quiet step first and runs the full one
 * only when callbacks may be due. Clones share the same data.
 */
#include "platform/Armature.h"

#include <stdexcept>

#include "platform/ArmatureDataManager.h"

namespace platform {

PLATFORM_DEFINE_METHODS(Armature, (Node)) {}

ArmaturePtr Armature::create(std::string_view name) {
    return create(name, ArmatureDataManager::shared());
}

ArmaturePtr Armature::create(std::string_view name, const ArmatureDataManager& manager) {
    auto data = manager.getArmatureData(name);
    if (!data) {
        throw std::invalid_argument("no loaded armature file defines the armature '" +
                                    std::string(name) + "'");
    }
    return std::make_shared<Armature>(std::move(data));
}

namespace {

// Runs in the initialiser list, so null is refused before the constructor body reads the data.
const std::shared_ptr<const ArmatureData>& checked(
    const std::shared_ptr<const ArmatureData>& data) {
    if (!data) throw std::invalid_argument("Armature: null data");
    return data;
}

}  // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data)
    : data_(checked(data)), animation_(*this) {
    setContentSize(data_->size);
    setAnchorPoint(data_->anchor);
}

void Armature::onEnter() {
    Node::onEnter();
    // Cleanup drops scheduled callbacks; an armature that enters again plays on.
    if (!isScheduled(update_)) {
        // weak_from_this() is still empty in a constructor, so this has to wait until a shared_ptr
        // owns the node.
        owner_ = weak_from_this();
        update_ = scheduleUpdate([this](float dt) {
            if (owner_.expired()) return;
            // Most frames call nothing back; a step that does holds the armature, since a
            // callback may release its last owner.
            if (animation_.updateQuietly(dt)) return;
            const auto keep = owner_.lock();
            if (keep) animation_.update(dt);
        });
    }
}

Node::Ptr Armature::createCloneInstance() const { return std::make_shared<Armature>(data_); }

void Armature::copyProperties(const Node& source) {
    Node::copyProperties(source);
    const auto* other = dynamic_cast<const Armature*>(&source);
    if (other == nullptr) return;
    animation_.setSpeedScale(other->animation_.getSpeedScale());
    if (other->animation_.isPlaying() || other->animation_.isPause()) {
        // The copy starts the movement from its beginning, with the movement's own transition (-1)
        // and the source's looping.
        animation_.play(other->animation_.getCurrentMovementID(), -1,
                        other->animation_.isLooping() ? 1 : 0);
    }
}

}  // namespace platform
