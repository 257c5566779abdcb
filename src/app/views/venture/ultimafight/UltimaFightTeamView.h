#pragma once

// The ultimate fight's camp list (ULTIMAFIGHTTEAM_VIEW, class `UltimaFightTeamView`): both
// camps' players side by side, the player's own row first in green, the others by fight power,
// with each camp's points and head count from the matching data it was opened with. It opens on
// its ULTIMAFIGHT_TEAMLIST reply and is not refreshed while open.
//
//   ViewManager::getInstance().openView(ViewConst::ULTIMAFIGHTTEAM_VIEW(), matchingData);

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class UltimaFightTeamView : public BaseUI {
    PLATFORM_METHODS(UltimaFightTeamView)
  public:
    static constexpr platform::Color3B kOwnColor{0, 128, 0};
    static constexpr platform::Color3B kCamp1Color{255, 165, 0};
    static constexpr platform::Color3B kCamp2Color{128, 0, 128};

    UltimaFightTeamView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    // Marks each entry with `camp` and `isSelf` and sorts own row first, then by fight power.
    static platform::Value sortedCamp(const platform::Value& list, int camp);
    void ShowTeamList(const platform::Value& reply);

    void OnCloseClick(const platform::Args& args);

  private:
    std::shared_ptr<CommonScroll> m_lists[2];
};

}  // namespace qorble
