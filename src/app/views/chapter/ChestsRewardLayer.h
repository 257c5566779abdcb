#pragma once

// The chest preview of one pass (CHEST_REWARD, masked): the attempts left of the day's, the gold
// and experience of a win and up to four of the items that can drop. Opened by a pass row's
// chest button with the row's data; it changes nothing and sends nothing.
//
//   ViewManager::getInstance().openView(ViewConst::CHEST_REWARD(),
//                                       Value::record({{"passID", 100101}, {"restNum", 3}}));
//
// A pass without a configuration row shows empty texts and no strip.

#include "app/core/BaseUI.h"

namespace qorble {

class ChestsRewardLayer : public BaseUI {
    PLATFORM_METHODS(ChestsRewardLayer)
  public:
    ChestsRewardLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnClick_ui_Button_close(const platform::Args& args);
};

}  // namespace qorble
