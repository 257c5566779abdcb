/*
 * Shows the player's profile from the Player cache and turns presses into requests or views.
 * fillFields redraws all fields at once, and OnNetMessage calls it when profile data arrives. The
 * maximum stamina and a pending avatar press are the state kept here between messages.
 */
#include "app/views/main/UpBarView.h"

#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/RoleService.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {
constexpr int kStaminaCurrency = 4;
}  // namespace

UpBarView::UpBarView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Makes the widget take the size of its texture, so VIP images of different widths are not
    // stretched into one frame.
    if (auto vip = ui<Widget>("Image_vip")) vip->ignoreContentAdaptWithSize(true);
    // The reply comes later through OnNetMessage; until then fillFields shows what the cache
    // already holds.
    RoleService::getRoleInfo();
    fillFields();
    if (auto icon = ui("image_roleIcon")) bindButtonClick(icon, "OnRoleIconClick");
}

void UpBarView::fillFields() {
    using uifunctions::setLabel;
    setLabel(ui("Text_viality"), Player::getFatigue().toText() + "/" + Value(m_maxFatigue).toText());
    setLabel(ui("Text_coin"), functions::getFormatStr1(Player::getCoin()));
    setLabel(ui("Text_badge"), functions::getFormatStr1(Player::getBadge()));
    setLabel(ui("Text_diamond"), functions::getFormatStr1(Player::getMoney()));
    setLabel(ui("Text_name"), Player::getRoleName().toText());
    setLabel(ui("Text_power"), Player::getFight().toText());
    setLabel(ui("AtlasLabel_level"), Player::getLevel().toText());
    setImage(ui("Image_vip"), functions::getVipImageFontByVip(Player::getVipLevel()));
    setImage(ui("image_roleIcon"), functions::getRoleIcon(Player::getIcon()));
}

void UpBarView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // An id that is not a number gives an empty optional, which equals neither message id, so the
    // message is ignored here.
    const auto id = msgId.toNumber();
    if (id == MsgID::PUSH_ROLEINFO_CHANGE) {
        fillFields();
    } else if (id == MsgID::GET_ROLE_INFO && msgFlag.toNumber() == 1) {
        // Set before fillFields, which prints the maximum. A reply without the field keeps the
        // previous value.
        if (const auto max = msgData.get("maxFatigueCount").toNumber()) m_maxFatigue = *max;
        fillFields();
        // Only a reply that follows an avatar press opens the page. The flag is cleared first, so
        // one press opens it once and later profile replies just redraw.
        if (m_openRoleInfo) {
            m_openRoleInfo = false;
            ViewManager::getInstance().openView(ViewConst::ROLEINFO_VIEW(), msgData);
        }
    }
}

void UpBarView::OnClick_ui_Button_leftAdd(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    // With a maximum of 15, stamina 15 or more shows the tip and 14 goes on; a value that is not a
    // number counts as 0.
    if (Player::getFatigue().toNumber().value_or(0) >= m_maxFatigue) {
        showTips(kFatigueFullText);
        return;
    }
    // If the cache finds a matching item, the refill view opens with it; otherwise the stamina
    // information is requested from the service.
    const Value item = Cache::getItemByUseAwardBaseId(kStaminaCurrency);
    if (!item.isNil()) {
        ViewManager::getInstance().openView(ViewConst::ADDPOWER_VIEW(),
                                            Value::record({{"itemObj", item}, {"isUseOpen", true}}));
    } else {
        RoleService::GetFatigueInfo();
    }
}

void UpBarView::OnClick_ui_Button_rightAdd(const Args& args) {
    if (uifunctions::touchEnded(args)) uifunctions::gotoRechange();
}

void UpBarView::OnRoleIconClick(const Args&) {
    // The page is not opened here: the flag makes the next successful GET_ROLE_INFO reply open it
    // with fresh data.
    m_openRoleInfo = true;
    RoleService::getRoleInfo();
}

PLATFORM_DEFINE_METHODS(UpBarView, (BaseUI)) {
    t.add("OnClick_ui_Button_leftAdd", &UpBarView::OnClick_ui_Button_leftAdd);
    t.add("OnClick_ui_Button_rightAdd", &UpBarView::OnClick_ui_Button_rightAdd);
    t.add("OnRoleIconClick", &UpBarView::OnRoleIconClick);
}

}  // namespace qorble
