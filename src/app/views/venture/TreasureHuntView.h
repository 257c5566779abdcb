#pragma once

// The treasure hunt (TREASUREHUNT_VIEW, class `TreasureHuntView`): one tab and one page per
// dungeon of BaseDuplicateConfig (by id), the one open today (`configid` of the
// TREASURE_HUNT_INFO reply that opened the page) marked, the tries left, and the fight button,
// which opens the difficulty chooser of the open dungeon whichever page is shown, or, with no
// tries left, the purchase (or the limit reached).
//
//   ViewManager::getInstance().openView(ViewConst::TREASUREHUNT_VIEW());   // info first
//
// A `configid` that names no dungeon marks none, and the fight button then opens nothing.

#include <memory>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class FrameAnimation;

class TreasureHuntView : public BaseUI {
    PLATFORM_METHODS(TreasureHuntView)
  public:
    static constexpr int kSelectEffect = 2002;
    static constexpr int kRulesText = 3000011;
    static constexpr int kDefaultFirstLine = 1001;
    static constexpr int kDefaultLastLine = 1005;
    static constexpr platform::Color3B kDimmed{128, 128, 128};

    TreasureHuntView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void removeView() override;

    // Shows the page of the dungeon at this position (from 0); nothing for the page shown.
    void selectPage(int index);
    int shownPage() const { return m_shown; }
    int openPage() const { return m_open; }
    platform::NodePtr tab(int index) const;
    platform::NodePtr page(int index) const;

    void OnTabBtnClick(int index);
    void OnClick_ui_Button_fight(const platform::Args& args);
    void OnClick_ui_Button_rule(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    void onInfo(const platform::Value& reply);
    void showTries();
    // A new speech cycle from now, with the shown dungeon's lines.
    void speak();

    std::vector<platform::Value> m_dungeons;
    std::vector<std::weak_ptr<platform::Node>> m_tabs;
    std::vector<std::weak_ptr<platform::Node>> m_pages;
    std::shared_ptr<FrameAnimation> m_effect;
    int m_open = -1;
    int m_shown = -1;
};

}  // namespace qorble
