/*
 * Draws the four tech types from one server reply and works out which of them are open. An info
 * reply stores the list and the percentages; refreshLocks then gathers states, needed levels and
 * the player's level, lets lockTypes judge them, paints the lock marks and ends in showType for
 * the chosen type. A type claim changes one state in the held list and takes the same path, while
 * a tab click goes straight to showType, which relies on the locks worked out last. Chest changes
 * merely raise m_changed, which active turns into a new request.
 */
#include "app/views/formation/tech/MonsterTechView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/core/EffectManager.h"
#include "app/core/FrameAnimation.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/MonsterTechService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/formation/TeamUi.h"
#include "platform/Armature.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using TeamUi::setText;
using TeamUi::show;

constexpr int kSelectEffect = 2002;
// States of a type in the list: 2 is claimed, 1 can be claimed. A type at 0 is the one lockTypes
// may lock.
constexpr int kClaimed = 2;
constexpr int kClaimable = 1;
// Text ids: the first is filled with the needed level, the second with the name of the type
// before, the third takes no argument.
constexpr int kLevelText = 3000099;
constexpr int kPreviousText = 3000100;
constexpr int kRulesText = 3000101;

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

void colour(const NodePtr& label, bool met) {
    if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(label))
        text->setTextColor(met ? TechData::kMet : TechData::kUnmet);
}

}  // namespace

// The constructor binds the buttons by these names, so a renamed handler must be changed in both
// places.
PLATFORM_DEFINE_METHODS(MonsterTechView, (BaseUI)) {
    t.add("OnTabClick", &MonsterTechView::OnTabClick);
    t.add("OnEnterClick", &MonsterTechView::OnEnterClick);
    t.add("OnAwardClick", &MonsterTechView::OnAwardClick);
    t.add("OnRuleClick", &MonsterTechView::OnRuleClick);
    t.add("OnCloseClick", &MonsterTechView::OnCloseClick);
}

MonsterTechView::MonsterTechView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    for (int type = 1; type <= TechData::kTypes; ++type)
        if (NodePtr tab = ui(numbered("Image_item", type))) bindButtonClick(tab, "OnTabClick");
    for (const auto& [node, handler] : {std::pair{"Button_enter", "OnEnterClick"}, std::pair{"Button_award", "OnAwardClick"},
                                        std::pair{"Button_rule", "OnRuleClick"}, std::pair{"Button_close", "OnCloseClick"}})
        if (NodePtr n = ui(node)) bindButtonClick(n, handler);
    m_effect = EffectManager::getInstance().createEffect(kSelectEffect);
    if (m_effect) m_effect->playWithoutRemove("Animation2");
}

MonsterTechView::Locks MonsterTechView::lockTypes(const PerType& states, const PerType& needLevels, double level) {
    Locks locks;
    // Starts at 1 and grows by one per claimed type, so it ends as the number of the first type
    // still to claim. States {2, 1, 0, 0} leave it at 2: type 2 is selected, and type 3 stays
    // locked at whatever level because 3 is not 2.
    int claimedBefore = 1;
    for (int i = 1; i <= TechData::kTypes; ++i) {
        const double state = states[i - 1];
        if (state != 0) {
            if (state == kClaimed) ++claimedBefore;
            // A state other than 0 skips the level test and keeps the default of unlocked, so a
            // type once under way does not lock again.
            continue;
        }
        locks.locked[i - 1] = !(i == claimedBefore && level >= needLevels[i - 1]);
    }
    // With all four claimed the counter reaches 5, which is no type, so it is cut back to 4.
    locks.selected = std::min(claimedBefore, TechData::kTypes);
    return locks;
}

double MonsterTechView::stateOf(int type) const {
    return rows::num(m_list.get(type), "state");
}

Value MonsterTechView::rowOf(int type) const {
    return Cache::getTechnologyById(Value(type));
}

// Ends by showing the type lockTypes selected, so a tab the player had picked by hand is given up
// after a reply or a claim.
void MonsterTechView::refreshLocks() {
    PerType states{}, levels{};
    for (int i = 1; i <= TechData::kTypes; ++i) {
        states[i - 1] = stateOf(i);
        levels[i - 1] = rows::num(rowOf(i), "needLv");
    }
    // A level that is no number counts as 0, which keeps types with a needed level above 0 and
    // state 0 locked.
    m_locks = lockTypes(states, levels, Player::getLevel().toNumber().value_or(0));
    for (int i = 1; i <= TechData::kTypes; ++i) {
        show(ui(numbered("Image_lock", i)), m_locks.locked[i - 1]);
        if (auto icon = ui<platform::ui::Widget>(numbered("Image_icon", i))) icon->setBright(!m_locks.locked[i - 1]);
    }
    showType(m_locks.selected);
}

void MonsterTechView::showType(int type) {
    // The type indexes the lock array below as type - 1, so numbers outside 1 to 4 must stop here.
    if (type < 1 || type > TechData::kTypes) return;
    m_selected = type;
    const Value row = rowOf(type);
    const double state = stateOf(type);
    const std::string n = std::to_string(type);
    TechData::setAwardBoxImages(ui("Button_award"), type);
    // The box goes dim once its award is claimed; the light shows just while the award waits to be
    // claimed.
    if (auto box = ui<platform::ui::Widget>("Button_award")) box->setBright(state != kClaimed);
    show(ui("ArmatureNode_light"), state == kClaimable);

    const bool locked = m_locks.locked[type - 1];
    show(ui("Node_unlock"), locked);
    auto core = ui<platform::Armature>("ArmatureNode_enter");
    // The core plays "open" plus the type number, unless a locked type after the first switches it
    // to "suo". Locked type 3 plays "suo3", locked type 1 still plays "open1".
    std::string movement = "open" + n;
    if (locked) {
        const double need = rows::num(row, "needLv");
        setText(ui("Text_unlock1"), functions::getString(kLevelText, Value(need)));
        colour(ui("Text_unlock1"), Player::getLevel().toNumber().value_or(0) >= need);
        // Type 1 has no type before it, so its second condition is hidden and rowOf(0) is not
        // asked for.
        const bool later = type > 1;
        show(ui("Image_unlock2"), later);
        show(ui("Text_unlock2"), later);
        if (later) {
            setText(ui("Text_unlock2"), functions::getString(kPreviousText, Value(rows::text(rowOf(type - 1), "name"))));
            colour(ui("Text_unlock2"), stateOf(type - 1) == kClaimed);
            movement = "suo" + n;
        }
    }
    if (core) core->getAnimation().play(movement);

    setText(ui("Text_name"), rows::text(row, "name"));
    // Keys of a map on the wire are texts; a number key is read too.
    const double percent = rows::num(m_percent, n, rows::num(m_percent, type));
    if (auto bar = ui<platform::ui::LoadingBar>("LoadingBar_jd")) bar->setPercent(static_cast<float>(percent));
    setText(ui("Text_jd"), Value(percent).toText() + "%");

    const NodePtr tab = ui(numbered("Image_item", type));
    if (m_effect && tab) {
        // One effect node serves the four tabs, so it has to leave its old parent before it is
        // added to the next tab.
        if (m_effect->getParent()) m_effect->removeFromParent(false);
        m_effect->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
        tab->addChild(m_effect, 10);
    }
}

void MonsterTechView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Replies with another flag change nothing here, so the last good data stays on screen.
    if (msgFlag.asInt() != 1) return;
    switch (msgId.asInt()) {
        case MsgID::MONSTER_TECH_INFO:
            m_list = msgData.get("list").isTable() ? msgData.get("list") : Value::table();
            m_percent = msgData.get("percentMap");
            refreshLocks();
            break;
        case MsgID::MONSTER_TECH_TYPEAWARD: {
            // The claim reply names just the type. Its state is set in the held list before
            // refreshLocks reads it, so the next type can open without a new info request.
            const Value record = m_list.isTable() ? m_list.get(rows::num(msgData, "type")) : Value();
            if (record.isTable()) record.set("state", kClaimed);
            refreshLocks();
            break;
        }
        case MsgID::MONSTER_TECH_TAKEIN:
        case MsgID::MONSTER_TECH_TAKEOUT:
        case MsgID::MONSTER_TECH_MONAWARD:
            // The new percentages are not in these replies as used here, so they are fetched
            // later, when active runs.
            m_changed = true;
            break;
        default:
            break;
    }
}

void MonsterTechView::active() {
    BaseUI::active();
    if (!m_changed) return;
    // Cleared before the request, so several chest changes lead to one getInfo and a later return
    // without changes sends none.
    m_changed = false;
    MonsterTechService::getInfo();
}

void MonsterTechView::removeView() {
    if (m_effect) m_effect->removeFromParent();
    m_effect.reset();
    BaseUI::removeView();
}

void MonsterTechView::OnTabClick(const platform::Args& args) {
    const NodePtr sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!sender) return;
    // The tabs share one handler, and the type is found by the sender's node name: "Image_item2"
    // shows type 2. Another name shows nothing.
    for (int type = 1; type <= TechData::kTypes; ++type)
        if (sender->getName() == numbered("Image_item", type)) showType(type);
}

void MonsterTechView::OnEnterClick(const platform::Args&) {
    // A locked type can be entered too; its lock state travels along in isLock.
    ViewManager::getInstance().openView(ViewConst::MONSTERTECHSWALLOW_VIEW(),
                                        Value::record({{"techId", m_selected}, {"isLock", isLocked(m_selected)}}),
                                        Value(m_selected));
}

void MonsterTechView::OnAwardClick(const platform::Args&) {
    ViewManager::getInstance().openView(
        ViewConst::MONSTERTECHAWARD_VIEW(),
        Value::record({{"awardType", 1}, {"awardId", m_selected}, {"state", stateOf(m_selected)}}));
}

void MonsterTechView::OnRuleClick(const platform::Args&) {
    ViewManager::getInstance().openView(ViewConst::RULETIP_VIEW(), Value(functions::getString(kRulesText)));
}

void MonsterTechView::OnCloseClick(const platform::Args&) {
    onClose(false);
    functions::dispatchGlobalEvent("global_formation_info_change");
}

}  // namespace qorble
