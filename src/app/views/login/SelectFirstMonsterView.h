#pragma once

// The starter-monster choice (SELECTFIRSTMONSTER_VIEW): registered, its layout and a close
// button; no screen opens it.

#include "app/core/BaseUI.h"

namespace qorble {

class SelectFirstMonsterView : public BaseUI {
    PLATFORM_METHODS(SelectFirstMonsterView)
  public:
    using BaseUI::BaseUI;
    void OnClick_ui_btn_close(const platform::Args& args);
};

}  // namespace qorble
