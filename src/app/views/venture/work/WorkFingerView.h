#pragma once

// The rescue card game (WORKFINGER_VIEW, class `WorkFingerView`, view data {roleId, index,
// troubleMonsterId}): two strips of twelve cards run past each other; the player picks a card
// of the lower strip and the server's outcome (WORK_RESCUE `res`: 1 win, 2 draw, 3 loss) is
// staged by revealing an upper card that beats, matches or loses to it. A draw runs the strips
// again; a win or a loss closes the game and opens WORKFINGERRESULT_VIEW.
//
//   ViewManager::getInstance().openView(ViewConst::WORKFINGER_VIEW(), data, Value::list({roleId, index}));
//
// The reply that opens the game is held until the first pick. A pick that had to ask waits for
// its reply with touches swallowed. The game has no close control, so a pick whose outcome
// will not come closes it: an error reply (after its prompt), a reply with another flag or a
// lost connection at once, no reply within 10 s with a toast.

#include <optional>

#include "app/core/BaseUI.h"

namespace qorble {

class WorkFingerView : public BaseUI {
    PLATFORM_METHODS(WorkFingerView)
  public:
    static constexpr int kCards = 12;
    static constexpr float kRunSeconds = 9;
    static constexpr float kStageSeconds = 0.3f;
    static constexpr float kRevealSeconds = 1;
    static constexpr float kReplyTimeout = 10;
    static constexpr int kTryAgainText = 3000041;
    static constexpr int kBossText = 3000109;

    WorkFingerView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void OnEnter() override;
    void OnNetMessage(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;
    void OnNetRefused(const platform::Value& msgId, const platform::Value& msgFlag,
                      const platform::Value& msgData) override;

    // The picture of the card at a position: 2, 3, 1, 2, 3, 1, ... from position 1.
    static int pictureAt(int position) { return position % 3 + 1; }
    // The upper card revealed against the picked position s with the upper strip at x (card
    // width w) for the result r (1 win, 0 draw, -1 loss): a card of s's picture near the first
    // whole card in view, one before it for a win, one after for a loss, kept within 1-12.
    static int revealedPosition(int s, float x, float w, int r);
    // The figure of the player's avatar: 4 for the 100s, 5 for the 200s, 4 otherwise.
    static int figureOf(const platform::Value& avatarId);

    platform::NodePtr upperCard(int position) const;
    platform::NodePtr lowerCard(int position) const;
    bool waiting() const { return m_waiting; }

    void OnCardClick(const platform::Args& args);
    void OnRequestRefused(const platform::Args& args);
    void OnConnectionLost(const platform::Args& args);

  private:
    void ShowFingetList();
    void runStrips();
    void stopStrips();
    void HandlerResult(double res);
    void swallow(bool on);
    void giveUp();
    float cardWidth() const { return m_cardWidth; }

    bool m_towClick = false;
    std::optional<double> m_oneResult;
    int m_selIndex = 0;
    bool m_waiting = false;
    bool m_staging = false;
    float m_cardWidth = 0;
    std::vector<std::weak_ptr<platform::Node>> m_hideList;
    std::vector<std::weak_ptr<platform::Node>> m_ownList;
};

}  // namespace qorble
