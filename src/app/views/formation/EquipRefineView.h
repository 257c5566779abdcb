#pragma once

// The refine screen (EQUIPREFINE_VIEW, opened with a worn equipment record): one refine level
// for a material piece (unworn, same slot and star, never strengthened nor refined) and coins
// by star. The screen proposes the first material itself at every redraw; the picker (mode 2
// of SELECTEQUIP_VIEW) sets another through showStuff. It checks only that there is a
// material; price, maximum and the material's validity are the server's.
//
//   refine->showStuff(candidate);     // the picker's choice, until the next redraw
//
// A confirmed refine flies the material's ball onto the piece (0.6 s) and bursts for a second;
// the screen is busy meanwhile and redraws after.

#include "app/views/formation/EquipGrowthView.h"
#include "platform/Geometry.h"

namespace qorble {

class EquipRefineView : public EquipGrowthView {
    PLATFORM_METHODS(EquipRefineView)
  public:
    EquipRefineView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void showInfo() override;
    // Makes the record (or nil) the material and shows it in the material slot, nothing else.
    void showStuff(const platform::Value& material);
    // The first material candidate in the owned-equipment map, or nil.
    platform::Value getAStaffEquip() const;
    const platform::Value& material() const { return m_material; }

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnClick_ui_btn_qh(const platform::Args& args);

  private:
    bool fullRefine() const;
    void refine();
    void playEffect();
    void endEffect();

    platform::Value m_material;
    platform::Vec2 m_iconPosition;
};

}  // namespace qorble
