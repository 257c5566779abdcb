#pragma once

// A page view: a horizontal list of pages, each as large as the view, that rests on one page.
// A drag that is released after moving more than kTurnThreshold of the view's width from the
// page it started on turns one page that way; a shorter one goes back. The content then glides
// there over kTurnDuration (decelerating). Whenever the view comes to rest on a page other
// than the one it rested on before (after a drag or scrollToPage), it reports turning (0);
// setCurrentPageIndex jumps without reporting.

#include <functional>
#include <memory>

#include "platform/ui/ListView.h"

namespace platform::ui {

class PageView : public ListView {
    PLATFORM_METHODS(PageView)
  public:
    enum class EventType { Turning = 0 };
    using PageCallback = std::function<void(PageView& sender, EventType type)>;

    static constexpr float kTurnThreshold = 0.2f;
    static constexpr float kTurnDuration = 0.3f;

    static std::shared_ptr<PageView> create();
    PageView();

    void addPage(const WidgetPtr& page) { pushBackCustomItem(page); }
    void insertPage(const WidgetPtr& page, std::size_t index) { insertCustomItem(page, index); }
    void removePage(const WidgetPtr& page) { removeChild(page.get()); }
    void removePageAtIndex(std::size_t index) { removeItem(index); }
    void removeAllPages() { removeAllItems(); }
    std::size_t getPageCount() const { return getItems().size(); }

    // -1 without pages.
    long getCurrentPageIndex() const { return current_; }
    // Out-of-range indexes are clamped.
    void setCurrentPageIndex(long index);
    void scrollToPage(long index, float time = kTurnDuration);

    void addPageEventListener(PageCallback callback) { pageCallback_ = std::move(callback); }

    void setContentSize(Size size) override;

  protected:
    void releaseDrag(Vec2 velocity) override;
    void onAutoScrollFinished(AutoScrollKind kind) override;
    void onItemListChanged() override;

    Ptr createCloneInstance() const override;
    void copyProperties(const Node& source) override;

  private:
    long clampPage(long index) const;
    Vec2 pagePosition(long index) const;
    void sizePages();

    long current_ = -1;
    PageCallback pageCallback_;
};

using PageViewPtr = std::shared_ptr<PageView>;

}  // namespace platform::ui
