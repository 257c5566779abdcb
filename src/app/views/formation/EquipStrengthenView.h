#pragma once

// The strengthen screen (EQUIPSTRENGTHEN_VIEW, opened with an equipment record): the coin cost
// of the next step, the stats now and after one step, a step or as many as the server allows
// per request, and the ways to the refine and refund screens. The server owns the price, the
// level cap and the number of steps: the screen sends without checking them. A confirmed
// strengthen plays the effect for a second (the screen is busy meanwhile) and redraws from the
// cache, and the team screen is redrawn at once.
//
//   ViewManager::getInstance().openView(ViewConst::EQUIPSTRENGTHEN_VIEW(), piece);

#include "app/views/formation/EquipGrowthView.h"

namespace qorble {

class EquipStrengthenView : public EquipGrowthView {
    PLATFORM_METHODS(EquipStrengthenView)
  public:
    EquipStrengthenView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void showInfo() override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnClick_ui_btn_jl(const platform::Args& args);

  private:
    void strengthen(int oneKey);
    void playEffect();
};

}  // namespace qorble
