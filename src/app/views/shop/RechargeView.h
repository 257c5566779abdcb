#pragma once

// The stand-alone recharge screen (RECHARGE_VIEW): the shop's recharge page on a screen of its
// own, opened by id only. Its tiers appear with the first reply; a buy takes the one hand-off
// of real-money purchases, as on the shop's page.

#include "app/core/BaseUI.h"
#include "app/views/shop/RechargePage.h"

namespace qorble {

class RechargeView : public BaseUI {
    PLATFORM_METHODS(RechargeView)
  public:
    RechargeView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnClick_ui_btn_get(const platform::Args& args);
    void OnClick_ui_btn_tequan(const platform::Args& args);
    void OnClick_ui_btn_close(const platform::Args& args);

    const RechargePage& page() const { return m_page; }

  private:
    RechargePage m_page;
};

}  // namespace qorble
