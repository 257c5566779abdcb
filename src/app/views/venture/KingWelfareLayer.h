#pragma once

// The champion's like settings (TRAIN_KING_WELFARE, class `KingWelfareLayer`): the day of the
// champion's term ("第%d/%d天") and one button per like level. On the last day of the term a
// level is set at once (TRAIN_SET_LIKES); on any other day its confirmation
// (TRAIN_KING_REWARD_WELFARE) opens first. The view data is the champion page's own data: the
// settings reply is merged into it, so the page sees the new level at its next redraw.

#include "app/core/BaseUI.h"

namespace qorble {

class KingWelfareLayer : public BaseUI {
    PLATFORM_METHODS(KingWelfareLayer)
  public:
    static constexpr int kRulesText = 9000014;
    static constexpr const char* kDayFormat = "第%d/%d天";

    KingWelfareLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void chooseLevel(int level);

    void OnClick_ui_Button_rule(const platform::Args& args);
    void OnClick_ui_Button_close(const platform::Args& args);

  private:
    void drawDay();
};

}  // namespace qorble
