/*
 * Keeps a strip of tabs, the rows behind them and the guard that tells taps from drags. setRows
 * stores the rows and the subtype lookup, build makes the list on the strip, and fill hands the
 * rows to that list, so fill does nothing until build has had a strip. The scroll handler and
 * every wired tap share one DragGuard: scrolling feeds it, a touch resets it, and the end of the
 * touch asks it.
 */
#include "app/views/common/GuardedTabs.h"

#include "app/common/RowUtils.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewManager.h"
#include "app/utils/Misc.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;
using TouchEventType = platform::ui::TouchEventType;

namespace {
constexpr const char* kTabReady = "__tab_ready__";
}  // namespace

void GuardedTabs::build(const platform::ui::ScrollViewPtr& strip, const std::string& layout,
                        CommonScroll::ItemHandler fill) {
    if (!strip) return;
    list_ = CommonScroll::create(strip, layout, std::move(fill));
    // Each tab keeps its own view, which the lookups by index and the mark left by firstFill
    // depend on; a recycled view would carry the mark over to another tab.
    list_->setRepeatUseItemView(false);
    // The handlers hold the guard by shared pointer and not through `this`, so they stay valid
    // even if they outlive this object.
    list_->setScrollHandler([guard = guard_](platform::ui::ScrollView& scroll) {
        guard->onScroll(scroll.getInnerContainerPosition().x);
    });
}

void GuardedTabs::setRows(const std::vector<Value>& rows) {
    rows_ = Value::table();
    tabBySubtype_.clear();
    count_ = 0;
    for (const Value& row : rows) {
        rows_.set(++count_, row);
        // emplace leaves an existing key alone: subtypes 7, 9, 7 become tabs 1, 2 and 3, and 7
        // maps to tab 1.
        tabBySubtype_.emplace(subtypeOf(row), count_);
    }
}

void GuardedTabs::fill() {
    if (list_) list_->setDataList(rows_, 1);
}

void GuardedTabs::wireTap(BaseUI& owner, const NodePtr& node, std::function<void()> onTap) {
    if (!node) return;
    owner.addTouchEventListener(node, [guard = guard_, onTap = std::move(onTap)](
                                          BaseUI::Widget&, TouchEventType type, const platform::Args&) {
        if (type == TouchEventType::Began) guard->begin();
        if (type == TouchEventType::Ended && !guard->moved() && onTap) onTap();
    });
}

NodePtr GuardedTabs::item(int index) const { return list_ ? list_->getItemViewByIndex(index) : nullptr; }

void GuardedTabs::forEachItem(const std::function<void(const NodePtr&, int)>& each) const {
    for (int index = 1; index <= count_; ++index)
        if (const NodePtr view = item(index)) each(view, index);
}

// The mark sits on the node itself, so it lasts exactly as long as the view, and a newly made view
// counts as unfilled.
bool GuardedTabs::firstFill(const NodePtr& view) const {
    if (view->hasUserData(kTabReady)) return false;
    view->setUserData(kTabReady, true);
    return true;
}

NodePtr GuardedTabs::filledItem(int index) const {
    NodePtr view = item(index);
    return view && view->hasUserData(kTabReady) ? view : nullptr;
}

std::optional<int> GuardedTabs::tabOf(int subtype) const {
    auto it = tabBySubtype_.find(subtype);
    return it == tabBySubtype_.end() ? std::nullopt : std::optional<int>(it->second);
}

int GuardedTabs::subtypeOf(const Value& row) { return static_cast<int>(rows::num(row, "subtype")); }

void GuardedTabs::openPageUnder(const ViewEntryPtr& bar, std::string_view page, const Value& data,
                                const char* barName) {
    auto& views = ViewManager::getInstance();
    // Closing comes before opening, since the new page is not on the list of views to keep and
    // would be closed with the others.
    views.closeOtherViewsExcept(
        std::vector<ViewEntryPtr>{bar, ViewConst::DOWNBAR_VIEW(), ViewConst::ROLLINGINFO_VIEW()});
    if (page.empty()) return;
    try {
        views.openView(ViewConst::get(page), data);
    } catch (const ViewClassMissing& missing) {
        Misc::print(PRINT_UI, std::string(barName) + ": no page", missing.what());
    }
}

}  // namespace qorble
