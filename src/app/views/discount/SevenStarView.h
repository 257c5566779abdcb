#pragma once

// The seven-star grand gift (SEVENSTAR_VIEW, event subtypes 16 and 18): one reward for a
// recharge. State 0 leads to the shop's recharge page, state 1 claims, state 2 is done.
//
//   ViewManager::getInstance().openView(ViewConst::SEVENSTAR_VIEW(), eventDataReply);

#include <memory>

#include "app/views/common/RichText.h"
#include "app/views/discount/DiscountBase.h"

namespace qorble {

class SevenStarView : public DiscountBase {
    PLATFORM_METHODS(SevenStarView)
  public:
    static constexpr int kStarGoal = 100;   // the number filled into the description
    static constexpr int kCostRMB = 100;    // the recharge offer the shop opens on

    SevenStarView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_Button_get(const platform::Args& args);

    int state() const { return m_state; }
    std::string description() const;

  private:
    void show();

    int m_state = 0;
    platform::Value m_row;  // the reward's configuration row
    std::shared_ptr<RichText> m_desc;
};

}  // namespace qorble
