/*
 * Runs the two card strips, takes the player's pick and stages the server's outcome as if the
 * cards had decided it. The constructor builds the cards, and OnEnter starts the strips. A pick
 * freezes them and either uses the outcome held in m_oneResult or sends a request and waits.
 * HandlerResult then moves both strips, turns an upper card over and ends in another round or the
 * result page. m_waiting and m_staging mark the two busy phases; a new pick is refused in both,
 * and they decide what becomes of an arriving reply.
 */
#include "app/views/venture/work/WorkFingerView.h"

#include <cmath>

#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/core/CCSLoader.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net/NetEvent.h"
#include "app/net_service/WorkService.h"
#include "app/utils/Print.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/work/WorkRules.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::ScrollView;

namespace {

constexpr const char* kCardLayout = "WorkFingerListLayer.csb";
constexpr const char* kPositionKey = "__finger_position__";
constexpr const char* kTimeoutAction = "reply_timeout";
constexpr const char* kStageAction = "stage";
constexpr const char* kRevealAction = "reveal";

std::string cardImage(int picture) { return "resource/risk/risk_guess" + std::to_string(picture) + ".png"; }

// Face up means flipped vertically and enabled, face down means unflipped and disabled. A null
// card is accepted because upperCard returns one for a position outside the list.
void faceUp(const NodePtr& card, bool up) {
    if (!card) return;
    card->setScaleY(up ? -1.0f : 1.0f);
    if (auto w = std::dynamic_pointer_cast<platform::ui::Widget>(card)) w->setEnabled(up);
}

}  // namespace

int WorkFingerView::revealedPosition(int s, float x, float w, int r) {
    // q is the card at the left edge of the view: with x = -250 and w = 100 it is 3, the card
    // covering 200 to 300. A width of 0 falls back to card 1 and avoids the division.
    const int q = w > 0 ? -static_cast<int>(std::floor(x / w)) : 1;
    // C++ keeps the sign of the dividend in %, so -1 % 3 is -1; adding 3 first brings it to 2.
    // This matters when x is positive enough to make q negative.
    const auto mod3 = [](int v) { return ((v % 3) + 3) % 3; };
    // Adding mod3(s) - mod3(q) moves q to a nearby card with the picture of s, and r then steps to
    // the neighbouring picture. With s = 5 and q = 3, t is 5 for a draw, 4 for a win and 6 for a
    // loss: pictures 3, 2 and 1 against the picked 3.
    int t = q + mod3(s) - mod3(q) - r;
    // A view wider than the strip allows would put t outside the strip: same picture, 3 apart.
    while (t < 1) t += 3;
    while (t > kCards) t -= 3;
    return t;
}

int WorkFingerView::figureOf(const Value& avatarId) {
    const double id = avatarId.toNumber().value_or(0);
    return id >= 200 && id < 300 ? 5 : 4;
}

WorkFingerView::WorkFingerView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The game has no way out of its own: an outcome held or being staged is already counted
    // by the screens below, and closing would lose its result.
    if (auto close = ui("Button_close")) close->setVisible(false);
    listenGlobalEvent(NetEvent::kRequestRefused, "OnRequestRefused");
    listenGlobalEvent(NetEvent::kConnectionLost, "OnConnectionLost");
    ShowFingetList();
}

// Builds both strips in one pass and keeps weak references to the cards by position. Position n
// sits at index n - 1, which upperCard and lowerCard rely on, so a card must be added to its list
// in the order of the loop.
void WorkFingerView::ShowFingetList() {
    auto upper = ui<ScrollView>("ScrollView_finger1");
    auto lower = ui<ScrollView>("ScrollView_finger2");
    for (int i = 1; i <= kCards && upper && lower; ++i) {
        for (auto* strip : {&upper, &lower}) {
            NodePtr cell = CCSLoader::loadFile(kCardLayout);
            m_cardWidth = cell->getContentSize().width;
            cell->setPosition(static_cast<float>(i - 1) * m_cardWidth, 0);
            (*strip)->addChild(cell);
            auto card = cell->seekByName("Button_finger");
            if (!card) continue;
            setButtonImage(card, cardImage(pictureAt(i)));
            if (strip == &upper) {
                faceUp(card, false);
                m_hideList.push_back(card);
            } else {
                // The position travels with the card, as the click handler gets just the clicked
                // node.
                card->setUserData(kPositionKey, Value(i));
                bindButtonClick(card, "OnCardClick");
                m_ownList.push_back(card);
            }
        }
    }
    for (auto* strip : {&upper, &lower})
        if (*strip) (*strip)->setInnerContainerSize({kCards * m_cardWidth, upper->getContentSize().height});
    const Value trouble = getData().get("troubleMonsterId");
    if (trouble.toNumber()) setImage(ui("Image_boss"), "resource/bg/bg_work" + platform::numberToText(*trouble.toNumber()) + ".png");
    setImage(ui("Image_role"), "resource/bg/bg_work" + std::to_string(figureOf(Player::getIcon())) + ".png");
    const auto troubleId = static_cast<std::int64_t>(trouble.toNumber().value_or(0));
    uifunctions::setLabel(ui("Text_boss"), functions::getString(kBossText, {Value(WorkRules::troubleMakerName(troubleId))}));
    swallow(false);
}

NodePtr WorkFingerView::upperCard(int position) const {
    return position >= 1 && position <= static_cast<int>(m_hideList.size()) ? m_hideList[position - 1].lock() : nullptr;
}

NodePtr WorkFingerView::lowerCard(int position) const {
    return position >= 1 && position <= static_cast<int>(m_ownList.size()) ? m_ownList[position - 1].lock() : nullptr;
}

void WorkFingerView::swallow(bool on) {
    if (auto mask = ui<Widget>("Panel_mask")) mask->setTouchEnabled(on);
}

void WorkFingerView::OnEnter() {
    BaseUI::OnEnter();
    runStrips();
}

// The pictures repeat every three cards, and the ends of the run use that. With a view three cards
// wide the upper strip goes from -3w to -6w, exactly one cycle, so the jump back by Place shows
// the same pictures. The lower strip runs the same stretch the other way.
void WorkFingerView::runStrips() {
    swallow(false);
    auto upper = ui<ScrollView>("ScrollView_finger1");
    auto lower = ui<ScrollView>("ScrollView_finger2");
    if (!upper || !lower) return;
    const float w = cardWidth();
    const float left = -3 * w;
    const float right = -kCards * w + upper->getContentSize().width + 3 * w;
    const auto run = [](const std::shared_ptr<ScrollView>& strip, float from, float to) {
        const auto& inner = strip->getInnerContainer();
        // Also ends a staging move, so a new run does not compete with an old action for the
        // position.
        inner->stopAllActions();
        const float y = inner->getPositionY();
        inner->setPosition(from, y);
        inner->runAction(platform::RepeatForever::create(platform::Sequence::create(
            {platform::MoveTo::create(kRunSeconds, {to, y}), platform::Place::create({from, y})})));
    };
    run(upper, left, right);
    run(lower, right, left);
}

void WorkFingerView::stopStrips() {
    for (const char* name : {"ScrollView_finger1", "ScrollView_finger2"})
        if (auto strip = ui<ScrollView>(name)) strip->getInnerContainer()->stopAllActions();
}

void WorkFingerView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::WORK_RESCUE) return;
    const double res = rows::num(msgData, "res");
    if (res != 1 && res != 2 && res != 3) {
        gprint("rescue: unknown outcome " + msgData.get("res").toText() + "; nothing staged");
        return;  // a pick waiting for it is released by its time-out
    }
    // The first outcome belongs to the request that opened the game and is held for the first
    // pick. Later ones are staged if a pick waits, held if the game is idle, and dropped while
    // another outcome is being staged.
    if (!m_towClick) {
        m_towClick = true;
        m_oneResult = res;
    } else if (m_waiting) {
        HandlerResult(res);
    } else if (!m_staging) {
        m_oneResult = res;  // a late answer to a pick given up on: the next pick stages it
    }
}

void WorkFingerView::OnCardClick(const Args& args) {
    auto card = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!card || m_waiting || m_staging) return;
    swallow(true);
    // The strips have to stand still before staging, because the revealed card is worked out from
    // where the upper strip stopped.
    stopStrips();
    m_selIndex = static_cast<int>(card->getUserData(kPositionKey).toNumber().value_or(0));
    if (m_oneResult) {
        const double res = *m_oneResult;
        // Cleared before staging, so one outcome serves one pick; after a draw the next pick asks
        // the server again.
        m_oneResult.reset();
        HandlerResult(res);
        return;
    }
    // Set before the request goes out, so its reply or refusal is taken as belonging to this pick.
    m_waiting = true;
    WorkService::rescue(getData().get("roleId"), getData().get("index"));
    doWithDelay(kReplyTimeout, [this] {
        functions::showCommonTips(Value(std::string(NetEvent::kUnknownErrorText) + "(" +
                                        std::to_string(MsgID::WORK_RESCUE) + ")"));
        giveUp();
    }, kTimeoutAction);
}

void WorkFingerView::OnRequestRefused(const Args& args) {
    // The network layer has shown why.
    if (m_waiting && !args.empty() && args[0].toNumber() == MsgID::WORK_RESCUE) giveUp();
}

void WorkFingerView::OnNetRefused(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetRefused(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::WORK_RESCUE) return;
    // A refused first attempt leaves no outcome to hold: the game has nothing to play.
    if (m_waiting || !m_towClick) giveUp();
}

// The request went with the connection: no outcome comes for this pick.
void WorkFingerView::OnConnectionLost(const Args&) {
    if (m_waiting) giveUp();
}

// The attempt's outcome will not come: the game closes, and the plot screen below reloads
// on whatever reply still arrives.
void WorkFingerView::giveUp() {
    // Without this the time-out could still fire, show its toast and close the page a second time.
    stopActionByName(kTimeoutAction);
    m_waiting = false;
    onClose(false);
}

// Stages an outcome in three steps: both strips slide for 0.3 s, the upper card turns over, and
// after 1 s the round ends. Touches stay swallowed all the way; after a draw runStrips lets them
// through again.
void WorkFingerView::HandlerResult(double res) {
    stopActionByName(kTimeoutAction);
    m_waiting = false;
    m_staging = true;
    // Turns the server's 1, 2, 3 into 1, 0, -1 for win, draw and loss, the form revealedPosition
    // and the result page work with.
    const int r = static_cast<int>(2 - res);
    const float w = cardWidth();
    auto upper = ui<ScrollView>("ScrollView_finger1");
    auto lower = ui<ScrollView>("ScrollView_finger2");
    if (!upper || !lower) return;
    const auto& lowerInner = lower->getInnerContainer();
    // Brings the picked card one card width in from the left edge. Card 5 with w = 100 lies at 400
    // in the strip; moving the strip to -300 shows it at 100. The upper card is placed by the same
    // sum, so the two end up above each other.
    lowerInner->runAction(platform::MoveTo::create(
        kStageSeconds, {-static_cast<float>(m_selIndex - 2) * w, lowerInner->getPositionY()}));
    const auto& upperInner = upper->getInnerContainer();
    // Reads the upper strip's position before its move starts; afterwards it would no longer be
    // where the player saw it stop.
    const int t = revealedPosition(m_selIndex, upperInner->getPositionX(), w, r);
    upperInner->runAction(platform::MoveTo::create(kStageSeconds, {-static_cast<float>(t - 2) * w, upperInner->getPositionY()}));
    doWithDelay(kStageSeconds, [this, t, r] {
        faceUp(upperCard(t), true);
        doWithDelay(kRevealSeconds, [this, t, r] {
            m_staging = false;
            if (r == 0) {
                functions::showCommonTips(Value(functions::getString(kTryAgainText)));
                // The card is turned back before the strips run, or the next round would start
                // with one upper card showing.
                faceUp(upperCard(t), false);
                runStrips();
                return;
            }
            onClose(false);
            // r is captured by value, so it is still at hand after the page has closed.
            ViewManager::getInstance().openView(ViewConst::WORKFINGERRESULT_VIEW(), Value(r));
        }, kRevealAction);
    }, kStageAction);
}

PLATFORM_DEFINE_METHODS(WorkFingerView, (BaseUI)) {
    t.add("OnCardClick", &WorkFingerView::OnCardClick);
    t.add("OnRequestRefused", &WorkFingerView::OnRequestRefused);
    t.add("OnConnectionLost", &WorkFingerView::OnConnectionLost);
}

}  // namespace qorble
