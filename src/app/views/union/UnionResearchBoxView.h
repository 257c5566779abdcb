#pragma once

// One research box of the guild (UNIONRESEARCHBOX_VIEW): its name, its threshold (the guild's
// member limit × the box number), the first entry of its reward, and the open button while the
// progress has reached the threshold and the box is still closed.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONRESEARCHBOX_VIEW(),
//                                       {index = 2, point = 75, box = {1}});
//
// An opened box shows 2000033. The dialog stays open after its box is opened; the reward
// pop-up shows the reward when the box has one configured.

#include "app/core/BaseUI.h"

namespace qorble {

class UnionResearchBoxView : public BaseUI {
    PLATFORM_METHODS(UnionResearchBoxView)
  public:
    UnionResearchBoxView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnOpenClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    bool opened() const;
    void showState();

    int m_index = 0;  // 1-4, 0 for none
    double m_point = 0;
    platform::Value m_opened = platform::Value::table();
    platform::Value m_reward;  // the first display record of the box's reward, nil for none
};

}  // namespace qorble
