#pragma once

// One standing figure of the arena ladder (ARENA_ROLE, class `ArenaRoleView`), built by the
// ladder screen as the child of a slot and never opened through the view manager. Its data is
// the ladder entry with the fields the ladder adds: isMe, isRankUnderMe, isSingular,
// playerRank and __main_data__ (the whole arena record).
//
//   auto figure = BaseUI::create<ArenaRoleView>(ViewConst::ARENA_ROLE(), entry);
//   slot->addChild(figure);
//   figure->setData(newEntry); figure->refreshAllUI();   // the next refresh of the ladder
//
// A tap on the figure challenges it, a tap on `Button_zhan` sweeps it, each only when
// checkCanFight lets it go ahead; otherwise checkCanFight has opened what the player needs.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class FrameAnimation;

class ArenaRoleView : public BaseUI {
    PLATFORM_METHODS(ArenaRoleView)
  public:
    static constexpr int kEffect = 2051;
    static constexpr int kMarkedRanks = 10;
    static constexpr int kFarRank = 20;
    static constexpr int kCompareText = 9000017;
    static constexpr const char* kCompareLabel = "阵容对比";
    static constexpr int kPotionCurrency = 8;
    static constexpr int kAttemptsPerPurchaseRow = 1403;

    ArenaRoleView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void refreshAllUI();
    // Whether a challenge or sweep of this figure may be sent now; when not, the notice, the
    // potion dialog or the purchase prompt it needs is open.
    bool checkCanFight();
    // Shows the speech bubble with a line and plays "speak"; hideSpeak hides it.
    void speak();
    void hideSpeak();

    void OnClick_ui_Button_role(const platform::Args& args);
    void OnClick_ui_Button_zhan(const platform::Args& args);

  private:
    void mirror(bool mirrored);

    std::shared_ptr<FrameAnimation> m_rankEffect;
    std::shared_ptr<FrameAnimation> m_meEffect;
    bool m_mirrored = false;
};

}  // namespace qorble
