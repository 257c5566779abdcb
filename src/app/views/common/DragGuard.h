#pragma once

// Tells a tap on a tab of a horizontal strip from a drag of the strip: a touch that begins on a
// tab starts the guard, the strip's scroll events feed it its inner position, and the tap is
// ignored once the strip has moved more than 15 units from where the first event of that touch
// found it.
//
//   guard.begin();                                   // touch began on a tab
//   guard.onScroll(strip.getInnerContainerPosition().x);   // the list's scroll handler
//   if (!guard.moved()) openTab(tab);                // touch ended on the tab

#include <cmath>
#include <optional>

namespace qorble {

class DragGuard {
  public:
    static constexpr float kLimit = 15;

    void begin() {
        start_.reset();
        moved_ = false;
    }
    void onScroll(float x) {
        if (!start_) start_ = x;
        if (std::fabs(x - *start_) > kLimit) moved_ = true;
    }
    bool moved() const { return moved_; }

  private:
    std::optional<float> start_;
    bool moved_ = false;
};

}  // namespace qorble
