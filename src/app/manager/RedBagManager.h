#pragma once

// Red packets that the server pushes (`RedBagManager`, one for the run of the client): whether
// a pushed packet pops up as the floating icon, the packets waiting for the icon, the icon's
// stored position, and every reply to opening a packet, from the icon or from a chat bubble.
//
//   RedBagManager::getInstance().PopupRedbag(push);       // the push table, for PUSH_REDBAG
//   RedBagManager::getInstance().openFromIcon(id);        // the icon's tap
//   RedBagManager::getInstance().openFromChat(id);        // a red-packet bubble's tap
//
// The shown flag is set while a packet the icon received occupies the icon or its open view;
// then new packets wait, and the last to arrive is the next to show. Only opens sent by the
// icon move the icon, the queue and the flag: a bubble's reply and its open view leave them
// alone (the manager remembers who sent each open, in order; a refused open and a lost
// connection drop theirs). At most 50 packets wait; a newer one pushes the oldest out.
//
// Settings: "redBagShow" ("1" pop-ups on, "0" off; anything else counts as on), "redBagPos_x"
// and "redBagPos_y" (the icon's lower-left corner; missing or no finite number: the start
// position, 20% and 14% of the window).

#include <deque>

#include "app/order/GameObject.h"
#include "platform/Geometry.h"
#include "platform/Value.h"

namespace qorble {

class RedBagManager : public GameObject {
    PLATFORM_METHODS(RedBagManager)
  public:
    static constexpr const char* kShowKey = "redBagShow";
    static constexpr const char* kPosXKey = "redBagPos_x";
    static constexpr const char* kPosYKey = "redBagPos_y";
    static constexpr std::size_t kMaxWaiting = 50;

    static RedBagManager& getInstance();
    RedBagManager();

    void PopupRedbag(const platform::Value& push);
    void SetVisible(bool visible);
    bool IsVisible() const { return m_shown; }
    void SetShow(bool on);
    bool IsShow() const;
    void SetCurPos(float x, float y);
    platform::Vec2 GetCurPos() const;
    platform::Vec2 GetStartPos() const { return m_startPos; }

    // Sends the open of a packet and remembers who asked.
    void openFromIcon(const platform::Value& packetId);
    void openFromChat(const platform::Value& packetId);
    // The open view went away: the icon's packet, when it showed there, frees the icon.
    void onOpenViewClosed();

    std::size_t waitingCount() const { return m_queue.size(); }

    // Global events: "NetEvent" (replies), refused requests, the lost connection.
    void onNetEvent(const platform::Args& args);
    void onRequestRefused(const platform::Args& args);
    void onConnectionLost(const platform::Args& args);

  private:
    enum class Sender { Icon, Chat };
    void open(const platform::Value& packetId, Sender sender);
    void onOpenReply(const platform::Value& reply);

    std::deque<platform::Value> m_queue;  // oldest first
    std::deque<Sender> m_pending;         // opens sent, oldest first
    bool m_shown = false;
    bool m_iconInOpenView = false;
    platform::Vec2 m_startPos;
};

}  // namespace qorble
