/*
 * Moves one icon through a short flight, drags and taps, sharing its resting place with
 * RedBagManager. setData starts the flight for a new packet; OnCreate installs a touch listener
 * that forwards to the private touch methods. A touch stops the flight, movement shifts the root
 * node within the screen, and release stores the position and opens the packet if no drag took
 * place. The pulse runs on the icon node and the flight on the root node, so the two do not
 * disturb each other.
 */
#include "app/views/redBag/RedBagTipView.h"

#include <algorithm>
#include <cmath>

#include "app/manager/RedBagManager.h"
#include "app/utils/FunctionsObjects.h"
#include "platform/ActionInterval.h"
#include "platform/Director.h"
#include "platform/EventDispatcher.h"

namespace qorble {

using platform::Touch;
using platform::Value;
using platform::Vec2;

namespace {
// Tag that lets setData and onTouchBegan stop the flight alone, without stopping other actions on
// the root node.
constexpr int kFlyAction = 0x4b01;
}

RedBagTipView::RedBagTipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto icon = ui("Image_icon")) {
        // The content size ignores scaling, so the pulse changes neither the touch area nor the
        // screen limits.
        m_iconSize = icon->getContentSize();
        icon->runAction(platform::RepeatForever::create(platform::Sequence::create(
            {platform::ScaleTo::create(kPulseTime, kPulseScale), platform::ScaleTo::create(kPulseTime, 1)})));
    }
}

// The drag layer above the layout: a listener needs the view owned.
void RedBagTipView::OnCreate() {
    m_touch = platform::TouchListener::create();
    // A touch that onTouchBegan accepts does not reach the listeners below; a refused one passes
    // through.
    m_touch->setSwallowTouches(true);
    // The handlers capture the object id, not the pointer, and look the view up on each call. Once
    // the view is gone the lookup yields nothing and the touch is ignored.
    const ObjectId self = getObjectID();
    auto view = [self] { return functions::getObjectByIDAs<RedBagTipView>(self); };
    m_touch->onTouchBegan = [view](Touch& touch) {
        auto v = view();
        return v && v->onTouchBegan(touch);
    };
    m_touch->onTouchMoved = [view](Touch& touch) {
        if (auto v = view()) v->onTouchMoved(touch);
    };
    m_touch->onTouchEnded = [view](Touch& touch) {
        if (auto v = view()) v->onTouchEnded(touch);
    };
    // A cancelled touch stores the position like a release, but never opens the packet.
    m_touch->onTouchCancelled = [view](Touch&) {
        if (auto v = view(); v && v->rootNode_)
            RedBagManager::getInstance().SetCurPos(v->iconPosition().x, v->iconPosition().y);
    };
    platform::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(m_touch, *this);
}

RedBagTipView::~RedBagTipView() = default;

void RedBagTipView::setData(const Value& vData) {
    BaseUI::setData(vData);
    // The same view serves later packets, so it must be shown again after having been hidden.
    setVisible(true);
    m_packetId = vData.get("hongBaoInfoId");
    if (!rootNode_) return;
    // Ends a flight still under way; otherwise two moves would set the position of the same node.
    rootNode_->stopActionByTag(kFlyAction);
    rootNode_->setPosition(RedBagManager::getInstance().GetStartPos());
    // The stored position is clamped too, so the icon lands fully on the screen even if that
    // position lies outside the present limits.
    auto fly = platform::MoveTo::create(kFlyTime, clampToScreen(RedBagManager::getInstance().GetCurPos()));
    fly->setTag(kFlyAction);
    rootNode_->runAction(fly);
}

Vec2 RedBagTipView::iconPosition() const { return rootNode_ ? rootNode_->getPosition() : Vec2(); }

Vec2 RedBagTipView::clampToScreen(Vec2 position) const {
    // On a screen 1280 wide, an icon 100 wide may have x from 0 to 1180. The inner max keeps the
    // upper bound at 0 or above when the icon is larger than the screen, since std::clamp requires
    // ordered bounds.
    const platform::Size screen = platform::Director::getInstance().getWinSize();
    return {std::clamp(position.x, 0.0f, std::max(0.0f, screen.width - m_iconSize.width)),
            std::clamp(position.y, 0.0f, std::max(0.0f, screen.height - m_iconSize.height))};
}

bool RedBagTipView::onTouchBegan(Touch& touch) {
    if (!isVisible() || !rootNode_) return false;
    const Vec2 at = touch.getLocation();
    const Vec2 corner = rootNode_->getPosition();
    if (at.x < corner.x || at.y < corner.y || at.x > corner.x + m_iconSize.width ||
        at.y > corner.y + m_iconSize.height)
        return false;
    rootNode_->stopActionByTag(kFlyAction);
    m_dragged = false;
    m_beganAt = corner;
    // Keeps the grabbed point under the finger: corner (200, 100) touched at (230, 140) gives
    // (-30, -40), so the icon does not jump to the finger.
    m_offset = corner - at;
    m_last = at;
    return true;
}

void RedBagTipView::onTouchMoved(Touch& touch) {
    if (!rootNode_) return;
    const Vec2 at = touch.getLocation();
    const Vec2 wanted = at + m_offset;
    // With x limited to 1180 and offset -30, a finger at 1250 wants 1220 and gets 1180, and the
    // offset becomes -70. Moving back to 1240 then gives 1170 at once.
    const Vec2 placed = clampToScreen(wanted);
    // Held at an edge, the icon takes the finger as it is on that axis, so it follows again as
    // soon as the finger turns back.
    if (placed.x != wanted.x) m_offset.x = placed.x - at.x;
    if (placed.y != wanted.y) m_offset.y = placed.y - at.y;
    m_last = at;
    rootNode_->setPosition(placed);
    // Each axis is measured alone and from the start of the touch: 15 units is still a tap, 16 a
    // drag. The flag stays set even if the icon is brought back.
    if (std::abs(placed.x - m_beganAt.x) > kDragThreshold || std::abs(placed.y - m_beganAt.y) > kDragThreshold)
        m_dragged = true;
}

void RedBagTipView::onTouchEnded(Touch&) {
    if (!rootNode_) return;
    const Vec2 at = rootNode_->getPosition();
    // Stored for taps as well as drags, and before the packet is opened, so the next flight ends
    // where the icon was left.
    RedBagManager::getInstance().SetCurPos(at.x, at.y);
    if (!m_dragged) RedBagManager::getInstance().openFromIcon(m_packetId);
}

// Nothing to register: the touch handlers are lambdas on the listener and are not called by name.
PLATFORM_DEFINE_METHODS(RedBagTipView, (BaseUI)) {}

}  // namespace qorble
