#pragma once

// The spending-reward page of the event bar (CONSUMEAWARD_VIEW, subtype 15): the rows of
// ConsumeAwardConfig and the player's spending total `SumConsume`.

#include "app/views/discount/RewardListPage.h"

namespace qorble {

class ConsumeAwardView : public RewardListPage {
    PLATFORM_METHODS(ConsumeAwardView)
  public:
    ConsumeAwardView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
};

}  // namespace qorble
