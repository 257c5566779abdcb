#pragma once

// The treasure hunt's difficulty chooser (TREASUREHUNTSELLEVE_VIEW, class
// `TreasureHuntSelLevelView`): the five difficulties of the dungeon its view data names, each
// with its name, its rewards (up to three) and either a fight button or, below the required
// fight power, the lock with that power. A fight sends TREASURE_HUNT_FIGHT; its reply closes
// the chooser and the battle follows.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class CommonScroll;

class TreasureHuntSelLevelView : public BaseUI {
    PLATFORM_METHODS(TreasureHuntSelLevelView)
  public:
    static constexpr int kCells = 3;

    TreasureHuntSelLevelView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnClick_ui_Button_close(const platform::Args& args);
    platform::Value rows() const { return m_rows; }

  private:
    void fillRow(const platform::NodePtr& row, const platform::Value& entry);

    std::shared_ptr<CommonScroll> m_list;
    platform::Value m_rows;
};

}  // namespace qorble
