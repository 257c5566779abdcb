#pragma once

// The reward strip (ITEM_LAYER, "WarItemLayer.csb"): up to four reward entries in the frames
// `Image_di1`-`Image_di4`, centred under the node it is added to. Its user builds it and adds it
// itself; the view manager never opens it.
//
//   auto strip = BaseUI::create<WarItemLayer>(ViewConst::ITEM_LAYER(), rewards);
//   parent->addChild(strip, 100);   // rewards: records {type, baseId, count}, "2&1051&2" or
//                                   // lists {2, 1051, 2}; an empty list hides the strip
//
// An entry shows its icon, its quality frame when its row has a star, and "name X count"
// (uifunctions::loadItemByData).

#include "app/core/BaseUI.h"

namespace qorble {

class WarItemLayer : public BaseUI {
    PLATFORM_METHODS(WarItemLayer)
  public:
    static constexpr int kMaxItems = 4;

    // View data: the list of reward entries; absent or empty hides the strip.
    WarItemLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // How many entries it shows (0-4).
    int getShownCount() const { return m_Shown; }

  private:
    int m_Shown = 0;
};

}  // namespace qorble
