/*
 * Shows on screen what happens to one battle unit: it places the unit's card, scales the layer by
 * the monster's star and turns HP, buff and anger orders into floating texts. The play methods
 * write new values to the unit's record, set up sprites and labels, and end either in floatUp or
 * in finishEvent, so that the order is released on each path. Buff and anger texts share one
 * group, so a later one replaces an earlier one that is still floating. The unit is looked up by
 * its id at each use instead of being held.
 */
#include "app/core/fight/WarriorHitText.h"

#include <algorithm>
#include <cmath>

#include "app/Config.h"
#include "app/action/WarActions.h"
#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/ResourceData.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorData.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewFactory.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/GameUtils.h"
#include "app/views/common/UIFunction.h"
#include "platform/Action.h"
#include "platform/Armature.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Value;
using platform::Vec2;

namespace {

// Buff types whose effect changes HP (poison 301 and 401, burn 302 and 402).
bool isHPType(const Value& type) {
    const auto t = checkedWhole(type);
    return t && (*t == 301 || *t == 302 || *t == 401 || *t == 402);
}

constexpr const char* kAngerGain = "#resource/war/damagefont/font_f.png";
constexpr const char* kAngerLoss = "#resource/war/damagefont/font_e.png";
constexpr const char* kClickSound = "sound/click.mp3";
constexpr int kStarScaleRow = 58;

// A missing or non-numeric field reads as 0 here. Code that must tell "absent" from "zero" tests
// checkedNumber itself, as playHP does for preHp and playBuff for value.
double numberOr0(const Value& value) { return checkedNumber(value).value_or(0); }

std::string resourcePath(int id) { return std::string(ResourceData::get(id).value_or("")); }

// The node's children replaced by a sprite of the image; the sprite.
platform::ui::SpritePtr replaceWithSprite(const platform::NodePtr& node, const std::string& image) {
    // A null node gives a null sprite, which showSignedText then measures as width 0.
    if (!node) return nullptr;
    node->removeAllChildren();
    auto sprite = platform::ui::Sprite::create(image);
    node->addChild(sprite);
    return sprite;
}

// The x of the node's right border in its parent's coordinates. At x 40, with width 20, scale 1
// and anchor 0.5, it is 40 + 20 * 0.5 = 50.
float rightEdge(const platform::Node& node) {
    return node.getPositionX() +
           node.getContentSize().width * node.getScaleX() * (1 - node.getAnchorPoint().x);
}

}  // namespace

PLATFORM_DEFINE_METHODS(WarriorHitText, (BaseUI)) {
    t.add("playLoadAnimation", &WarriorHitText::playLoadAnimation);
    t.add("showName", &WarriorHitText::showName);
    t.add("hideName", &WarriorHitText::hideName);
}

// With the list "1;1.1;1.2", star 2 reads the second entry and gives 1.1, while star 4 lies past
// the end and gives 1. The result is above 0 on each path, which applyStarScale needs for its
// division.
double WarriorHitText::starScale(const Value& star) {
    // A server-synced row: a scale of 0 or less would turn the card and divide the texts' size.
    const auto position = checkedWhole(star);
    if (!position || *position < 1) return 1;
    const Value content = Cache::getGameConfigDataById(kStarScaleRow).get("content");
    if (!content.isText()) return 1;
    const auto entries = GameUtils::split(content.textView(), ";");
    // The comparison is made in 64 bits before the cast to an index, so a very large star falls
    // back to 1 instead of wrapping to some valid entry.
    if (*position > static_cast<std::int64_t>(entries.size())) return 1;
    const auto scale = Value(entries[static_cast<std::size_t>(*position - 1)]).toNumber();
    if (!scale || !std::isfinite(*scale) || *scale <= 0) return 1;
    return *scale;
}

WarriorHitText::WarriorHitText(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), warriorID_(data.get("warriorID").asInt()) {
    if (auto effect = ui("node_effect")) ClientObjectID::extends(effect);
    resetTexts();
    // The rest positions are read once, before any float can move the groups. Reading them later
    // could catch a group in mid-float, and the following texts would start from a shifted place.
    if (auto group = ui("Panel_hit_text")) m_HitTextRest = group->getPosition();
    if (auto group = ui("Node_sprite_buff_text")) m_BuffTextRest = group->getPosition();
    placeCard();
    resetTexts();
    if (!config().showPanelBackground) {
        for (const char* name : {"Panel_monster", "Panel_monster_sprite"})
            if (auto panel = ui<platform::ui::Layout>(name))
                panel->setBackGroundColorType(platform::ui::Layout::BackGroundColorType::None);
    }
    applyStarScale();
    hideName();
}

// The two groups are hidden differently. The HP group goes off as a whole and playHP turns it on
// again, while the buff group stays on and only its lines are hidden, because playBuff and
// playAnger switch lines and not the group.
void WarriorHitText::resetTexts() {
    if (auto group = ui("Panel_hit_text")) group->setVisible(false);
    if (auto sprite = ui("Node_hit_sprite")) sprite->removeAllChildren();
    if (auto group = ui("Node_sprite_buff_text")) group->setVisible(true);
    hideBuffNodes();
}

void WarriorHitText::hideBuffNodes() {
    for (const char* name : {"Node_buff_1", "Node_buff_2", "Node_buff_3"})
        if (auto node = ui(name)) node->setVisible(false);
}

void WarriorHitText::placeCard() {
    auto panel = ui("Panel_monster_sprite");
    if (!panel) return;
    auto record = getWarriorData();
    // Without a unit record the lookup gets a nil id, so the code after it works on whatever row
    // that yields.
    const Value stage =
        Cache::getMonsterStageDataByID(record ? record->getBaseAttribute("WarriorID") : Value());
    m_Card = platform::ui::ImageView::create(functions::getMonsterCardIcon(stage.get("icon").asText()));
    // The anchor in the middle of the bottom edge makes the card stand on its point. That point is
    // the panel's own anchor in panel coordinates: a 200 by 100 panel anchored at (0.5, 0) puts it
    // at (100, 0).
    m_Card->setAnchorPoint({0.5f, 0});
    const auto size = panel->getContentSize();
    const auto anchor = panel->getAnchorPoint();
    m_Card->setPosition({size.width * anchor.x, size.height * anchor.y});
    panel->addChild(m_Card);
    addTouchEventListener(m_Card, [this](Widget& sender, TouchEventType type,
                                         const platform::Args&) { onCardTouch(sender, type); });
}

void WarriorHitText::onCardTouch(Widget&, TouchEventType type) {
    // The battle screen shows or hides the names of each side on its own event.
    auto both = [](std::string_view key) {
        functions::dispatchGlobalEvent(key, {Value::record({{"isAttack", true}})});
        functions::dispatchGlobalEvent(key, {Value::record({{"isAttack", false}})});
    };
    if (type == TouchEventType::Began) {
        both("global_war_show_name");
    } else if (type == TouchEventType::Ended) {
        both("global_war_hide_name");
        AudioManager::getInstance().playSound(kClickSound);
    }
}

// Sets the layer's scale from the star and scales the text node against it. For a star scale of
// 1.25 the texts get 1 / 1.25 / 1.2, about 0.667, and 1.25 * 0.667 is 1 / 1.2 again, the same
// product for each star.
void WarriorHitText::applyStarScale() {
    auto record = getWarriorData();
    const Value stage =
        Cache::getMonsterStageDataByID(record ? record->getBaseAttribute("WarriorID") : Value());
    const double scale = starScale(Cache::getMonsterDataById(stage.get("monsterId")).get("star"));
    // Kept apart from the node's current scale, so the resting scale can still be read while an
    // action is changing the layer.
    initScaleX_ = initScaleY_ = static_cast<float>(scale);
    setScale(initScaleX_, initScaleY_);
    if (auto texts = ui("node_hit_init_pos")) texts->setScale(static_cast<float>(1 / scale / 1.2));
}

// --- texts ---------------------------------------------------------------------------------------

void WarriorHitText::floatUp(const platform::NodePtr& group, Vec2 rest, const Value& event) {
    // Callers return right after floatUp and leave finishing to it, so a missing group must still
    // finish the order, or whatever waits on it would not go on.
    if (!group) {
        finishEvent(event);
        return;
    }
    // A running float finishes its own order when it is stopped.
    group->stopAllActions();
    // The order's id and the battle's current speed, never another field of the record (a
    // target entry may carry anything).
    runWithTargetAndFinish(group, mma::getHitNumberAction(rest),
                           Value::record({{"orderID", event.get("orderID")},
                                          {"speed", WarController::getInstance().getCurrentSpeed()}}));
}

// Stores the unit's new HP and floats the number and image of this stroke. The two are separate:
// preHp 500 and descHp 120 with a share of 0.5 store 380 at once but show 60.
void WarriorHitText::playHP(const Value& event) {
    if (!event.isTable() || event.asTable()->empty()) {
        finishEvent(event);
        return;
    }
    const double pre = numberOr0(event.get("preHp"));
    const double desc = numberOr0(event.get("descHp"));
    const double add = numberOr0(event.get("addHp"));
    // The new HP is always the whole result, whatever share this stroke shows.
    if (auto record = getWarriorData(); record && checkedNumber(event.get("preHp"))) {
        // Reached only when preHp really is a number, because its default of 0 would otherwise be
        // stored as the unit's HP. Damage stops at 0: preHp 50 with descHp 80 stores 0.
        const double hp = add > 0 ? pre + add : desc > 0 ? std::max(pre - desc, 0.0) : pre;
        record->setHP(hp);
    }
    // The change is signed, and floor rounds it downwards, so a half share of 125 damage gives
    // -62.5 and shows 63, while a half share of 125 healing shows 62.
    double change = desc != 0 ? -desc : add;
    if (const auto share = checkedNumber(event.get("__play_percent__")))
        change = std::floor(change * *share);

    // A state that is missing or not whole counts as 0, and others are held to -1 to 5, so 9
    // becomes 5. Clamping comes before the narrowing to int, which could otherwise turn a huge
    // value into a valid state.
    const auto state = checkedWhole(event.get("state"));
    const ResourceData::HitText hit =
        ResourceData::forHit(state ? static_cast<int>(std::clamp<std::int64_t>(*state, -1, 5)) : 0,
                             change);
    // The HP is already stored at this point, so a hit that has neither number strip nor label
    // image still counts and merely shows nothing.
    auto group = ui("Panel_hit_text");
    if ((hit.strip == 0 && hit.label == 0) || !group) {
        finishEvent(event);
        return;
    }
    group->setVisible(true);
    if (auto number = ui("AtlasLabel_hit_num")) {
        // Visibility is set both ways because the same nodes serve each hit and may still show the
        // number or image of the one before.
        number->setVisible(hit.showNumber);
        if (hit.showNumber)
            uifunctions::refreshAtlasLabelNum(number, resourcePath(hit.strip), std::abs(change));
    }
    if (auto image = ui("Node_hit_sprite")) {
        image->setVisible(hit.label != 0);
        if (hit.label != 0) replaceWithSprite(image, resourcePath(hit.label));
    }
    floatUp(group, m_HitTextRest, event);
}

// Shows a buff order as a plain name or as a signed number with the name's image. Adding a buff
// shows the name and registers its effect on the unit; an EFFECT order is shown only for the HP
// types; a number also needs a nonzero showNum and a numeric value.
void WarriorHitText::playBuff(const Value& event) {
    const Value buffId = event.get("buffId");
    const Value row = buffId.isNil() ? Value() : Cache::getBuffConfig(buffId);
    const Value name = row.get("text");
    // An absent perform type equals neither ADD nor EFFECT, so such an event skips both special
    // cases and is shown by its row and value alone.
    const auto performType = checkedWhole(event.get("__perform_type__"));
    if (buffId.isNil() || !name.isText() || name.textView().empty() ||
        (performType == PERFORM_TYPE::EFFECT && !isHPType(event.get("type")))) {
        finishEvent(event);
        return;
    }
    if (performType == PERFORM_TYPE::ADD) {
        if (auto unit = getWarrior()) unit->addBuffEffect(buffId);
    }
    const auto value = checkedNumber(event.get("value"));
    if (performType == PERFORM_TYPE::ADD || numberOr0(row.get("showNum")) == 0 || !value) {
        hideBuffNodes();
        if (auto node = ui("Node_buff_3")) node->setVisible(true);
        replaceWithSprite(ui("Node_sprite_3"), name.asText());
    } else {
        // A positive value is damage.
        const double amount = -std::floor(*value);
        // This is a relative change, unlike playHP, which sets the HP outright from the event's
        // own starting value.
        if (auto record = getWarriorData()) record->changeHP(amount);
        showSignedText(amount, name.asText());
    }
    floatUp(ui("Node_sprite_buff_text"), m_BuffTextRest, event);
}

void WarriorHitText::playAnger(const Value& event) {
    hideBuffNodes();
    const Value next = event.get("nextAnger");
    if (!event.isTable() || event.get("anger").isNil() || next.isNil()) {
        finishEvent(event);
        return;
    }
    // Stored before the displayed change is examined, so an event whose change is 0 still updates
    // the record.
    if (auto record = getWarriorData(); record && record->getBaseAttribute("Anger") != next)
        record->setBaseAttribute("Anger", next);
    // The shown amount comes from angerChangeValue and not from the difference between anger and
    // nextAnger. Rounding down makes 0.5 count as no change and -0.5 as -1.
    const double change = std::floor(numberOr0(event.get("angerChangeValue")));
    if (change == 0) {
        finishEvent(event);
        return;
    }
    showSignedText(change, change >= 0 ? kAngerGain : kAngerLoss);
    floatUp(ui("Node_sprite_buff_text"), m_BuffTextRest, event);
}

// Lays out image, sign and number in a row and shifts the line to balance it. The sign is a sprite
// of its own, so the label gets the absolute amount.
void WarriorHitText::showSignedText(double amount, const std::string& image) {
    hideBuffNodes();
    auto line = ui("Node_buff_1");
    if (!line) return;
    line->setVisible(true);
    const bool gain = amount >= 0;
    auto add = ui("sprite_add");
    auto remove = ui("sprite_delete");
    if (add) add->setVisible(gain);
    if (remove) remove->setVisible(!gain);
    auto number = ui("AtlasLabel_hit_num_1");
    // The label must get its digits before the layout below, because rightEdge reads its width.
    if (number) uifunctions::refreshAtlasLabelNum(number, resourcePath(gain ? 1006 : 1001),
                                                  std::abs(amount));
    auto picture = replaceWithSprite(ui("Node_sprite_1"), image);
    const float imageWidth = picture ? picture->getContentSize().width : 0;

    auto sign = gain ? add : remove;
    const float signWidth = sign ? sign->getContentSize().width : 0;
    // Positions count from the image's centre, and the subtracted pixels pull the parts together.
    // With an image 60 wide and a sign 20 wide, the sign sits at 30 + 10 - 3 = 37 and the number
    // at 37 + 10 - 13 = 34.
    const float signX = imageWidth / 2 + signWidth / 2 - 3;
    if (sign) sign->setPosition(signX, 0);
    if (number) number->setPosition(signX + signWidth / 2 - 3 - 10, 0);
    float width = 0;
    if (number) width = std::max(width, rightEdge(*number));
    if (add) width = std::max(width, rightEdge(*add));
    // Continuing that example as a gain, a number 40 wide with its anchor at the left ends at 74,
    // so the line moves to -(37 - 15) = -22.
    line->setPosition(-(width / 2 - imageWidth / 4), 0);
}

// --- card, name, anger animation ----------------------------------------------------------------

void WarriorHitText::playLoadAnimation() { playUIAnimation("stars"); }

void WarriorHitText::showName() {
    auto name = ui<platform::ui::Text>("Text_monster_name");
    if (!name) return;
    name->setString(getMonsterName());
    if (m_Card && name->getParent()) {
        const auto size = m_Card->getContentSize();
        // The card and the label may have different parents, so the point goes through world
        // space, which also takes in the layer's scale. It is worked out at each showing because
        // the layer moves during a fight.
        name->setPosition(name->getParent()->convertToNodeSpace(
            m_Card->convertToWorldSpace({size.width / 2, size.height})));
    }
    name->setVisible(true);
}

void WarriorHitText::hideName() {
    if (auto name = ui("Text_monster_name")) name->setVisible(false);
}

void WarriorHitText::refreshAngerAnimation(const Value& anger) {
    auto full = ui<platform::Armature>("ArmatureNode_powerfull");
    if (!full) return;
    const bool shown = checkedNumber(anger).value_or(0) >= 4;
    // The animation starts only on the step from hidden to shown, so a refresh from 4 to 5 points
    // does not restart it.
    if (shown && !full->isVisible()) full->getAnimation().play("Animation2");
    full->setVisible(shown);
}

// The layer keeps an id and no owning pointer, so it does not keep its unit alive. Callers must
// test the result for null.
std::shared_ptr<Warrior> WarriorHitText::getWarrior() const {
    return functions::getObjectByIDAs<Warrior>(warriorID_);
}

std::shared_ptr<WarriorData> WarriorHitText::getWarriorData() const {
    auto warrior = getWarrior();
    return warrior ? warrior->getWarriorData() : nullptr;
}

std::string WarriorHitText::getMonsterName() const {
    auto record = getWarriorData();
    const Value name =
        Cache::getMonsterStageDataByID(record ? record->getBaseAttribute("WarriorID") : Value())
            .get("name");
    return name.isNil() ? std::string() : name.toText();
}

}  // namespace qorble
