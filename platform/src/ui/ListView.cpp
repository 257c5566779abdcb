/*
 * Arranges widgets in a row or column inside a scroll view. items_ holds the items in list order,
 * apart from the children of the inner container, and the methods that add or remove items must
 * keep the two in step. After such a change they call refreshView, which measures the items,
 * resizes the inner container and positions each one, and then onItemListChanged, the hook a
 * subclass uses to react. Touches passed up from the items set the selected index, and cloning
 * rebuilds items_ from the copied children.
 */
#include "platform/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "WidgetCallbacks.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(ListView, (ScrollView)) {}

std::shared_ptr<ListView> ListView::create() { return std::make_shared<ListView>(); }

ListView::ListView() = default;

// Appends a clone of the model, which itself never becomes an item. Without a model nothing
// happens.
void ListView::pushBackDefaultItem() {
    if (model_) pushBackCustomItem(model_->cloneAs<Widget>());
}

void ListView::insertDefaultItem(std::size_t index) {
    if (model_) insertCustomItem(model_->cloneAs<Widget>(), index);
}

void ListView::pushBackCustomItem(const WidgetPtr& item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(const WidgetPtr& item, std::size_t index) {
    if (!item) return;
    // Calls the base version on purpose: ListView::addChild would append the item to items_
    // itself, and it would then be listed twice.
    ScrollView::addChild(item, item->getLocalZOrder());
    // An index past the end appends: with 3 items, index 9 becomes 3.
    items_.insert(items_.begin() + static_cast<long>(std::min(index, items_.size())), item);
    refreshView();
    onItemListChanged();
}

// A widget added as a plain child becomes the last item. Another kind of node is still added to
// the scroll view but is not an item, so the layout ignores it.
void ListView::addChild(const NodePtr& child, int localZOrder) {
    auto widget = std::dynamic_pointer_cast<Widget>(child);
    ScrollView::addChild(child, localZOrder);
    if (!widget) return;
    items_.push_back(widget);
    refreshView();
    onItemListChanged();
}

void ListView::removeChild(const Node* child, bool cleanup) {
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [child](const WidgetPtr& item) { return item.get() == child; });
    // Remembered now because erase invalidates the iterator. The child pointer is not used after
    // the base call, since removal may have destroyed the node.
    const bool wasItem = it != items_.end();
    if (wasItem) items_.erase(it);
    ScrollView::removeChild(child, cleanup);
    if (!wasItem) return;
    refreshView();
    onItemListChanged();
}

void ListView::removeAllChildren(bool cleanup) {
    items_.clear();
    ScrollView::removeAllChildren(cleanup);
    refreshView();
    onItemListChanged();
}

void ListView::removeItem(std::size_t index) {
    if (index < items_.size()) removeChild(items_[index].get());
}

void ListView::removeLastItem() {
    // On an empty list size() - 1 would wrap round to the largest std::size_t.
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() { removeAllChildren(); }

WidgetPtr ListView::getItem(std::size_t index) const {
    return index < items_.size() ? items_[index] : nullptr;
}

// Linear search by identity; -1 means the widget is not an item, as for one nested inside an item.
long ListView::getIndex(const Widget* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == item) return static_cast<long>(i);
    }
    return -1;
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    refreshView();
}

void ListView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    refreshView();
}

void ListView::refreshView() { layoutItems(); }

void ListView::layoutItems() {
    // An item taken out of the inner container by other means is no longer an item.
    const Node* inner = getInnerContainer().get();
    std::erase_if(items_, [inner](const WidgetPtr& item) { return item->getParent() != inner; });

    const bool horizontal = getDirection() == Direction::Horizontal;
    const Size view = getContentSize();
    float total = 0;
    for (const WidgetPtr& item : items_) {
        const Size size = item->getContentSize();
        // Lengths are taken after scaling, and abs keeps a mirrored item from counting as
        // negative.
        total += horizontal ? size.width * std::abs(item->getScaleX())
                            : size.height * std::abs(item->getScaleY());
    }
    // Margins go between items only: three items of height 40 with margin 10 need 120 + 20 = 140.
    if (items_.size() > 1) total += margin_ * static_cast<float>(items_.size() - 1);
    // The inner container is never asked to be smaller than the view, so in a view 200 high those
    // items get 200 and start at its top edge.
    const Size innerSize = horizontal ? Size(std::max(total, view.width), view.height)
                                      : Size(view.width, std::max(total, view.height));
    setInnerContainerSize(innerSize);
    // Read back, so that items are placed by the size the container really has.
    const Size shown = getInnerContainerSize();

    // y grows upwards, so a vertical list starts at the full height and works down. With height
    // 200, items 40 high, anchor 0.5 and margin 10, the first item sits at y 180 and the cursor
    // moves to 150.
    float cursor = horizontal ? 0 : shown.height;
    for (const WidgetPtr& item : items_) {
        const Size size = item->getContentSize();
        const float w = size.width * std::abs(item->getScaleX());
        const float h = size.height * std::abs(item->getScaleY());
        const Vec2 anchor = item->getAnchorPoint();
        Vec2 position;
        if (horizontal) {
            position.x = cursor + anchor.x * w;
            // The default centres the item. It also catches gravities meant for the other
            // direction, such as Left in a horizontal list.
            switch (gravity_) {
                case Gravity::Top:
                    position.y = shown.height - h + anchor.y * h;
                    break;
                case Gravity::Bottom:
                    position.y = anchor.y * h;
                    break;
                default:
                    position.y = (shown.height - h) / 2 + anchor.y * h;
                    break;
            }
            cursor += w + margin_;
        } else {
            position.y = cursor - h + anchor.y * h;
            switch (gravity_) {
                case Gravity::Left:
                    position.x = anchor.x * w;
                    break;
                case Gravity::Right:
                    position.x = shown.width - w + anchor.x * w;
                    break;
                default:
                    position.x = (shown.width - w) / 2 + anchor.x * w;
                    break;
            }
            cursor -= h + margin_;
        }
        item->setPosition(position);
    }
}

void ListView::interceptTouchEvent(TouchEventType type, Widget& sender, Touch& touch) {
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (!isTouchEnabled() || (type != TouchEventType::Began && type != TouchEventType::Ended))
        return;
    const Node* inner = getInnerContainer().get();
    // Climbs from the touched widget to the direct child of the inner container, so touching a
    // button inside an item selects that item.
    for (Widget* widget = &sender; widget; widget = widget->getWidgetParent()) {
        if (widget->getParent() == inner) {
            selected_ = getIndex(widget);
            break;
        }
    }
    // The selection has been updated by now; a sender that is not highlighted only suppresses the
    // callback.
    if (!sender.isHighlighted()) return;
    detail::invoke("list view callback", itemCallback_, *this,
                   type == TouchEventType::Began ? EventType::OnSelectedItemStart
                                                 : EventType::OnSelectedItemEnd);
}

Node::Ptr ListView::createCloneInstance() const { return std::make_shared<ListView>(); }

void ListView::copyProperties(const Node& source) {
    ScrollView::copyProperties(source);
    const auto* list = dynamic_cast<const ListView*>(&source);
    if (!list) return;
    // The model is cloned so that the two lists do not share one widget. Items are left to
    // cloneChildrenFrom.
    model_ = list->model_ ? list->model_->cloneAs<Widget>() : nullptr;
    margin_ = list->margin_;
    gravity_ = list->gravity_;
    itemCallback_ = list->itemCallback_;
}

void ListView::cloneChildrenFrom(const Node& source) {
    ScrollView::cloneChildrenFrom(source);
    // Cleared after the base call, so that anything it added to items_ does not remain beside the
    // entries built below.
    items_.clear();
    const auto* list = dynamic_cast<const ListView*>(&source);
    if (!list) return;
    // The clone's inner container holds copies in the same order as the source's.
    const auto& sourceChildren = list->getInnerContainer()->getTreeChildren();
    const auto& copies = getInnerContainer()->getTreeChildren();
    // Item order can differ from child order, so each item is matched by its position among the
    // children. With children A, B and items B, A, the positions are 1 and 0, and the clone lists
    // the copies of B, then A.
    for (const WidgetPtr& item : list->items_) {
        const auto at = std::find(sourceChildren.begin(), sourceChildren.end(), item);
        if (at == sourceChildren.end()) continue;
        const auto index = static_cast<std::size_t>(at - sourceChildren.begin());
        if (index < copies.size()) {
            if (auto copy = std::dynamic_pointer_cast<Widget>(copies[index]))
                items_.push_back(copy);
        }
    }
}

}  // namespace platform::ui
