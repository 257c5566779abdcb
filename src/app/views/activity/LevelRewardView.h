#pragma once

// The level reward (LEVELREWARD_VIEW, welfare tab 8): one gift per level tier, claimable once
// the server marks the tier reached. Tiers sort by status x 100 + id: claimable, then not yet
// reached, then claimed. A tier claimed here turns to "已领取" where it stands; the next opening
// moves it to the end.
//
//   ViewManager::getInstance().openView(ViewConst::LEVELREWARD_VIEW(), activityRow);

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/views/activity/ActivityBase.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class LevelRewardView : public ActivityBase {
    PLATFORM_METHODS(LevelRewardView)
  public:
    static constexpr int kSlots = 3;

    LevelRewardView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The tiers in their shown order: {id, requirementId, status}.
    const std::vector<platform::Value>& tiers() const { return m_tiers; }

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& tier);
    void showTiers();

    std::map<std::int64_t, platform::Value> m_byRequirement;
    std::vector<platform::Value> m_tiers;
    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
