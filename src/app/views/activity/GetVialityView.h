#pragma once

// The stamina handout (GETVIALITY_VIEW, welfare tab 2): the server says when it opens (`time`,
// shown as it comes) and whether it can be claimed now (`state` 1). A successful claim shows
// the toast "恢复8点体力".
//
//   ViewManager::getInstance().openView(ViewConst::GETVIALITY_VIEW(), activityRow);

#include "app/views/activity/ActivityBase.h"

namespace qorble {

class GetVialityView : public ActivityBase {
    PLATFORM_METHODS(GetVialityView)
  public:
    static constexpr float kPressedScale = 1.1f;

    GetVialityView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    bool actsOnFlag(const platform::Value& msgId, const platform::Value& msgFlag) const override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void showState(const platform::Value& state);
};

}  // namespace qorble
