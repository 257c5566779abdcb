/*
 * Runs the summoning page as a chain of timed steps. A summon reply enters startEffect, which
 * locks the controls and queues the chips; after() then schedules composed, flyFirst, fillNext and
 * turn as needed, and stopTurn ends the chain and unlocks. m_slots is the page's own picture of
 * the bag: the effect fills it chip by chip, while drawBag overwrites it from SysData. The button
 * handlers only send requests, open or close views or flip the one-key mark, and do nothing while
 * m_locked is set.
 */
#include "app/views/cross/CrossChipView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/CrossService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/cross/CrossGalaxyChipView.h"
#include "app/views/formation/FormationView.h"
#include "app/views/main/MainView.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr int kUniversalChipRow = 1902;
constexpr int kCostText = 2000127, kBagFull = 2000055, kNeedVip = 2000054;
constexpr int kSellAsk = 2000053, kSellLabel = 2000052;
// Shown when the current tier's row gives no costSoul.
constexpr double kDefaultCost = 200;
constexpr double kCollect = 1, kSellJunk = 2;

// Turns a zero-based index into a one-based node name: index 0 with "Image_box" gives
// "Image_box1".
std::string slotName(const char* stem, int index) { return stem + std::to_string(index + 1); }

// A whole number in 1-5, else 0.
int tierOf(const Value& value) {
    const double tier = value.toNumber().value_or(0);
    // The range test runs before the cast, so only 1 to 5 is ever converted. 2.5 passes the range
    // but fails the floor test and gives 0, not tier 2.
    return tier >= 1 && tier <= CrossChipView::kTiers && tier == std::floor(tier) ? static_cast<int>(tier) : 0;
}

}  // namespace

CrossChipView::CrossChipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    bindButtonClick(ui("btn_rule"), "OnRuleClick");
    bindButtonClick(ui("btn_call"), "OnCallClick");
    bindButtonClick(ui("btn_receive"), "OnReceiveClick");
    bindButtonClick(ui("btn_sell"), "OnSellClick");
    bindButtonClick(ui("btn_galaxy"), "OnGalaxyClick");
    bindButtonClick(ui("btn_universal"), "OnUniversalClick");
    bindButtonClick(ui("Image_oneKey"), "OnOneKeyClick");
    const NodeSet nodes(*this);
    nodes.show("Image_oneKeyMark", false);
    nodes.show("Node_effect", false);
    nodes.show("Image_fly", false);
    m_cost = RichText::create(ui<platform::ui::Text>("Text_cost"));

    for (int i = 0; i < kTiers; ++i) {
        // The box of tier i + 1 starts at place i + 1, so tier 1 is in front. The layout positions
        // saved here are the five places the boxes later move between.
        m_boxPos[i] = i + 1;
        if (auto box = ui(slotName("Image_box", i))) m_positions[i] = box->getPosition();
    }
    // Stays 0 when the row has no number, and a galaxy reply then queues no chip.
    m_universalChip = Cache::getGameConfigDataById(Value(kUniversalChipRow)).get("value").toNumber().value_or(0);
    const Value energy = Player::getNowEnergy();
    // No energy, or 0, counts as tier 1. Another value outside 1-5 becomes 0, for which turn()
    // moves nothing.
    m_tier = energy.toNumber().value_or(0) == 0 ? 1 : tierOf(energy);

    // The touch callbacks keep the object id and look the view up on each touch, so a touch that
    // outlives the page finds no view and does nothing.
    const ObjectId self = getObjectID();
    for (int i = 0; i < kSlots; ++i)
        addTouchEventListener(ui(slotName("Image_slot", i)), [self, i](Widget&, TouchEventType type, const Args&) {
            if (type != TouchEventType::Ended) return;
            if (auto view = functions::getObjectByIDAs<CrossChipView>(self)) view->tapSlot(i);
        });
    drawBag();
    // Needs m_tier and m_cost, which are both set above.
    drawCost();
}

// m_locked is not set on this path, so a summon reply can arrive in mid-turn; startEffect then
// cancels the waiting step and takes over.
void CrossChipView::OnCreate() { turn(); }  // the opening turn leaves the controls free

// Looks m_boxPos up in reverse, from place to tier. The places stay a permutation of 1-5, so one
// box always matches and the closing 0 is only a fallback.
int CrossChipView::frontTier() const {
    for (int i = 0; i < kTiers; ++i)
        if (m_boxPos[i] == 1) return i + 1;
    return 0;
}

std::string CrossChipView::costMarkup() const { return m_cost && m_cost->getText() ? *m_cost->getText() : ""; }

void CrossChipView::drawCost() {
    const Value cost = SysData::getChipGainBaseData(Value(m_tier)).get("costSoul");
    const Value soul = Player::getSoul();
    const std::string text = functions::getString(kCostText, soul.isNil() ? Value(0) : soul,
                                                  cost.isNil() ? Value(kDefaultCost) : cost);
    if (m_cost) m_cost->setText(text, true);
}

// A baseId of 0 empties the slot: no table lookup, icon hidden, name blank. m_slots is written
// first, because firstEmpty and tapSlot go by it and not by the nodes.
void CrossChipView::fillSlot(int index, double baseId) {
    m_slots[index] = baseId;
    const NodeSet nodes(*this);
    const Value row = baseId ? SysData::getChipBaseDataById(Value(baseId)) : Value();
    const Value icon = row.get("icon");
    nodes.show(slotName("Image_icon", index), baseId != 0);
    if (icon.isText()) nodes.picture(slotName("Image_icon", index), icon.asText());
    nodes.text(slotName("Text_name", index), row.get("name").isNil() ? "" : row.get("name").toText());
}

void CrossChipView::drawBag() {
    const auto chips = SysData::getAllChipInTempBag();
    // Every slot is rewritten, so old chips vanish: with 3 chips in the bag, slots 0-2 are filled
    // and 3-17 emptied. Chips past the 18th are not shown.
    for (int i = 0; i < kSlots; ++i)
        fillSlot(i, i < static_cast<int>(chips.size()) ? chips[i].get("baseChipId").toNumber().value_or(0) : 0);
}

int CrossChipView::firstEmpty() const {
    for (int i = 0; i < kSlots; ++i)
        if (m_slots[i] == 0) return i;
    return -1;
}

void CrossChipView::tapSlot(int index) {
    if (m_locked || m_slots[index] == 0) return;
    const Value row = SysData::getChipBaseDataById(Value(m_slots[index]));
    if (row.isTable()) functions::showItemInfo(row, Value(5));
}

// Flag 2 of a summon or an exchange says the chip bag is full (the handler offers the team
// screen); a collect or sell of any flag redraws the slots.
bool CrossChipView::actsOnFlag(const Value& msgId, const Value& msgFlag) const {
    const auto id = msgId.toNumber();
    if (id == MsgID::RECEIVE_CHIP) return true;
    if ((id == MsgID::CALL_CHIP || id == MsgID::EXCHANGE_CHIP) && msgFlag.toNumber() == 2.0) return true;
    return BaseUI::actsOnFlag(msgId, msgFlag);
}

void CrossChipView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    const double flag = msgFlag.toNumber().value_or(0);
    switch (msgId.asInt()) {
        case MsgID::CALL_CHIP:
            if (flag == 2) {
                offerChipPanel();
            } else if (flag == 1) {
                std::deque<double> chips;
                // Caps the queue at the slots empty now. With 16 slots taken free is 2, so goods
                // of one A and three B queue A and B only.
                const int free = static_cast<int>(std::count(m_slots.begin(), m_slots.end(), 0.0));
                for (const Value& good : rows::rowsOf(msgData.get("baseGoods"))) {
                        const double base = good.get("baseId").toNumber().value_or(0);
                        const double count = good.get("count").toNumber().value_or(0);
                    // Base id 0 is skipped because 0 marks an empty slot: filling a slot with it
                    // would leave that slot empty. A missing count is 0 and adds nothing.
                    for (double n = 0; base != 0 && n < count && static_cast<int>(chips.size()) < free; ++n)
                        chips.push_back(base);
                }
                startEffect(msgData.get("nowEnergy"), std::move(chips));
            }
            break;
        case MsgID::CALLGALAXY_CHIP:
            // Only a granted summon shows the universal chip.
            if (flag == 1) {
                std::deque<double> chips;
                // The reply's goods are not read here: at most one chip flies, the configured one,
                // and none when no slot is empty.
                if (m_universalChip != 0 && firstEmpty() >= 0) chips.push_back(m_universalChip);
                startEffect(msgData.get("nowEnergy"), std::move(chips));
            }
            break;
        case MsgID::RECEIVE_CHIP:
        case MsgID::EXCHANGE_CHIP:
            drawBag();
            break;
        case MsgID::PUSH_ROLEINFO_CHANGE:
            drawCost();
            break;
        default:
            break;
    }
}

void CrossChipView::startEffect(const Value& tier, std::deque<double> chips) {
    // Only one step may be waiting. Without this, the old chain would run on beside the new one
    // and both would take from m_queue.
    if (m_effect) stopAction(m_effect);
    // Only stopTurn clears the lock, so each way through the chain has to end there, including
    // those with no chips or no free slot.
    m_locked = true;
    m_queue = std::move(chips);
    // Anything but 1-5 keeps no box in front: the carousel stops where it stands.
    m_tier = tierOf(tier);
    NodeSet(*this).show("Node_effect", true);
    playUIAnimation("Animation1");
    after(kComposeTime, &CrossChipView::composed);
}

// An empty queue skips the flight but still turns the carousel, which also releases the lock.
void CrossChipView::composed() {
    NodeSet(*this).show("Node_effect", false);
    if (m_queue.empty())
        turn();
    else
        flyFirst();
}

void CrossChipView::flyFirst() {
    const int target = firstEmpty();
    auto fly = ui("Image_fly");
    auto slot = target >= 0 ? ui(slotName("Image_slot", target)) : nullptr;
    // A bag redraw during the compose effect can take the last empty slot, so room is checked
    // again. The queue is dropped, and turn() still runs to reach the unlock.
    if (target < 0) {
        m_queue.clear();
        turn();
        return;
    }
    // The chip is only looked at here; fillNext takes it off the queue when the flight ends.
    // front() needs a queue with something in it, which composed has checked.
    const Value icon = SysData::getChipBaseDataById(Value(m_queue.front())).get("icon");
    if (fly) {
        if (icon.isText()) NodeSet(*this).picture("Image_fly", icon.asText());
        if (auto start = ui("Node_callPoint")) fly->setPosition(start->getPosition());
        fly->setVisible(true);
        if (slot) fly->runAction(platform::MoveTo::create(kFlyTime, slot->getPosition()));
    }
    // Timed apart from the MoveTo, so the chain goes on even if the flying image or the slot node
    // is not found.
    after(kFlyTime, &CrossChipView::fillNext);
}

void CrossChipView::fillNext() {
    // Looked up anew for each chip, so a bag redraw between two steps moves the later chips to
    // whatever slot is then empty.
    const int target = firstEmpty();
    if (target >= 0 && !m_queue.empty()) {
        fillSlot(target, m_queue.front());
        m_queue.pop_front();
    } else {
        m_queue.clear();
    }
    // The last chip starts the turn in the same call. Three chips fill at 1.3, 1.4 and 1.5 s after
    // the reply, and the carousel starts at 1.5 s.
    if (m_queue.empty()) {
        turn();
        return;
    }
    after(kFillGap, &CrossChipView::fillNext);
}

void CrossChipView::turn() {
    const int tier = tierOf(Value(m_tier));
    // Tier 0 is tested first, since it would index m_boxPos at -1.
    if (tier == 0 || m_boxPos[tier - 1] == 1) {
        stopTurn();
        return;
    }
    for (int i = 0; i < kTiers; ++i) {
        // The front box goes to the back and the others move up one: places 1 2 3 4 5 become 5 1 2
        // 3 4, which brings tier 2 forward. From tier 1 to tier 4 takes three steps, and no turn
        // takes more than four.
        m_boxPos[i] = m_boxPos[i] == 1 ? kTiers : m_boxPos[i] - 1;
        if (auto box = ui(slotName("Image_box", i)))
            box->runAction(platform::MoveTo::create(kTurnStep, m_positions[m_boxPos[i] - 1]));
    }
    // The pause lets each box finish its move before the next one starts.
    after(kTurnStep + kTurnPause, &CrossChipView::turn);
}

// Keeps the scheduled action in m_effect so that startEffect can stop it. The step runs on a view
// found by id, not on a captured pointer.
void CrossChipView::after(float seconds, void (CrossChipView::*step)()) {
    const ObjectId self = getObjectID();
    m_effect = runAction(platform::Sequence::create({
        platform::DelayTime::create(seconds),
        platform::CallFunc::create([self, step] {
            if (auto view = functions::getObjectByIDAs<CrossChipView>(self)) (view.get()->*step)();
        }),
    }));
}

void CrossChipView::stopTurn() {
    // The chain is over, so the handle is dropped and the next startEffect has nothing to stop.
    m_effect.reset();
    m_locked = false;
    const NodeSet nodes(*this);
    nodes.show("Image_fly", false);
    const Value name = SysData::getChipGainBaseData(Value(m_tier)).get("name");
    nodes.text("Text_energy", name.isNil() ? "" : name.toText());
    // The cost depends on m_tier, which startEffect may have changed.
    drawCost();
}

// Static, and its callback captures nothing, so the exchange dialog can use it too and it does not
// need this page to stay open.
void CrossChipView::offerChipPanel() {
    const Value sure = Value(platform::Function([](const Args&) {
        auto& views = ViewManager::getInstance();
        views.openView(ViewConst::FORMATION_VIEW());
        // The formation view is fetched only after openView; if it is not there, the chip panel is
        // simply not opened.
        if (auto team = views.getViewAs<FormationView>(ViewConst::FORMATION_VIEW())) team->openChipView();
        return Value();
    }));
    uifunctions::showConfirmTip(functions::getString(kBagFull), sure);
}

void CrossChipView::OnCloseClick(const Args&) {
    if (!m_locked) ViewManager::getInstance().closeView(ViewConst::CROSSSCHIP_VIEW());
}

void CrossChipView::OnRuleClick(const Args&) {
    if (!m_locked) ViewManager::getInstance().openView(ViewConst::RULEINFO_VIEW(), Value(kRulesPage));
}

void CrossChipView::OnCallClick(const Args&) {
    // The one-key mark only travels with the request; slots and carousel wait for the CALL_CHIP
    // reply.
    if (!m_locked) CrossService::callChip(m_oneKey);
}

void CrossChipView::OnReceiveClick(const Args&) {
    if (!m_locked) CrossService::receiveChip(kCollect);
}

void CrossChipView::OnSellClick(const Args&) {
    if (m_locked) return;
    // The sell request leaves only from this callback; the click itself just opens the confirm.
    const Value sure = Value(platform::Function([](const Args&) {
        CrossService::receiveChip(kSellJunk);
        return Value();
    }));
    uifunctions::showConfirmTip(functions::getString(kSellAsk), sure, functions::getString(kSellLabel));
}

void CrossChipView::OnGalaxyClick(const Args&) {
    if (m_locked) return;
    // A prompt silenced for today sends the summon straight away; otherwise the dialog sends it on
    // sure.
    if (CrossGalaxyChipView::askedNotToday(platform::Clock::localNow()))
        CrossService::callGalaxyChip();
    else
        ViewManager::getInstance().openView(ViewConst::CROSSSGALAXYCHIP_VIEW());
}

void CrossChipView::OnUniversalClick(const Args&) {
    if (!m_locked) ViewManager::getInstance().openView(ViewConst::CROSSSCHIPEXCHANGE_VIEW());
}

void CrossChipView::OnOneKeyClick(const Args&) {
    if (m_locked) return;
    // A missing VIP level counts as 0. Below level 3 the mark stays as it was, and the confirm
    // leads to the recharge page.
    if (Player::getVipLevel().toNumber().value_or(0) < kOneKeyVip) {
        const Value sure = Value(platform::Function([](const Args&) {
            auto home = ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
            if (auto main = std::dynamic_pointer_cast<MainView>(home)) main->openRechargeView();
            return Value();
        }));
        uifunctions::showConfirmTip(functions::getString(kNeedVip), sure);
        return;
    }
    m_oneKey = !m_oneKey;
    NodeSet(*this).show("Image_oneKeyMark", m_oneKey);
}

// Buttons are bound by handler name, so each string here must match the one given to
// bindButtonClick in the constructor.
PLATFORM_DEFINE_METHODS(CrossChipView, (BaseUI)) {
    t.add("OnCloseClick", &CrossChipView::OnCloseClick);
    t.add("OnRuleClick", &CrossChipView::OnRuleClick);
    t.add("OnCallClick", &CrossChipView::OnCallClick);
    t.add("OnReceiveClick", &CrossChipView::OnReceiveClick);
    t.add("OnSellClick", &CrossChipView::OnSellClick);
    t.add("OnGalaxyClick", &CrossChipView::OnGalaxyClick);
    t.add("OnUniversalClick", &CrossChipView::OnUniversalClick);
    t.add("OnOneKeyClick", &CrossChipView::OnOneKeyClick);
}

}  // namespace qorble
