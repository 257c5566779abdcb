#pragma once

// The upgrade-stone purchase prompt (BUYUPGRADESTONE_VIEW, opened with the number of stones the
// upgrade will buy): the number, their total price and a tick that silences the prompt until
// the next local day. Confirming runs the upgrade when the upgrade screen is still open.
//
//   ViewManager::getInstance().openView(ViewConst::BUYUPGRADESTONE_VIEW(), 3);

#include "app/core/BaseUI.h"

namespace qorble {

class BuyUpgradeStoneView : public BaseUI {
    PLATFORM_METHODS(BuyUpgradeStoneView)
  public:
    BuyUpgradeStoneView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

  private:
    void confirm();

    bool m_ticked = false;
};

}  // namespace qorble
