#pragma once

// The reward dialog of the tech cores (MONSTERTECHAWARD_VIEW): {awardType = 1, awardId = type,
// state} for a type's reward, {awardType = 2, awardId = chest, state, monStar, titleName} for a
// chest's. It lists the first three rewards, and claims only in state 1 (complete, not
// claimed); the claim reply pops up every reward of the list and closes it.
//
//   ViewManager::getInstance().openView(ViewConst::MONSTERTECHAWARD_VIEW(),
//       Value::record({{"awardType", 1}, {"awardId", 2}, {"state", 1}}));

#include <string>
#include <vector>

#include "app/common/FunctionsData.h"
#include "app/core/BaseUI.h"

namespace qorble {

class MonsterTechAwardView : public BaseUI {
    PLATFORM_METHODS(MonsterTechAwardView)
  public:
    MonsterTechAwardView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnGetAwardClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

  private:
    void showRewards();

    bool m_typeReward = true;
    platform::Value m_id;
    int m_state = 0;
    std::string m_award;  // the reward list of the row
    std::vector<functions::AwardEntry> m_rewards;
};

}  // namespace qorble
