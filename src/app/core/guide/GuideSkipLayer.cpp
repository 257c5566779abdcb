/*
 * Binds the skip button by name and, when touchEnded accepts the touch's arguments, has the
 * tutorial engine end the tutorial.
 */
#include "app/core/guide/GuideSkipLayer.h"

#include "app/core/guide/PlayerGuide.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

PLATFORM_DEFINE_METHODS(GuideSkipLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_skip", &GuideSkipLayer::OnClick_ui_Button_skip);
}

void GuideSkipLayer::OnClick_ui_Button_skip(const platform::Args& args) {
    if (uifunctions::touchEnded(args)) PlayerGuide::getInstance().guideOver();
}

}  // namespace qorble
