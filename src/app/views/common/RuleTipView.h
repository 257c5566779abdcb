#pragma once

// A rule text given by the caller (RULETIP_VIEW, layer 10), shown as plain text, with a close
// button.
//
//   ViewManager::getInstance().openView(ViewConst::RULETIP_VIEW(), functions::getString(9000001));

#include "app/core/BaseUI.h"

namespace qorble {

class RuleTipView : public BaseUI {
    PLATFORM_METHODS(RuleTipView)
  public:
    RuleTipView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnClick_ui_Button_close(const platform::Args& args);
};

}  // namespace qorble
