#pragma once

// One sweep result row (ITEM_SAODAO, layout "SaoDangAwardLayer.csb", no mask), made by the
// sweep base for each sweep, never opened through the view manager. It shows the sweep's
// number, its two amounts (1 for each that is absent) and up to four reward items. Its layout
// holds the amount icons of all three sweeps hidden; the sweep base shows the pair of its kind.
//
//   auto row = BaseUI::create<SaodangLayer>(ViewConst::ITEM_SAODAO(),
//       Value::record({{"count", 2}, {"text1", 1500}, {"text2", 80}, {"items", rewards}}));

#include "app/core/BaseUI.h"

namespace qorble {

class SaodangLayer : public BaseUI {
    PLATFORM_METHODS(SaodangLayer)
  public:
    static constexpr int kItemSlots = 4;

    SaodangLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
};

}  // namespace qorble
