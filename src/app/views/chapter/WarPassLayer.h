#pragma once

// One pass of the ladder (FIGHT_PASS, class `WarPassLayer`), made by the pass list for each
// row, never opened through the view manager. Even rows stand on the left, odd ones on the
// right, and the path climbs to the other side. A pass not cleared yet shows its boss's line;
// one won with three stars shows its sweep button, which stays tappable at 0 attempts (the
// server decides). The row's data: {type, chapterID, passID, stars, restNum, index, isLast,
// hasNewPass}; it is also the chest view's data.

#include "app/core/BaseUI.h"

namespace qorble {

class WarPassLayer : public BaseUI {
    PLATFORM_METHODS(WarPassLayer)
  public:
    static constexpr float kEntranceDelay = 0.2f;
    static constexpr int kSweepLeftText = 9000007;
    static constexpr const char* kSweepUsedUp = "今日用尽";

    WarPassLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The attempts left; redraws the sweep button.
    void setRestNum(const platform::Value& restNum);
    bool isLeft() const { return m_left; }

    void OnClick_ui_btn_pass_monster(const platform::Args& args);
    void OnClick_ui_btn_sao_dang(const platform::Args& args);
    void OnClick_ui_Button_baoxiang(const platform::Args& args);

  private:
    const char* side() const { return m_left ? "left" : "right"; }
    const char* otherSide() const { return m_left ? "right" : "left"; }
    // Shows the named pair's node of one side and hides the other.
    void showPair(const std::string& name, const char* shownSide);
    void hidePair(const std::string& name);
    void drawMonster();
    void drawPath();
    void drawEntrance();
    void drawStars();
    void drawBossLine();
    void drawSweepButton();

    bool m_left = false;
};

}  // namespace qorble
