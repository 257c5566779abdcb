#pragma once

// The king's-war prizes by final rank (CROSSSPRIZE_VIEW): the player's head, then the bands
// of KingWarAwardConfig from rank 1, each following on from the last one's rankMax, with the
// first two rewards of each. It stands in for the bracket: closing it opens a new one.
//
//   openView(ViewConst::CROSSSPRIZE_VIEW());   // bands 1, 2, 3-4, 5-8, 9-16

#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class CrossPrizeView : public BaseUI {
    PLATFORM_METHODS(CrossPrizeView)
  public:
    static constexpr const char* kRowLayout = "CrossPrizeItemLayer.csb";
    static constexpr int kSlots = 2;

    // The bands from rank 1 on; the walk ends where no band starts or where a band does not
    // lead past the rank it starts at.
    static std::vector<platform::Value> bands();

    CrossPrizeView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnCloseClick(const platform::Args& args);

  private:
    void fillRow(const platform::NodePtr& cell, const platform::Value& band, int index);

    CommonScrollPtr m_list;
};

}  // namespace qorble
