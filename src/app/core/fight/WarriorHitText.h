#pragma once

// The visual layer of a battle unit: the part that stands on the battle screen's unit layer
// (`Node_fight`), carries the card, the effects and the floating texts, and is what the skill
// actions move, scale and turn. Its unit places it at the unit's rest position.
//
// What is here is what the battle screen and the action library use: the effect node (with an
// object id, so that effect orders can name it as parent), the initial scale that scale actions
// multiply, the entrance animation "stars", and the name. The card, hit numbers, buff and anger
// texts come with the units' own presentation.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class Warrior;
class WarriorData;

class WarriorHitText : public BaseUI {
    PLATFORM_METHODS(WarriorHitText)
  public:
    // View data {warriorID}: the object id of its unit.
    WarriorHitText(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The entrance animation "stars" of its layout.
    void playLoadAnimation();
    void showName();
    void hideName();

    float getInitScaleX() const { return initScaleX_; }
    float getInitScaleY() const { return initScaleY_; }
    void setInitScaleX(float scale) { initScaleX_ = scale; }
    void setInitScaleY(float scale) { initScaleY_ = scale; }

    std::shared_ptr<Warrior> getWarrior() const;
    std::shared_ptr<WarriorData> getWarriorData() const;
    // `node_effect`: the parent of the unit's start and hit effects.
    platform::NodePtr getEffectNode() const { return ui("node_effect"); }

  private:
    ObjectId warriorID_ = 0;
    float initScaleX_ = 1;
    float initScaleY_ = 1;
};

}  // namespace qorble
