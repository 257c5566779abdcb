#pragma once

// The end of a rescue (WORKFINGERRESULT_VIEW, class `WorkFingerResultView`, view data: 1 won,
// -1 lost): the bonus both the friend and the player get, GameConfig 1809 after a win and 1810
// after a loss. A tap anywhere closes it.

#include "app/core/BaseUI.h"

namespace qorble {

class WorkFingerResultView : public BaseUI {
    PLATFORM_METHODS(WorkFingerResultView)
  public:
    static constexpr int kWonBonusRow = 1809;
    static constexpr int kLostBonusRow = 1810;

    WorkFingerResultView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnCloseClick(const platform::Args& args);

  private:
    void ShowResult();
};

}  // namespace qorble
