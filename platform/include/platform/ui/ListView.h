#pragma once

// A list view: a scroll view whose widget children are items laid out one after another, from
// the top down (vertical, the default) or from the left (horizontal), with a margin between
// them. Every change of the items or of the view's size lays them out again at once: the
// inner container becomes as long as the items (never shorter than the view) and each item is
// placed by its anchor point; across the list it follows the gravity.
//
// Selection: when a touch that lands on an item (or inside it) begins, and again when it ends
// while that widget is still highlighted (a tap, not a drag), the list reports item-start (0)
// and item-end (1); getCurSelectedIndex tells which item.

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/ScrollView.h"

namespace platform::ui {

class ListView : public ScrollView {
    PLATFORM_METHODS(ListView)
  public:
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
    enum class EventType { OnSelectedItemStart = 0, OnSelectedItemEnd = 1 };
    using ItemCallback = std::function<void(ListView& sender, EventType type)>;

    static std::shared_ptr<ListView> create();
    ListView();

    // The model copied by the default-item operations.
    void setItemModel(WidgetPtr model) { model_ = std::move(model); }
    const WidgetPtr& getItemModel() const { return model_; }
    // Nothing without a model.
    void pushBackDefaultItem();
    void insertDefaultItem(std::size_t index);
    void pushBackCustomItem(const WidgetPtr& item);
    // An index past the end appends.
    void insertCustomItem(const WidgetPtr& item, std::size_t index);
    // Out of range does nothing.
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    WidgetPtr getItem(std::size_t index) const;  // null out of range
    const std::vector<WidgetPtr>& getItems() const { return items_; }
    // -1 when the widget is not an item.
    long getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setDirection(Direction direction) override;

    // Lays the items out again (every change does it already).
    void refreshView();

    long getCurSelectedIndex() const { return selected_; }
    void addItemEventListener(ItemCallback callback) { itemCallback_ = std::move(callback); }

    using ScrollView::addChild;
    using ScrollView::removeChild;
    // Widgets added as children become the last items.
    void addChild(const NodePtr& child, int localZOrder) override;
    void removeChild(const Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    void setContentSize(Size size) override;
    void interceptTouchEvent(TouchEventType type, Widget& sender, Touch& touch) override;

  protected:
    // After the items changed (and were laid out).
    virtual void onItemListChanged() {}
    void layoutItems();

    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;
    void cloneChildrenFrom(const Node& source) override;

  private:
    std::vector<WidgetPtr> items_;
    WidgetPtr model_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CenterHorizontal;
    long selected_ = -1;
    ItemCallback itemCallback_;
};

using ListViewPtr = std::shared_ptr<ListView>;

}  // namespace platform::ui
