#pragma once

// The reward of one dungeon pass (UNIONDEPLICATEAWARD_VIEW): the pass's single reward entry and
// a claim button, enabled while the pass is in the claimable set. The claim reply closes it;
// the pass list keeps what the reply changes.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATEAWARD_VIEW(), {passId = 600102});

#include "app/core/BaseUI.h"

namespace qorble {

class UnionDeplicateAwardView : public BaseUI {
    PLATFORM_METHODS(UnionDeplicateAwardView)
  public:
    UnionDeplicateAwardView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnClaimClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
};

}  // namespace qorble
