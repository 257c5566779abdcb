#pragma once

// One goods cell of the refreshable eight-slot shops (mystery, trainer discount, active): its
// data is the slot record, which the shop grid of uifunctions fills in; the icon shows the
// goods' detail sheet and the buy button sends the purchase of the cell's shop.
//
//   auto cell = BaseUI::create<ShopItemNode>(Value());
//   cell->setData(record);   // record.__shop_type__: 1 mystery (also absent), 2 trainer, 3 active
//
// Its panel `panel1` gives the cell size of the grid.

#include "app/core/BaseItemUI.h"

namespace qorble {

class ShopItemNode : public BaseItemUI {
    PLATFORM_METHODS(ShopItemNode)
  public:
    static constexpr const char* kLayout = "ShopItemNode.csb";
    static constexpr const char* kShopType = "__shop_type__";

    ShopItemNode(const CreateKey& key, platform::Value data);

    // The record's __shop_type__; 1 when absent.
    int getType() const;

    void OnClick_ui_btn_icon(const platform::Args& args);
    void OnClick_ui_btn_buy(const platform::Args& args);
};

}  // namespace qorble
