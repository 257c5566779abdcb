#pragma once

// A view built from a layout file name alone: list and grid cells that no registry entry
// describes. Its entry is its own (no view id, so no music, no registry sounds), and the view
// manager never manages it; it lives as a child of the view that made it.
//
//   class ShopItemNode : public BaseItemUI {
//     public:
//       explicit ShopItemNode(platform::Value data) : BaseItemUI("ShopItemNode.csb", data) {}
//   };

#include <optional>
#include <string>

#include "app/core/BaseUI.h"

namespace qorble {

class BaseItemUI : public BaseUI {
    PLATFORM_METHODS(BaseItemUI)
  public:
    // z-order 1 and no mask unless given.
    BaseItemUI(std::string jsonName, platform::Value vData,
               std::optional<int> zOrder = std::nullopt,
               std::optional<bool> nswallow = std::nullopt);
};

}  // namespace qorble
