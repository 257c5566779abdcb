#pragma once

// The tower's rank lists (LESS_RANK_VIEW, class `LessRankLayer`), one per difficulty chosen by
// `Button_nandu1`-`5`: each difficulty's list is asked for once (ABYSS_RANK) and kept for the
// life of the view, numbered 1, 2, 3 ... and padded to ten rows with "虚位以待". Rows show the
// rank (an image for the first three), name, stars ("--" for a filler) and the rank's reward;
// below, the player's own rank, stars and reward.

#include <map>
#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

class LessRankLayer : public BaseUI {
    PLATFORM_METHODS(LessRankLayer)
  public:
    static constexpr int kRows = 10;
    static constexpr int kDifficulties = 5;
    static constexpr const char* kFillerName = "虚位以待";

    LessRankLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnNetRefused(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnRankRefused(const platform::Args& args);
    void OnConnectionLost(const platform::Args& args);
    void chooseDifficulty(int difficulty);
    int currentDifficulty() const { return m_current; }
    platform::Value shownList() const;

  private:
    void show();
    void selectShown();
    void fillRow(const platform::NodePtr& row, const platform::Value& entry);

    std::shared_ptr<CommonScroll> m_list;
    std::map<int, platform::Value> m_cache;
    int m_current = 0;
};

}  // namespace qorble
