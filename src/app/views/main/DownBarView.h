#pragma once

// The tab bar (DOWNBAR_VIEW), an auxiliary bar of the main pages: six tabs that open the main
// pages, four badges. The tab of the page shown is disabled (it looks selected): the view
// manager announces each page's state with DOWN_SELINDEX_CHANGE; at construction the state of
// the current page is used. Pages of state 0, or without one, leave every tab enabled.

#include <optional>
#include <string_view>

#include "app/core/BaseUI.h"

namespace qorble {

class DownBarView : public BaseUI {
    PLATFORM_METHODS(DownBarView)
  public:
    DownBarView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Enables every tab but the one whose page has this state; no state: the current page's.
    void setTabsState(std::optional<double> pageState = std::nullopt);
    // The badge that refreshes on the event key; false for an unknown key.
    bool refreshByEvent(std::string_view eventKey);

    void onSelIndexChange(const platform::Args& args);

  private:
    void bindTabs();
};

}  // namespace qorble
