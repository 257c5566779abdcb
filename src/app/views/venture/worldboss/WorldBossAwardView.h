#pragma once

// The world boss's damage ranking (WORLDBOSSAWARD_VIEW, class `WorldBossAwardView`): the ranked
// players by rank with each rank's award, the player who killed the boss, the player's own damage
// and rank, the award lines of the killing blow and of the player's own line, and the bonus rate
// it was opened with. It opens on its WORLDBOSS_RANKINFO reply and is not refreshed while open.
//
//   ViewManager::getInstance().openView(ViewConst::WORLDBOSSAWARD_VIEW(), Value(15));  // 15 %

#include <memory>
#include <optional>
#include <string>

#include "app/common/tables/GuildTables.h"
#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class WorldBossAwardView : public BaseUI {
    PLATFORM_METHODS(WorldBossAwardView)
  public:
    static constexpr int kRankText = 3000088;
    static constexpr int kDamageText = 3000089;
    static constexpr int kMyDamageText = 3000090;
    static constexpr int kMyRankText = 3000091;
    static constexpr int kUnrankedText = 2000072;

    WorldBossAwardView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The damage text: empty without a damage; the short number and the whole per cent of the
    // boss's full life ("<1" below one, "--" when the full life is not above 0).
    std::string GetHarmString(const platform::Value& damage, int textId = kDamageText) const;
    // A rank in Chinese numerals: 一 to 九, 十 for 10; other ranks in digits.
    static std::string rankNumeral(const platform::Value& rank);
    // The picture of a reward by its currency id: diamonds, gold, badge; empty otherwise.
    static std::string awardIcon(const platform::Value& baseId);

    void OnCloseClick(const platform::Args& args);

  private:
    void ShowRankList();
    void ShowOtherInfo();
    void fillRow(const platform::NodePtr& row, const platform::Value& entry) const;
    // The row's reward list, parsed once and kept in the row as `awardList`.
    static platform::Value awardsOf(const platform::Value& row);

    platform::Value m_data = platform::Value::table();
    GuildTables::WorldBossAwards m_awards;
    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
