#pragma once

// The tab strip of the welfare and event bars: a horizontal list with one item view kept per
// tab (never recycled), whose taps are told from drags of the strip by a DragGuard.
//
//   m_tabs.build(ui<ScrollView>("ScrollView_tab"), "UpItemLayer.csb", fill);
//   m_tabs.setData(rows);                             // fills the tabs in sight
//   m_tabs.wireTap(*this, cell("Image_tab"), [self, index] { ...open tab index... });
//   m_tabs.item(3);                                   // the tab view of index 3, or null
//   m_tabs.mapSubtype(GuardedTabs::subtypeOf(row), 3); m_tabs.tabOf(7);   // a row's tab

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/core/BaseUI.h"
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
    // The rows by tab index, filled again from the first tab.
    void setData(const platform::Value& rows);
    // A touch that begins on the node starts the guard; one that ends on it calls onTap unless
    // the strip moved more than 15 units since. The node's touches still scroll the strip.
    void wireTap(BaseUI& owner, const platform::NodePtr& node, std::function<void()> onTap);
    platform::NodePtr item(int index) const;

    // True the first time an item view is filled, so that its taps and effects are made once.
    bool firstFill(const platform::NodePtr& item) const;
    // The tab view of a tab that has been filled at least once, or null (badges wait for it).
    platform::NodePtr filledItem(int index) const;

    // Which tab shows an activity subtype; the first tab mapped to a subtype keeps it.
    void mapSubtype(int subtype, int index) { tabBySubtype_.emplace(subtype, index); }
    void clearSubtypes() { tabBySubtype_.clear(); }
    std::optional<int> tabOf(int subtype) const;

    static int subtypeOf(const platform::Value& row);
    // The method a badge event of a subtype calls on its bar.
    static std::string badgeMethod(int subtype) { return "onRedEvent_" + std::to_string(subtype); }

  private:
    std::shared_ptr<CommonScroll> list_;
    std::map<int, int> tabBySubtype_;
    std::shared_ptr<DragGuard> guard_ = std::make_shared<DragGuard>();
};

}  // namespace qorble
