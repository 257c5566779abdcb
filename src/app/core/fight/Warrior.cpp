#include "app/core/fight/Warrior.h"

#include "app/action/WarActions.h"
#include "app/const/ViewConst.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarriorData.h"
#include "app/core/fight/WarriorHitText.h"
#include "app/manager/ViewFactory.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(Warrior, (BaseUI)) {
    t.add("agentRefreshIsDead", &Warrior::agentRefreshIsDead);
    t.add("idle", &Warrior::idle);
    t.add("die", &Warrior::die);
    t.add("showName", &Warrior::showName);
    t.add("hideName", &Warrior::hideName);
}

Warrior::Warrior(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_WarriorData(data.asObjectOf<WarriorData>()) {
    turnOnOrder();
    initGlobalBaseEvent();
}

void Warrior::OnCreate() {
    if (m_WarriorData) m_WarriorData->setAgentView(sharedAs<platform::Object>());
}

void Warrior::initWarriorHitText(const platform::NodePtr& parent) {
    if (!parent) return;
    destroyLayer();
    m_WarriorLayer = BaseUI::create<WarriorHitText>(ViewConst::FIGHT_WARRIOR_HIT_TEXT(),
                                                    Value::record({{"warriorID", getObjectID()}}));
    parent->addChild(m_WarriorLayer);
    if (auto rest = ui("node_role_init_pos"))
        m_InitPos = parent->convertToNodeSpace(rest->convertToWorldSpace({0, 0}));
    m_WarriorLayer->setPosition(m_InitPos);
    m_State = std::string(WARRIOR_STATE::NODE);
    setState(WARRIOR_STATE::IDLE);
    m_WarriorLayer->setVisible(false);
}

void Warrior::attack(const Value& event) { finishEvent(event); }

void Warrior::setState(std::string_view state) {
    if (m_State == state) return;
    m_State = std::string(state);
    if (state == WARRIOR_STATE::IDLE) idle();
}

void Warrior::reset() {
    if (!m_WarriorLayer) return;
    m_WarriorLayer->stopAllActions();
    m_WarriorLayer->setPosition(m_InitPos);
    m_WarriorLayer->setScale(m_WarriorLayer->getInitScaleX(), m_WarriorLayer->getInitScaleY());
    m_WarriorLayer->setRotation(0);
}

void Warrior::idle() {
    if (!m_WarriorLayer) return;
    reset();
    m_IdleAction = mma::getWarriorIdleAction(m_InitPos);
    m_WarriorLayer->runAction(m_IdleAction);
}

void Warrior::die() {
    setVisible(false);
    if (m_WarriorLayer) m_WarriorLayer->setVisible(false);
}

void Warrior::showName() {
    if (m_WarriorLayer) m_WarriorLayer->showName();
}

void Warrior::hideName() {
    if (m_WarriorLayer) m_WarriorLayer->hideName();
}

ObjectId Warrior::getWarriorLayerID() const {
    return m_WarriorLayer ? m_WarriorLayer->getObjectID() : 0;
}

platform::NodePtr Warrior::getEffectNode() const {
    return m_WarriorLayer ? m_WarriorLayer->getEffectNode() : nullptr;
}

bool Warrior::isAttack() const { return m_WarriorData && m_WarriorData->isAttack(); }

int Warrior::getMapLayerIndex() const {
    const int slot =
        m_WarriorData ? static_cast<int>(m_WarriorData->getBaseAttribute("Index").asInt()) : 0;
    return isAttack() ? slot : slot + 6;
}

void Warrior::agentRefreshIsDead(const Args& args) {
    const Value change = args.empty() ? Value() : args[0];
    if (change.get("newValue").truthy()) die();
}

void Warrior::destroyLayer() {
    if (auto layer = std::exchange(m_WarriorLayer, nullptr)) layer->destroy();
    m_IdleAction.reset();
}

void Warrior::destroy() {
    auto keepAlive = sharedAs<platform::Object>();
    m_WarriorData.reset();
    destroyLayer();
    BaseUI::destroy();
}

void Warrior::OnExit() {
    destroyLayer();
    BaseUI::OnExit();
}

}  // namespace qorble
