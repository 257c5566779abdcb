#pragma once

// The attribute notes (ATTRIBUTEINTRO_VIEW): its layout and a close button. No screen opens it.

#include "app/core/BaseUI.h"

namespace qorble {

class AttributeIntroView : public BaseUI {
    PLATFORM_METHODS(AttributeIntroView)
  public:
    using BaseUI::BaseUI;
    void OnClick_ui_btn_close(const platform::Args& args);
};

}  // namespace qorble
