#pragma once

// The outcome of one of the player's ultimate fights (ULTIMAFIGHTRESULT_VIEW, class
// `UltimaFightResultView`), opened by push 6 of PUSH_ULTIMAFIGHT with the fight's battle record:
// both fighters with fight power, streak and remaining life, the gold and badge won, and a close
// count of 5 s. A touch on the mask closes it; the playback button hands the record to the
// battle controller (ending a battle still shown first) and closes it. A newer record while it
// is open replaces the shown one and counts from 5 again.
//
//   ViewManager::getInstance().openView(ViewConst::ULTIMAFIGHTRESULT_VIEW(), fightRecord);

#include "app/core/BaseUI.h"

namespace qorble {

class UltimaFightResultView : public BaseUI {
    PLATFORM_METHODS(UltimaFightResultView)
  public:
    static constexpr int kCloseSeconds = 5;

    UltimaFightResultView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;
    void OnEnter() override;

    void StartCloseCD();
    bool closeCountRunning() const { return m_cdAction; }

    void OnPlayBackClick(const platform::Args& args);
    void OnMaskLayerClick(const platform::Args& args);

  private:
    void stopCloseCD();

    bool m_cdAction = false;
};

}  // namespace qorble
