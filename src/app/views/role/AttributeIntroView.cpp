/*
 * Closes the attribute notes when a touch on the close button ends; everything else comes from
 * BaseUI.
 */
#include "app/views/role/AttributeIntroView.h"

#include "app/views/common/UIFunction.h"

namespace qorble {

void AttributeIntroView::OnClick_ui_btn_close(const platform::Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(AttributeIntroView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &AttributeIntroView::OnClick_ui_btn_close);
}

}  // namespace qorble
