#pragma once

// The upgrade's material chooser (SELECTSTUFFMONSTER_VIEW, opened with {monsterIds, itemIds,
// upgradeMonster, buyNums}): one row per owned unit of the experience items 1001-1005, then the
// fresh monsters (the chosen ones first, each part by star). Ticks work on copies of the
// upgrade screen's lists; only confirm hands them back. A unit is its item id and its number
// among the units of that item, so the third unit of an item stays ticked however the list
// scrolls. The limit, tested before a tick: the choice would reach the player's level, or it
// holds five entries with the stones the upgrade screen has queued.
//
//   ViewManager::getInstance().openView(ViewConst::SELECTSTUFFMONSTER_VIEW(),
//       Value::record({{"monsterIds", ids}, {"itemIds", units}, {"upgradeMonster", monster}}));

#include <string>
#include <utility>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/formation/ChooserList.h"

namespace qorble {

class SelectStuffMonsterView : public BaseUI {
    PLATFORM_METHODS(SelectStuffMonsterView)
  public:
    SelectStuffMonsterView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // A tap on the row's check control.
    void toggle(int row);

    const std::vector<platform::Value>& listed() const { return m_list.records(); }
    // The unit number of a row (from 1), 0 for a monster row.
    int unitOf(int row) const;
    const platform::Value& monsterIds() const { return m_monsterIds; }
    // The item id of each chosen unit, in the order chosen.
    platform::Value itemIds() const;

  private:
    struct Unit {
        platform::Value id;
        int number = 0;
    };

    bool chosen(int row) const;
    std::size_t findUnit(const std::string& id, int number) const;
    bool limitReached() const;
    double gainedExp() const;
    void loadItem(const platform::NodePtr& item, int row);
    void confirm();

    platform::Value m_monster;
    platform::Value m_monsterIds;
    std::vector<Unit> m_units;
    int m_stones = 0;
    std::vector<int> m_rowUnits;  // per row: the unit number, 0 for a monster
    ChooserList m_list;
};

}  // namespace qorble
