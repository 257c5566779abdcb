#pragma once

// The inspire dialog of the endless tower (INSPIRE_VIEW, class `InspireLayer`): the courage
// left (view data {nerve}), six options that spend it (`Button_att1`-`3` send configId 1-3,
// `Button_life1`-`3` 4-6) and the "not again today" box `CheckBox_tishi`. However it closes,
// it saves the box as "totayTips" ("1"/"0") and the time as "totayTipsLocalTime", flushed.
//
//   ViewManager::getInstance().openView(ViewConst::INSPIRE_VIEW(), Value::record({{"nerve", 40}}));

#include "app/core/BaseUI.h"

namespace qorble {

class InspireLayer : public BaseUI {
    PLATFORM_METHODS(InspireLayer)
  public:
    InspireLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void removeView() override;

    void OnClick_ui_Button_close(const platform::Args& args);
    void OnClick_ui_Button_tiaozhan(const platform::Args& args);

  private:
    void draw();
    bool m_saved = false;
};

}  // namespace qorble
