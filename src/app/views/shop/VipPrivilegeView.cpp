/*
 * Shows the player's VIP progress above a row of privilege pages, one built per level when the
 * screen opens. The header is drawn once from VipProgress, while the arrows move m_level within
 * its bounds and showPage scrolls to match. Both the close image and the recharge button close the
 * screen.
 */
#include "app/common/FunctionsIcons.h"

#include "app/common/RowUtils.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/shop/VipPrivilegeView.h"
#include "app/views/shop/VipPrivilegeViewPanel.h"
#include "app/views/shop/VipProgress.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"

namespace qorble {

using platform::Args;
using platform::Value;

// The constructor binds the first three handlers by these strings, so a rename has to change both
// places.
PLATFORM_DEFINE_METHODS(VipPrivilegeView, (BaseUI)) {
    t.add("OnCloseClick", &VipPrivilegeView::OnCloseClick);
    t.add("OnLeftClick", &VipPrivilegeView::OnLeftClick);
    t.add("OnRightClick", &VipPrivilegeView::OnRightClick);
    t.add("OnClick_ui_btn_chongzhi", &VipPrivilegeView::OnClick_ui_btn_chongzhi);
}

VipPrivilegeView::VipPrivilegeView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("img_close"), "OnCloseClick");
    bindButtonClick(ui("img_left"), "OnLeftClick");
    bindButtonClick(ui("img_right"), "OnRightClick");
    showHeader();
    auto pages = ui<platform::ui::PageView>("PageView_1");
    // Without a page view no page is built. Pages are added in level order because showPage finds
    // them by index.
    for (int level = 1; pages && level <= kMaxVip; ++level) {
        auto page = BaseUI::create<VipPrivilegeViewPanel>(ViewConst::VIPPROVILEGE_PANEL_VIEW(), Value());
        page->fill(level);
        pages->addPage(page);
    }
    // A VIP-0 player has no page of their own and starts on level 1.
    m_level = std::max(1, VipProgress::ofPlayer().level);
    showPage();
}

void VipPrivilegeView::showHeader() {
    const NodeSet nodes(*this);
    const VipProgress p = VipProgress::ofPlayer();
    nodes.picture("vip_now", functions::getVipIconbyVip(p.level));
    nodes.picture("vipfont_now", functions::getVipImageFontByVip(p.level));
    if (auto bar = ui<platform::ui::LoadingBar>("bar_vip")) bar->setPercent(static_cast<float>(p.percent));
    // At the top level there is nothing to progress towards, so these nodes are hidden and the
    // texts below are skipped; level + 1 would name no level.
    for (const char* next : {"vip_jinyan", "text_diamond", "Text_1", "Image_6", "vip_next", "next_vip"})
        nodes.show(next, !p.top);
    if (p.top) return;
    nodes.text("text_diamond", Value(p.missing).toText() + "可成为");
    nodes.picture("vip_next", functions::getVipIconbyVip(p.level + 1));
    nodes.picture("next_vip", functions::getVipImageFontByVip(p.level + 1));
    nodes.text("vip_jinyan", Value(p.exp).toText() + "/" + Value(p.target).toText());
}

void VipPrivilegeView::showPage() {
    // Page indexes start at 0: level 5 is index 4.
    if (auto pages = ui<platform::ui::PageView>("PageView_1")) pages->scrollToPage(m_level - 1);
}

void VipPrivilegeView::OnCloseClick(const Args&) { onClose(false); }

void VipPrivilegeView::OnLeftClick(const Args&) {
    if (m_level <= 1) return;
    --m_level;
    showPage();
}

void VipPrivilegeView::OnRightClick(const Args&) {
    if (m_level >= kMaxVip) return;
    ++m_level;
    showPage();
}

void VipPrivilegeView::OnClick_ui_btn_chongzhi(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);  // back to the shop below
}

}  // namespace qorble
