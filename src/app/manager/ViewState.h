#pragma once

// Page states (module `ViewState`): which registered views are pages, the auxiliary bars
// around each page, whether a page clears the other views, the main tab it selects, and the
// queue, guild and level flags of the other entries. It writes them into the view entries
// once per start, after the registry is built; the view manager applies them.

#include <optional>
#include <vector>

#include "app/const/ViewConst.h"

namespace qorble::ViewState {

// Page modes: the bars of a page, in opening order.
//   1 status bar, main tab bar, notice bar     2 main tab bar, notice bar
//   3 guild menu bar, notice bar                4 guild-dungeon menu bar, guild menu bar, notice
//   bar 5 notice bar                                0 (or any other) none: the page closes every
//   bar
std::vector<ViewEntryPtr> auxiliaryListOf(int mode);

// Marks the entry as a page: autoHide, a new auxiliary list for the mode, closeOther when
// given, the tab index when given.
void addAuxiliaryView(const ViewEntryPtr& entry, int mode,
                      std::optional<bool> closeOther = std::nullopt,
                      std::optional<int> viewState = std::nullopt);

// Writes every flag into this start's registry; a second call does nothing.
void init();

}  // namespace qorble::ViewState
