/*
 * Takes pushed packets in and decides whether each one shows at once, waits in a queue or is
 * dropped because pop-ups are off. Opens go out through one private method that notes the sender,
 * and the replies are matched to those notes by order alone, so refusals and lost connections have
 * to keep the notes in step. The shown flag links both halves: it makes pushes wait, and clearing
 * it through SetVisible(false) brings up the next waiting packet.
 */
#include "app/manager/RedBagManager.h"

#include <cmath>

#include "app/common/FunctionsSettings.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/core/BaseUI.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net/NetEvent.h"
#include "app/net_service/RedBagService.h"
#include "app/port/ScreenPort.h"
#include "app/utils/Singleton.h"
#include "platform/Director.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr double kOpened = 1;
constexpr double kTooLate = 2;
constexpr double kAlreadyTaken = 3;

// Goes through the value's text, so a stored number and its string form read alike; infinity and
// NaN count as missing, which lets callers fall back to a default.
std::optional<double> finiteNumber(const Value& text) {
    const auto n = rows::number(text.toText());
    return n && std::isfinite(*n) ? n : std::nullopt;
}

}  // namespace

RedBagManager& RedBagManager::getInstance() { return runtimeSingleton<RedBagManager>(); }

RedBagManager::RedBagManager() {
    const platform::Size window = platform::Director::getInstance().getWinSize();
    m_startPos = {window.width * 0.2f, window.height * 0.14f};
    // Handlers are registered by name, so these strings must match the names in the method table
    // at the end.
    listenGlobalEvent("NetEvent", "onNetEvent");
    listenGlobalEvent(NetEvent::kRequestRefused, "onRequestRefused");
    listenGlobalEvent(NetEvent::kConnectionLost, "onConnectionLost");
}

void RedBagManager::PopupRedbag(const Value& push) {
    if (!IsShow()) return;
    if (m_shown) {
        // With 50 waiting, the front one goes before the push, so the queue never grows past 50.
        if (m_queue.size() >= kMaxWaiting) m_queue.pop_front();
        m_queue.push_back(push);
        return;
    }
    // Set before the view opens, so that a push arriving during the opening waits instead of
    // opening the icon twice.
    m_shown = true;
    ViewManager::getInstance().openView(ViewConst::REDBAGTIP_VIEW(), push);
}

void RedBagManager::SetVisible(bool visible) {
    m_shown = visible;
    if (visible || m_queue.empty()) return;
    // The flag goes straight back up when a packet waits. With A, B, C queued, C opens while A and
    // B stay.
    m_shown = true;
    const Value next = m_queue.back();
    m_queue.pop_back();
    ViewManager::getInstance().openView(ViewConst::REDBAGTIP_VIEW(), next);
}

void RedBagManager::SetShow(bool on) { functions::setUserLocalInfo(kShowKey, on ? "1" : "0", true); }

bool RedBagManager::IsShow() const {
    const auto value = finiteNumber(functions::getUserLocalInfo(kShowKey, "1"));
    return !value || *value != 0;
}

void RedBagManager::SetCurPos(float x, float y) {
    functions::setUserLocalInfo(kPosXKey, x, true);
    functions::setUserLocalInfo(kPosYKey, y, true);
}

platform::Vec2 RedBagManager::GetCurPos() const {
    const auto x = finiteNumber(functions::getUserLocalInfo(kPosXKey, Value()));
    const auto y = finiteNumber(functions::getUserLocalInfo(kPosYKey, Value()));
    return {x ? static_cast<float>(*x) : m_startPos.x, y ? static_cast<float>(*y) : m_startPos.y};
}

void RedBagManager::openFromIcon(const Value& packetId) { open(packetId, Sender::Icon); }
void RedBagManager::openFromChat(const Value& packetId) { open(packetId, Sender::Chat); }

void RedBagManager::open(const Value& packetId, Sender sender) {
    RedBagService::OpenRedBag(packetId);
    // Each open adds exactly one entry; a missing or extra one would credit later replies to the
    // wrong sender.
    m_pending.push_back(sender);
}

void RedBagManager::onNetEvent(const Args& args) {
    if (args.size() < 3 || args[0].toNumber() != MsgID::OPEN_REDBAG || args[1].toNumber() != 1.0) return;
    onOpenReply(args[2]);
}

void RedBagManager::onRequestRefused(const Args& args) {
    if (!args.empty() && args[0].toNumber() == MsgID::OPEN_REDBAG && !m_pending.empty())
        m_pending.pop_front();
}

void RedBagManager::onConnectionLost(const Args&) { m_pending.clear(); }

void RedBagManager::onOpenReply(const Value& reply) {
    // A reply that nobody here asked for is treated as a bubble's: it leaves the icon alone.
    const Sender sender = m_pending.empty() ? Sender::Chat : m_pending.front();
    // Taken off whatever the state says, so the next reply meets its own entry.
    if (!m_pending.empty()) m_pending.pop_front();
    const auto state = reply.get("state").toNumber();
    auto& views = ViewManager::getInstance();
    if (state == kOpened) {
        if (sender == Sender::Icon) {
            if (auto icon = views.getView(ViewConst::REDBAGTIP_VIEW())) icon->setVisible(false);
            // The shown flag stays set here; onOpenViewClosed clears it, and pushes wait until
            // then.
            m_iconInOpenView = true;
        }
        views.openView(ViewConst::REDBAGOPEN_VIEW(), reply);
        return;
    }
    if (sender == Sender::Icon) {
        // Hide first: SetVisible may open the next packet in this same view, and hiding afterwards
        // would make that one vanish.
        if (auto icon = views.getView(ViewConst::REDBAGTIP_VIEW())) icon->setVisible(false);
        SetVisible(false);
    }
    if (state == kTooLate) screens().toast(Value(5000049));
    if (state == kAlreadyTaken) screens().toast(Value(5000050));
}

void RedBagManager::onOpenViewClosed() {
    if (!m_iconInOpenView) return;
    // Cleared first, so one closing frees the icon once.
    m_iconInOpenView = false;
    SetVisible(false);
}

PLATFORM_DEFINE_METHODS(RedBagManager, (GameObject)) {
    t.add("onNetEvent", &RedBagManager::onNetEvent);
    t.add("onRequestRefused", &RedBagManager::onRequestRefused);
    t.add("onConnectionLost", &RedBagManager::onConnectionLost);
}

}  // namespace qorble
