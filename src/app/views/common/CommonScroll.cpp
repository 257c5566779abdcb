/*
 * Shows a long list through a limited set of item views placed over one scroll view. A fill sizes
 * the grid and the scroll's inner container, moves the viewport to an index, and a forced update
 * then gives views to the cells inside it; later scroll moves pass through onContentMoved, which
 * updates just the changed edges of the window. The viewport is the inner container's position
 * negated, and the window, the visibility test and the views' upkeep follow from it. Lists on the
 * same scroll view know each other by object ids kept in its user data.
 */
#include "app/views/common/CommonScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Config.h"
#include "app/common/FunctionsView.h"
#include "app/core/CCSLoader.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Misc.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"

namespace qorble {

using platform::NodePtr;
using platform::Rect;
using platform::Size;
using platform::Value;
using platform::Vec2;
using platform::ui::ScrollView;

PLATFORM_DEFINE_METHODS(CommonScroll, (ClientObjectID)) {}

namespace {

constexpr const char* kBadRender = "CommonScroll 请检查创建参数";
constexpr const char* kNoLoader = "滚动层>>数据加载函数未设置";

// Rounds up: 10 items in 3 columns give (10 + 2) / 3 = 4 lines. A divisor of 0 or less gives 0
// instead of a division by zero.
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

// The borders count as inside, so a cell that merely touches the edge of the viewport passes the
// visibility test and gets a view.
bool contains(const Rect& r, Vec2 p) {
    return p.x >= r.origin.x && p.x <= r.origin.x + r.size.width && p.y >= r.origin.y &&
           p.y <= r.origin.y + r.size.height;
}

}  // namespace

std::shared_ptr<CommonScroll> CommonScroll::create(const platform::ui::ScrollViewPtr& scroll,
                                                   ItemRender itemRender, ItemHandler itemHandler,
                                                   bool itemViewIsInScroll) {
    // The list has to live in a shared_ptr: fills and scroll actions take a weak pointer to it
    // through sharedAs.
    return std::make_shared<CommonScroll>(scroll, std::move(itemRender), std::move(itemHandler),
                                          itemViewIsInScroll);
}

CommonScroll::CommonScroll(const platform::ui::ScrollViewPtr& scroll, ItemRender itemRender,
                           ItemHandler itemHandler, bool itemViewIsInScroll)
    : m_baseScroll(scroll), m_itemHandler(std::move(itemHandler)) {
    if (!m_baseScroll) throw std::invalid_argument("CommonScroll: no scroll view");
    // The scroll view itself carries the ids of the lists built on it, for takeOverScroll. As ids
    // they keep no list alive, and one may outlast its list.
    Value handlers = m_baseScroll->getUserData(kHandlers);
    if (!handlers.isTable()) {
        handlers = Value::table();
        m_baseScroll->setUserData(kHandlers, handlers);
    }
    handlers.asTable()->push(getObjectID());
    auto* node = std::get_if<NodePtr>(&itemRender);
    // An adopted node leaves m_itemRender empty, so further views come from the copy in
    // m_pristine. A node passed without the flag is merely stored; makeItemView has no branch for
    // it and reports a usage error.
    if (itemViewIsInScroll && node && *node)
        adoptTemplate(*node);
    else
        m_itemRender = std::move(itemRender);
}

CommonScroll::~CommonScroll() = default;

// --- item views -----------------------------------------------------------------------------

bool CommonScroll::vertical() { return getDirection() != ScrollView::Direction::Horizontal; }

ScrollView::Direction CommonScroll::getDirection() {
    // Read once and kept, so a direction set on the scroll view after the first call goes
    // unnoticed here.
    if (!direction_) direction_ = m_baseScroll->getDirection();
    return *direction_;
}

void CommonScroll::adoptTemplate(const NodePtr& view) {
    m_itemView = view;
    m_itemSize = view->getContentSize();
    view->setVisible(false);
    view->setLocalZOrder(0);
    view->setPosition(0, -m_itemSize->height);
    functions::bindUIName(*view, view);
    // The copy is taken after the steps above, so its clones start hidden and parked too. With a
    // factory no copy is kept, and each further view is a new call of it.
    if (!dynamic_cast<ClientObjectID*>(view.get()) && !std::holds_alternative<ItemFactory>(m_itemRender))
        m_pristine = view->clone();
}

NodePtr CommonScroll::getItemView() {
    // A failed creation leaves m_itemView null, so the next call tries again. Until one succeeds
    // getItemSize gives a zero size, which computeGrid turns into an empty grid.
    if (!m_itemView) {
        if (NodePtr view = makeItemView()) adoptTemplate(view);
    }
    return m_itemView;
}

NodePtr CommonScroll::makeItemView() {
    NodePtr view;
    // A client object (a cell view) would lose its class in a copy: it is made anew.
    if (m_pristine) {
        view = m_pristine->clone();
        functions::rebindUIName(*view, view);
    } else if (const auto* layout = std::get_if<std::string>(&m_itemRender)) {
        // A layout that fails to load is reported and becomes null, so the exception does not
        // escape into a fill or a scroll event; updateItemViewShow then leaves the index without a
        // view.
        try {
            view = CCSLoader::loadFile(*layout);
        } catch (const std::exception& e) {
            ccerr(std::string(kBadRender) + ": " + e.what());
            return nullptr;
        }
        functions::bindUIName(*view, view);
    } else if (const auto* factory = std::get_if<ItemFactory>(&m_itemRender); factory && *factory) {
        view = (*factory)();
        if (view) functions::bindUIName(*view, view);
    }
    if (!view) {
        ccerr(kBadRender);
        return nullptr;
    }
    ++createdViews_;
    if (!view->getParent()) m_baseScroll->addChild(view);
    return view;
}

NodePtr CommonScroll::takeItemView(int index) {
    NodePtr view;
    // In reuse mode the view parked longest is taken, whatever index it showed before. In
    // per-index mode a view is given back to its own index alone, since its content is not filled
    // again. With nothing parked a new one is made.
    if (m_repeatUseItemView) {
        if (!m_itemHidePool.empty()) {
            view = std::move(m_itemHidePool.front());
            m_itemHidePool.pop_front();
        }
    } else if (auto it = m_itemHideByIndex.find(index); it != m_itemHideByIndex.end()) {
        view = std::move(it->second);
        m_itemHideByIndex.erase(it);
    }
    return view ? view : makeItemView();
}

Size CommonScroll::getItemSize() {
    if (!m_itemSize) getItemView();
    return m_itemSize.value_or(Size());
}

bool CommonScroll::hasEntry(int index) const {
    // An index within the count may still lack an entry: the count can be a total given by the
    // caller while the table holds just the pages loaded so far.
    const auto& list = m_dataList.asTable();
    return list && index >= 1 && !list->at(static_cast<std::size_t>(index)).isNil();
}

bool CommonScroll::updateItemViewShow(int index) {
    if (m_itemShowList.count(index)) return false;
    NodePtr view = takeItemView(index);
    if (!view) return false;
    view->setVisible(true);
    view->setLocalZOrder(1);
    m_itemShowList[index] = view;
    const auto slot = static_cast<std::size_t>(index);
    // Per-index mode: a view that was filled since the last setDataList keeps its place and
    // content, so scrolling back to it does not call the item handler again.
    if (!m_repeatUseItemView && slot < m_itemDataInitList.size() && m_itemDataInitList[slot])
        return false;
    view->setUserData(kScrollIndex, index);
    view->setPosition(getItemPoint(index).position);
    if (!hasEntry(index)) {
        if (!m_loadDataHandler || m_dataPageCount < 1) {
            ccerr(kNoLoader);
            return true;
        }
        // Set before the call, because a loader that answers at once runs setDataList, which
        // clears the flag; set afterwards, it would hold the scroll until another fill. With 10
        // entries a page, index 11 asks for page (11 + 9) / 10 = 2.
        m_loadDataing = true;
        m_loadDataHandler(ceilDiv(index, m_dataPageCount));
        return true;
    }
    if (debugEnabled()) view->setUserData(kScrollRoot, ClientObjectID::extends(m_baseScroll));
    if (m_itemHandler) {
        const Value entry = m_dataList.asTable()->at(slot);
        m_itemHandler(view, entry, index);
    }
    if (!m_repeatUseItemView) {
        // Grown on demand, as the highest index reached is not known ahead. Slot 0 stays unused
        // because indexes count from 1.
        if (slot >= m_itemDataInitList.size()) m_itemDataInitList.resize(slot + 1, false);
        m_itemDataInitList[slot] = true;
    }
    return false;
}

void CommonScroll::hideItemView(int index) {
    auto it = m_itemShowList.find(index);
    if (it == m_itemShowList.end()) return;
    NodePtr view = std::move(it->second);
    m_itemShowList.erase(it);
    view->setVisible(false);
    view->setLocalZOrder(0);
    if (m_repeatUseItemView) {
        // The view is parked one cell height below the content's origin and joins the back of the
        // queue that takeItemView serves from the front.
        view->setPosition(0, -getItemSize().height);
        m_itemHidePool.push_back(std::move(view));
    } else {
        m_itemHideByIndex[index] = std::move(view);
    }
}

void CommonScroll::hideAllShown() {
    // hideItemView erases from m_itemShowList, which would invalidate a loop running over it, so
    // the indexes are copied first. Sorting them makes the order of the pool independent of the
    // map's hash order.
    std::vector<int> shown;
    shown.reserve(m_itemShowList.size());
    for (const auto& [index, view] : m_itemShowList) shown.push_back(index);
    std::sort(shown.begin(), shown.end());
    for (int index : shown) hideItemView(index);
}

void CommonScroll::clearShowItemView() { hideAllShown(); }

NodePtr CommonScroll::getItemViewByIndex(int index) const {
    if (auto it = m_itemShowList.find(index); it != m_itemShowList.end()) return it->second;
    if (!m_repeatUseItemView) {
        auto it = m_itemHideByIndex.find(index);
        return it != m_itemHideByIndex.end() ? it->second : nullptr;
    }
    // In reuse mode a parked view belongs to no index: the number is just a place in the pool, so
    // index 2 gives the second parked view with whatever row it last showed.
    if (index >= 1 && static_cast<std::size_t>(index) <= m_itemHidePool.size())
        return m_itemHidePool[static_cast<std::size_t>(index - 1)];
    return nullptr;
}

// --- geometry -------------------------------------------------------------------------------

Size CommonScroll::getScrollSize(bool reRead) {
    // setDataList asks for a new reading, so a scroll view resized since the last fill is measured
    // again; the geometry methods here work with the kept size.
    if (!m_scrollContentSize || reRead) m_scrollContentSize = m_baseScroll->getContentSize();
    return *m_scrollContentSize;
}

Size CommonScroll::getInnerContainerSize() {
    if (!m_innerContainerSize) m_innerContainerSize = m_baseScroll->getInnerContainerSize();
    return *m_innerContainerSize;
}

void CommonScroll::computeGrid() {
    // The count across comes from the view and is at least 1, even for a cell wider than the view;
    // the count along the scroll follows the data. A vertical view 320 wide with cells 100 wide
    // has 3 columns, so 10 items need 4 rows. Asking for the item size also makes the template on
    // first use, which setDataList relies on right afterwards.
    const Size item = getItemSize(), view = getScrollSize();
    int cols = 0, rows = 0;
    if (item.width > 0 && item.height > 0) {
        const int n = m_dataListCount;
        if (vertical()) {
            cols = std::max(1, static_cast<int>(std::floor(view.width / item.width)));
            rows = ceilDiv(n, cols);
        } else {
            rows = std::max(1, static_cast<int>(std::floor(view.height / item.height)));
            cols = ceilDiv(n, rows);
        }
    } else if (m_itemView) {
        ccerr(std::string(kBadRender) + ": the cell has no size");
    }
    m_colCount = cols;
    m_rowCount = rows;
    m_realityInnerSize = {cols * item.width, rows * item.height};
    const Size inner{std::max(view.width, m_realityInnerSize.width),
                     std::max(view.height, m_realityInnerSize.height)};
    if (inner != getInnerContainerSize()) {
        // If the resize moves the content, onContentMoved still records the new position, but the
        // flag keeps it from updating views in the middle of a fill; jumpToIndex does that at the
        // end.
        m_startSetInnerSize = true;
        m_baseScroll->setInnerContainerSize(inner);
        m_startSetInnerSize = false;
        m_innerContainerSize = m_baseScroll->getInnerContainerSize();
    }
}

int CommonScroll::getPageCount() {
    if (!m_pageCount) {
        const Size item = getItemSize(), view = getScrollSize();
        // This 0 is not kept, so a later call can still work the count out once the cell has a
        // size.
        if (item.width <= 0 || item.height <= 0) return 0;
        // A line that fits just in part counts as a whole one: a view 300 high with cells 120 high
        // and 3 columns gives ceil(2.5) * 3 = 9. The result depends on the grid, so setDataList
        // drops the kept value before each computeGrid.
        m_pageCount = vertical()
                          ? m_colCount * static_cast<int>(std::ceil(view.height / item.height))
                          : m_rowCount * static_cast<int>(std::ceil(view.width / item.width));
    }
    return *m_pageCount;
}

// Worked out at each call (a few products): cells kept per index would fill half a megabyte on
// the first page of a list of 10,000 rows.
CommonScroll::Cell CommonScroll::getItemPoint(int index) {
    index = std::max(index, 1);
    const Size item = getItemSize(), view = getScrollSize();
    const int k = index - 1;
    int col = 0, row = 0;
    if (vertical()) {
        // Before the first fill the counts are 0, and the lower bound of 1 avoids a division by
        // zero. With 3 columns index 8 has k = 7, so column 1 and row 2, both counted from 0.
        const int c = std::max(m_colCount, 1);
        col = k % c;
        row = k / c;
    } else {
        const int r = std::max(m_rowCount, 1);
        col = k / r;
        row = k % r;
    }
    const float x = col * item.width;
    // The y axis points up, so a top-down list counts from the top of the content. With 4 rows of
    // 100 in a view of 300, row 0 stands at 400 - 0 - 100 = 300 and row 3 at 0. Taking the view
    // height when it is larger keeps a short list at the top: a single row stands at 200.
    const float y = m_topToBottomAdd
                        ? std::max(m_rowCount * item.height, view.height) - row * item.height -
                              item.height
                        : row * item.height;
    const Vec2 anchor = m_itemView ? m_itemView->getAnchorPoint() : Vec2();
    // The corners are shifted by the template's anchor, so they describe the area a view covers
    // once its anchor is put at {x, y}. With an anchor of (0, 0) the first corner equals the
    // position.
    const Vec2 bl{x - item.width * anchor.x, y - item.height * anchor.y};
    return Cell{{x, y},
                {bl, bl + Vec2(item.width, 0), bl + Vec2(0, item.height),
                 bl + Vec2(item.width, item.height)}};
}

bool CommonScroll::checkIndexCanShow(int index) {
    const Cell cell = getItemPoint(index);
    for (const Vec2& corner : cell.corners)
        if (contains(m_viewport, corner)) return true;
    return false;
}

void CommonScroll::clampViewport() {
    const Size inner = getInnerContainerSize(), view = getScrollSize();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. The horizontal branch bounds just the far end; getStartAndStopIndex treats a
    // negative x as 0.
    if (vertical())
        m_viewport.origin.y =
            std::clamp(m_viewport.origin.y, 0.0f, std::max(0.0f, inner.height - view.height));
    else
        m_viewport.origin.x = std::min(m_viewport.origin.x, inner.width - view.width);
}

std::pair<int, int> CommonScroll::getStartAndStopIndex() {
    const Size item = getItemSize(), view = getScrollSize();
    const int n = m_dataListCount;
    // Without a cell size the window is empty: start 1, stop 0, so showBand's loop has nothing to
    // run over.
    if (item.width <= 0 || item.height <= 0) return {1, 0};
    // The clamp also serves update, whose visibility tests run next: while a vertical list is
    // pulled past its end, the cells at that end still count as visible.
    clampViewport();
    const int page = getPageCount();
    int start = 1, stop = 0;
    if (vertical()) {
        float s = m_viewport.origin.y;
        // Here s is the distance from the top of the content to the top of the viewport. With 10
        // rows of 100, a view of 300, an origin of 450 and 3 columns, s = 1000 - 450 - 300 = 250,
        // so two full rows are passed and start = 2 * 3 + 1 = 7.
        if (m_topToBottomAdd) s = m_rowCount * item.height - m_viewport.origin.y - view.height;
        s = std::max(s, 0.0f);
        start = static_cast<int>(std::floor(s / item.height)) * m_colCount + 1;
        stop = start + page - 1;
        if (stop <= n) {
            const Cell cell = getItemPoint(stop);
            // A page counts from the top of the first line, so when that line is partly scrolled
            // out one more line shows at the far end. In the example above stop is 7 + 9 - 1 = 15,
            // whose bottom edge at 500 is above the origin 450, so stop becomes 18.
            if (m_topToBottomAdd ? cell.corners[0].y > m_viewport.origin.y
                                 : cell.corners[2].y < m_viewport.origin.y + view.height)
                stop += m_colCount;
        }
    } else {
        const float s = std::max(m_viewport.origin.x, 0.0f);
        start = static_cast<int>(std::floor(s / item.width)) * m_rowCount + 1;
        stop = start + page - 1;
        if (stop <= n && getItemPoint(stop).corners[1].x < m_viewport.origin.x + view.width)
            stop += m_rowCount;
    }
    // The last line may be incomplete, and the page may reach past the data, so stop is cut to the
    // count. An empty list gives {1, 0}.
    return {start, std::min(stop, n)};
}

// --- update ---------------------------------------------------------------------------------

void CommonScroll::updateShow() { update(false); }

// Views that are no longer visible are hidden first, wherever they stand, so that a view that
// leaves is the one the next index takes and views never outnumber what is visible at once.
// Then the indexes of the bands where the window's ends moved are shown, ascending, up to the
// first one that waits for its page; a forced update (a fill, a jump) shows the whole window.
void CommonScroll::update(bool force) {
    auto [start, stop] = getStartAndStopIndex();
    if (!force && m_startIndex == start && m_stopIndex == stop) return;
    const std::optional<int> oldStart = m_startIndex, oldStop = m_stopIndex;
    m_startIndex = start;
    m_stopIndex = stop;

    // Hiding calls no outside code, so one scratch list serves every update.
    leaving_.clear();
    // The test uses the viewport, not the window's numbers, as the window can hold cells that are
    // already out of sight. Indexes are collected first because hiding erases from the map.
    for (const auto& [index, view] : m_itemShowList)
        if (index > m_dataListCount || !checkIndexCanShow(index)) leaving_.push_back(index);
    std::sort(leaving_.begin(), leaving_.end());
    for (int index : leaving_) hideItemView(index);

    if (force || !oldStart || !oldStop) {
        showBand(start, stop, start, stop);
    } else {
        // When the window moves from 1..9 to 4..12, the bands are 1..4 and 9..12. Indexes 1 to 3
        // fail the visibility test if they are out of sight, and those with a view are passed over
        // by updateItemViewShow.
        showBand(std::min(start, *oldStart), std::max(start, *oldStart), start, stop);
        showBand(std::min(stop, *oldStop), std::max(stop, *oldStop), start, stop);
    }
}

// Nothing more than a line beyond the window can touch the viewport, so a band after a long
// move is cut to that reach.
void CommonScroll::showBand(int from, int to, int start, int stop) {
    // With 3 columns and a window of 7..18 the reach is 4..21, further cut to the data count.
    const int line = std::max(vertical() ? m_colCount : m_rowCount, 1);
    from = std::max(from, start - line);
    to = std::min({to, stop + line, m_dataListCount});
    // True from updateItemViewShow means the index waits for its page. Going on would ask the
    // loader again for each further missing index; the fill that brings the page shows the rest.
    for (int index = from; index <= to; ++index)
        if (checkIndexCanShow(index) && updateItemViewShow(index)) break;
}

void CommonScroll::onContentMoved() {
    // The scroll view may still report moves to a list that has lost it; reacting would show that
    // list's views over those of the current owner.
    if (m_baseScroll->getUserData(kCurrentHandler).asInt() != getObjectID()) return;
    // While a page is awaited the content is put back to the last known position, so the user
    // cannot scroll on over cells without data. The next setDataList lifts this.
    if (m_loadDataing) {
        m_baseScroll->setInnerContainerPosition({-m_viewport.origin.x, -m_viewport.origin.y});
        return;
    }
    const Vec2 position = m_baseScroll->getInnerContainerPosition();
    m_viewport.origin = {-position.x, -position.y};
    if (!m_startSetInnerSize) updateShow();
    if (m_scrollHandler) m_scrollHandler(*m_baseScroll);
}

// --- data -----------------------------------------------------------------------------------

void CommonScroll::takeOverScroll() {
    // Ownership changes before the other lists are touched, so moves from here on belong to this
    // list.
    m_baseScroll->setUserData(kCurrentHandler, getObjectID());
    const Value handlers = m_baseScroll->getUserData(kHandlers);
    if (!handlers.isTable()) return;
    for (const Value& id : handlers.asTable()->array()) {
        if (id.asInt() == getObjectID()) continue;
        auto other = functions::getObjectByIDAs<CommonScroll>(id.asInt());
        // The id may belong to a list that is gone, and a list not yet filled has nothing on show.
        // The others lose their shown views but keep data and window, so a later refreshShow
        // brings them back at their place.
        if (!other || !other->filled_) continue;
        // A scroll the other list has scheduled would otherwise move this list's content.
        other->stopScrollAction();
        other->clampViewport();
        other->hideAllShown();
    }
}

void CommonScroll::setDataList(const Value& dataList, std::optional<int> index,
                               std::optional<int> dataCount) {
    const Size size = getScrollSize(true);
    // The first fill starts with an origin of zero; later ones renew just the size, so the
    // position can be kept.
    if (!viewportSet_) {
        m_viewport = Rect(0, 0, size.width, size.height);
        viewportSet_ = true;
    } else {
        m_viewport.size = size;
    }
    m_pageCount.reset();
    takeOverScroll();

    m_loadDataing = false;
    m_itemDataInitList.clear();
    m_dataList = dataList.isTable() ? dataList : Value::table();
    const int entries = static_cast<int>(m_dataList.asTable()->length());
    // The count may exceed the entries: 10 loaded of a total of 25 size the grid for 25, and
    // showing index 11 calls the loader.
    m_dataListCount = std::max(0, dataCount.value_or(entries));
    // Done before the grid changes: views placed for the old data go back to be filled again, in
    // per-index mode too, since the flags were cleared above.
    hideAllShown();

    computeGrid();
    // On the first fill the template joins the parked views and becomes a normal cell, in
    // per-index mode the one of index 1. It has to follow computeGrid, which may be what creates
    // the template.
    if (!filled_ && m_itemView) {
        if (m_repeatUseItemView)
            m_itemHidePool.push_front(m_itemView);
        else
            m_itemHideByIndex[1] = m_itemView;
    }
    filled_ = true;
    jumpToIndex(index);

    // The scroll view holds the listener and the list holds the scroll view, so a strong pointer
    // here would form a cycle and keep both alive.
    std::weak_ptr<CommonScroll> weak = sharedAs<CommonScroll>();
    m_baseScroll->addEventListener([weak](ScrollView&, ScrollView::EventType type) {
        if (type != ScrollView::EventType::ContainerMoved) return;
        if (auto list = weak.lock()) list->onContentMoved();
    });
}

void CommonScroll::appendDataList(const Value& dataList, std::optional<int> dataCount) {
    if (!m_dataList.isTable()) m_dataList = Value::table();
    const auto& held = m_dataList.asTable();
    std::size_t added = 0;
    if (const auto& page = dataList.asTable())
        for (const Value& entry : page->array()) {
            held->push(entry);
            ++added;
        }
    // A page without entries would have the loader asked again at once: paging ends here.
    if (added == 0) dataCount = static_cast<int>(held->length());
    // With the count absent it becomes the number of entries held, so a caller that pages has to
    // pass the total with each page for the loader to be asked again.
    setDataList(m_dataList, std::nullopt, dataCount);
}

// The count is passed along: left out, it would shrink to the entries loaded so far and end the
// paging.
void CommonScroll::refreshShow() { setDataList(m_dataList, std::nullopt, m_dataListCount); }

Value CommonScroll::getDataList() const {
    return m_dataList.isTable() ? m_dataList : Value::table();
}

void CommonScroll::setDataPagingInfo(int dataPageCount, LoadDataHandler loadDataHandler) {
    // Both are read when a visible index has no entry, so they must be in place by then. A page
    // size below 1 is treated like a missing loader.
    m_dataPageCount = dataPageCount;
    m_loadDataHandler = std::move(loadDataHandler);
}

// --- position -------------------------------------------------------------------------------

void CommonScroll::jumpToIndex(std::optional<int> index) {
    const int n = m_dataListCount;
    int target = std::min(index.value_or(m_startIndex.value_or(1)), n);
    if (target <= 1) {
        target = 1;
    } else {
        const int line = std::max(vertical() ? m_colCount : m_rowCount, 1);
        // Goes back to the first index of the line: with 3 columns, 8 becomes 8 - 7 % 3 = 7.
        // Window starts have this form too, so the comparison below works on like values.
        target -= (target - 1) % line;
    }
    // The stored window stays until the update, which hides what the jump leaves behind.
    if (m_startIndex != target) {
        const Cell cell = getItemPoint(target);
        const Size item = getItemSize(), view = getScrollSize();
        // For a top-down list the cell's top edge meets the viewport's: a cell at y 700, 100 high,
        // in a view of 300 gives an origin of 500, so both end at 800. Near the end of the content
        // the clamp stops short of that.
        if (!vertical())
            m_viewport.origin = {cell.position.x, 0};
        else if (m_topToBottomAdd)
            m_viewport.origin = {0, cell.position.y - view.height + item.height};
        else
            m_viewport.origin = {0, cell.position.y};
        clampViewport();
    }
    m_baseScroll->setInnerContainerPosition({-m_viewport.origin.x, -m_viewport.origin.y});
    // Forced, because setDataList has hidden the views and the window's numbers may be the same as
    // before.
    update(true);
}

float CommonScroll::getIndexPercent(std::optional<int> index) const {
    const int n = m_dataListCount;
    if (n <= 0) return 0;
    const int i = std::clamp(index.value_or(m_startIndex.value_or(1)), 1, n);
    // vertical() caches the direction and so is not const; this reads the kept value or asks the
    // scroll view.
    const bool isVertical = direction_.value_or(m_baseScroll->getDirection()) !=
                            ScrollView::Direction::Horizontal;
    if (isVertical)
        return m_rowCount > 0 ? static_cast<float>(ceilDiv(i, m_colCount)) / m_rowCount * 100 : 0;
    return m_colCount > 0 ? static_cast<float>(ceilDiv(i, m_rowCount)) / m_colCount * 100 : 0;
}

void CommonScroll::stopScrollAction() {
    if (!m_scrollActin) return;
    // Stopping the sequence also drops its last step, so the completion of a stopped scroll is not
    // called.
    getInnerContainer()->stopAction(m_scrollActin);
    m_scrollActin.reset();
}

void CommonScroll::runScrollAction(std::function<void()> startScroll, float time,
                                   std::function<void()> completeCall) {
    std::weak_ptr<CommonScroll> weak = sharedAs<CommonScroll>();
    // Completion follows the clock, 0.1 seconds plus the given time, not a report from the scroll
    // view. The container holds this action, so the list is captured weakly.
    m_scrollActin = getInnerContainer()->runAction(platform::Sequence::create({
        platform::DelayTime::create(0.1f),
        platform::CallFunc::create(std::move(startScroll)),
        platform::DelayTime::create(time),
        platform::CallFunc::create([weak, completeCall = std::move(completeCall)] {
            // The handle is cleared before completeCall: a completion that starts another scroll
            // stores a new handle, which clearing afterwards would lose.
            if (auto list = weak.lock()) list->m_scrollActin.reset();
            if (completeCall) completeCall();
        }),
    }));
}

void CommonScroll::scrollToIndex(std::optional<int> index, std::optional<float> time,
                                 std::function<void()> completeCall) {
    stopScrollAction();
    const float t = time.value_or(1);
    // Worked out now, not when the delayed start runs, so a fill that happens in between does not
    // change the target.
    const float percent = getIndexPercent(index);
    std::weak_ptr<ScrollView> scroll = m_baseScroll;
    const bool isVertical = vertical();
    runScrollAction(
        [scroll, percent, t, isVertical] {
            auto view = scroll.lock();
            if (!view) return;
            if (isVertical)
                view->scrollToPercentVertical(percent, t, true);
            else
                view->scrollToPercentHorizontal(percent, t, true);
        },
        t, std::move(completeCall));
}

void CommonScroll::scrollToBottom(std::optional<float> time, std::function<void()> completeCall) {
    stopScrollAction();
    const float t = time.value_or(1);
    std::weak_ptr<ScrollView> scroll = m_baseScroll;
    // The scroll view finds the bottom itself when the delay ends, so no percent is worked out
    // ahead. This holds for either order of the rows.
    runScrollAction(
        [scroll, t] {
            if (auto view = scroll.lock()) view->scrollToBottom(t, true);
        },
        t, std::move(completeCall));
}

}  // namespace qorble
