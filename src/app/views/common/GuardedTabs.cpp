#include "app/views/common/GuardedTabs.h"

#include "app/common/RowUtils.h"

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
    list_->setRepeatUseItemView(false);
    list_->setScrollHandler([guard = guard_](platform::ui::ScrollView& scroll) {
        guard->onScroll(scroll.getInnerContainerPosition().x);
    });
}

void GuardedTabs::setData(const Value& rows) {
    if (list_) list_->setDataList(rows, 1);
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

}  // namespace qorble
