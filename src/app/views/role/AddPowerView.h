#pragma once

// The stamina purchase (ADDPOWER_VIEW). Buy mode, opened with the GET_FATIGUE_BUY_INFO reply:
// the price of this purchase (GameConfig 42: the prices of successive purchases, the last one
// for every purchase past the list) for the stamina of one (GameConfig 43); its button sends
// BUY_FATIGUE. Item mode, opened with an owned restoring item: what using it gives (stamina,
// slayer count or arena attempts); its button sends BAG_USEITEMS for one.
//
//   openView(ViewConst::ADDPOWER_VIEW(), Value::record({{"nowBuyCount", 2}, {"maxBuyCount", 6}}));
//   openView(ViewConst::ADDPOWER_VIEW(),
//            Value::record({{"itemObj", outfitRow}, {"isUseOpen", true}, {"isReCount", true}}));
//
// Neither mode checks diamonds or limits: the server answers. Any successful BUY_FATIGUE or
// BAG_USEITEMS, whoever sent it, closes the screen.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class RichText;

class AddPowerView : public BaseUI {
    PLATFORM_METHODS(AddPowerView)
  public:
    AddPowerView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~AddPowerView() override;

    // The diamond price of purchase n + 1 after n purchases.
    static double priceOfPurchase(double madeSoFar);
    // The markup of the info line.
    std::string infoText() const;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnClick_ui_btn_close(const platform::Args& args);
    void OnClick_ui_btn_close1(const platform::Args& args);
    void OnClick_ui_btn_buy(const platform::Args& args);

  private:
    bool isItemMode() const;
    void showItem(const platform::Value& item);
    void showPurchase();

    std::shared_ptr<RichText> m_info;
};

}  // namespace qorble
