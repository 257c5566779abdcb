#pragma once

// The team screen (FORMATION_VIEW): the six battle slots in a strip, the card of the selected
// monster, and its six pieces of equipment or its six chips. Every team and growth screen opens
// from here and redraws it through the methods below when its request comes back; the screen
// itself sends only the one-key wear.
//
//   auto team = ViewManager::getInstance().getViewAs<FormationView>(ViewConst::FORMATION_VIEW());
//   if (team) team->updateFormationView();                          // after a strengthen
//   if (team) { team->updateSelect(monsterId); team->showFightMonsterList(); }   // after a deploy
//
// Slot widgets carry their slot number as `__scroll_index__` for the tutorial's finger; a locked
// slot takes no touch. The one-key badge is drawn with the card only, so switching the panel
// leaves it as it was.

#include <array>
#include <cstdint>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class FormationView : public BaseUI {
    PLATFORM_METHODS(FormationView)
  public:
    FormationView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // --- what other screens call -----------------------------------------------------------
    void openChipView();
    // The selected monster's card from the record its slot holds, and the panel from the caches.
    void updateFormationView();
    // Selects the selected monster again after a rebuild (WEAR_EQUIP, the refresh event).
    void updateFormationWholeView(const platform::Args& args = {});
    void updateSelect(const platform::Value& id);
    void showFightMonsterList();

    // The ids of the pieces one-key wear puts on the monster.
    static std::vector<std::int64_t> getAKeyEquipList(const platform::Value& monsterId);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // --- controls ---------------------------------------------------------------------------
    void OnClick_ui_btn_change(const platform::Args& args);
    void OnClick_ui_btn_xinpian(const platform::Args& args);
    void OnClick_ui_btn_onechage(const platform::Args& args);
    void OnTechClick(const platform::Args& args);
    void OnAuracoreClick(const platform::Args& args);

    // The record the selected slot shows; nil when nothing is selected.
    platform::Value selectedMonster() const;
    bool isChipMode() const { return m_chipMode; }

  private:
    struct Slot {
        platform::NodePtr widget;
        platform::Value monster;  // nil: empty or locked
        bool locked = false;
    };
    enum class ChipSlot { Locked, Empty, Filled };

    void buildStrip();
    void onSlotTouch(int slot);
    void select(int slot);
    void moveMarker();
    void showInfo(const platform::Value& monster);
    void showImtimate(const platform::Value& monster);
    void showRedPoint(const platform::Value& monster);
    void toggleChip();
    void showModeControls();
    void showPanel();
    void showEquips(const platform::Value& monster);
    void hideEquipFrames();
    void showChips(const platform::Value& monster);
    void onEquipTouch(int type);
    void onChipTouch(int index);
    void aKeyWear();
    void clearCardTexts();

    std::array<Slot, 7> m_slots{};  // 1-6
    int m_selected = 0;             // slot number; 0 none
    bool m_chipMode = false;
    platform::Value m_requestId;
    // What each equipment frame and chip slot shows, for their touches.
    std::array<platform::Value, 7> m_equips{};
    std::array<ChipSlot, 7> m_chipState{};
    std::array<platform::Value, 7> m_chips{};
};

}  // namespace qorble
