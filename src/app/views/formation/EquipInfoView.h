#pragma once

// The equipment sheet (EQUIPINFO_VIEW): one piece with its strengthen stats, its refine stats
// and, for a piece of a suit, the suit's pieces with the bonuses that wearing several earns.
// View data {mode, data}: mode 1 for a piece the battle team wears (the cached record itself),
// with arrows through the team's worn pieces and the ways to change, strengthen and refine it;
// mode 2 to look only (nothing counts as worn, every bonus grey).
//
//   ViewManager::getInstance().openView(ViewConst::EQUIPINFO_VIEW(),
//                                       Value::record({{"mode", 1}, {"data", piece}}));
//
// The sheet sends nothing and follows no cache: it shows the record it was given or stepped
// to, and closes whenever it leads elsewhere.

#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class EquipInfoView : public BaseUI {
    PLATFORM_METHODS(EquipInfoView)
  public:
    EquipInfoView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void showInfo();
    // -1 the previous entry of the cycle list, +1 the next.
    void ToggleEquip(int step);

    // The text of a suit bonus: "<name> +<value> " per attribute of the buff row; values of at
    // most 1 are shares ("6%"); nothing for a missing buff row.
    static std::optional<std::string> bonusText(const platform::Value& buffId);

    const platform::Value& shownRecord() const { return m_record; }
    const std::vector<platform::Value>& cycleList() const { return m_cycle; }

  private:
    bool teamMode() const { return m_mode == 1; }
    platform::NodePtr statPanel(const platform::NodePtr& tpl, bool refine);
    platform::NodePtr suitPanel(const platform::Value& row);
    void lead(const ViewEntryPtr& entry, const platform::Value& data);

    int m_mode = 2;
    platform::Value m_record;
    std::vector<platform::Value> m_cycle;
    // Taken out of the layout; copied at every redraw.
    platform::NodePtr m_strengthenTpl, m_refineTpl, m_sixTpl, m_fourTpl;
};

}  // namespace qorble
