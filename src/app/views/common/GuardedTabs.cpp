#include "app/views/common/GuardedTabs.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;
using TouchEventType = platform::ui::TouchEventType;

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

}  // namespace qorble
