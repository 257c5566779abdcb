#pragma once

// The waiting screen between a ladder match push and its battle (CROSSLOADING_VIEW): its layout
// alone. The battle controller opens it, and the 3-second wait runs on it, so the wait dies
// with the screen.

#include "app/core/BaseUI.h"

namespace qorble {

class CrossLoadingView : public BaseUI {
    PLATFORM_METHODS(CrossLoadingView)
  public:
    using BaseUI::BaseUI;
};

}  // namespace qorble
