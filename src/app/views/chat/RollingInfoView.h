#pragma once

// The ticker (ROLLINGINFO_VIEW), an auxiliary bar of the main pages: the notice text of the
// game configuration scrolls from x 1000 to the left, beyond its own width and 1500 more, in
// 25 seconds, and starts again, until the bar closes. The text is read once.

#include "app/core/BaseUI.h"

namespace qorble {

class RollingInfoView : public BaseUI {
    PLATFORM_METHODS(RollingInfoView)
  public:
    static constexpr float kStartX = 1000;
    static constexpr float kBeyondEnd = 1500;
    static constexpr float kCrossingSeconds = 25;

    RollingInfoView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
};

}  // namespace qorble
