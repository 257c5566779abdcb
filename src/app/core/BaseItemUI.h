#pragma once

// A view built from a layout file name alone: list and grid cells that no registry entry
// describes. Its entry is its own (no view id, so no music, no registry sounds), and the view
// manager never manages it; it lives as a child of the view that made it. Cells are made like
// every view, through BaseUI::create, so their buttons are wired.
//
//   class ShopItemNode : public BaseItemUI {
//       PLATFORM_METHODS(ShopItemNode)
//     public:
//       ShopItemNode(const CreateKey& key, platform::Value data)
//           : BaseItemUI(key, "ShopItemNode.csb", std::move(data)) {}
//       void OnClick_ui_btn_buy(const platform::Args& args);
//   };
//   auto cell = BaseUI::create<ShopItemNode>(row);
//   auto plain = BaseUI::create<BaseItemUI>("ItemIconLayer.csb", row);

#include <optional>
#include <string>

#include "app/core/BaseUI.h"

namespace qorble {

class BaseItemUI : public BaseUI {
    PLATFORM_METHODS(BaseItemUI)
  public:
    // z-order 1 and no mask unless given.
    BaseItemUI(const CreateKey& key, std::string jsonName, platform::Value vData,
               std::optional<int> zOrder = std::nullopt,
               std::optional<bool> nswallow = std::nullopt);
};

}  // namespace qorble
