#pragma once

// The battle-slot chooser (SELECTFIGHTMONSTER_VIEW, opened with the slot number: 1-6 a battle
// slot, 7-12 a partner slot): the monsters that may be deployed, one species once in the team,
// best star first; with the hide switch off the battle monsters come first, each with a button
// that takes it out. After the reply it refreshes the screen that shows the slot and closes.
//
//   ViewManager::getInstance().openView(ViewConst::SELECTFIGHTMONSTER_VIEW(), 3);

#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/formation/ChooserList.h"

namespace qorble {

class SelectFightMonsterView : public BaseUI {
    PLATFORM_METHODS(SelectFightMonsterView)
  public:
    SelectFightMonsterView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    static std::vector<platform::Value> candidates(bool hideDeployed);
    const std::vector<platform::Value>& listed() const { return m_list.records(); }

  private:
    void rebuild();
    void loadItem(const platform::NodePtr& item, int row);
    void toggle(int row);

    double m_slot = 0;
    bool m_hideDeployed = true;
    platform::Value m_toSelect;  // the monster last sent for deploying
    ChooserList m_list;
};

}  // namespace qorble
