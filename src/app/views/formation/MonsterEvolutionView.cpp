/*
 * Draws one monster's evolution screen and sends its evolve and break requests. Every full redraw
 * runs through showInfo, which derives m_state from m_monster, switches the panels and hands over
 * to showEvolve, showBreak or showPerfect. A request changes nothing here by itself: OnNetMessage
 * re-reads the record when the reply comes, and playEffect then holds m_busy until its last
 * callback redraws. Code that replaces m_monster has to call showInfo afterwards, or m_state and
 * the cards still describe the earlier monster.
 */
#include "app/views/formation/MonsterEvolutionView.h"

#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/FormationService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/RichText.h"
#include "app/views/formation/MonsterGrowth.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Armature.h"
#include "platform/ui/Text.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr int kNoMaterialText = 1000032;
constexpr int kEvolveCaption = 2000059;
constexpr int kBreakCaption = 2000060;
constexpr int kRuleIndex = 2;
constexpr float kPressed = 1.1f;
constexpr float kBlinkHalf = 0.5f;
// Seconds of the effect in playing order: 0.1 rising, 0.2 waiting, 0.3 flying to the right card
// and 0.5 for the armature. m_busy stays set for their sum, so a longer step also locks the
// controls longer.
constexpr float kRise = 0.1f;
constexpr float kHover = 0.2f;
constexpr float kFlight = 0.3f;
constexpr float kEffectSeconds = 0.5f;
constexpr std::uint8_t kNextStageOpacity = 100;
constexpr const char* kEffectMovement = "sj2";
constexpr const char* kEffectSound = "sound/hechengzb.mp3";
constexpr const char* kEnough = "8,182,24";
constexpr const char* kShort = "255,0,0";

// A null parent gives null, so lookups can be chained on a node the layout may lack.
NodePtr child(const NodePtr& parent, const char* name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

// The row is keyed by star, stage and rebirth count together. Anything but a table means there is
// no further break, which is how stateOf tells Break from Perfect.
Value breakCost(const Value& monster) {
    return SysData::getBreakCostBaseData(rows::toInt(rows::num(monster, "star")),
                                         rows::toInt(rows::num(monster, "stage")),
                                         rows::toInt(rows::num(monster, "reincarnationNum")));
}

std::string font(const char* color, const std::string& text) {
    return std::string("<font color=\"") + color + "\">" + text + "</font>";
}

}  // namespace

// The methods taking a record are registered through their FromArgs forms. A call by name without
// arguments passes nil: setMonsterData then falls back to the battle team and showStuff clears the
// material.
PLATFORM_DEFINE_METHODS(MonsterEvolutionView, (BaseUI)) {
    t.add("setMonsterData", &MonsterEvolutionView::setMonsterDataFromArgs);
    t.add("showInfo", &MonsterEvolutionView::showInfo);
    t.add("showStuff", &MonsterEvolutionView::showStuffFromArgs);
}

MonsterEvolutionView::MonsterEvolutionView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    setMonsterData(data);
    // The three middle panels take turns in one place, so the other two are moved onto the normal
    // one. They start hidden until showInfo picks a state.
    if (auto normal = ui("img_midNormal")) {
        for (const char* name : {"img_midBreak", "img_midPerfect"}) {
            auto panel = ui(name);
            if (!panel) continue;
            panel->setPosition(normal->getPosition());
            panel->setVisible(false);
        }
    }
    TeamUi::setText(ui("text_breakBuff"), "");
    // The cards take the taps, not the panel that holds them.
    if (auto center = ui<platform::ui::Widget>("panel_center")) center->setTouchEnabled(false);
    TeamUi::show(ui("ArmatureNode_ball"), false);
    TeamUi::show(ui("ArmatureNode_evolve"), false);
    // These must exist before showInfo below, because a monster in the break state leads straight
    // to showCost, which writes its counts through them. Slots count from 1 and the array from 0.
    for (int slot = 1; slot <= 2; ++slot)
        m_costs[slot - 1] = RichText::create(std::dynamic_pointer_cast<platform::ui::Text>(
            child(ui("img_item" + std::to_string(slot)), "text_count")));
    showInfo();

    bind("img_close", [](MonsterEvolutionView& v) { v.onClose(false); });
    bind("img_left", [](MonsterEvolutionView& v) { v.toggleMonster(-1); });
    bind("img_right", [](MonsterEvolutionView& v) { v.toggleMonster(1); });
    bind("img_rule", [](MonsterEvolutionView&) {
        ViewManager::getInstance().openView(ViewConst::RULEINFO_VIEW(), kRuleIndex);
    });
    bind("img_return", [](MonsterEvolutionView& v) {
        ViewManager::getInstance().openView(ViewConst::MONSTERRETURN_VIEW(), v.m_monster);
    });
    // The record is taken into a local and both views are opened before onClose, so nothing here
    // reads this view once it has been closed.
    bind("btn_upgrade", [](MonsterEvolutionView& v) {
        const Value monster = v.m_monster;
        auto& views = ViewManager::getInstance();
        views.openView(ViewConst::MONSTERUPGRADE_VIEW(), monster);
        views.openView(ViewConst::UPBAR_VIEW());
        v.onClose(false);
    });
    bind("img_evolve", [](MonsterEvolutionView& v) { v.evolve(); });
    bind("btn_break", [](MonsterEvolutionView& v) { v.breakThrough(); });
    // The plus sign and the left card are the empty and the filled form of the same material slot,
    // so both open the chooser. In the break state the card shows the monster itself and
    // openChooser ignores the tap.
    bind("img_add", [](MonsterEvolutionView& v) { v.openChooser(); });
    bind("img_card1", [](MonsterEvolutionView& v) { v.openChooser(); });
    // The rule is checked again at the press, against the record held at that moment, and does not
    // rest on the button having been hidden by showPerfect.
    bind("btn_reincarnation", [](MonsterEvolutionView& v) {
        if (v.m_state != State::Perfect || !canReincarnate(v.m_monster)) return;
        const Value monster = v.m_monster;
        ViewManager::getInstance().openView(ViewConst::MONSTERREINCARNATION_VIEW(), monster);
        v.onClose(false);
    });
    // The blinking is started once; showStuff and showBreak later switch only the visibility of
    // the sign.
    TeamUi::blink(ui("img_add"), kBlinkHalf);
}

void MonsterEvolutionView::bind(const std::string& name,
                                std::function<void(MonsterEvolutionView&)> action) {
    // Every control of this screen is wired through here, so the one test of m_busy covers them
    // all. It runs at the press, not at binding. A control bound directly with TeamUi::bindPress
    // would still act during the effect, while m_state is out of date.
    TeamUi::bindPress<MonsterEvolutionView>(*this, ui(name), kPressed,
                                            [action = std::move(action)](MonsterEvolutionView& v) {
                                                if (!v.m_busy) action(v);
                                            });
}

// --- rules ------------------------------------------------------------------------------------

MonsterEvolutionView::State MonsterEvolutionView::stateOf(const Value& monster) {
    // Evolve levels come first: at 9 the state is Evolve even if a break row exists. At 10 the
    // break row decides, so a monster whose next break has a cost is in Break and one without such
    // a row is Perfect.
    if (rows::num(monster, "evolveLevel") < kTopEvolveLevel) return State::Evolve;
    return breakCost(monster).isTable() ? State::Break : State::Perfect;
}

Value MonsterEvolutionView::pickMaterial(const Value& monster) {
    // The first match in the cache's order wins, with no ranking among several. The result is only
    // a proposal, which the player can replace through the chooser.
    for (const Value& candidate : rows::rowsOf(Cache::getMonsters()))
        if (MonsterGrowth::isEvolveMaterial(candidate, monster)) return candidate;
    return {};
}

bool MonsterEvolutionView::canReincarnate(const Value& monster) {
    // The limit belongs to the species, the count to the monster. With a limit of 2, a monster
    // reborn once passes (1 < 2) and one reborn twice does not.
    const auto limit =
        SysData::checkCanReincarnation(rows::toInt(rows::num(monster, "baseMonsterId")));
    return limit.can && rows::num(monster, "reincarnationNum") < static_cast<double>(limit.count);
}

// --- what other screens call ------------------------------------------------------------------

void MonsterEvolutionView::setMonsterData(const Value& monster) {
    // A record without an id is refused like nil, since the requests and the re-read both need the
    // id. The fallback is the first battle monster, or nil for an empty team, in which case
    // showInfo draws nothing. This only stores the record: m_state and m_material stay as they
    // were until showInfo runs.
    if (monster.isTable() && !monster.get("id").isNil()) {
        m_monster = monster;
        return;
    }
    const auto team = SysData::getAllBattleMonsters();
    m_monster = team.empty() ? Value() : team.front();
}

void MonsterEvolutionView::setMonsterDataFromArgs(const platform::Args& args) {
    setMonsterData(args.empty() ? Value() : args[0]);
}

void MonsterEvolutionView::showStuffFromArgs(const platform::Args& args) {
    showStuff(args.empty() ? Value() : args[0]);
}

void MonsterEvolutionView::showInfo() {
    if (!m_monster.isTable()) return;
    m_state = stateOf(m_monster);
    const bool evolving = m_state == State::Evolve;
    TeamUi::show(ui("img_midNormal"), evolving);
    TeamUi::show(ui("img_midBreak"), m_state == State::Break);
    TeamUi::show(ui("text_breakBuff"), m_state == State::Break);
    TeamUi::show(ui("img_midPerfect"), m_state == State::Perfect);
    TeamUi::show(ui("panel_center"), m_state != State::Perfect);
    TeamUi::setText(ui("btn_evolve"), functions::getString(evolving ? kEvolveCaption : kBreakCaption));
    // The right card serves both Evolve and Break, so the full opacity must be set back
    // explicitly. Otherwise a card dimmed for the next stage would stay dim after a change to an
    // evolving monster.
    if (auto right = ui("img_card2"))
        right->setOpacity(m_state == State::Break ? kNextStageOpacity : 255);
    TeamUi::show(ui("img_return"), MonsterGrowth::hasGrowth(m_monster));
    switch (m_state) {
        case State::Evolve:
            // The material is picked before showEvolve, which ends by drawing m_material. A full
            // redraw therefore replaces the player's own choice; showStuff is the way to change
            // the material and keep it.
            m_material = pickMaterial(m_monster);
            showEvolve();
            break;
        case State::Break:
            showBreak();
            break;
        case State::Perfect:
            showPerfect();
            break;
    }
}

// The material is stored in any state but drawn only in Evolve, because in Break the left card
// belongs to the monster itself. The card and the plus sign are always switched as a pair, so
// exactly one of them marks the slot.
void MonsterEvolutionView::showStuff(const Value& material) {
    m_material = material.isTable() ? material : Value();
    if (m_state != State::Evolve) return;
    const bool has = m_material.isTable();
    TeamUi::show(ui("img_card1"), has);
    TeamUi::show(ui("img_add"), !has);
    if (!has) {
        TeamUi::setText(ui("text_name1"), "");
        return;
    }
    MonsterGrowth::showCard(ui("img_card1"), ui("text_name1"), m_material, m_material.get("stage"));
}

// --- the three states ------------------------------------------------------------------------

void MonsterEvolutionView::showEvolve() {
    const Value stage = m_monster.get("stage");
    TeamUi::setText(ui("text_consumeCoin"),
                    TeamUi::floorText(SysData::getMonsterEvolveConsumeCoin(
                        rows::toInt(rows::num(m_monster, "star")))));
    MonsterGrowth::showCard(ui("img_card2"), ui("text_name2"), m_monster, stage,
                            Value(rows::num(m_monster, "evolveLevel") + 1));
    const Value base = SysData::getMonsterBaseData(m_monster.get("baseMonsterId"));
    const double att = rows::num(m_monster, "att");
    const double hp = rows::num(m_monster, "hp");
    // One evolution adds the species' refine values to the monster's own. With att 100, hp 1000,
    // attRefine 10 and hpRefine 80, the power goes from 51.5 + 62.5 = 114 to 56.65 + 67.5 =
    // 124.15. The sums are passed on unrounded; floorText is applied only to what is shown.
    const double nextAtt = att + rows::num(base, "attRefine");
    const double nextHp = hp + rows::num(base, "hpRefine");
    TeamUi::setText(ui("text_curPower"), TeamUi::floorText(MonsterGrowth::power(att, hp)));
    TeamUi::setText(ui("text_curAtt"), TeamUi::floorText(att));
    TeamUi::setText(ui("text_curHP"), TeamUi::floorText(hp));
    TeamUi::setText(ui("text_nextPower"), TeamUi::floorText(MonsterGrowth::power(nextAtt, nextHp)));
    TeamUi::setText(ui("text_nextAtt"), TeamUi::floorText(nextAtt));
    TeamUi::setText(ui("text_nextHP"), TeamUi::floorText(nextHp));
    showStuff(m_material);
}

void MonsterEvolutionView::showBreak() {
    const std::vector<Value> costs =
        SysData::getShowDataByComposeStr(rows::text(breakCost(m_monster), "costItem"));
    // The screen has two cost slots. A missing entry is passed as null, which hides its slot; the
    // pointers lead into costs, which outlives both calls.
    for (int slot = 1; slot <= 2; ++slot)
        showCost(slot, costs.size() >= static_cast<std::size_t>(slot) ? &costs[slot - 1] : nullptr);

    const double stage = rows::num(m_monster, "stage");
    TeamUi::show(ui("img_add"), false);
    TeamUi::show(ui("img_card1"), true);
    MonsterGrowth::showCard(ui("img_card1"), ui("text_name1"), m_monster, Value(stage));
    MonsterGrowth::showCard(ui("img_card2"), ui("text_name2"), m_monster, Value(stage + 1));

    const std::string attName = SysData::getMonsterAttriNameByField("att") + ":";
    const std::string hpName = SysData::getMonsterAttriNameByField("hp") + ":";
    const double att = rows::num(m_monster, "att");
    const double hp = rows::num(m_monster, "hp");
    TeamUi::setText(ui("text_att1"), attName + TeamUi::floorText(att));
    TeamUi::setText(ui("text_hp1"), hpName + TeamUi::floorText(hp));
    // The gains are read from the row of the stage being reached, not the current one: at stage 3
    // with att 500, an attBreak of 60 in the row for stage 4 shows 560.
    const Value next = MonsterGrowth::stageRow(m_monster, Value(stage + 1));
    if (next.isTable()) {
        TeamUi::setText(ui("text_att2"), attName + TeamUi::floorText(att + rows::num(next, "attBreak")));
        TeamUi::setText(ui("text_hp2"), hpName + TeamUi::floorText(hp + rows::num(next, "hpBreak")));
    }
    // The buff text follows two rows: the rebirth row for the species and current rebirth count
    // names a bigSkill, and that skill's intro is shown. If either row is missing the text is
    // emptied, so an earlier monster's intro does not linger.
    const Value rebirth = SysData::getMonsterReincarnationBaseData(
        rows::toInt(rows::num(m_monster, "baseMonsterId")),
        rows::toInt(rows::num(m_monster, "reincarnationNum")));
    const Value skill =
        rebirth.isTable() ? Cache::__getBaseDataById__("SkillConfig", rebirth.get("bigSkill")) : Value();
    TeamUi::setText(ui("text_breakBuff"), skill.isTable() ? rows::text(skill, "intro") : "");
}

// Fills one slot, or hides and empties it for a null entry. Owning 12 of 10 puts the whole "12/10"
// in the kEnough colour; owning 3 of 10 puts only the "3" in kShort and leaves "/10" in kEnough.
// Owning exactly the needed number counts as enough.
void MonsterEvolutionView::showCost(int slot, const Value* entry) {
    auto frame = ui("img_item" + std::to_string(slot));
    auto& rich = m_costs[slot - 1];
    TeamUi::show(frame, entry != nullptr);
    if (!entry) {
        if (rich) rich->setText("");
        return;
    }
    setImage(frame, functions::getQualityIconByStar(entry->get("star")));
    setImage(child(frame, "img_icon"), rows::text(*entry, "icon"));
    auto name = child(frame, "text_name");
    TeamUi::setText(name, rows::text(*entry, "name"));
    functions::setTextQualityColor(name, entry->get("star"));
    const double owned = Cache::getItemCountByBaseId(entry->get("id"));
    const double needed = rows::num(*entry, "num");
    const std::string have = TeamUi::floorText(owned);
    const std::string need = "/" + TeamUi::floorText(needed);
    if (rich)
        rich->setText(owned >= needed ? font(kEnough, have + need)
                                      : font(kShort, have) + font(kEnough, need));
}

void MonsterEvolutionView::showPerfect() {
    const double evolve = rows::num(m_monster, "evolveLevel");
    // showCard drops the suffix only for nil, so a level of zero is turned into nil here to keep a
    // "+0" off the name.
    MonsterGrowth::showCard(ui("img_card3"), ui("text_name3"), m_monster, m_monster.get("stage"),
                            evolve > 0 ? Value(evolve) : Value());
    TeamUi::setText(ui("text_power3"), TeamUi::floorText(rows::num(m_monster, "fight")));
    TeamUi::setText(ui("text_att3"), TeamUi::floorText(rows::num(m_monster, "att")));
    TeamUi::setText(ui("text_hp3"), TeamUi::floorText(rows::num(m_monster, "hp")));
    TeamUi::show(ui("btn_reincarnation"), canReincarnate(m_monster));
}

std::string MonsterEvolutionView::costMarkup(int slot) const {
    // The range test stands first because the later tests index m_costs with the slot: 0 or 3 must
    // return before reaching the array.
    if (slot < 1 || slot > 2 || !m_costs[slot - 1]) return {};
    auto frame = ui("img_item" + std::to_string(slot));
    if (!frame || !frame->isVisible()) return {};
    return m_costs[slot - 1]->getText().value_or("");
}

// --- controls ---------------------------------------------------------------------------------

void MonsterEvolutionView::evolve() {
    if (m_state != State::Evolve || !m_monster.isTable()) return;
    if (!m_material.isTable()) {
        showTips(Value(kNoMaterialText));
        return;
    }
    FormationService::evolveMonster(Value::record(
        {{"monsterId1", m_monster.get("id")}, {"monsterId2", m_material.get("id")}}));
}

// Sends the same request as evolve, with "0" where the material's id would be. The state test
// matters because the rebirth screen sends this very record too.
void MonsterEvolutionView::breakThrough() {
    if (m_state != State::Break || !m_monster.isTable()) return;
    FormationService::evolveMonster(
        Value::record({{"monsterId1", m_monster.get("id")}, {"monsterId2", "0"}}));
}

void MonsterEvolutionView::openChooser() {
    if (m_state != State::Evolve || !m_monster.isTable()) return;
    ViewManager::getInstance().openView(
        ViewConst::SELECTEVOLUTIONMONSTER_VIEW(),
        Value::record({{"monsterdata1", m_monster}, {"monsterdata2", m_material}}));
}

// An empty team leaves the screen as it is. The old material is dropped because it was matched to
// the previous monster's star; showInfo picks a new one if the next monster is still evolving.
void MonsterEvolutionView::toggleMonster(int direction) {
    const Value next = MonsterGrowth::stepBattleMonster(m_monster, direction);
    if (next.isNil()) return;
    m_monster = next;
    m_material = Value();
    showInfo();
}

// --- the reply and its effect -----------------------------------------------------------------

void MonsterEvolutionView::OnNetMessage(const Value& msgId, const Value& msgFlag,
                                        const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.asInt() != MsgID::MONSTER_EVOLVE || !m_monster.isTable()) return;
    // The new record is stored at once, while the cards and m_state keep the old view until the
    // effect ends in showInfo.
    m_monster = MonsterGrowth::rereadAndReselect(m_monster);
    playEffect();
}

// Flies the ball from the material to the monster, plays the armature and then redraws. The
// callbacks hold the object id and look the view up again, since it may be gone by the time they
// run; in that case they do nothing.
void MonsterEvolutionView::playEffect() {
    m_busy = true;
    auto ball = ui("ArmatureNode_ball");
    auto left = ui("img_card1");
    auto right = ui("img_card2");
    const ObjectId self = getObjectID();
    auto arrive = [self] {
        auto v = functions::getObjectByIDAs<MonsterEvolutionView>(self);
        if (!v) return;
        TeamUi::show(v->ui("ArmatureNode_ball"), false);
        if (auto effect = v->ui<platform::Armature>("ArmatureNode_evolve")) {
            effect->setVisible(true);
            effect->getAnimation().play(kEffectMovement);
        }
        AudioManager::getInstance().playSound(kEffectSound);
        v->doWithDelay(
            kEffectSeconds,
            [self] {
                auto view = functions::getObjectByIDAs<MonsterEvolutionView>(self);
                if (!view) return;
                TeamUi::show(view->ui("ArmatureNode_evolve"), false);
                view->m_busy = false;
                // The material has been used up by now, so it is forgotten before the redraw; only
                // a monster still evolving gets another.
                view->m_material = Value();
                view->showInfo();
            },
            "evolveEffect");
    };
    // Without the ball or a card there is no flight, but arrive still has to run: it alone leads
    // to the callback that clears m_busy.
    if (!ball || !left || !right) {
        arrive();
        return;
    }
    // Stopping the ball's actions also drops the arrive call of a flight still under way, so that
    // flight cannot end this one early.
    ball->stopAllActions();
    ball->setPosition(convertLocalPositon(*ball, *left));
    ball->setVisible(true);
    // The left card vanishes as the ball leaves it. The closing showInfo brings it back through
    // showStuff or showBreak if it is needed.
    left->setVisible(false);
    // The target is worked out now, before the rise, and MoveTo takes an absolute position, so the
    // 100 units of rise do not shift the landing point.
    ball->runAction(platform::Sequence::create(
        {platform::MoveBy::create(kRise, platform::Vec2{0, 100}), platform::DelayTime::create(kHover),
         platform::MoveTo::create(kFlight, convertLocalPositon(*ball, *right)),
         platform::CallFunc::create(arrive)}));
}

}  // namespace qorble
