#pragma once

// The items-received pop-up (GETITEM_VIEW, layer 11): one cell per reward entry {type, baseId,
// count}, four to a row, on a background sized by the count; a monster shows as its card.
// Its sure button finishes the order event handed in with the items (`__event__`), then closes.
//
//   uifunctions::showGetItems(reply.get("awards"), event);
//
// Items handed in while it shows wait their turn: sure finishes the event of the items on
// screen and shows the next list, so every caller's event is finished when its own items are
// dismissed, and the pop-up closes after the last list.

#include <deque>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble {

class GetItemView : public BaseUI {
    PLATFORM_METHODS(GetItemView)
  public:
    static constexpr const char* kCellLayout = "ItemIconLayer.csb";
    static constexpr const char* kSound = "sound/getitem.mp3";
    static constexpr int kPerRow = 4;
    static constexpr int kStars = 7;

    GetItemView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;
    void OnSureClick(const platform::Args& args);

    // The cells on screen, in list order.
    const std::vector<platform::NodePtr>& getCells() const { return m_cells; }
    // Lists handed in while the pop-up shows, not yet on screen.
    std::size_t waitingCount() const { return m_waiting.size(); }

  private:
    void showItems(const platform::Value& data);
    void fillCell(const platform::NodePtr& cell, const platform::Value& entry);

    platform::Value m_shown;                 // the view data whose items are on screen
    std::deque<platform::Value> m_waiting;   // later view data, oldest first
    std::vector<platform::NodePtr> m_cells;
    platform::Size m_bgSize;                 // the background's own size in the layout
};

}  // namespace qorble
