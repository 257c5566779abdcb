#pragma once

// The stamp pop-up of achievements just completed (ACHTIPS_VIEW), opened by the red-point push
// with `achIds` ("3;7;9"): one row per id with its intro and diamonds, each stamped "completed"
// (the stamp falls in from five times its size at the screen's centre in 0.5 s). It has no
// mask and closes itself 1.5 s after it was built; a second push meanwhile shows it again with
// its first rows.

#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class AchTipsView : public BaseUI {
    PLATFORM_METHODS(AchTipsView)
  public:
    static constexpr const char* kRowLayout = "AchTipsListLayer.csb";
    static constexpr float kLife = 1.5f;
    static constexpr float kStampTime = 0.5f;
    static constexpr float kStampScale = 5;

    AchTipsView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCreate() override;

    const std::vector<platform::NodePtr>& rows() const { return m_rows; }

  private:
    std::vector<platform::NodePtr> m_rows;
};

}  // namespace qorble
