#pragma once

// The floating red-packet icon (REDBAGTIP_VIEW, never closed): it pulses, flies from the
// start position to where the player left it, can be dragged anywhere on the screen, and a
// tap that did not become a drag opens its packet. Each opening shows it with a new packet;
// it hides itself once the open is answered (the manager does that).
//
//   ViewManager::getInstance().openView(ViewConst::REDBAGTIP_VIEW(), push);  // {hongBaoInfoId, ...}
//
// A touch counts as a drag once the icon has moved more than 15 units from where the touch
// began; the icon never leaves the screen, and pushed against an edge it rests there and
// follows again as soon as the finger turns back. Every release stores the position.

#include "app/core/BaseUI.h"
#include "platform/TouchListener.h"

namespace qorble {

class RedBagTipView : public BaseUI {
    PLATFORM_METHODS(RedBagTipView)
  public:
    static constexpr float kDragThreshold = 15;
    static constexpr float kFlyTime = 0.05f;
    static constexpr float kPulseScale = 0.9f;
    static constexpr float kPulseTime = 0.9f;

    RedBagTipView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);
    ~RedBagTipView() override;

    void OnCreate() override;
    void setData(const platform::Value& vData) override;

    const platform::Value& packetId() const { return m_packetId; }
    // The icon's lower-left corner.
    platform::Vec2 iconPosition() const;
    platform::Size iconSize() const { return m_iconSize; }

  private:
    bool onTouchBegan(platform::Touch& touch);
    void onTouchMoved(platform::Touch& touch);
    void onTouchEnded(platform::Touch& touch);
    // Where the icon may stand: the screen less its size.
    platform::Vec2 clampToScreen(platform::Vec2 position) const;

    platform::Value m_packetId;
    platform::Size m_iconSize;
    platform::TouchListenerPtr m_touch;
    bool m_dragged = false;
    platform::Vec2 m_beganAt;  // the icon's position when the touch began
    platform::Vec2 m_offset;   // icon minus finger
    platform::Vec2 m_last;     // the last touch point
};

}  // namespace qorble
