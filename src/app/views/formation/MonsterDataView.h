#pragma once

// The monster sheet (MONSTERDATA_VIEW, opened with {data = a monster record, mode}): the card
// and name, the cards of the stages still ahead, stars and rebirths, level, power and the ten
// base stats, the two skills of the current rebirth, the talents by stage and evolve level (and
// the new ones after a rebirth), and the intimacies with other species. It computes nothing: it
// shows the record and the tables.
//
// Mode 1 (team) steps through the battle team taken at opening, changes or withdraws the
// monster and, above three stars, leads to upgrade and evolution; mode 2 (partner) changes or
// withdraws; mode 3 only shows. Any DEPLOY_MONSTER reply redraws the team screens and closes it.
//
//   ViewManager::getInstance().openView(ViewConst::MONSTERDATA_VIEW(),
//       Value::record({{"data", monster}, {"mode", 1}}));

#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class MonsterDataView : public BaseUI {
    PLATFORM_METHODS(MonsterDataView)
  public:
    enum Mode { Team = 1, Partner = 2, ViewOnly = 3 };

    MonsterDataView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void showInfo();
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    const platform::Value& shownRecord() const { return m_record; }

  private:
    void showStageMonster();
    void showPanels();
    void showBaseParam();
    void showSkillParam();
    void showGiftParam();
    void showNewGiftParam();
    void showImtimateParam();
    void toggleMonster(int direction);
    void change();
    void withdraw();
    void openGrowth(const ViewEntryPtr& screen);

    platform::Value m_record;
    int m_mode = ViewOnly;
    std::vector<platform::Value> m_team;  // the battle team, taken once at opening
};

}  // namespace qorble
