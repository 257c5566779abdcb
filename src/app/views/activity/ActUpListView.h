#pragma once

// The welfare bar (ACTUPLIST_VIEW): a horizontal strip with one tab per permanent activity row
// (ActivityConfig `type` 1, `order` other than 0), over the welfare page of the selected tab.
// Building the bar opens the first tab's page; a tab tap closes every view but the bar and its
// two bars and opens that tab's page with the activity row as view data. Tabs of subtypes 1-8
// carry the badge of their RedCache counter (a count up to 99, or only a dot).
//
//   ViewManager::getInstance().openView(ViewConst::ACTUPLIST_VIEW());   // bring coin page opens
//   bar->OpenView(row);                                                 // an ActivityConfig row
//   ActUpListView::pageOf(7) == "MONTHCARD_VIEW";
//
// A tap that ends a drag of the strip by more than 15 units opens nothing. Tabs are laid out
// in `order`; rows that share an order keep the table's order, and gaps close up.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/BaseUI.h"
#include "app/views/common/GuardedTabs.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

class ActUpListView : public BaseUI {
    PLATFORM_METHODS(ActUpListView)
  public:
    static constexpr const char* kTabLayout = "ActListItemLayer.csb";

    ActUpListView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~ActUpListView() override;

    // Builds the strip from the table; the view data is not read.
    void setData(const platform::Value& vData) override;
    // Marks the row's tab and opens its page after closing the others.
    void OpenView(const platform::Value& row);

    // The page view id of a subtype; empty outside 1-10.
    static std::string_view pageOf(int subtype);
    // The tab index of a listed subtype.
    std::optional<int> tabOf(int subtype) const;
    int tabCount() const { return m_strip.count(); }

    // Badge events: each re-reads the badge of its subtype's tab.
    void onBadgeEvent(int subtype);
    void onActViewActive(const platform::Args& args);
    void onActViewAutoHide(const platform::Args& args);

  private:
    void fillTab(const platform::NodePtr& item, const platform::Value& row, int index);
    void refreshBadge(int subtype);

    GuardedTabs m_strip;  // the listed rows by tab index
    bool m_listening = false;
};

}  // namespace qorble
