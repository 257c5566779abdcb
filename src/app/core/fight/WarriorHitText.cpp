#include "app/core/fight/WarriorHitText.h"

#include "app/Config.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorData.h"
#include "app/manager/ViewFactory.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarriorHitText, (BaseUI)) {
    t.add("playLoadAnimation", &WarriorHitText::playLoadAnimation);
    t.add("showName", &WarriorHitText::showName);
    t.add("hideName", &WarriorHitText::hideName);
}

WarriorHitText::WarriorHitText(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), warriorID_(data.get("warriorID").asInt()) {
    if (auto effect = ui("node_effect")) ClientObjectID::extends(effect);
    hideName();
}

void WarriorHitText::playLoadAnimation() { playUIAnimation("stars"); }

void WarriorHitText::showName() {
    if (auto name = ui("Text_monster_name")) name->setVisible(true);
}

void WarriorHitText::hideName() {
    if (auto name = ui("Text_monster_name")) name->setVisible(false);
}

std::shared_ptr<Warrior> WarriorHitText::getWarrior() const {
    return functions::getObjectByIDAs<Warrior>(warriorID_);
}

std::shared_ptr<WarriorData> WarriorHitText::getWarriorData() const {
    auto warrior = getWarrior();
    return warrior ? warrior->getWarriorData() : nullptr;
}

}  // namespace qorble
