#pragma once

// The evolution's material chooser (SELECTEVOLUTIONMONSTER_VIEW, opened with {monsterdata1 =
// the monster to evolve, monsterdata2 = the material chosen now or none}): every owned monster
// the evolution may consume, in the cache's order. A row's select hands the monster to the open
// evolution screen and closes; the current material's row cannot be selected.
//
//   ViewManager::getInstance().openView(ViewConst::SELECTEVOLUTIONMONSTER_VIEW(),
//       Value::record({{"monsterdata1", monster}, {"monsterdata2", material}}));

#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/formation/ChooserList.h"

namespace qorble {

class SelectEvolutionMonsterView : public BaseUI {
    PLATFORM_METHODS(SelectEvolutionMonsterView)
  public:
    SelectEvolutionMonsterView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    const std::vector<platform::Value>& listed() const { return m_list.records(); }

  private:
    void loadItem(const platform::NodePtr& item, int row);
    void select(int row);

    platform::Value m_current;
    ChooserList m_list;
};

}  // namespace qorble
