/*
 * Runs the settings screen on top of managers that hold the real state: the constructor reads each
 * switch to caption its button, and each switch handler flips the state in its manager and
 * rewrites the caption. Gift codes take a round trip: a tap on btn_inputok sends the text, and
 * OnNetMessage shows the items received and clears the field.
 */
#include "app/views/role/GameSettingView.h"

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/common/FunctionsText.h"
#include "app/manager/AudioManager.h"
#include "app/manager/RedBagManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/net_service/RoleService.h"
#include "app/sdk/SdkHandler.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;
using uifunctions::setLabel;

namespace {
constexpr int kOnText = 5000047;
constexpr int kOffText = 5000048;
}  // namespace

GameSettingView::GameSettingView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    setLabel(ui("Text_23"), Player::getRoleName().toText());
    AudioManager& audio = AudioManager::getInstance();
    setCaption("btn_closeMusic", audio.getUserDefaultMusicEnable());
    setCaption("btn_closeSound", audio.getUserDefaultSoundEnable());
    setCaption("btn_redBag", RedBagManager::getInstance().IsShow());
    // Only the first entry spells out std::pair: the element type is deduced from it and the other
    // entries convert to it, so the first one must keep its type.
    for (auto [node, row] : {std::pair{"Text_qq", 46}, {"Text_email", 47}, {"Text_phone", 48}})
        setLabel(ui(node), Cache::getGameConfigDataById(row).get("content").toText());
    // Without this node m_code stays null, which is why the gift-code handlers test it before use.
    if (auto field = ui("field_input")) {
        m_code = createEditBox(field);
        setUi("field_input", m_code);
    }
}

std::string GameSettingView::GetStateStr(bool on) { return functions::getString(on ? kOnText : kOffText); }

void GameSettingView::setCaption(const char* button, bool on) {
    setLabel(ui(button), GetStateStr(on));
}

void GameSettingView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Failed replies stop here, so a rejected code stays in the field and can be corrected.
    if (msgId.toNumber() != MsgID::INPUT_GIFT_CODE || msgFlag.toNumber() != 1) return;
    uifunctions::showGetItems(msgData.get("list"));
    if (m_code) m_code->setText("");
}

void GameSettingView::OnClick_ui_btn_close(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    RoleService::getRoleInfo();
    onClose(false);
}

void GameSettingView::OnClick_ui_btn_closeMusic(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    AudioManager& audio = AudioManager::getInstance();
    const bool on = !audio.getUserDefaultMusicEnable();
    audio.setMusicEnbale(on);
    setCaption("btn_closeMusic", on);
    // The audio manager gets two calls: the earlier one takes a bool, this one takes the setting
    // as the text "1" or "0".
    audio.setUserDefaultMusicEnable(Value(on ? "1" : "0"));
}

void GameSettingView::OnClick_ui_btn_closeSound(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    AudioManager& audio = AudioManager::getInstance();
    const bool on = !audio.isSoundEnable();
    audio.setSoundEnable(on);
    setCaption("btn_closeSound", on);
    audio.setUserDefaultSoundEnable(Value(on ? "1" : "0"));
}

void GameSettingView::OnClick_ui_btn_redBag(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    RedBagManager& redBags = RedBagManager::getInstance();
    // IsShow is read again on each tap, so the flip starts from the manager's current value and
    // not from the caption.
    const bool on = !redBags.IsShow();
    redBags.SetShow(on);
    setCaption("btn_redBag", on);
}

void GameSettingView::OnClick_ui_btn_switchAccount(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    // Cleared before the restart, so the client does not come back up with the login still marked
    // as successful.
    SdkHandler::setLoginSuc(false);
    functions::reloadLua();
}

void GameSettingView::OnClick_ui_btn_inputok(const Args& args) {
    if (!uifunctions::touchEnded(args) || !m_code) return;
    const std::string code = m_code->getText();
    if (!code.empty()) ActivityService::InputGiftCode(code);
}

PLATFORM_DEFINE_METHODS(GameSettingView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &GameSettingView::OnClick_ui_btn_close);
    t.add("OnClick_ui_btn_closeMusic", &GameSettingView::OnClick_ui_btn_closeMusic);
    t.add("OnClick_ui_btn_closeSound", &GameSettingView::OnClick_ui_btn_closeSound);
    t.add("OnClick_ui_btn_redBag", &GameSettingView::OnClick_ui_btn_redBag);
    t.add("OnClick_ui_btn_switchAccount", &GameSettingView::OnClick_ui_btn_switchAccount);
    t.add("OnClick_ui_btn_inputok", &GameSettingView::OnClick_ui_btn_inputok);
}

}  // namespace qorble
