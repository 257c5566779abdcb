#pragma once

// The network wait overlay (LOADING_VIEW, layer 10, in no queue): every request opens it and
// the next message from the server closes it. It blocks input at once with an invisible mask
// and shows itself only after kShowAfter, so a quick answer never flashes it. Once the home
// screen has been reached in this session, an overlay still up after kGiveUpAfter hands over
// to the disconnect handling (the reconnect dialog opens above it); before that it waits for
// as long as it takes. It never closes itself.
//
// Its timers start when it is made: a further request while it is open re-uses it and
// restarts nothing; closing drops both, and the next request makes a fresh overlay.

#include "app/core/BaseUI.h"

namespace qorble {

class LoadingView : public BaseUI {
    PLATFORM_METHODS(LoadingView)
  public:
    static constexpr float kShowAfter = 0.15f;
    static constexpr float kGiveUpAfter = 5.0f;

    LoadingView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    // Whether the overlay has shown itself (mask dimmed, layout visible).
    bool isShowing() const { return m_showing; }

  private:
    void show();

    bool m_showing = false;
};

}  // namespace qorble
