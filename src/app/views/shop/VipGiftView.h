#pragma once

// The VIP gift screen (VIPGIFT_VIEW): registered, opened by no control (the gift packs sell on
// the shop's third page); its close button opens the home screen.

#include "app/core/BaseUI.h"

namespace qorble {

class VipGiftView : public BaseUI {
    PLATFORM_METHODS(VipGiftView)
  public:
    VipGiftView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnClick_ui_btn_close(const platform::Args& args);
};

}  // namespace qorble
