#pragma once

// The guild list (UNIONLIST_VIEW) for a player without a guild: guilds page by page (10 a
// page, asked as rows without data scroll into view), a search by name, apply and withdraw
// per row, and the entry to creation.
//
//   ViewManager::getInstance().openView(ViewConst::UNIONLIST_VIEW());   // asks for page 1, ""
//
// A search empties the list and starts again from page 1 with the typed name, which every later
// page carries too. The pages are kept by a PagedList: asked in order, one at a time; a reply
// to a request sent before the latest search is dropped; a refused page ends its wait.

#include <memory>
#include <string>

#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/PagedList.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class UnionListView : public BaseUI {
    PLATFORM_METHODS(UnionListView)
  public:
    static constexpr const char* kRowLayout = "UnionListItemLayer.csb";
    static constexpr int listPageCount = 10;
    static constexpr int kListType = 3;

    UnionListView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // The list's loader: a row of that page waits for its data. Asks for the next page of the
    // current search unless one is on its way (its reply refills the list, which asks again).
    void GetUnionList(int pageIndex);
    // The refusal of a request: one of the list's ends the wait for its page.
    void OnListRefused(const platform::Args& args);

    void OnSearchClick(const platform::Args& args);
    void OnCreateClick(const platform::Args& args);
    void OnCloseClick(const platform::Args& args);
    // The list's handler reads every flag itself: a refused page ends the paging.
    bool actsOnFlag(const platform::Value&, const platform::Value&) const override { return true; }
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    const std::shared_ptr<CommonScroll>& list() const { return m_list; }

  private:
    void search(const std::string& name);
    void onListAnswer(PagedList::Answer answer, const platform::Value& msgData);
    void setApplied(const platform::Value& guildId, bool state);
    void fillRow(const platform::NodePtr& row, const platform::Value& guild);

    platform::ui::EditBoxPtr m_name;
    std::shared_ptr<CommonScroll> m_list;
    std::string m_searchName;
    PagedList m_pages;
};

}  // namespace qorble
