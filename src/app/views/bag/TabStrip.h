#pragma once

// The horizontal strip of tab buttons of the bag and the handbook: one "TabBtnLayer.csb" cell
// per tab, left to right in a scroll view without a scroll bar, earlier tabs drawn above later
// ones. The selected tab's button is disabled, the others enabled. A tap is told from a drag:
// a tap that ends a drag of the strip by more than 15 points reaches no tab.
//
//   m_tabs.build(*this, ui<ScrollView>("ScrollView_tab"), {"物品", "装备"},
//                [self](int tab) { ... });   // tabs count from 1
//   m_tabs.select(2);
//   m_tabs.setBadge(1, 150);                // the dot shows 99
//
// Each cell carries its tab number as `__scroll_index__`, so tests and the tutorial find a
// tab's button as a row of the strip.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/BaseUI.h"
#include "app/utils/FunctionsObjects.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

class TabStrip {
  public:
    static constexpr const char* kLayout = "TabBtnLayer.csb";
    static constexpr float kDragLimit = 15;

    using OnTap = std::function<void(int tab)>;

    TabStrip() = default;
    TabStrip(const TabStrip&) = delete;
    TabStrip& operator=(const TabStrip&) = delete;
    ~TabStrip();

    void build(BaseUI& view, const platform::ui::ScrollViewPtr& strip,
               const std::vector<std::string>& captions, OnTap onTap);
    // The strip of the bag kinds (TypeConfig rows with a bag order, captioned by name) on the
    // view's "ScrollView_tab", none selected; the rows by tab. The tap reaches the view of that
    // class through its id, so a tap after the view has gone does nothing.
    template <class View>
    std::vector<platform::Value> buildBagTabs(View& view) {
        const ObjectId self = view.getObjectID();
        return buildBagTabs(view, [self](int tab) {
            if (auto owner = functions::getObjectByIDAs<View>(self)) owner->OnTabClick(tab);
        });
    }
    std::vector<platform::Value> buildBagTabs(BaseUI& view, OnTap onTap);
    // Disables the tab's button and enables the others; 0 selects none.
    void select(int tab);
    // The tab's dot: hidden at 0 or less, else the count, 99 at most.
    void setBadge(int tab, double count);
    int count() const { return static_cast<int>(cells_.size()); }
    platform::NodePtr button(int tab) const;

  private:
    void onStripEvent(platform::ui::ScrollView& strip);

    std::vector<platform::NodePtr> cells_;
    platform::ui::ScrollViewPtr strip_;
    std::optional<float> dragStart_;
    bool moved_ = false;
};

}  // namespace qorble
