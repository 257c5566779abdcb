#pragma once

// The tab strip of the welfare and event bars: a horizontal list with one item view kept per
// tab (never recycled), whose taps are told from drags of the strip by a DragGuard.
//
//   m_tabs.build(ui<ScrollView>("ScrollView_tab"), "UpItemLayer.csb", fill);
//   m_tabs.setData(rows);                             // fills the tabs in sight
//   m_tabs.wireTap(*this, cell("Image_tab"), [self, index] { ...open tab index... });
//   m_tabs.item(3);                                   // the tab view of index 3, or null

#include <functional>
#include <memory>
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

  private:
    std::shared_ptr<CommonScroll> list_;
    std::shared_ptr<DragGuard> guard_ = std::make_shared<DragGuard>();
};

}  // namespace qorble
