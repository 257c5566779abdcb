/*
 * Shows a running battle: it builds one unit per warrior record of the battle state, then plays
 * the start, summon and end sequences that the order tree asks for. A sequence takes the
 * triggering event, waits on a named action slot and calls finishEvent, which lets the tree go on.
 * Delayed callbacks capture object ids and look the screen or unit up again, so a wait that
 * outlives them does nothing. The two side maps and m_Unshown are shared by creation, entrance,
 * skip and release. Skip first stops the waits, then has the controller jump, then writes the
 * recorded end state into the units.
 */
#include "app/core/fight/WarMap.h"

#include "app/Config.h"
#include "app/DebugBattle.h"
#include "app/const/ViewConst.h"
#include "app/core/FrameAnimation.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarMapData.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorData.h"
#include "app/core/fight/WarriorHitText.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewManager.h"
#include "app/utils/Misc.h"
#include "app/port/ScreenPort.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextAtlas.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// Six slots for each side. The offset of 6 in getWarriorIndex relies on this split, so the two
// numbers change together.
constexpr int kPanels = 12;
// One effect serves both ends of the battle: playWarStart plays its movement 0, playWarEnd its
// movement 1.
constexpr int kStartEffect = 2001;
constexpr const char* kStartSound = "sound/warstart.mp3";

// Base seconds: seconds times BASE_TIME.
float baseSeconds(double seconds) { return static_cast<float>(seconds * config().baseTime); }

// The touch type is the second argument. A call without one counts as not ended, so the click
// handlers ignore it.
bool ended(const Args& args) {
    return args.size() > 1 && args[1].asInt(-1) == static_cast<int>(BaseUI::TouchEventType::Ended);
}

// With no battle type set, the empty optional compares unequal and the answer is false.
bool isGuideBattle() {
    return WarController::getInstance().getCurrentWarType() == WAR_TYPE::GUIDE_WAR;
}

}  // namespace

// Events and clicks reach these methods by name. The strings given to listenGlobalEvent,
// listenEvent, addCallbackOnce and bindButtonClick in this class must match an entry here, so a
// renamed method needs both places changed.
PLATFORM_DEFINE_METHODS(WarMap, (BaseUI)) {
    t.add("eventSummonWarrior", &WarMap::eventSummonWarrior);
    t.add("agentRefreshRound", &WarMap::agentRefreshRound);
    t.add("eventShowName", &WarMap::eventShowName);
    t.add("eventHideName", &WarMap::eventHideName);
    t.add("onWarriorRelease", &WarMap::onWarriorRelease);
    t.add("onMapEffectComplete", &WarMap::onMapEffectComplete);
    t.add("OnReplayClick", &WarMap::OnReplayClick);
    t.add("OnClick_ui_btn_change_speed", &WarMap::OnClick_ui_btn_change_speed);
    t.add("OnClick_ui_btn_Button_pass", &WarMap::OnClick_ui_btn_Button_pass);
    t.add("refreshEndAttackWarrior", &WarMap::refreshEndAttackWarrior);
    t.add("refreshEndDefenceWarrior", &WarMap::refreshEndDefenceWarrior);
}

WarMap::WarMap(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    // Undone by showAllView in onClose, so closing has to go through there for the hidden pages to
    // come back.
    ViewManager::getInstance().hideAllViews();

    // The screen keeps just a weak reference and does not prolong the state's life. Data that is
    // no battle state gives a null here, and the screen then opens without background or units.
    auto state = data.asObjectOf<WarMapData>();
    m_WarData = state;
    turnOnOrder();
    initGlobalBaseEvent();
    listenGlobalEvent("global_war_show_name", "eventShowName");
    listenGlobalEvent("global_war_hide_name", "eventHideName");

    auto effectCentre = getEffectNode();
    // The high local order draws the effects in front of siblings with a lower one.
    if (effectCentre) effectCentre->setLocalZOrder(WARRIOR_TOP_Z + 10000);

    if (auto background = ui("Node_background")) {
        background->removeAllChildren();
        if (state)
            background->addChild(
                platform::ui::Sprite::create(state->getBaseAttribute("MapImage").asText()));
    }

    // Inside a constructor this call resolves to WarMap's own override, so the speed image is set
    // here too and matches the controller's speed from the first frame.
    changeSpeed(WarController::getInstance().getCurrentSpeed());

    if (state) {
        for (bool isAttack : {true, false}) {
            if (const auto warriors = state->getWarriors(isAttack).asTable())
                warriors->forEach([&](const platform::Key&, const Value& record) {
                    // Entries that hold no warrior record are passed over. The units made here
                    // wait in m_Unshown until playWarStart shows them.
                    if (auto unit = record.asObjectOf<WarriorData>()) createWarrior(unit);
                });
        }
    }

    if (!config().showPanelBackground) {
        for (int i = 1; i <= kPanels; ++i)
            if (auto panel = std::dynamic_pointer_cast<platform::ui::Layout>(getWarriorPanel(i)))
                panel->setBackGroundColorType(platform::ui::Layout::BackGroundColorType::None);
    }

    if (auto level = ui<platform::ui::TextAtlas>("AtlasLabel_tuijie_level")) {
        // A missing or non-numeric level is shown as "0", since the atlas label is given number
        // text.
        const Value offer = state ? state->getBaseAttribute("OfferLevel") : Value();
        level->setString(checkedNumber(offer) ? offer.toText() : "0");
    }

    if (effectCentre) ClientObjectID::extends(effectCentre);
    if (auto fight = ui("Node_fight")) ClientObjectID::extends(fight);

    // Developer mode keeps the buttons and can replay the last fight reply.
    if (state && checkedWhole(state->getBaseAttribute("FightType")) == WAR_TYPE::GUIDE_WAR &&
        !developerMode()) {
        // The type is read from the state this screen was opened with. Outside developer mode such
        // a battle offers neither skip nor speed change.
        if (auto pass = ui("btn_Button_pass")) pass->setVisible(false);
        if (auto speed = ui("btn_change_speed")) speed->setVisible(false);
    }
    if (auto replay = ui("Image_10"); replay && developerMode())
        bindButtonClick(replay, "OnReplayClick");
}

void WarMap::OnReplayClick(const Args&) {
    // The record is read before anything is torn down, so a failed read logs its error and leaves
    // the current battle as it is.
    DebugBattleRecord read = readDebugBattleRecord(lastBattlePath());
    if (!read.record) {
        ccerr(read.error);
        return;
    }
    auto& war = WarController::getInstance();
    // The teardown can remove this very screen. What follows uses just the controller reference
    // and the local record, no member of the screen.
    war.destroyWar();
    war.starWar(*read.record);
}

void WarMap::OnCreate() {
    auto state = getWarData();
    if (!state) return;
    // Registering as agent view comes before the write to Round, so that the write already has
    // this screen as its receiver and the round label can follow it.
    state->setAgentView(sharedAs<platform::Object>());
    state->setBaseAttribute("Round", 0);
}

// --- units -------------------------------------------------------------------------------------

std::shared_ptr<Warrior> WarMap::createWarrior(const std::shared_ptr<WarriorData>& record) {
    // Returns null when the record has no whole slot number or the slot has no panel; callers must
    // expect that. A unit already in the slot is gone by the time the panel is looked up.
    const bool isAttack = record->isAttack();
    const auto slot = checkedWhole(record->getBaseAttribute("Index"));
    if (!slot) return nullptr;
    const int index = static_cast<int>(*slot);
    Warriors& side = sideOf(isAttack);
    if (auto it = side.find(index); it != side.end()) {
        auto old = it->second;
        // The entry leaves the map before destroy, because the old unit's "release" event leads to
        // onWarriorRelease, which edits the same map. The local pointer keeps the unit alive
        // through the call.
        side.erase(it);
        old->destroy();
    }
    auto panel = getWarriorPanel(getWarriorIndex(isAttack, index));
    if (!panel) return nullptr;
    auto unit = BaseUI::create<Warrior>(ViewConst::FIGHT_WARRIOR(), Value(record));
    panel->addChild(unit);
    // Half the panel's width and height 0: in a panel 200 wide the unit stands at (100, 0).
    unit->setPosition(panel->getContentSize().width / 2, 0);
    unit->initWarriorHitText(ui("Node_fight"));
    side[index] = unit;
    // Marks the unit as waiting for its entrance. showWarrior, skip or the unit's release takes
    // the mark away again.
    m_Unshown.insert(unit->getObjectID());
    listenEvent(unit->getObjectID(), "release", "onWarriorRelease");
    return unit;
}

void WarMap::showWarrior(Warrior& unit) {
    // The mark goes first and regardless of the layer, so a later skip does not treat this unit as
    // still waiting.
    m_Unshown.erase(unit.getObjectID());
    if (auto layer = unit.getWarriorLayer()) {
        layer->setVisible(true);
        layer->playLoadAnimation();
    }
}

void WarMap::onWarriorRelease(const Args& args) {
    // The search goes by object id, not by slot: a replaced unit that reports its release late
    // matches nothing, and its successor in the slot stays.
    const auto id = (args.empty() ? Value() : args[0]).get("objectID").asInt();
    m_Unshown.erase(id);
    for (Warriors* side : {&attackers_, &defenders_})
        for (auto it = side->begin(); it != side->end(); ++it)
            if (it->second->getObjectID() == id) {
                // Erasing invalidates the iterator, so the walk must stop here.
                side->erase(it);
                return;
            }
}

std::shared_ptr<Warrior> WarMap::getWarriorByIndex(bool isAttack, int index) const {
    const Warriors& side = getWarriorList(isAttack);
    auto it = side.find(index);
    return it == side.end() ? nullptr : it->second;
}

const WarMap::Warriors& WarMap::getWarriorList(bool isAttack) const {
    return isAttack ? attackers_ : defenders_;
}

// Attacker slot 2 gives panel 2, defender slot 2 gives panel 8.
int WarMap::getWarriorIndex(bool isAttack, int index) { return isAttack ? index : index + 6; }

platform::NodePtr WarMap::getWarriorPanel(int panelIndex) const {
    return ui("Panel_pos_" + std::to_string(panelIndex));
}

std::shared_ptr<WarMapData> WarMap::getWarData() const { return m_WarData.lock(); }

bool WarMap::isCanPass() const {
    // Developer mode overrides the record. Otherwise a state that is already gone means no
    // skipping.
    if (developerMode()) return true;
    auto state = getWarData();
    return state && state->getBaseAttribute("IsCanPass").truthy();
}

// --- start, end, summon ------------------------------------------------------------------

void WarMap::playMapEffect(int index, std::function<void()> onEnd) {
    auto centre = getEffectNode();
    std::shared_ptr<FrameAnimation> effect;
    if (centre)
        effect = WarController::getInstance().getEffectManager()->createEffectWithConfig(
            Value::record({{"parent", Value(centre)},
                           {"effectID", kStartEffect},
                           {"time", -1},
                           {"isLoop", 0},
                           {"index", index}}));
    // Without a callback the effect is simply left to play, as at the start of a battle, where a
    // fixed wait sets the pace instead.
    if (!onEnd) return;
    // An effect that cannot play its movement ends at once, so that the battle goes on.
    if (!effect || !effect->getArmatureAnimation() || !effect->hasAnimationIndex(index)) {
        onEnd();
        return;
    }
    // There is one place for a pending callback, so a second call with a callback replaces the
    // first. It is stored before the completion is registered, so that the completion finds it.
    m_EffectEnd = std::move(onEnd);
    effect->getCompleteData()->addCallbackOnce(getObjectID(), "onMapEffectComplete");
}

void WarMap::onMapEffectComplete(const Args&) {
    // The slot is emptied before the call: a repeated completion then does nothing, and the
    // callback may itself start another effect with its own ending.
    if (auto onEnd = std::exchange(m_EffectEnd, nullptr)) onEnd();
}

void WarMap::playWarStart(const Value& event) {
    // The units appear after 0.5 and the event is finished 1.5 later, 2 base seconds in all. With
    // a baseTime of 0.5 that makes 0.25 and 0.75, one real second.
    const ObjectId self = getObjectID();
    auto finish = [self, event] {
        if (auto map = functions::getObjectByIDAs<WarMap>(self)) map->finishEvent(event);
    };
    runActionByName(
        "waitBegin",
        platform::Sequence::create(
            {platform::DelayTime::create(baseSeconds(0.5)),
             platform::CallFunc::create([self, finish] {
                 auto map = functions::getObjectByIDAs<WarMap>(self);
                 if (!map) return;
                 for (bool isAttack : {true, false})
                     for (const auto& [slot, unit] : map->getWarriorList(isAttack))
                         map->showWarrior(*unit);
                 // Debug runs and the guide battle get neither the start effect nor the sound, and
                 // their event is finished as soon as the units are shown.
                 if (config().warDebug || isGuideBattle()) {
                     finish();
                     return;
                 }
                 map->playMapEffect(0, nullptr);
                 AudioManager::getInstance().playSound(kStartSound);
             }),
             platform::DelayTime::create(baseSeconds(1.5)), platform::CallFunc::create(finish)}));
}

void WarMap::playWarEnd(const Value& event) {
    // The guide battle has no end effect, so its event is finished at once.
    if (isGuideBattle()) {
        finishEvent(event);
        return;
    }
    const ObjectId self = getObjectID();
    // The length of the effect's movement sets the pace here, not a fixed wait. Should the effect
    // be unable to play, playMapEffect calls back directly and just the 0.1 pause remains.
    playMapEffect(1, [self, event] {
        auto map = functions::getObjectByIDAs<WarMap>(self);
        if (!map) return;
        map->runActionByName(
            "PlayEnd",
            platform::Sequence::create({platform::DelayTime::create(baseSeconds(0.1)),
                                        platform::CallFunc::create([self, event] {
                                            if (auto m = functions::getObjectByIDAs<WarMap>(self))
                                                m->finishEvent(event);
                                        })}));
    });
}

void WarMap::eventSummonWarrior(const Args& args) {
    const Value event = args.empty() ? Value() : args[0];
    auto record = event.get("dataObject").asObjectOf<WarriorData>();
    auto unit = record ? createWarrior(record) : nullptr;
    if (!unit) {
        // The event is finished even though no unit came, because the order tree would otherwise
        // keep waiting for this summon.
        finishEvent(event);
        return;
    }
    const ObjectId self = getObjectID();
    const ObjectId unitID = unit->getObjectID();
    runActionByName("summon", platform::Sequence::create(
                                  {platform::DelayTime::create(baseSeconds(0.5)),
                                   platform::CallFunc::create([self, unitID] {
                                       auto map = functions::getObjectByIDAs<WarMap>(self);
                                       auto summoned = functions::getObjectByIDAs<Warrior>(unitID);
                                       if (map && summoned) map->showWarrior(*summoned);
                                   }),
                                   platform::DelayTime::create(baseSeconds(1.5)),
                                   platform::CallFunc::create([self, event] {
                                       if (auto map = functions::getObjectByIDAs<WarMap>(self))
                                           map->finishEvent(event);
                                   })}));
}

// --- speed, skip, names, round -------------------------------------------------------------

void WarMap::changeSpeed(double speed) {
    BaseUI::changeSpeed(speed);
    if (auto image = ui("Sprite_speed_num"))
        setImage(image, "#resource/war/war_x" + Value(speed).toText() + ".png");
}

void WarMap::OnClick_ui_btn_change_speed(const Args& args) {
    // A press also reports its earlier touch phases; reacting to the end alone makes one tap one
    // speed step.
    if (!ended(args)) return;
    WarController::getInstance().addWarSpeed();
}

void WarMap::OnClick_ui_btn_Button_pass(const Args& args) {
    if (!ended(args)) return;
    if (!isCanPass()) {
        screens().toast(9000022);
        return;
    }
    // Nothing of the start or of a summon still to come plays behind the result; the units
    // they had yet to show stand in the end state like the others, without an entrance.
    stopActionByName("waitBegin");
    stopActionByName("summon");
    for (bool isAttack : {true, false})
        for (const auto& [slot, unit] : getWarriorList(isAttack))
            if (m_Unshown.erase(unit->getObjectID()) && unit->getWarriorLayer())
                unit->getWarriorLayer()->setVisible(true);
    WarController::getInstance().jumpWar();
    // The end state is written after the jump, so that orders of the battle no longer run over it.
    refreshEndDefenceWarrior();
    refreshEndAttackWarrior();
}

void WarMap::refreshEndAttackWarrior() { refreshEndWarrior(true); }

void WarMap::refreshEndDefenceWarrior() { refreshEndWarrior(false); }

void WarMap::refreshEndWarrior(bool isAttack) {
    auto state = getWarData();
    // The spelling "EndDefendWarriros" is the attribute's declared key in WarMapData and has to
    // stay the same in both places.
    const Value endList =
        state ? state->getBaseAttribute(isAttack ? "EndAttackWarriors" : "EndDefendWarriros")
              : Value();
    const Warriors side = getWarriorList(isAttack);  // a unit's death may not change the walk
    for (const auto& [slot, unit] : side) {
        unit->idle();
        Value end;
        if (const auto& entries = endList.asTable())
            for (const Value& entry : entries->array())
                if (checkedWhole(entry.get("index")) == slot) {
                    // The first entry for the slot wins. With units in slots 1 and 2 and a list
                    // that holds index 2 alone, unit 1 dies and unit 2 takes over the listed
                    // values.
                    end = entry;
                    break;
                }
        auto record = unit->getWarriorData();
        // No entry means the unit did not survive. Without any end list the whole side dies.
        if (end.isNil() || !record) {
            unit->die();
            continue;
        }
        record->setBaseAttribute("WarriorID", end.get("monsterStageConfigId"));
        record->setBaseAttribute("HP", end.get("hp"));
        record->setBaseAttribute("MaxHP", end.get("maxHp"));
        record->setBaseAttribute("Index", end.get("index"));
        record->setBaseAttribute("Anger", end.get("anger"));
        // Buffs picked up before the skip are not part of the end entry, so the list is emptied.
        record->setBaseAttribute("BuffList", Value::table());
        // A unit that had already fallen when the skip came is listed as a survivor here, so its
        // dead mark is taken back.
        record->setBaseAttribute("IsDead", false);
    }
}

void WarMap::agentRefreshRound(const Args& args) {
    const Value round = (args.empty() ? Value() : args[0]).get("newValue");
    if (auto label = ui<platform::ui::TextAtlas>("AtlasLabel_round"))
        label->setString(checkedNumber(round) ? round.toText() : "0");
}

void WarMap::eventShowName(const Args& args) {
    const bool isAttack = (args.empty() ? Value() : args[0]).get("isAttack").truthy();
    for (const auto& [slot, unit] : getWarriorList(isAttack)) unit->showName();
}

void WarMap::eventHideName(const Args& args) {
    const bool isAttack = (args.empty() ? Value() : args[0]).get("isAttack").truthy();
    for (const auto& [slot, unit] : getWarriorList(isAttack)) unit->hideName();
}

// --- closing -------------------------------------------------------------------------------

void WarMap::onClose() {
    // The counterpart of hideAllViews in the constructor.
    ViewManager::getInstance().showAllView();
    BaseUI::onClose(false);
}

void WarMap::removeView() {
    // Removal can drop the last outside reference to the screen; this one keeps it alive to the
    // end of the method.
    auto keepAlive = sharedAs<platform::Object>();
    m_WarData.reset();
    for (Warriors* side : {&attackers_, &defenders_}) {
        // The map is emptied before the units are destroyed: their release events reach
        // onWarriorRelease, which would otherwise erase from the map being walked.
        Warriors units = std::exchange(*side, {});
        for (const auto& [slot, unit] : units) unit->destroy();
    }
    BaseUI::removeView();
}

}  // namespace qorble
