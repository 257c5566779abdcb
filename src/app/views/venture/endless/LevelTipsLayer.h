#pragma once

// The notice of the run's difficulty (LEVEL_TIPS, class `LevelTipsLayer`), opened by the tower
// with its record: text 9000005 with the Chinese numeral of `nowLevel` (0 when absent) in the
// node `Level`; `Button_close` and `Button_enter` close it.

#include "app/core/BaseUI.h"

namespace qorble {

class LevelTipsLayer : public BaseUI {
    PLATFORM_METHODS(LevelTipsLayer)
  public:
    LevelTipsLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void setData(const platform::Value& vData) override;

    void OnClick_ui_Button_close(const platform::Args& args);
    void OnClick_ui_Button_enter(const platform::Args& args);
};

}  // namespace qorble
