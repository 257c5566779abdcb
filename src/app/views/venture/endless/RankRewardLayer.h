#pragma once

// The tower's star-reward list (START_REWARD_VIEW, class `RankRewardLayer`): the star rewards of
// the record's difficulty (`nowLevel`), the ones not yet reached by `nowStar` first, each group
// by the stars it needs. Built once from the data it was opened with; claiming happens only in
// the star-reward dialog, so every row's claim button stays disabled. The rows are copies: the
// table's shared rows are neither marked nor reordered.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

class RankRewardLayer : public BaseUI {
    PLATFORM_METHODS(RankRewardLayer)
  public:
    static constexpr int kReachedText = 9000002;
    static constexpr int kOpenText = 9000003;
    static constexpr int kPlaces = 3;

    RankRewardLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    platform::Value rows() const { return m_rows; }

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& entry);

    std::shared_ptr<CommonScroll> m_list;
    platform::Value m_rows;
    platform::Value m_nowStar;
};

}  // namespace qorble
