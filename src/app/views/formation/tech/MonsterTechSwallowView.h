#pragma once

// The chest screen of one tech-core type (MONSTERTECHSWALLOW_VIEW, {techId, isLock}, opened
// after the MONSTER_TECH_DETAIL reply of that type): the type's chests with their progress and
// red dots, the selected chest's chain strip (one entry per monster asked for, put in strictly
// in chain order, only the last one put in can be taken out until the chest is claimed), its
// award box, and the type's sixteen attribute totals. The fresh monsters are counted once;
// put-ins and take-outs adjust the count themselves.
//
//   ViewManager::getInstance().openView(ViewConst::MONSTERTECHSWALLOW_VIEW(),
//       Value::record({{"techId", 3}, {"isLock", false}}), Value(3));

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/formation/ChooserList.h"

namespace qorble {

class MonsterTechSwallowView : public BaseUI {
    PLATFORM_METHODS(MonsterTechSwallowView)
  public:
    MonsterTechSwallowView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    std::int64_t selectedChest() const { return m_selected; }
    int awardState() const { return m_awardState; }
    int freshCount(const platform::Value& species, const platform::Value& stage) const;

    void OnMonsterItemClick(const platform::Args& args);
    void OnMonsterAddClick(const platform::Args& args);
    void OnMonsterTakeOutClick(const platform::Args& args);
    void OnAwardClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);

  private:
    void onDetail(const platform::Value& reply);
    void showList();
    void fillChest(const platform::NodePtr& item, int row);
    void selectChest(std::int64_t chestId);
    void showChain(const std::vector<std::int64_t>& chain);
    void showAttributes();
    void afterChange();
    int completedOf(const std::vector<std::int64_t>& chain) const;
    void adjustCount(const platform::Value& entryId, int by);

    int m_type = 0;
    bool m_locked = false;
    std::string m_typeName;
    std::set<std::string> m_putIn;
    std::set<std::string> m_claimed;
    platform::Value m_attMap;
    std::map<std::string, int> m_counts;
    std::int64_t m_selected = 0;
    int m_awardState = 0;
    platform::Value m_star;
    ChooserList m_list;
    std::vector<platform::NodePtr> m_strip;  // one entry view per position, kept
};

}  // namespace qorble
