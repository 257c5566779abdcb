#pragma once

// The detail of one activity box (ACTIVEAWARD_VIEW), opened from the task screen with the box's
// `index` (1-4), its `state` (0 not reached, 1 claimable, 2 claimed) and its threshold `limit`.
// It shows the box's reward (entry `index` of GameConfig 2104) and claims it in state 1 only;
// the claim's reply closes it while the task screen redraws the boxes from the same reply.

#include "app/core/BaseUI.h"

namespace qorble {

class ActiveAwardView : public BaseUI {
    PLATFORM_METHODS(ActiveAwardView)
  public:
    ActiveAwardView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_btn_get(const platform::Args& args);
    void OnClick_ui_btn_close(const platform::Args& args);
};

}  // namespace qorble
