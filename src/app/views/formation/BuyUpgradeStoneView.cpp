/*
 * Shows the stone count and its price, then waits for confirm or cancel. It buys nothing itself:
 * confirming calls "toUpgrade" on the open upgrade screen and closes.
 */
#include "app/views/formation/BuyUpgradeStoneView.h"

#include "app/manager/ViewManager.h"
#include "app/views/formation/TeamUi.h"
#include "app/views/formation/UpgradeStonePrompt.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(BuyUpgradeStoneView, (BaseUI)) {}

BuyUpgradeStoneView::BuyUpgradeStoneView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    // `data` was copied to BaseUI, not moved, because it is read here; a value that is no number
    // counts as 0 stones.
    const double stones = data.toNumber().value_or(0);
    TeamUi::setText(ui("text_num"), Value(stones).toText());
    TeamUi::setText(ui("text_coin"), TeamUi::floorText(stones * UpgradeStonePrompt::unitPrice()));
    TeamUi::show(ui("img_gou"), false);
    TeamUi::bindRelease<BuyUpgradeStoneView>(*this, ui("img_check"), [](BuyUpgradeStoneView& v) {
        v.m_ticked = !v.m_ticked;
        TeamUi::show(v.ui("img_gou"), v.m_ticked);
    });
    TeamUi::bindPress<BuyUpgradeStoneView>(*this, ui("btn_sure"), 1.1f,
                                           [](BuyUpgradeStoneView& v) { v.confirm(); });
    TeamUi::bindPress<BuyUpgradeStoneView>(*this, ui("btn_cancel"), 1.1f,
                                           [](BuyUpgradeStoneView& v) { v.onClose(false); });
}

void BuyUpgradeStoneView::confirm() {
    // The tick takes effect only on confirming; cancelling discards it.
    if (m_ticked) UpgradeStonePrompt::silenceToday();
    // With the upgrade screen gone, confirming just closes the prompt.
    if (auto upgrade = ViewManager::getInstance().getView(ViewConst::MONSTERUPGRADE_VIEW()))
        upgrade->doBackFunction("toUpgrade");
    onClose(false);
}

}  // namespace qorble
