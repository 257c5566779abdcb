#pragma once

// The pass list (FIGHT_PASS_SELECT, class `WarPassSelect`): one chapter's opened passes as a
// ladder climbing from the bottom over the chapter's background, with the chapter's full-star
// award and its claim button. It opens on the GET_ROLE_CHAPTER_INFO reply of the chapter id the
// opener gives, and redraws from each chapter record it is handed:
//
//   ViewManager::getInstance().openView(ViewConst::FIGHT_PASS_SELECT(),
//       Value::record({{"type", 2}, {"chapterIndex", 3}, {"passIndex", 4}}), 2003);
//   if (auto list = ViewManager::getInstance().getViewAs<WarPassSelect>(
//           ViewConst::FIGHT_PASS_SELECT()))
//       list->setNetData(roleChapter);   // the campaign result panel, after a battle
//
// A chapter record: {baseChapterId, awardState (0 not earned, 1 claimable, 2 claimed),
// passStrList, starStrList, fightStrList (the same order; a missing entry reads 0), hasNewPass}.
// Rows stop at the passes the chapter's configuration lists. The list opens the sweep view on
// the first sweep reply of its own chapter and difficulty, and writes each sweep's attempts
// left into the pass's row.

#include <memory>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class WarPassLayer;

class WarPassSelect : public BaseUI {
    PLATFORM_METHODS(WarPassSelect)
  public:
    static constexpr float kLadderMargin = 50;  // below the first row, and as much above the last
    static constexpr float kParallaxHeight = 520;
    static constexpr float kParallaxRange = 120;

    WarPassSelect(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Replaces the chapter record and redraws everything.
    void setNetData(const platform::Value& roleChapter);
    const platform::Value& getNetData() const { return m_roleChapter; }
    // The row of a pass id; null when the list has none.
    std::shared_ptr<WarPassLayer> rowOfPass(const platform::Value& passId) const;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    void OnClick_ui_btn_close(const platform::Args& args);
    void OnClick_ui_btn_get_reward(const platform::Args& args);

  private:
    platform::Value chapterId() const;
    platform::Value chapterType() const;
    void drawClaimButton();
    void drawRows();
    void scrollToPass();
    void moveBackground();
    void drawBackground();
    void drawTitle();
    void drawAward();
    void drawStarIcon();
    void onSweep(const platform::Value& reply);

    platform::Value m_roleChapter = platform::Value::table();
    std::vector<std::shared_ptr<WarPassLayer>> m_rows;
    platform::NodePtr m_background;
};

}  // namespace qorble
