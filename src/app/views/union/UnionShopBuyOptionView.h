#pragma once

// The amount dialog of the guild shop (UNIONSHOPOPTION_VIEW) over the shared buy dialog's
// layout and steps: the amount runs from 1 to the pieces left, and is not bounded by the
// contribution held (the server refuses what the player cannot pay). Buy sends the purchase
// and closes.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONSHOPOPTION_VIEW(),
//       {id = 4, maxCount = 3, mPrice = 200, icon = "...", star = 3});

#include "app/views/common/ShopBuyOptionView.h"

namespace qorble {

class UnionShopBuyOptionView : public ShopBuyOptionView {
    PLATFORM_METHODS(UnionShopBuyOptionView)
  public:
    UnionShopBuyOptionView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;

    void OnSureClick(const platform::Args& args);
};

}  // namespace qorble
