/*
 * Drives a screen whose one handler, registered by name, leaves for the home screen.
 */
#include "app/manager/ViewManager.h"

#include "app/views/common/UIFunction.h"
#include "app/views/shop/VipGiftView.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(VipGiftView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &VipGiftView::OnClick_ui_btn_close);
}

VipGiftView::VipGiftView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {}

void VipGiftView::OnClick_ui_btn_close(const Args& args) {
    // Other touch phases are ignored, so one press opens the home screen once.
    if (uifunctions::touchEnded(args)) ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

}  // namespace qorble
