#pragma once

// The guild shop (UNIONSHOP_VIEW): goods paid in guild contribution, tab 1 items and tab 2
// monsters, each with a per-member limit and a guild level it needs.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONSHOP_VIEW());  // GET_UNION_SHOP
//
// The purchase counts come only from the shop's two replies (`shopList`: id, bought, id,
// bought, ...); a goods id missing from it has bought none. Buy opens the amount dialog
// (UNIONSHOPOPTION_VIEW) with the pieces left. Without a guild level no rows are filled.

#include <memory>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"

namespace qorble {

class UnionShopView : public BaseUI {
    PLATFORM_METHODS(UnionShopView)
  public:
    static constexpr int kTabs = 2;
    static constexpr float kScrollTopTime = 0.3f;

    UnionShopView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    int currentTab() const { return m_tab; }
    const std::shared_ptr<CommonScroll>& list() const { return m_list; }

    void OnTabClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    void OnUnionInfoChange(const platform::Args& args);
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void draw();
    void fillRow(const platform::NodePtr& row, const platform::Value& goods);

    int m_tab = 1;
    bool m_loaded = false;
    platform::Value m_shopList = platform::Value::table();
    std::shared_ptr<CommonScroll> m_list;
};

}  // namespace qorble
