#pragma once

// The visual layer of a battle unit: the part that stands on the battle screen's unit layer
// (`Node_fight`), carries the card (scaled by the monster's star), the looping buff effects and
// the floating texts, and is what the skill actions move, scale and turn. Its unit places it at
// the unit's rest position and hands it the three perform orders, which it shows and finishes.
//
//   layer->playHP(entry);     // {preHp, descHp, addHp, state, __play_percent__}: number, image
//   layer->playBuff(buff);    // {buffId, type, value, __perform_type__}: name or signed number
//   layer->playAnger(anger);  // {anger, nextAnger, angerChangeValue}: "+1" and its image
//
// Every shown text floats up from 80 below its group's rest position by 20 in 0.5 base
// seconds at the battle's current speed, then the order finishes; an order that shows nothing
// finishes at once. Texts keep one size whatever the card's scale.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class Warrior;
class WarriorData;

class WarriorHitText : public BaseUI {
    PLATFORM_METHODS(WarriorHitText)
  public:
    // The star scale of a monster: entry `star` (from 1) of the ";" list of GameConfig row 58;
    // 1 when the row, the entry or a number is missing, or the number is not above 0.
    static double starScale(const platform::Value& star);

    // View data {warriorID}: the object id of its unit.
    WarriorHitText(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void playHP(const platform::Value& event);
    void playBuff(const platform::Value& event);
    void playAnger(const platform::Value& event);

    // The entrance animation "stars" of its layout.
    void playLoadAnimation();
    // The monster's name over the middle of the card's top edge.
    void showName();
    void hideName();
    // From 4 points up the full-anger animation shows and plays; below it hides.
    void refreshAngerAnimation(const platform::Value& anger);

    float getInitScaleX() const { return initScaleX_; }
    float getInitScaleY() const { return initScaleY_; }
    void setInitScaleX(float scale) { initScaleX_ = scale; }
    void setInitScaleY(float scale) { initScaleY_ = scale; }

    std::shared_ptr<Warrior> getWarrior() const;
    std::shared_ptr<WarriorData> getWarriorData() const;
    // The `name` of the record's MonsterStageConfig row.
    std::string getMonsterName() const;
    // `node_effect`: the parent of the unit's start and hit effects.
    platform::NodePtr getEffectNode() const { return ui("node_effect"); }
    // The card image; null before the card is placed.
    const platform::ui::ImageViewPtr& getCard() const { return m_Card; }

    // The card's touches: names of both sides while it is held.
    void onCardTouch(Widget& sender, TouchEventType type);

  private:
    void resetTexts();
    void hideBuffNodes();
    void placeCard();
    void applyStarScale();
    // The amount with its sign and the image in `Node_buff_1`.
    void showSignedText(double amount, const std::string& image);
    // The group floats up from its rest position, then the order of the event finishes.
    void floatUp(const platform::NodePtr& group, platform::Vec2 rest,
                 const platform::Value& event);

    ObjectId warriorID_ = 0;
    float initScaleX_ = 1;
    float initScaleY_ = 1;
    platform::ui::ImageViewPtr m_Card;
    platform::Vec2 m_HitTextRest{0, 0};
    platform::Vec2 m_BuffTextRest{0, 0};
};

}  // namespace qorble
