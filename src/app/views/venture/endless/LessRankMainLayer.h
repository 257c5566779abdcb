#pragma once

// The tower's reward frame (LESS_RANK_MIAN_VIEW, class `LessRankMainLayer`) with two tabs: the
// rank lists (LESS_RANK_VIEW, `Button_paiming`) and the star-reward list (START_REWARD_VIEW,
// `Button_xingji`). A tab view is built the first time its tab is chosen and then only hidden
// and shown again; both go with the frame. View data: the tower's record, handed to both.

#include "app/core/BaseUI.h"

namespace qorble {

class LessRankMainLayer : public BaseUI {
    PLATFORM_METHODS(LessRankMainLayer)
  public:
    LessRankMainLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void removeView() override;

    void selectTab(int tab);
    void OnClick_ui_Button_paiming(const platform::Args& args);
    void OnClick_ui_Button_xingji(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);
};

}  // namespace qorble
