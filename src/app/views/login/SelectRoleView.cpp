/*
 * Lets the player pick a figure and a name, then asks the server to create the role. The
 * constructor places the figures, loads the name lists and wires the widgets; a change of sex goes
 * through selectSex, which moves both figures and draws a new name. The name lives in the edit
 * box, from which createRole reads it, and OnNetMessage carries on once the server has accepted
 * the role.
 */
#include "app/views/login/SelectRoleView.h"

#include "app/cache/Player.h"
#include "app/common/SysData.h"
#include "app/net/MsgID.h"
#include "app/net_service/BaseDataService.h"
#include "app/net_service/RoleService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/ShowCommonTips.h"
#include "platform/ActionEase.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"
#include "platform/Random.h"
#include "platform/ui/EditBox.h"

namespace qorble {

using platform::Value;
using platform::Vec2;

namespace {

constexpr float kPressedScale = 1.2f;
constexpr float kEaseRate = 2;

// An empty list gives an empty string, which also keeps the upper bound size - 1 from becoming -1.
std::string pick(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    const auto index =
        platform::Random::shared().nextInt(0, static_cast<std::int64_t>(names.size()) - 1);
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

PLATFORM_DEFINE_METHODS(SelectRoleView, (BaseUI)) {}

SelectRoleView::SelectRoleView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // 1 is the male figure and 2 the female one; the start is drawn at random.
    m_sex = static_cast<int>(platform::Random::shared().nextInt(1, 2));
    if (auto place = ui("img_yingboy")) m_boyPlace = place->getPosition();
    if (auto place = ui("img_yinggirl")) m_girlPlace = place->getPosition();
    if (auto girl = ui("img_girl")) {
        girl->setPosition(m_girlPlace);
        girl->setScale(kSideScale);
    }
    // The edit box takes over the name "text_name", so later lookups under that name find an
    // EditBox they can read and write.
    if (auto box = createEditBox(ui("text_name"))) setUi("text_name", box);
    // The lists must be filled before selectSex below, which already draws a name from them.
    m_firstNames = SysData::getAllFirstName();
    m_maleNames = SysData::getAllLastNameBySex(1);
    m_femaleNames = SysData::getAllLastNameBySex(2);
    selectSex();
    wire("img_left", kPressedScale, &SelectRoleView::switchSex);
    wire("img_right", kPressedScale, &SelectRoleView::switchSex);
    wire("img_boy", 1, &SelectRoleView::chooseBoy);
    wire("img_girl", 1, &SelectRoleView::chooseGirl);
    wire("img_random", kPressedScale, &SelectRoleView::setRandomName);
    wire("img_next", kPressedScale, &SelectRoleView::createRole);
}

// A pressedScale of exactly 1 means no press feedback, as for the two figures; a widget missing
// from the layout is skipped.
void SelectRoleView::wire(const char* node, float pressedScale, void (SelectRoleView::*action)()) {
    auto widget = ui(node);
    if (!widget) return;
    const bool feel = pressedScale != 1;
    addTouchEventListener(widget, [this, feel, pressedScale, action](
                                      Widget& sender, TouchEventType type, const platform::Args&) {
        if (feel) initateButtonClick(sender, type, pressedScale, 1.0f);
        if (type == TouchEventType::Ended) (this->*action)();
    });
}

void SelectRoleView::moveFigure(const char* figure, Vec2 to, float scale) {
    auto node = ui(figure);
    if (!node) return;
    node->runAction(platform::Spawn::create(
        {platform::ScaleTo::create(kMoveTime, scale),
         platform::EaseOut::create(platform::MoveTo::create(kMoveTime, to), kEaseRate)}));
}

void SelectRoleView::selectSex() {
    auto boy = ui("img_boy");
    auto girl = ui("img_girl");
    // Moves still running are stopped first, or a quick second switch would leave two actions
    // pulling one figure to different places.
    if (boy) boy->stopAllActions();
    if (girl) girl->stopAllActions();
    Vec2 centre;
    if (auto* parent = boy ? boy->getParent() : girl ? girl->getParent() : nullptr) {
        const platform::Size screen = platform::Director::getInstance().getWinSize();
        // A node's position is relative to its parent, so the middle of the screen is converted
        // into the figures' parent space.
        centre = parent->convertToNodeSpace({screen.width / 2, screen.height / 2});
    }
    if (m_sex == 1) {
        moveFigure("img_boy", centre, 1);
        moveFigure("img_girl", m_girlPlace, kSideScale);
    } else {
        moveFigure("img_girl", centre, 1);
        moveFigure("img_boy", m_boyPlace, kSideScale);
    }
    setRandomName();
}

void SelectRoleView::setRandomName() {
    const std::string name = pick(m_firstNames) + pick(m_sex == 2 ? m_femaleNames : m_maleNames);
    if (auto box = ui<platform::ui::EditBox>("text_name")) box->setText(name);
}

void SelectRoleView::switchSex() {
    m_sex = m_sex == 2 ? 1 : 2;
    selectSex();
}

void SelectRoleView::chooseBoy() {
    // Tapping the figure already chosen does nothing; otherwise selectSex would replace a typed
    // name with a random one.
    if (m_sex == 1) return;
    m_sex = 1;
    selectSex();
}

void SelectRoleView::chooseGirl() {
    if (m_sex == 2) return;
    m_sex = 2;
    selectSex();
}

void SelectRoleView::createRole() {
    auto box = ui<platform::ui::EditBox>("text_name");
    const std::string name = box ? box->getText() : std::string();
    // An empty name shows a tip and sends nothing.
    if (name.empty()) {
        functions::showCommonTips(Value("1000006"));
        return;
    }
    RoleService::createRole(Value::record({{"sex", m_sex}, {"name", name}}));
}

void SelectRoleView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    // Any flag other than 1 returns here without touching the screen or the profile.
    if (msgId.toNumber() != MsgID::CREATE_ROLE || msgFlag.toNumber() != 1.0) return;
    Player::initPlayerData(msgData);
    BaseDataService::GetTableList();
}

void SelectRoleView::removeView() {
    m_firstNames.clear();
    m_maleNames.clear();
    m_femaleNames.clear();
    m_sex = 0;
    BaseUI::removeView();
}

}  // namespace qorble
