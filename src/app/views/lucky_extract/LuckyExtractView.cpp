/*
 * Runs the lucky draw screen: it sends draw requests, plays the result and counts down to the next
 * free mid draw. A LUCKYEXTRACT answer fills the timer, counter and prices; a LUCKYEXTRACT_BUY
 * answer goes to onDrawn, which updates the same fields itself without asking again. Both then
 * call showData and startCountdown, in which a free time of zero means the free draw is ready.
 * Touch and timer callbacks hold the view's object id and look the view up when they fire, so they
 * do nothing once it is gone.
 */
#include "app/views/lucky_extract/LuckyExtractView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/LuckyExtractService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(LuckyExtractView, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &LuckyExtractView::OnClick_ui_Button_close);
    t.add("OnClick_ui_Button_recharge", &LuckyExtractView::OnClick_ui_Button_recharge);
    t.add("OnClick_ui_Button_lianchou", &LuckyExtractView::OnClick_ui_Button_lianchou);
}

namespace {

// The game config row whose "value" restarts the mid-draw counter.
constexpr int kMidRestartRow = 13;
constexpr int kNoTicket = 3000064, kHighConfirm = 3000060, kMultiLabel = 3000076;
// The draw kinds as sent to the server; onDrawn compares the mid one with the "type" of the reply.
constexpr double kTicketDraw = 1, kMidDraw = 2, kHighDraw = 3;

double ticketsHeld() { return RedCache::getInstance().getLuckyExtractValue(); }

}  // namespace

LuckyExtractView::LuckyExtractView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data) {
    const ObjectId self = getObjectID();
    // Serves members without parameters; the single-ticket button needs a count and so has its own
    // listener below.
    const auto wire = [this, self](const char* name, void (LuckyExtractView::*press)()) {
        addTouchEventListener(ui(name), [self, press](Widget&, TouchEventType type, const Args&) {
            if (type != TouchEventType::Ended) return;
            if (auto view = functions::getObjectByIDAs<LuckyExtractView>(self)) (view.get()->*press)();
        });
    };
    if (ui("img_itemChange"))
        addTouchEventListener(ui("img_itemChange"), [self](Widget&, TouchEventType type, const Args&) {
            if (type != TouchEventType::Ended) return;
            if (auto view = functions::getObjectByIDAs<LuckyExtractView>(self)) view->ticketDraw(1);
        });
    if (ui("img_buyOne")) wire("img_buyOne", &LuckyExtractView::midDraw);
    if (ui("img_buyTen")) wire("img_buyTen", &LuckyExtractView::highDraw);
    // The effect node stays hidden until onDrawn shows it for the first draw.
    NodeSet(*this).show("Node_effect", false);
    showData();
}

void LuckyExtractView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    switch (msgId.asInt()) {
        case MsgID::LUCKYEXTRACT: {
            // Milliseconds from the server; whole seconds here, rounded up.
            const double ms = rows::num(msgData, "freeTime");
            // A negative or non-finite time counts as 0, which makes the free draw ready at once.
            m_freeTime = std::isfinite(ms) ? std::max(0.0, std::ceil(ms / 1000)) : 0;
            m_midCount = rows::num(msgData, "midCount");
            m_midMoney = msgData.get("midMoney");
            m_highMoney = msgData.get("highMoney");
            showData();
            startCountdown();
            break;
        }
        case MsgID::LUCKYEXTRACT_BUY:
            onDrawn(msgData);
            break;
        default:
            break;
    }
}

// Prices not yet received are nil and show as a bare "x". The multi-draw button is hidden without
// tickets, and its label names the number it would use: 4 tickets give 4, 25 give 10.
void LuckyExtractView::showData() {
    const NodeSet nodes(*this);
    const double held = ticketsHeld();
    nodes.text("Text_itemCount", Value(held).toText());
    nodes.text("Text_midCount", Value(m_midCount).toText());
    nodes.text("Text_midCost", "x" + (m_midMoney.isNil() ? std::string() : m_midMoney.toText()));
    nodes.text("Text_highCost", "x" + (m_highMoney.isNil() ? std::string() : m_highMoney.toText()));
    nodes.show("Button_lianchou", held > 0);
    if (held > 0)
        nodes.text("Text_lianchou",
                   functions::getString(kMultiLabel, std::min<double>(held, kMultiMax)));
}

void LuckyExtractView::startCountdown() {
    // One timer at a time: a second one would take two seconds off for each that passes. A running
    // timer picks up a changed m_freeTime at its next tick.
    if (m_countdown) return;
    // With nothing left to wait for, no timer starts and the screen goes straight to its free
    // state.
    if (m_freeTime <= 0) {
        ready();
        return;
    }
    const ObjectId self = getObjectID();
    m_countdown = runAction(platform::RepeatForever::create(platform::Sequence::create({
        platform::DelayTime::create(1),
        platform::CallFunc::create([self] {
            if (auto view = functions::getObjectByIDAs<LuckyExtractView>(self)) view->tick();
        }),
    })));
    // While the countdown runs, the mid draw shows its remaining time and its price; ready swaps
    // both for the free label.
    const NodeSet nodes(*this);
    nodes.text("Text_midCD", functions::formatTimeToHourMinSec(static_cast<std::int64_t>(m_freeTime)));
    nodes.show("Node_midCD", true);
    nodes.show("img_midCost", true);
    nodes.show("Text_coneCost", false);
}

void LuckyExtractView::tick() {
    m_freeTime -= 1;
    // The shown time is held at zero, so a last step below it prints no negative time.
    NodeSet(*this).text("Text_midCD", functions::formatTimeToHourMinSec(
                                          static_cast<std::int64_t>(std::max(m_freeTime, 0.0))));
    if (m_freeTime <= 0) ready();
}

void LuckyExtractView::ready() {
    // Without this stop the endless repeat would go on ticking below zero; the reset lets
    // startCountdown start a new timer later.
    if (m_countdown) stopAction(m_countdown);
    m_countdown.reset();
    m_freeTime = 0;
    const NodeSet nodes(*this);
    nodes.show("Node_midCD", false);
    nodes.show("img_midCost", false);
    nodes.show("Text_coneCost", true);
    // Stores 1 while a free mid draw waits; onDrawn sets it back to 0 when that draw is used.
    RedCache::getInstance().setLuckyExtractValue(Value(), 1);
}

void LuckyExtractView::ticketDraw(int count) {
    if (m_locked) return;
    const double held = ticketsHeld();
    if (held < 1) {
        functions::showCommonTips(functions::getString(kNoTicket));
        return;
    }
    // Draws no more than the tickets held. One ticket is sent as the plain kind 1, several as a
    // negative count: 7 tickets with a count of 10 send -7.
    const double n = std::min<double>(held, count);
    LuckyExtractService::sendBuy(n > 1 ? -std::floor(n) : kTicketDraw);
}

void LuckyExtractView::midDraw() {
    if (!m_locked) LuckyExtractService::sendBuy(kMidDraw);
}

void LuckyExtractView::highDraw() {
    if (m_locked) return;
    // The request goes out from the confirmation's callback, which needs nothing from the view;
    // the message carries the price known when it opens.
    const Value confirm = Value(platform::Function([](const Args&) {
        LuckyExtractService::sendBuy(kHighDraw);
        return Value();
    }));
    uifunctions::showConfirmTip(functions::getString(kHighConfirm, m_highMoney), confirm);
}

void LuckyExtractView::onDrawn(const Value& data) {
    if (rows::num(data, "type") == kMidDraw) {
        // Must be tested before the timer is set again, since a time of zero is what marks the
        // draw as free. A paid draw leaves the running countdown alone.
        if (m_freeTime <= 0) {  // this draw used the free one
            m_freeTime = kFreeCycle;
            RedCache::getInstance().setLuckyExtractValue(Value(), 0);
        }
        m_midCount -= 1;
        // The counter restarts from the config table instead of showing 0: at 1, a mid draw takes
        // it to 0 and the configured value replaces it.
        if (m_midCount <= 0)
            m_midCount = rows::num(Cache::getGameConfigDataById(Value(kMidRestartRow)), "value");
    }
    NodeSet(*this).show("Node_effect", true);
    playUIAnimation("Animation1");
    m_locked = true;
    const ObjectId self = getObjectID();
    const Value rewards = data.get("resultList");
    // Rewards come first and the unlock follows; the reward step holds its own copy of the list,
    // while the unlock step has to find the view again.
    runAction(platform::Sequence::create({
        platform::DelayTime::create(kRewardDelay),
        platform::CallFunc::create([rewards] { uifunctions::showGetItems(rewards); }),
        platform::DelayTime::create(kUnlockDelay),
        platform::CallFunc::create([self] {
            if (auto view = functions::getObjectByIDAs<LuckyExtractView>(self)) view->m_locked = false;
        }),
    }));
    showData();
    // Starts the new 24-hour countdown after a free draw, as ready had cleared the old timer; with
    // a timer still running it changes nothing.
    startCountdown();
}

void LuckyExtractView::OnClick_ui_Button_close(const Args& args) {
    // Leaves by opening the main view instead of closing this one directly.
    if (uifunctions::touchEnded(args)) ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

void LuckyExtractView::OnClick_ui_Button_recharge(const Args& args) {
    if (uifunctions::touchEnded(args)) uifunctions::gotoRechange();
}

void LuckyExtractView::OnClick_ui_Button_lianchou(const Args& args) {
    // Asks for the maximum of ten; ticketDraw lowers it to the tickets held.
    if (uifunctions::touchEnded(args)) ticketDraw(kMultiMax);
}

}  // namespace qorble
