#pragma once

// The skip button of the tutorial (GUIDE_SKIP_VIEW, z-order 402, no mask: touches pass except
// on the button). `Button_skip` ends the tutorial; the layer stays until the server confirms
// the end, when the tutorial engine destroys it.

#include "app/core/BaseUI.h"

namespace qorble {

class GuideSkipLayer : public BaseUI {
    PLATFORM_METHODS(GuideSkipLayer)
  public:
    GuideSkipLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data)
        : BaseUI(key, std::move(entry), std::move(data)) {}

    void OnClick_ui_Button_skip(const platform::Args& args);
};

}  // namespace qorble
