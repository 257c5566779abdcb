/*
 * Closes the starter-monster screen when a touch on its close button ends, through a handler
 * registered by its name.
 */
#include "app/views/login/SelectFirstMonsterView.h"

#include "app/views/common/UIFunction.h"

namespace qorble {

void SelectFirstMonsterView::OnClick_ui_btn_close(const platform::Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(SelectFirstMonsterView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &SelectFirstMonsterView::OnClick_ui_btn_close);
}

}  // namespace qorble
