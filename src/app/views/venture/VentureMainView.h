#pragma once

// The adventure hub (VENTUREMAIN_VIEW, class `VentureMainView`): one entry per adventure mode
// (`Image_enter1` to `Image_enter8`) and one badge per entry (`Image_hong` / `Text_hong` with
// the same number). Locks are worked out once, when the hub is built; a locked entry stays
// tappable so that the view manager's level gate answers it (toast 3000075). The hub sends
// nothing itself: each mode's entry carries its first request (request-first opening).
//
//   ViewManager::getInstance().openView(ViewConst::VENTUREMAIN_VIEW());
//   RedCache::getInstance().setArenaVaue(150);   // -> the arena's dot shows 99
//
// Only the arena's badge shows a count; the others show the dot alone.

#include <string_view>

#include "app/core/BaseUI.h"

namespace qorble {

class VentureMainView : public BaseUI {
    PLATFORM_METHODS(VentureMainView)
  public:
    static constexpr int kEntries = 8;
    static constexpr platform::Color3B kLockedColor{128, 128, 128};

    VentureMainView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnCloseClick(const platform::Args& args);
    void OnEnterClick(const platform::Args& args);
    // Redraws the badge that follows the event; false for a key no badge follows.
    bool refreshByEvent(std::string_view eventKey);

  private:
    void drawEntry(int index);
};

}  // namespace qorble
