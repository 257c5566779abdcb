#pragma once

// The bag (BAG_VIEW): what the player owns, one tab per TypeConfig row with a bag order
// (items, equipment, monsters, chips, ingredients), with new marks, per-tab badges and the
// use, compound and sell requests. The server decides every outcome: the bag redraws when the
// item-change push has updated the owned-object caches.
//
//   ViewManager::getInstance().openView(ViewConst::BAG_VIEW());
//
// New marks: a record the push marked (isNewAdd 2) shows as new (1) for the life of the bag
// screen that first lists its tab; the next bag screen drops the mark when it first lists that
// tab. Each tab keeps its own list on the shared list area; a hidden bag does not relist on
// item changes, only when it is the top page again.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/bag/TabStrip.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class BagView : public BaseUI {
    PLATFORM_METHODS(BagView)
  public:
    static constexpr int kItems = 2, kEquips = 3, kMonsters = 4, kChips = 5, kFruits = 7;
    static constexpr const char* kList = "ScrollView_list";
    static constexpr int kGuideItem = 1033;
    static constexpr int kUseTenMax = 10;

    BagView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    void OnCreate() override;

    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void active() override;

    void OnTabClick(int tab);
    // Relists the selected tab when the bag is visible.
    void refreshDataShow();
    // The tab's owned records, marked and sorted by the tab's keys.
    platform::Value GetDataList(int typeId);
    // The configuration row of a record of that tab.
    static platform::Value rowOf(int typeId, const platform::Value& record);
    void ShowItemList();
    void UpdateRedShow();

    void OnClick_ui_btn_book(const platform::Args& args);
    void OnClick_ui_btn_close(const platform::Args& args);
    void onItemChange(const platform::Args& args);
    void onRedBag(const platform::Args& args);

    int selectedType() const;
    const std::shared_ptr<CommonScroll>& list(int tab) { return m_lists[tab]; }

  private:
    void fillItem(const platform::NodePtr& cell, const platform::Value& entry);
    void fillEquip(const platform::NodePtr& cell, const platform::Value& entry);
    void fillMonster(const platform::NodePtr& cell, const platform::Value& entry);
    void fillChip(const platform::NodePtr& cell, const platform::Value& entry);
    void fillFruit(const platform::NodePtr& cell, const platform::Value& entry);
    // Shows the nodes only a known row fills; an unknown row's frame does nothing and, with
    // attrs, its attribute slots are emptied. Returns known.
    bool showKnown(const platform::NodePtr& item, bool known, std::initializer_list<const char*> nodes,
                   bool attrs);
    void onCell(const platform::NodePtr& cell, const char* name, std::function<void()> action);
    // The buttons of a piece that grows on two screens and is refunded on a third (equipment,
    // monsters): one in use shows its in-use mark, and both growth buttons above 3 stars; one
    // not in use shows its refund button once it has grown at all. Each opens on the record.
    struct Growth;
    static const Growth kEquipGrowth, kMonsterGrowth;
    static void hideGrowth(const platform::NodePtr& cell, const Growth& growth);
    void showGrowth(const platform::NodePtr& cell, const platform::Value& record, const platform::Value& row,
                    const Growth& growth, bool inUse, bool grown);

    TabStrip m_tabs;
    std::vector<platform::Value> m_types;  // TypeConfig rows, by tab
    std::map<int, std::shared_ptr<CommonScroll>> m_lists;
    std::set<int> m_listed;  // type ids this screen has listed
    int m_selected = 0;
};

}  // namespace qorble
