#pragma once

// The guild rankings (UNIONRANK_VIEW): tab 1 this server's guilds, tab 2 the dungeon ranking
// with the gift of each place (GameConfig row 1103, ";"-separated; 0 beyond the list). Both are
// paged 10 rows at a time over one scroll area.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONRANK_VIEW(), {index = 2});
//
// Selecting a tab empties its list and asks for page 1 again. The pages are kept by a
// PagedList, a tab selection being its round: a reply to a superseded selection is dropped, so a
// late reply never lands in the other tab's list; a refused page ends its wait.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/PagedList.h"

namespace qorble {

class UnionRankView : public BaseUI {
    PLATFORM_METHODS(UnionRankView)
  public:
    static constexpr int kGiftConfig = 1103;
    static constexpr int kPageSize = 10;
    static constexpr int kTabs = 2;

    UnionRankView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    int currentTab() const { return m_tab; }
    // The gift text of a place from 1; "0" beyond the configured list.
    std::string giftOf(const platform::Value& place) const;
    const std::shared_ptr<CommonScroll>& list(int tab) const { return m_lists[tab - 1]; }

    void OnTabClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    // The refusal of a request: one of the list's ends the wait for its page.
    void OnListRefused(const platform::Args& args);
    // The list's handler reads every flag itself: a refused page ends the paging.
    bool actsOnFlag(const platform::Value&, const platform::Value&) const override { return true; }
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

  private:
    void selectTab(int tab);
    void onListAnswer(PagedList::Answer answer, const platform::Value& msgData);
    void fillRow(int tab, const platform::NodePtr& row, const platform::Value& guild, int index);

    int m_tab = 1;
    PagedList m_pages;
    std::vector<std::string> m_gifts;
    std::array<std::shared_ptr<CommonScroll>, kTabs> m_lists;
};

}  // namespace qorble
