/*
 * Shows one battle unit and plays its turns, from the bars in its slot panel to the figure on the
 * battle layer. attack() turns a battle event into a tree of orders, the tree sends perform orders
 * back to the unit, and the unit builds texts and effects from them. Changes in the unit's record
 * come back through the agentRefresh methods, which move the bars. m_State, m_AttackTree and
 * m_WarriorLayer link these paths, and onAttackFinished() or idle() closes a turn.
 * initWarriorHitText() has to come before any performance, because without a layer the perform
 * handlers finish their orders at once.
 */
#include "app/core/fight/Warrior.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/Config.h"
#include "app/action/WarActions.h"
#include "app/cache/Cache.h"
#include "app/const/ViewConst.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/core/fight/WarriorData.h"
#include "app/core/fight/WarriorHitText.h"
#include "app/manager/ViewFactory.h"
#include "app/order/OrderFactory.h"
#include "app/order/SequenceOrder.h"
#include "app/order/SqawnOrder.h"
#include "app/skill/SkillObject.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ActionProgress.h"
#include "platform/Armature.h"
#include "platform/Director.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/TextAtlas.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr const char* kTrailingBarImage = "#resource/war/war_xuetiao2.png";
constexpr const char* kAngerSteps = "angerSteps";
constexpr int kFullAnger = 4;
// Bars, pips and the trailing bar in base seconds, never shortened by the battle speed.
constexpr double kBarSeconds = 0.5;
constexpr double kPipStepSeconds = 0.3;

// Scales by the configured base time alone: 0.5 with a baseTime of 2 lasts one second, whatever
// the battle speed is.
float baseSeconds(double seconds) { return static_cast<float>(seconds * config().baseTime); }

// A call without arguments yields an empty Value, so the handlers can read fields from the result
// without checking the argument count.
Value eventOf(const Args& args) { return args.empty() ? Value() : args[0]; }

std::vector<Value> entriesOf(const Value& list) {
    if (const auto& table = list.asTable()) return table->array();
    return {};
}

// The other fields of a buff are ignored here, so an entry whose remaining fields changed still
// counts as the same buff.
bool sameBuff(const Value& a, const Value& b) {
    return a.get("buffId") == b.get("buffId") && a.get("type") == b.get("type");
}

// A buff perform order's record: the buff entry's fields and the kind.
Value buffPerformData(const Value& buff, int performType) {
    // The kind is written to a copy, because the buff entry belongs to the event and is read again
    // by other steps.
    Value data = buff.isTable() ? Value(buff.asTable()->shallowCopy()) : Value::table();
    data.set("__perform_type__", performType);
    return data;
}

std::shared_ptr<Order> performOrder(ObjectId unitID, std::string_view name, const Value& data) {
    return mmo::createWarOrderWithTarget(unitID, name, data);
}

}  // namespace

// Callbacks and orders reach these methods by text. attack() passes "onAttackFinished" as a
// string, so renaming a method means changing its entry here and every place that spells the name.
PLATFORM_DEFINE_METHODS(Warrior, (BaseUI)) {
    t.add("agentRefreshHP", &Warrior::agentRefreshHP);
    t.add("agentRefreshAnger", &Warrior::agentRefreshAnger);
    t.add("agentRefreshIsDead", &Warrior::agentRefreshIsDead);
    t.add("eventRefreshAttackPerform", &Warrior::eventRefreshAttackPerform);
    t.add("eventPerformBuff", &Warrior::eventPerformBuff);
    t.add("eventPerformAnger", &Warrior::eventPerformAnger);
    t.add("eventPerformHP", &Warrior::eventPerformHP);
    t.add("eventGlobalSpeed", &Warrior::eventGlobalSpeed);
    t.add("onAttackFinished", &Warrior::onAttackFinished);
    t.add("idle", &Warrior::idle);
    t.add("die", &Warrior::die);
    t.add("showName", &Warrior::showName);
    t.add("hideName", &Warrior::hideName);
}

// Turns points into steps rather than a straight line: 2.7 points give 50, 4 or more give 100, and
// anything below 1 gives 0.
double Warrior::angerFill(double anger) {
    if (anger >= 4) return 100;
    if (anger >= 3) return 78;
    if (anger >= 2) return 50;
    if (anger >= 1) return 20;
    return 0;
}

// With before {A, B} and after {B, C}, added is {C}, removed is {A} and kept is {B}, taken from
// the after list so that it carries the newer fields. Duplicates are not merged: two equal entries
// before and one after put that entry into kept twice.
Warrior::BuffChange Warrior::compareBuffs(const Value& before, const Value& after) {
    const std::vector<Value> from = entriesOf(before);
    const std::vector<Value> to = entriesOf(after);
    auto matchesAny = [](const Value& entry, const std::vector<Value>& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Value& other) { return sameBuff(entry, other); });
    };
    BuffChange change;
    for (const Value& entry : to)
        if (!matchesAny(entry, from)) change.added.push_back(entry);
    for (const Value& entry : from) {
        if (!matchesAny(entry, to)) change.removed.push_back(entry);
        for (const Value& other : to)
            if (sameBuff(entry, other)) change.kept.push_back(other);
    }
    return change;
}

// Data that is not a WarriorData leaves m_WarriorData null, which the other methods check before
// they read it.
Warrior::Warrior(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_WarriorData(data.asObjectOf<WarriorData>()) {
    m_SkillObject = SkillObject::create();
    turnOnOrder();
    initGlobalBaseEvent();

    // The trailing bar takes the placeholder's place, one depth under the HP bar.
    if (auto placeholder = ui("LoadingBar_hplv")) {
        placeholder->setVisible(false);
        auto image = platform::ui::Sprite::create(kTrailingBarImage);
        m_TrailingBar = platform::ui::ProgressTimer::create(image);
        m_TrailingBar->setType(platform::ui::ProgressTimer::Type::Bar);
        // The midpoint at the left edge and a change rate on x alone make the bar grow and shrink
        // horizontally from the left.
        m_TrailingBar->setMidpoint({0, 0.5f});
        m_TrailingBar->setBarChangeRate({1, 0});
        m_TrailingBar->setPercentage(0);
        m_TrailingBar->setAnchorPoint(placeholder->getAnchorPoint());
        m_TrailingBar->setPosition(placeholder->getPosition());
        if (auto parent = placeholder->getParent())
            parent->addChild(m_TrailingBar, placeholder->getLocalZOrder());
        // With a placeholder at depth 3 the trailing bar gets 3 and the HP bar 4, so a loss shows
        // as the strip of trailing bar that sticks out beyond the HP bar.
        if (auto hp = ui("LoadingBar_hp")) hp->setLocalZOrder(placeholder->getLocalZOrder() + 1);
    }
}

void Warrior::OnCreate() {
    if (!m_WarriorData) return;
    // The unit must be the agent view before the refresh, otherwise the starting values would be
    // sent while nobody shows them.
    m_WarriorData->setAgentView(sharedAs<platform::Object>());
    m_WarriorData->refreshWithUpdateData();
    if (auto stand = ui("img_lampstand")) stand->setLocalZOrder(-1);
}

// --- the visual layer and the states ---------------------------------------------------------

void Warrior::initWarriorHitText(const platform::NodePtr& parent) {
    if (!parent) return;
    // A second call replaces the earlier layer together with its buff effects; a null parent has
    // already returned and leaves the old layer in place.
    destroyLayer();
    m_WarriorLayer = BaseUI::create<WarriorHitText>(ViewConst::FIGHT_WARRIOR_HIT_TEXT(),
                                                    Value::record({{"warriorID", getObjectID()}}));
    parent->addChild(m_WarriorLayer);
    // The rest node lives in the slot panel, so its origin goes through world space into the
    // parent's space. This must precede the idle state below, since the bob and reset() both start
    // from m_InitPos.
    if (auto rest = ui("node_role_init_pos"))
        m_InitPos = parent->convertToNodeSpace(rest->convertToWorldSpace({0, 0}));
    m_WarriorLayer->setPosition(m_InitPos);
    // setState() ignores a state that is already set. Going back to "none" first makes sure that a
    // unit which was already idle starts the bob on the new layer.
    m_State = std::string(WARRIOR_STATE::NODE);
    setState(WARRIOR_STATE::IDLE);
    m_WarriorLayer->setVisible(false);
    if (m_WarriorData)
        m_WarriorLayer->refreshAngerAnimation(m_WarriorData->getBaseAttribute("Anger"));
}

// Each way out that plays nothing finishes the event itself, so that the battle does not wait for
// an attack that never runs. The state changes before reset() and the tree's start, so a second
// attack arriving meanwhile is turned away.
void Warrior::attack(const Value& event) {
    if (m_State == WARRIOR_STATE::ATTACK) {
        finishEvent(event);
        return;
    }
    m_State = std::string(WARRIOR_STATE::ATTACK);
    reset();
    auto tree = m_SkillObject ? m_SkillObject->analysis(getObjectID(), event) : nullptr;
    if (!tree) {
        finishEvent(event);
        // The state is "attack" here, so this really changes it and restarts the bob that reset()
        // has just stopped.
        setState(WARRIOR_STATE::IDLE);
        return;
    }
    tree->addFinishedPerpetualCallback(getObjectID(), "onAttackFinished");
    // A tree that dies (an order whose receiver went away) still ends the attack, so that
    // the battle goes on.
    tree->addDeadCallback(getObjectID(), "onAttackFinished", {event});
    // An attack that ended normally leaves its tree in m_AttackTree, and the next attack releases
    // it here. The comparison keeps the tree that is about to run from being released if the same
    // one comes back.
    if (auto old = std::exchange(m_AttackTree, tree); old && old != tree) old->myRelease();
    runOrder(tree);
}

void Warrior::onAttackFinished(const Args& args) {
    // The dead callback was registered with the event as an extra argument, which arrives at index
    // 1. After a normal end there is no such argument, because the tree finishes the record's
    // order itself.
    if (args.size() > 1) finishEvent(args[1]);  // the tree died
    setState(WARRIOR_STATE::IDLE);
}

void Warrior::setState(std::string_view state) {
    if (m_State == state) return;
    // Stored before idle() runs, so idle() does not take a normal end of the attack for a skip and
    // release the tree whose callback may still be running.
    m_State = std::string(state);
    if (state == WARRIOR_STATE::IDLE) idle();
}

// The position, scale and rotation are set after the actions stop, so no running movement can
// overwrite them.
void Warrior::reset() {
    if (!m_WarriorLayer) return;
    m_WarriorLayer->stopAllActions();
    m_WarriorLayer->setPosition(m_InitPos);
    m_WarriorLayer->setScale(m_WarriorLayer->getInitScaleX(), m_WarriorLayer->getInitScaleY());
    m_WarriorLayer->setRotation(0);
}

void Warrior::idle() {
    // Idle while attacking is the skip's reset: the attack's tree and its queued performs go,
    // so that nothing of it lands on the end state.
    if (m_State == WARRIOR_STATE::ATTACK) {
        // Set before the tree is released: should the release call onAttackFinished(), its
        // setState() finds "idle" and does not start a second bob.
        m_State = std::string(WARRIOR_STATE::IDLE);
        if (auto tree = std::exchange(m_AttackTree, nullptr)) tree->myRelease();
        clearEvent();
    }
    if (!m_WarriorLayer) return;
    reset();
    m_IdleAction = mma::getWarriorIdleAction(m_InitPos);
    m_WarriorLayer->runAction(m_IdleAction);
}

void Warrior::eventGlobalSpeed(const Args& args) {
    GameObject::eventGlobalSpeed(args);
    // A null action, or one that is not a speed action, fails the cast and is left alone. The
    // speed changes on the running bob, which therefore does not jump back to its start.
    if (auto bob = std::dynamic_pointer_cast<platform::Speed>(m_IdleAction))
        bob->setSpeed(static_cast<float>(WarController::getInstance().getCurrentSpeed()));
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

void Warrior::update() {
    GameObject::update();
    // The orders handled just above may have released the unit or dropped its layer, so both are
    // checked only after the base update.
    if (!m_WarriorLayer || isRelease()) return;
    const float height = platform::Director::getInstance().getWinSize().height;
    if (height <= 0) return;
    const float y = m_WarriorLayer->getPositionY();
    // Units lower on the screen are drawn in front: y = 0 gives MAX_ROLE_Z_ORDER, half the height
    // gives half of it, and the top edge gives 0.
    m_WarriorLayer->setLocalZOrder(static_cast<int>(MAX_ROLE_Z_ORDER * (height - y) / height));
}

// --- lookups -----------------------------------------------------------------------------------

ObjectId Warrior::getWarriorLayerID() const {
    return m_WarriorLayer ? m_WarriorLayer->getObjectID() : 0;
}

platform::NodePtr Warrior::getEffectNode() const {
    return m_WarriorLayer ? m_WarriorLayer->getEffectNode() : nullptr;
}

bool Warrior::isAttack() const { return m_WarriorData && m_WarriorData->isAttack(); }

// Slot 3 stays 3 for an attacker and becomes 9 for a defender. Without a record the unit counts as
// a defender in slot 0, which gives 6.
int Warrior::getMapLayerIndex() const {
    const int slot =
        m_WarriorData ? static_cast<int>(m_WarriorData->getBaseAttribute("Index").asInt()) : 0;
    return isAttack() ? slot : slot + 6;
}

// --- the record's changes ----------------------------------------------------------------------

void Warrior::agentRefreshHP(const Args&) {
    const float percent = m_WarriorData ? static_cast<float>(m_WarriorData->getHPPercent()) : 0;
    if (auto bar = ui<platform::ui::LoadingBar>("LoadingBar_hp")) bar->setPercent(percent);
    if (m_TrailingBar) {
        // The HP bar jumps to the new value while the trailing bar follows. An earlier run is
        // stopped first, or two of them would pull the bar towards different ends.
        m_TrailingBar->stopAllActions();
        m_TrailingBar->runAction(platform::ProgressTo::create(baseSeconds(kBarSeconds), percent));
    }
}

void Warrior::agentRefreshAnger(const Args& args) {
    const Value change = eventOf(args);
    const double oldValue = checkedNumber(change.get("oldValue")).value_or(0);
    const double newValue = checkedNumber(change.get("newValue")).value_or(0);

    if (auto label = ui<platform::ui::TextAtlas>("AtlasLabel_power")) {
        // The bar is full at 4 points, so the number appears only for what the bar can no longer
        // show.
        label->setVisible(newValue >= 5);
        if (newValue >= 5) label->setString("/" + Value(newValue).toText());
    }

    // A rise that is still stepping shows its last steps at once: the new change starts from
    // where the display would have ended.
    finishAngerSteps();
    // From 1 to 3 the first step is 2 and the last 3: pip 2 shows now, pip 3 after one delay. From
    // 3 to 6 only pip 4 is left. From 1.2 to 1.8 no whole point is crossed, first (2) exceeds last
    // (1), and the bar stays as it is. A fall, or a start at 4 or more, skips the steps and sets
    // the fill directly.
    if (newValue > oldValue && oldValue < kFullAnger) {
        const int first = std::max(1, static_cast<int>(std::floor(oldValue)) + 1);
        const int last = static_cast<int>(std::min<double>(std::floor(newValue), kFullAnger));
        if (first <= last) {
            // The first step at once, each further one 0.3 later.
            m_AngerStepTarget = last;
            // Set back explicitly because angerStep() only ever raises it. After an earlier rise
            // to 4, a new one from 0 to 3 would otherwise look complete, and finishAngerSteps()
            // would do nothing.
            m_AngerStepShown = first - 1;
            angerStep(first);
            std::vector<platform::ActionPtr> steps;
            // The delayed steps hold the object ID instead of the unit, and a unit that is gone by
            // then is simply not found.
            const ObjectId self = getObjectID();
            for (int point = first + 1; point <= last; ++point) {
                steps.push_back(platform::DelayTime::create(baseSeconds(kPipStepSeconds)));
                steps.push_back(platform::CallFunc::create([self, point] {
                    if (auto unit = functions::getObjectByIDAs<Warrior>(self))
                        unit->angerStep(point);
                }));
            }
            if (!steps.empty())
                runActionByName(kAngerSteps, platform::Sequence::create(std::move(steps)));
        }
    } else if (auto bar = ui<platform::ui::LoadingBar>("LoadingBar_power")) {
        bar->setPercent(static_cast<float>(angerFill(std::min<double>(newValue, kFullAnger))));
    }

    if (m_WarriorLayer) m_WarriorLayer->refreshAngerAnimation(newValue);
}

void Warrior::angerStep(int point) {
    m_AngerStepShown = std::max(m_AngerStepShown, point);
    if (auto bar = ui<platform::ui::LoadingBar>("LoadingBar_power"))
        bar->setPercent(static_cast<float>(angerFill(point)));
    if (auto pip = ui<platform::Armature>("ArmatureNode_power" + std::to_string(point))) {
        pip->getAnimation().play("Animation2");
        pip->setVisible(true);
    }
}

// With 2 shown and 4 asked for, the queued action is stopped and steps 3 and 4 run now. Stopping
// comes first so that no step plays twice.
void Warrior::finishAngerSteps() {
    if (m_AngerStepShown >= m_AngerStepTarget) return;
    stopActionByName(kAngerSteps);
    for (int point = m_AngerStepShown + 1; point <= m_AngerStepTarget; ++point) angerStep(point);
}

// Only a change to dead acts here; a change back to alive does not make the unit visible again.
void Warrior::agentRefreshIsDead(const Args& args) {
    if (eventOf(args).get("newValue").truthy()) die();
}

// --- perform orders ---------------------------------------------------------------------------

void Warrior::eventRefreshAttackPerform(const Args& args) {
    const Value event = eventOf(args);
    const auto side = checkedWhole(event.get("__attack_type__"));
    const auto step = checkedWhole(event.get("__attack_step__"));
    const ObjectId self = getObjectID();

    // The added buffs, one after the other.
    auto additions = [&](const Value& before, const Value& after) {
        auto sequence = SequenceOrder::create();
        for (const Value& buff : compareBuffs(before, after).added)
            sequence->addOrder(
                performOrder(self, "PerformBuff", buffPerformData(buff, PERFORM_TYPE::ADD)));
        return sequence;
    };
    // The anger text, when the data holds both values.
    auto angerOrder = [&](bool acting) -> std::shared_ptr<Order> {
        const auto anger = checkedNumber(event.get("anger"));
        const auto next = checkedNumber(event.get("nextAnger"));
        if (!anger || !next) return nullptr;
        // For the acting unit 2 is taken off the rise and the result never falls below 0: from 1
        // to 5 it reports 2, from 4 to 0 it reports 0. A hit unit reports the plain difference, -4
        // in the second case.
        const double change = acting ? std::max(*next - *anger - 2, 0.0) : *next - *anger;
        return performOrder(self, "PerformAnger",
                            Value::record({{"anger", *anger},
                                           {"nextAnger", *next},
                                           {"angerChangeValue", change}}));
    };

    std::shared_ptr<OrderContainer> group;
    if (side == WAR_ATTACK_TYPE::ATTACK && step == WAR_ATTACK_STEP::START) {
        auto sequence = SequenceOrder::create();
        for (const Value& buff : entriesOf(event.get("buffList")))
            sequence->addOrder(
                performOrder(self, "PerformBuff", buffPerformData(buff, PERFORM_TYPE::EFFECT)));
        group = sequence;
    } else if (side == WAR_ATTACK_TYPE::ATTACK && step == WAR_ATTACK_STEP::END) {
        // An absent nextAnger leaves the record's anger untouched. A present one is written before
        // the group starts, so the bar moves ahead of the texts.
        if (!event.get("nextAnger").isNil() && m_WarriorData)
            m_WarriorData->setBaseAttribute("Anger", event.get("nextAnger"));
        // Runs before the group, so effects that the added buffs bring in later are not swept away
        // by this clean-up.
        refreshBuffEffects(event.get("buffList"), event.get("nextBuffList"));
        group = SequenceOrder::create(
            {SqawnOrder::create({additions(event.get("buffList"), event.get("nextBuffList"))}),
             angerOrder(true)});
    } else if (side == WAR_ATTACK_TYPE::HIT && step == WAR_ATTACK_STEP::END) {
        refreshBuffEffects(event.get("buffList"), event.get("nextBuffList"));
        // The PerformHP order gets its own copy of the event's fields, separate from the table
        // that the group finishes with.
        Value hp = event.isTable() ? Value(event.asTable()->shallowCopy()) : Value::table();
        group = SequenceOrder::create(
            {SqawnOrder::create({additions(event.get("buffList"), event.get("nextBuffList")),
                                 performOrder(self, "PerformHP", hp)}),
             angerOrder(false)});
    }
    if (!group) {
        finishEvent(event);
        return;
    }
    // From here the event travels with the group; this method finishes it directly only when there
    // is no group.
    group->setTriggerOrderByEvent(event);
    runOrder(group);
}

// Without a layer nobody would finish the order, and the sequence it belongs to would stop there.
// The anger and HP handlers below follow the same rule.
void Warrior::eventPerformBuff(const Args& args) {
    if (m_WarriorLayer)
        m_WarriorLayer->playBuff(eventOf(args));
    else
        finishEvent(eventOf(args));
}

void Warrior::eventPerformAnger(const Args& args) {
    if (m_WarriorLayer)
        m_WarriorLayer->playAnger(eventOf(args));
    else
        finishEvent(eventOf(args));
}

void Warrior::eventPerformHP(const Args& args) {
    if (m_WarriorLayer)
        m_WarriorLayer->playHP(eventOf(args));
    else
        finishEvent(eventOf(args));
}

// --- buff effects -----------------------------------------------------------------------------

void Warrior::addBuffEffect(const Value& buffId) {
    const Value effectId = Cache::getBuffConfig(buffId).get("effectsId");
    // 0, empty or absent: the buff shows no effect.
    if (effectId.isNil() || effectId.toNumber() == 0.0 || effectId.toText().empty()) return;
    const std::string key = effectId.toText();
    if (auto it = m_BuffEffects.find(key); it != m_BuffEffects.end()) {
        // Buffs with the same effect id share one live effect. An entry whose effect has been
        // released is dropped and built anew.
        if (it->second && !it->second->isRelease()) return;
        m_BuffEffects.erase(it);
    }
    auto parent = m_WarriorLayer ? m_WarriorLayer->ui("node_buff") : nullptr;
    // Nothing is stored without a parent node, so a later call can still create the effect.
    if (!parent) return;
    auto effect = WarController::getInstance().getEffectManager()->createEffect(effectId);
    parent->addChild(effect);
    effect->playWithIndexWithoutRemove(0, 0, 1);
    m_BuffEffects[key] = effect;
}

// Decides by effect id, not by buff: if one of two buffs sharing an effect ends, the effect stays
// for the other. Added buffs are not handled here, since they come through their own PerformBuff
// orders.
void Warrior::refreshBuffEffects(const Value& before, const Value& after) {
    const BuffChange change = compareBuffs(before, after);
    std::set<std::string> keep;
    for (const Value& buff : change.kept)
        keep.insert(Cache::getBuffConfig(buff.get("buffId")).get("effectsId").toText());
    for (auto it = m_BuffEffects.begin(); it != m_BuffEffects.end();) {
        if (keep.count(it->first) != 0) {
            ++it;
            continue;
        }
        if (it->second) it->second->destroy();
        it = m_BuffEffects.erase(it);
    }
    // Restores the effect of a continuing buff when it is missing, for instance after the layer
    // was made anew.
    for (const Value& buff : change.kept) addBuffEffect(buff.get("buffId"));
}

// --- the end -----------------------------------------------------------------------------------

void Warrior::destroyLayer() {
    // The map and the layer pointer are emptied before anything is destroyed, so a nested or
    // repeated call finds nothing left to destroy. The effects go first because they hang on the
    // layer.
    for (auto& [id, effect] : std::exchange(m_BuffEffects, {}))
        if (effect) effect->destroy();
    if (auto layer = std::exchange(m_WarriorLayer, nullptr)) layer->destroy();
    m_IdleAction.reset();
}

void Warrior::destroy() {
    // Holds the unit until the method returns, as the releases below may drop the last other
    // reference to it.
    auto keepAlive = sharedAs<platform::Object>();
    m_WarriorData.reset();
    destroyLayer();
    if (auto skill = std::exchange(m_SkillObject, nullptr)) skill->myRelease();
    if (auto tree = std::exchange(m_AttackTree, nullptr)) tree->myRelease();
    BaseUI::destroy();
}

void Warrior::OnExit() {
    destroyLayer();
    // After destroy() these pointers are already null, so leaving the scene as a result of it
    // releases nothing twice.
    if (auto skill = std::exchange(m_SkillObject, nullptr)) skill->myRelease();
    if (auto tree = std::exchange(m_AttackTree, nullptr)) tree->myRelease();
    BaseUI::OnExit();
}

}  // namespace qorble
