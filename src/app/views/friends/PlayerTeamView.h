#pragma once

// One player's line-up in detail (PLAYERTEAM_VIEW, opened by the comparison): a card page per
// monster, a strip of the monsters' heads, and the selected monster's name, stars, power,
// attack and life with its six equipment and six chip slots. It works on its view data only
// ({checked, roleInfo, monsterList, equipList, chipList}) and sends nothing.
//
// Pages and strip items follow the order of monsterList, and a page or a strip item selects
// the monster at its position: a team in slots 1, 2 and 4 has three pages, and the third
// selects the monster of slot 4.

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class FrameAnimation;

class PlayerTeamView : public BaseUI {
    PLATFORM_METHODS(PlayerTeamView)
  public:
    static constexpr const char* kStripLayout = "PlayerTeamItemLayer.csb";
    static constexpr const char* kEmptySlot = "resource/common/common_kdi.png";
    static constexpr int kSelectEffect = 2002;
    static constexpr const char* kSelectMovement = "Animation2";
    static constexpr int kStars = 8;
    static constexpr int kSlots = 6;

    PlayerTeamView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnSwitchClick(const platform::Args& args);
    void OnChipCloseClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

    // The list position (from 1) of the selected monster; 0 for none.
    int selectedPosition() const { return m_selected; }
    // The strip item that shows the selection effect; null for none.
    platform::NodePtr effectHolder() const;
    // Selects the monster at the list position (a page turned there, a strip item tapped).
    void selectPosition(int position);

  private:
    void fillStripItem(const platform::NodePtr& item, const platform::Value& monster, int position);
    void onPageTurned();
    void showMonster(const platform::Value& monster);
    void showEquips(const platform::Value& monsterId);
    void showChips(const platform::Value& monsterId);
    void showPanel(bool equips);

    platform::Value m_selection;  // the baseMonsterId selected
    int m_selected = 0;
    long m_page = -1;
    std::shared_ptr<CommonScroll> m_strip;
    std::shared_ptr<FrameAnimation> m_effect;
};

}  // namespace qorble
