/*
 * Runs the result screen from the battle record: creation starts the touch listener and
 * animations, opens the panel chosen by battle type and plays the sound. A tap goes to the panel
 * first and closes the screen only if the panel does not object. Removal takes down panel,
 * listener and screen in that order and then ends the battle. The panel is held weakly and looked
 * up again at each use, since it can close before the screen does.
 */
#include "app/core/fight/WarResultLayer.h"

#include <map>

#include "app/const/ViewConst.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/core/fight/WarResult/WarResultBase.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/utils/Misc.h"
#include "platform/Armature.h"

namespace qorble {

using platform::Value;

namespace {

constexpr const char* kWinSound = "sound/victory.mp3";
constexpr const char* kLoseSound = "sound/fail.mp3";

}  // namespace

PLATFORM_DEFINE_METHODS(WarResultLayer, (BaseUI)) {}

// A type that is no whole number, or has no case here, gives null, and the screen then opens
// without a panel.
ViewEntryPtr WarResultLayer::panelOf(const Value& fightType) {
    const auto type = checkedWhole(fightType);
    if (!type) return nullptr;
    switch (*type) {
        case WAR_TYPE::CHAPTER: return ViewConst::FIGHT_WAR_RESULT_CHAPTER();
        case WAR_TYPE::INFLUENCE_CHAPTER: return ViewConst::FIGHT_WAR_RESULT_SOCIETY();
        case WAR_TYPE::ARENA: return ViewConst::FIGHT_WAR_RESULT_VRENA();
        case WAR_TYPE::NEW_LAND: return ViewConst::FIGHT_WAR_RESULT_NEWLAND();
        case WAR_TYPE::ABYSS: return ViewConst::FIGHT_WAR_RESULT_ENDLESS();
        case WAR_TYPE::END_FIGHT: return ViewConst::FIGHT_WAR_RESULT_ULTIMA();
        case WAR_TYPE::CINDER_VALE: return ViewConst::FIGHT_WAR_RESULT_WORK();
        case WAR_TYPE::CINDER_VALE_ROB: return ViewConst::FIGHT_WAR_RESULT_PLUNDER();
        case WAR_TYPE::KUA_FU_WAR: return ViewConst::FIGHT_WAR_RESULT_KAUFU();
        case WAR_TYPE::WORLDBOSS: return ViewConst::FIGHT_WAR_RESULT_WORLDBOSS();
        default: return nullptr;  // TOP_GAME and the rest: the screen alone
    }
}

// The outcome picks the table before the grade is looked up, so the sign has to match: a win with
// 2 gives "jiesuan_shengli", a win with -2 gives an empty text.
std::string WarResultLayer::starAnimation(bool win, const Value& star) {
    static const std::map<std::int64_t, std::string> wins = {
        {3, "jiesuan_wansheng"}, {2, "jiesuan_shengli"}, {1, "jiesuan_xiansheng"}};
    static const std::map<std::int64_t, std::string> losses = {
        {-1, "jiesuan_xibai"}, {-2, "jiesuan_canbai"}, {-3, "jiesuan_wanbai"}};
    const auto grade = checkedWhole(star);
    if (!grade) return "";
    const auto& table = win ? wins : losses;
    auto it = table.find(*grade);
    return it == table.end() ? "" : it->second;
}

// View data that is no table becomes an empty record, which shows as a loss with no star animation
// and no panel.
WarResultLayer::WarResultLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_WarData(data.isTable() ? data : Value::table()) {}

// The same test as the panel base's, so screen and panel agree on the outcome.
bool WarResultLayer::isWin() const { return checkedNumber(m_WarData.get("ret_result")) == 1.0; }

void WarResultLayer::OnCreate() {
    if (auto area = ui("Node_touch")) {
        const ObjectId self = getObjectID();
        // The listener keeps the screen's id, not a pointer, and looks it up when the touch ends;
        // a screen already gone is skipped. The first callback returns true to claim the touch,
        // without which its end would not be reported.
        m_Touch = createNodeTouchEvent(
            *area, [](platform::Touch&) { return true; }, nullptr, [self](platform::Touch&) {
                if (auto screen = functions::getObjectByIDAs<WarResultLayer>(self))
                    screen->onTap();
            });
    }
    const bool win = isWin();
    if (auto light = ui<platform::Armature>("ArmatureNode_light"))
        light->getAnimation().play(win ? "light_win" : "light_lost");
    if (auto stars = ui<platform::Armature>("ArmatureNode_jiesuan")) {
        const std::string animation = starAnimation(win, getStar());
        stars->setVisible(!animation.empty());
        if (!animation.empty()) stars->getAnimation().play(animation);
    }
    // The panel is built, and fills itself, while this screen is still being built.
    m_PanelEntry = panelOf(getFightType());
    if (m_PanelEntry) {
        // A panel that throws on opening is logged and `m_Panel` stays empty, so the screen still
        // plays its sound and a tap still closes it.
        try {
            m_Panel = ViewManager::getInstance().openView(m_PanelEntry, m_WarData);
        } catch (const std::exception& e) {
            ccerr("WarResultLayer: the result panel cannot open:", e.what());
        }
    }
    AudioManager::getInstance().playSound(win ? kWinSound : kLoseSound);
}

std::shared_ptr<WarResultBase> WarResultLayer::getPanel() const {
    auto panel = m_Panel.lock();
    // A live object is not enough: a panel already closed may be kept alive by its own handler, so
    // it must also still be the view registered under the entry.
    if (!panel || !m_PanelEntry || ViewManager::getInstance().getView(m_PanelEntry) != panel)
        return nullptr;
    return std::dynamic_pointer_cast<WarResultBase>(panel);
}

void WarResultLayer::onTap() {
    // Closing may drop the last outside reference, so the screen holds itself until the handler
    // returns.
    auto keepAlive = sharedAs<platform::Object>();
    if (auto panel = getPanel(); panel && panel->destroyCallback()) return;
    onClose(false);
}

// An arena fight-again answered with another flag started no battle: the result closes.
bool WarResultLayer::actsOnFlag(const Value& msgId, const Value& msgFlag) const {
    return BaseUI::actsOnFlag(msgId, msgFlag) ||
           checkedWhole(msgId) == static_cast<std::int64_t>(MsgID::GET_ARENA_FIGHT);
}

void WarResultLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Flag 1 leaves the screen open. A flag that is no whole number also differs from 1 and closes
    // it.
    if (checkedWhole(msgId) == static_cast<std::int64_t>(MsgID::GET_ARENA_FIGHT) &&
        checkedWhole(msgFlag) != 1)
        onClose(false);
}

void WarResultLayer::removeView() {
    auto keepAlive = sharedAs<platform::Object>();
    // The panel is closed only if still open, so one that closed earlier is not closed twice.
    if (getPanel()) ViewManager::getInstance().closeView(m_PanelEntry);
    if (m_Touch.dispatcher && m_Touch.listener) m_Touch.dispatcher->removeListener(m_Touch.listener);
    // Clearing the handles keeps a repeated removal from taking the listener off again.
    m_Touch = {};
    BaseUI::removeView();
    // A teardown already running (a loss button, the next fight reply) returns at once.
    WarController::getInstance().destroyWar();
}

}  // namespace qorble
