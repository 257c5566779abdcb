/*
 * Shows list items as pages of the view's own size and settles on one page at a time. A drag or
 * scrollToPage only starts an auto scroll; current_ follows when that scroll finishes, and the
 * callback is raised then if the page changed. Adding, removing or resizing makes the pages fit
 * again and restores the position.
 */
#include "platform/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "WidgetCallbacks.h"

namespace platform::ui {

PLATFORM_DEFINE_METHODS(PageView, (ListView)) {}

std::shared_ptr<PageView> PageView::create() { return std::make_shared<PageView>(); }

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setBounceEnabled(true);
    setInertiaScrollEnabled(false);
}

// Gives -1 when there are no pages, otherwise the nearest valid index.
long PageView::clampPage(long index) const {
    const long count = static_cast<long>(getPageCount());
    return count == 0 ? -1 : std::clamp(index, 0L, count - 1);
}

Vec2 PageView::pagePosition(long index) const {
    // The container moves left as the index grows: page 2 at width 300 is at x -600. An index of
    // -1 counts as 0.
    return {-static_cast<float>(std::max(index, 0L)) * getContentSize().width, 0};
}

void PageView::setCurrentPageIndex(long index) {
    stopAutoScroll();
    current_ = clampPage(index);
    setInnerContainerPosition(pagePosition(current_));
}

void PageView::scrollToPage(long index, float time) {
    const long page = clampPage(index);
    if (page < 0) return;
    startAutoScroll(pagePosition(page), time, true);
}

void PageView::releaseDrag(Vec2) {
    const float width = getContentSize().width;
    const long count = static_cast<long>(getPageCount());
    if (count == 0 || width <= 0) {
        ScrollView::releaseDrag({});
        return;
    }
    // Negative when the content was dragged left, towards the next page. A drag turns one page at
    // most, and a shorter one snaps back.
    const float moved = getInnerContainerPosition().x - pagePosition(current_).x;
    long target = current_;
    if (moved < -width * kTurnThreshold) {
        target = current_ + 1;
    } else if (moved > width * kTurnThreshold) {
        target = current_ - 1;
    }
    startAutoScroll(pagePosition(clampPage(target)), kTurnDuration, true, AutoScrollKind::Snap);
}

void PageView::onAutoScrollFinished(AutoScrollKind) {
    const float width = getContentSize().width;
    if (width <= 0 || getPageCount() == 0) return;
    // Rounds to the nearest page: x -580 at width 300 gives 1.93, so page 2.
    const long page = clampPage(std::lround(-getInnerContainerPosition().x / width));
    if (page == current_) return;
    // Set before the callback, which can then read the new page.
    current_ = page;
    detail::invoke("page view callback", pageCallback_, *this, EventType::Turning);
}

void PageView::sizePages() {
    const Size size = getContentSize();
    for (const WidgetPtr& page : getItems()) page->setContentSize(size);
}

void PageView::onItemListChanged() {
    sizePages();
    // The list was laid out before this hook ran, with the old page sizes, so it is laid out
    // again.
    refreshView();
    // Moves from -1 to 0 when the first page arrives, and back to -1 when the last one goes.
    current_ = clampPage(current_ < 0 ? 0 : current_);
    if (!isAutoScrolling()) setInnerContainerPosition(pagePosition(current_));
}

void PageView::setContentSize(Size size) {
    ListView::setContentSize(size);
    sizePages();
    refreshView();
    if (!isAutoScrolling()) setInnerContainerPosition(pagePosition(current_));
}

Node::Ptr PageView::createCloneInstance() const { return std::make_shared<PageView>(); }

void PageView::copyProperties(const Node& source) {
    ListView::copyProperties(source);
    const auto* view = dynamic_cast<const PageView*>(&source);
    if (!view) return;
    current_ = view->current_;
    pageCallback_ = view->pageCallback_;
}

}  // namespace platform::ui
