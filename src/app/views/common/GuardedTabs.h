#pragma once

// The tab strip of the welfare and event bars: a horizontal list with one item view kept per
// tab (never recycled), whose taps are told from drags of the strip by a DragGuard, over the
// page of the selected tab.
//
//   m_tabs.setRows(rows);                             // tab 1, 2, ... and each row's subtype
//   m_tabs.build(ui<ScrollView>("ScrollView_tab"), "UpItemLayer.csb", fill);
//   m_tabs.fill();                                    // fills the tabs in sight
//   m_tabs.wireTap(*this, cell("Image_tab"), [self, index] { ...open tab index... });
//   m_tabs.item(3); m_tabs.row(3); m_tabs.tabOf(7);   // a tab's view (or null), row, a subtype's tab
//   GuardedTabs::entryOf(kPages, 7);                  // a bar's table entry of a subtype
//   GuardedTabs::openPageUnder(ViewConst::ACTUPLIST_VIEW(), "MONTHCARD_VIEW", row, "ActUpListView");

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/const/ViewConst.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/DragGuard.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

class GuardedTabs {
  public:
    // Nothing without a strip.
    void build(const platform::ui::ScrollViewPtr& strip, const std::string& layout,
               CommonScroll::ItemHandler fill);
    bool built() const { return list_ != nullptr; }
    // The rows of tabs 1, 2, ... in order, each row's subtype mapped to its tab; the strip
    // shows them at the next fill.
    void setRows(const std::vector<platform::Value>& rows);
    int count() const { return count_; }
    // The row of a tab; nil outside 1..count.
    platform::Value row(int index) const { return rows_.get(index); }
    // Fills the strip again from the first tab.
    void fill();
    // A touch that begins on the node starts the guard; one that ends on it calls onTap unless
    // the strip moved more than 15 units since. The node's touches still scroll the strip.
    void wireTap(BaseUI& owner, const platform::NodePtr& node, std::function<void()> onTap);
    platform::NodePtr item(int index) const;
    // Each tab whose view exists, in order.
    void forEachItem(const std::function<void(const platform::NodePtr& item, int index)>& each) const;

    // True the first time an item view is filled, so that its taps and effects are made once.
    bool firstFill(const platform::NodePtr& item) const;
    // The tab view of a tab that has been filled at least once, or null (badges wait for it).
    platform::NodePtr filledItem(int index) const;

    // Which tab shows an activity subtype; the first tab of a subtype keeps it.
    std::optional<int> tabOf(int subtype) const;

    // The entry of a bar's table (of records with a `subtype`) for a subtype; null for none.
    template <class Entry, std::size_t N>
    static const Entry* entryOf(const std::array<Entry, N>& entries, int subtype) {
        for (const Entry& entry : entries)
            if (entry.subtype == subtype) return &entry;
        return nullptr;
    }
    // The page view id (`view`) of a subtype in a bar's table; empty for none.
    template <class Entry, std::size_t N>
    static std::string_view pageIn(const std::array<Entry, N>& entries, int subtype) {
        const Entry* entry = entryOf(entries, subtype);
        return entry ? entry->view : std::string_view{};
    }
    // Closes every view but the bar and the two bars that stay with it, then opens the page
    // view (a view id; none when empty) with the data. A page this client does not have yet
    // leaves only the bar; barName names the bar in the log line.
    static void openPageUnder(const ViewEntryPtr& bar, std::string_view page,
                              const platform::Value& data, const char* barName);

    static int subtypeOf(const platform::Value& row);
    // The method a badge event of a subtype calls on its bar.
    static std::string badgeMethod(int subtype) { return "onRedEvent_" + std::to_string(subtype); }

  private:
    std::shared_ptr<CommonScroll> list_;
    platform::Value rows_ = platform::Value::table();  // by tab index
    int count_ = 0;
    std::map<int, int> tabBySubtype_;
    std::shared_ptr<DragGuard> guard_ = std::make_shared<DragGuard>();
};

}  // namespace qorble
