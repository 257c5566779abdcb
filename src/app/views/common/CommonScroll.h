#pragma once

// The general list widget: a grid of equally sized item views over one scroll view of a screen,
// built only where cells meet the visible area. Item views that leave it go back into a pool
// and are filled again for other indexes (reuse mode, the default), or each index keeps a view
// of its own (per-index mode). Indexes count from 1.
//
//   m_list = CommonScroll::create(ui<ScrollView>("ScrollView_list"), "ItemItemLayer.csb",
//       [](const NodePtr& item, const Value& entry, int index) {
//           functions::getBoundNode(*item, "Text_name")...;   // the cell's nodes by name
//       });
//   m_list->setDataList(items);                  // keeps the position; or setDataList(items, 1)
//   m_list->setDataPagingInfo(10, [](int page) { GuildService::getList(page); });
//   m_list->appendDataList(reply["list"], reply["maxSize"].asInt());   // when the page comes
//
// The list draws nothing itself: the screen gives the item layout (a layout file, a factory of
// cells such as cellFactory<ShopItemNode>(), or a node of its own layout already in the scroll
// view) and the fill function; the
// list decides which indexes have views, where they stand and when the fill function runs.
// Several lists may take turns on one scroll view: the one filled last owns it.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "app/common/ClientObjectID.h"
#include "app/core/BaseUI.h"
#include "platform/Action.h"
#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/Value.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

class CommonScroll : public ClientObjectID {
    PLATFORM_METHODS(CommonScroll)
  public:
    using ItemHandler =
        std::function<void(const platform::NodePtr& item, const platform::Value& entry, int index)>;
    using ScrollHandler = std::function<void(platform::ui::ScrollView& scroll)>;
    using LoadDataHandler = std::function<void(int page)>;
    using ItemFactory = std::function<platform::NodePtr()>;
    // A layout file name, a factory of cells, or (itemViewIsInScroll) a node already in the
    // scroll view; nothing at all is a usage error reported when a view is needed.
    using ItemRender = std::variant<std::monostate, std::string, ItemFactory, platform::NodePtr>;

    static constexpr const char* kHandlers = "__handler__";
    static constexpr const char* kCurrentHandler = "__curHandler__";
    static constexpr const char* kScrollIndex = "__scroll_index__";
    static constexpr const char* kScrollRoot = "__scroll_root__";

    struct Cell {
        platform::Vec2 position;              // where the view's anchor goes
        std::array<platform::Vec2, 4> corners;  // bottom-left, bottom-right, top-left, top-right
    };

    // Cells that are views (BaseItemUI and its kind), made on the one road of views. A view's
    // content size is the cell size: the cell class sets it (its layout root is screen-sized).
    //   CommonScroll::create(scroll, CommonScroll::cellFactory<ShopItemNode>(Value()), fill);
    template <class Cell, class... Args>
    static ItemFactory cellFactory(Args... args) {
        return [=]() -> platform::NodePtr { return BaseUI::create<Cell>(args...); };
    }

    static std::shared_ptr<CommonScroll> create(const platform::ui::ScrollViewPtr& scroll,
                                                ItemRender itemRender, ItemHandler itemHandler,
                                                bool itemViewIsInScroll = false);
    CommonScroll(const platform::ui::ScrollViewPtr& scroll, ItemRender itemRender,
                 ItemHandler itemHandler, bool itemViewIsInScroll);
    ~CommonScroll() override;

    // --- data -------------------------------------------------------------------------------
    // Absent data is empty; an absent count is the number of entries; an absent index keeps
    // the position.
    void setDataList(const platform::Value& dataList, std::optional<int> index = std::nullopt,
                     std::optional<int> dataCount = std::nullopt);
    // Appends the entries to the list held (the same table) and fills at the same position. A
    // page that brings no entry ends the paging at the entries held.
    void appendDataList(const platform::Value& dataList, std::optional<int> dataCount = std::nullopt);
    // Fills again at the same position: every visible index is filled anew.
    void refreshShow();
    platform::Value getDataList() const;
    int getDataCount() const { return m_dataListCount; }
    void setDataPagingInfo(int dataPageCount, LoadDataHandler loadDataHandler);

    // --- settings (the last two before the first fill) --------------------------------------
    void setItemHandler(ItemHandler handler) { m_itemHandler = std::move(handler); }
    void setScrollHandler(ScrollHandler handler) { m_scrollHandler = std::move(handler); }
    void setTopToBottomAdd(bool flag) { m_topToBottomAdd = flag; }
    void setRepeatUseItemView(bool flag) { m_repeatUseItemView = flag; }

    // --- position ---------------------------------------------------------------------------
    // Puts the index's line at the top (left) edge, or at the bottom edge for a bottom-up list.
    void jumpToIndex(std::optional<int> index = std::nullopt);
    // Scrolls there in `time` seconds (1 when absent), then calls completeCall; a new scroll
    // stops the one that runs, whose completion never comes.
    void scrollToIndex(std::optional<int> index, std::optional<float> time = std::nullopt,
                       std::function<void()> completeCall = nullptr);
    void scrollToBottom(std::optional<float> time = std::nullopt,
                        std::function<void()> completeCall = nullptr);
    // 0 to 100 along the content, as the scroll view counts it.
    float getIndexPercent(std::optional<int> index = std::nullopt) const;

    // --- items ------------------------------------------------------------------------------
    // The view shown at the index; else the parked view at that position; else null.
    platform::NodePtr getItemViewByIndex(int index) const;
    void clearShowItemView();
    bool checkIndexCanShow(int index);
    Cell getItemPoint(int index);
    platform::Size getItemSize();
    // The template view, made on first use.
    platform::NodePtr getItemView();
    int getRowCount() const { return m_rowCount; }
    int getColCount() const { return m_colCount; }
    int getPageCount();
    void updateShow();
    // True when the index waits for its page.
    bool updateItemViewShow(int index);
    // The first and last index of the window; nothing before the first fill.
    std::optional<int> getStartIndex() const { return m_startIndex; }
    std::optional<int> getStopIndex() const { return m_stopIndex; }
    bool isLoadingData() const { return m_loadDataing; }
    // The views shown, by index.
    const std::unordered_map<int, platform::NodePtr>& getShownItemViews() const {
        return m_itemShowList;
    }
    // Every view the list has made, the template included.
    int getCreatedViewCount() const { return createdViews_; }

    // --- the scroll view --------------------------------------------------------------------
    platform::ui::ScrollView::Direction getDirection();
    void setVisible(bool visible) { m_baseScroll->setVisible(visible); }
    void setEnabled(bool enabled) { m_baseScroll->setEnabled(enabled); }
    void setTouchEnabled(bool enabled) { m_baseScroll->setTouchEnabled(enabled); }
    void setClippingEnabled(bool enabled) { m_baseScroll->setClippingEnabled(enabled); }
    const platform::ui::LayoutPtr& getInnerContainer() const {
        return m_baseScroll->getInnerContainer();
    }
    platform::Size getInnerContainerSize();
    platform::Size getScrollSize(bool reRead = false);
    const platform::ui::ScrollViewPtr& getScrollView() const { return m_baseScroll; }
    const platform::Rect& getViewport() const { return m_viewport; }

  private:
    bool vertical();
    // The template: hidden, at order 0, parked at (0, -h), its names bound.
    void adoptTemplate(const platform::NodePtr& view);
    platform::NodePtr makeItemView();
    platform::NodePtr takeItemView(int index);
    void hideItemView(int index);
    void hideAllShown();
    void computeGrid();
    void clampViewport();
    std::pair<int, int> getStartAndStopIndex();
    void update(bool force);
    void showBand(int from, int to, int start, int stop);
    void onContentMoved();
    void stopScrollAction();
    void takeOverScroll();
    void runScrollAction(std::function<void()> startScroll, float time,
                         std::function<void()> completeCall);
    bool hasEntry(int index) const;

    platform::ui::ScrollViewPtr m_baseScroll;
    ItemRender m_itemRender;
    platform::NodePtr m_itemView;
    // A copy of the template as made, before any fill: the template itself is shown and filled
    // too, and a copy of a filled view would carry that row's state (its handlers, its data).
    platform::NodePtr m_pristine;
    ItemHandler m_itemHandler;
    ScrollHandler m_scrollHandler;
    std::unordered_map<int, platform::NodePtr> m_itemShowList;
    std::deque<platform::NodePtr> m_itemHidePool;                  // reuse mode
    std::unordered_map<int, platform::NodePtr> m_itemHideByIndex;  // per-index mode
    std::vector<bool> m_itemDataInitList;
    platform::Rect m_viewport;
    bool viewportSet_ = false;
    std::optional<int> m_startIndex, m_stopIndex;
    platform::Value m_dataList;
    int m_dataListCount = 0;
    int m_rowCount = 0, m_colCount = 0;
    std::optional<int> m_pageCount;
    std::optional<platform::Size> m_itemSize, m_scrollContentSize, m_innerContainerSize;
    platform::Size m_realityInnerSize;
    bool m_repeatUseItemView = true;
    bool m_topToBottomAdd = true;
    int m_dataPageCount = 0;
    LoadDataHandler m_loadDataHandler;
    bool m_loadDataing = false;
    bool m_startSetInnerSize = false;
    platform::ActionPtr m_scrollActin;
    std::optional<platform::ui::ScrollView::Direction> direction_;
    std::vector<int> leaving_;
    bool filled_ = false;
    int createdViews_ = 0;
};

using CommonScrollPtr = std::shared_ptr<CommonScroll>;

}  // namespace qorble
