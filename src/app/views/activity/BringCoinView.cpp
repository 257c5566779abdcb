/*
 * Sends uses of the bring-coin exchange and plays back what they earned. A tap on go either sends
 * the request with the one-key choice or, once the known count has run out, offers the recharge
 * page. Replies to both messages refresh the prices and counts, and a successful use also fills a
 * queue of gain texts. That queue is drained by a timer that shows one text per step and re-arms
 * itself while texts remain, so the queue and the timer must be replaced together.
 */
#include "app/views/activity/BringCoinView.h"

#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/ActivityService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Armature.h"

namespace qorble {

using platform::Value;

namespace {
constexpr int kTimesText = 2000040;       // 招财%d次
constexpr int kGainText = 2000047;        // 获得金币×%s
constexpr int kLimitText = 2000095;       // 招财次数已达上限…
constexpr int kRechargeText = 2000096;    // 充值
}  // namespace

BringCoinView::BringCoinView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : ActivityBase(key, std::move(entry), std::move(data)) {
    // The mark starts hidden to match m_oneKey, which begins false; onCheck() keeps the two in
    // step afterwards.
    NodeSet(*this).show("Image_mark", false);
    // The callbacks hold the object id rather than `this`, and look the page up again when they
    // run, so a late touch finds nothing instead of a dead pointer.
    const ObjectId self = getObjectID();
    if (auto go = ui("Image_go"))
        addTouchEventListener(go, [self](Widget& sender, TouchEventType kind, const platform::Args&) {
            initateButtonClick(sender, kind, kPressedScale);
            if (kind != TouchEventType::Ended) return;
            if (auto view = functions::getObjectByIDAs<BringCoinView>(self)) view->onGo();
        });
    if (auto check = ui("Panel_onekey"))
        addTouchEventListener(check, [self](Widget&, TouchEventType kind, const platform::Args&) {
            if (kind != TouchEventType::Ended) return;
            if (auto view = functions::getObjectByIDAs<BringCoinView>(self)) view->onCheck();
        });
    ActivityService::getBringCoinInfo();
}

void BringCoinView::onGo() {
    // Before the first reply the count is empty, not zero, so the tap goes through to the request.
    // The tip appears only when a reply has shown that no uses are left.
    if (m_usesLeft && *m_usesLeft <= 0) {
        uifunctions::showConfirmTip(Value(functions::getString(kLimitText)),
                                    Value(platform::Function([](const platform::Args&) {
                                        uifunctions::gotoRechange();
                                        return Value();
                                    })),
                                    Value(functions::getString(kRechargeText)));
        return;
    }
    ActivityService::toBringCoin(m_oneKey ? 1 : 0);
}

void BringCoinView::onCheck() {
    if (m_usesLeft && *m_usesLeft <= 0) return;
    m_oneKey = !m_oneKey;
    NodeSet(*this).show("Image_mark", m_oneKey);
}

// The page redraws from every reply of its messages, whatever the flag (the server's counts
// stand); the gains are told only for a success.
bool BringCoinView::actsOnFlag(const Value& msgId, const Value& msgFlag) const {
    const auto id = msgId.toNumber();
    return BaseUI::actsOnFlag(msgId, msgFlag) || id == MsgID::BRING_COININFO || id == MsgID::TO_BRING_COIN;
}

void BringCoinView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    ActivityBase::OnNetMessage(msgId, msgFlag, msgData);
    const auto id = msgId.toNumber();
    if (id != MsgID::BRING_COININFO && id != MsgID::TO_BRING_COIN) return;
    const double max = rows::num(msgData, "maxCount");
    // With maxCount 10 and nowCount 3 this stores 7, and Text_count gets 7 over 10. onGo() and
    // onCheck() read the stored value, so it is refreshed before the early return for plain info
    // replies.
    m_usesLeft = max - rows::num(msgData, "nowCount");
    NodeSet nodes(*this);
    nodes.text("Text_price", msgData.get("costMoney").toText());
    nodes.text("Text_gain", msgData.get("baseCoin").toText());
    nodes.text("Text_times", functions::getString(kTimesText, *m_usesLeft));
    nodes.text("Text_count", Value(*m_usesLeft).toText() + "/" + Value(max).toText());
    // Gains are gold received: only a use that succeeded received any.
    if (id != MsgID::TO_BRING_COIN || msgFlag.toNumber() != 1.0) return;
    // One text is queued per entry of critList, whose positions start at 1. With baseCoin 1000 and
    // factors 1 and 2 the queue holds gains of 1000 and 2000; a factor that is not a number counts
    // as 0.
    const double base = rows::num(msgData, "baseCoin");
    m_gains.clear();
    const Value crits = msgData.get("critList");
    for (std::size_t i = 1; i <= crits.length(); ++i)
        m_gains.push_back(functions::getString(kGainText, base * crits.get(i).toNumber().value_or(0)));
    // A step still pending from the previous use has to be stopped before the new queue starts.
    // Otherwise it would take texts from the new queue early, and two chains would run side by
    // side.
    if (m_gainTimer) stopAction(m_gainTimer);
    m_gainTimer.reset();
    showGain();
}

void BringCoinView::showGain() {
    // When the timer itself made this call its action is at its end, so the handle is dropped and
    // a later reply won't try to stop it.
    m_gainTimer.reset();
    if (m_gains.empty()) return;
    functions::showCommonTips(Value(m_gains.front()));
    m_gains.pop_front();
    if (auto fortune = ui<platform::Armature>("ArmatureNode_fortune")) fortune->getAnimation().play(kFortuneMovement);
    // No timer is armed after the last text, which ends the chain. Three gains show at about 0,
    // 0.5 and 1 second.
    if (m_gains.empty()) return;
    const ObjectId self = getObjectID();
    m_gainTimer = runAction(platform::Sequence::create({
        platform::DelayTime::create(kGainGap),
        platform::CallFunc::create([self] {
            if (auto view = functions::getObjectByIDAs<BringCoinView>(self)) view->showGain();
        }),
    }));
}

PLATFORM_DEFINE_METHODS(BringCoinView, (ActivityBase)) {}

}  // namespace qorble
