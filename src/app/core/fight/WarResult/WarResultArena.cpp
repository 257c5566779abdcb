/*
 * Shows the outcome of an arena fight and, after a win, three cards of which the player turns one.
 * A tap, the timer started by initWinUI and the closing of the screen all end in turnOverAward,
 * where m_Turned lets only the first of them through. Fighting again is guarded by m_AgainPending,
 * which is set before the request goes out and cleared by its reply or by the refusal event.
 */
#include "app/core/fight/WarResult/WarResultArena.h"

#include "app/core/fight/WarRecordReader.h"
#include "app/net/MsgID.h"
#include "app/net/NetEvent.h"
#include "app/net_service/ArenaService.h"
#include "app/views/common/UIFunction.h"
#include "platform/Random.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// The timer is started in initWinUI and stopped in turnOverAward under this one name.
constexpr const char* kAutoTurn = "waitTurnOver";
constexpr const char* kZoom = "zoom";

// An id that is no whole number gives an empty optional, which equals no message id, so the answer
// is false.
bool isArenaFight(const Value& msgId) {
    return checkedWhole(msgId) == static_cast<std::int64_t>(MsgID::GET_ARENA_FIGHT);
}

}  // namespace

PLATFORM_DEFINE_METHODS(WarResultArena, (WarResultBase)) {
    t.add("OnClick_ui_Button_jan1", &WarResultArena::OnClick_ui_Button_jan1);
    t.add("OnClick_ui_Button_jan2", &WarResultArena::OnClick_ui_Button_jan2);
    t.add("OnClick_ui_Button_jan3", &WarResultArena::OnClick_ui_Button_jan3);
    t.add("OnClick_ui_Button_contrast", &WarResultArena::OnClick_ui_Button_contrast);
    t.add("OnClick_ui_Button_again", &WarResultArena::OnClick_ui_Button_again);
    // The constructor listens for the refusal event by this same name, so the two texts must be
    // changed together.
    t.add("eventRequestRefused", &WarResultArena::eventRequestRefused);
}

WarResultArena::WarResultArena(const CreateKey& key, ViewEntryPtr entry, Value data)
    : WarResultBase(key, std::move(entry), std::move(data)) {
    listenGlobalEvent(NetEvent::kRequestRefused, "eventRequestRefused");
}

void WarResultArena::initWinUI() {
    showNode("Node_win");
    setText("Text_jgold", numberText("arena_badge"));
    setText("Text_jexp", numberText("arena_exp"));
    setText("AtlasLabel_rank1", numberText("arena_beforeIndex"));
    setText("AtlasLabel_rank2", numberText("arena_index"));
    playUIAnimation(kZoom, true);
    // Everything on a card (item, quality frame, name) is mirrored, so that it reads the right
    // way once the card has turned.
    for (int k = 1; k <= 3; ++k) {
        if (auto item = ui("Image_jitem" + std::to_string(k))) item->setVisible(false);
        // Negating the scale keeps its size, but a second run over the same children would turn
        // them back, so this may happen only once per card.
        if (auto card = ui("Button_jan" + std::to_string(k)))
            for (const auto& child : card->getChildren()) child->setScaleX(-child->getScaleX());
    }
    // The timer keeps the id and not the panel. If the panel is gone when the timer fires, the
    // lookup gives null and nothing happens.
    const ObjectId self = getObjectID();
    doWithDelay(
        kAutoTurnSeconds,
        [self] {
            if (auto panel = functions::getObjectByIDAs<WarResultArena>(self))
                panel->turnRandomCard();
        },
        kAutoTurn);
}

void WarResultArena::initLostUI() {
    showNode("Node_lose");
    setText("Text_lgold", numberText("arena_badge"));
    setText("Text_lexp", numberText("arena_exp"));
}

// After a win with no card turned, the first call turns one and returns true. The next call finds
// m_Turned set and returns false.
bool WarResultArena::destroyCallback() {
    if (!isWin() || m_Turned) return false;
    turnRandomCard();
    return true;
}

// Chance picks the card and not the prize: whichever card turns, turnOverAward shows the first
// entry of arena_baseGoods on it.
void WarResultArena::turnRandomCard() {
    turnOverAward(static_cast<int>(platform::Random::shared().nextInt(1, 3)));
}

void WarResultArena::loadCard(int k, const Value& reward) {
    const std::string n = std::to_string(k);
    uifunctions::loadItemByData(reward, ui("Image_jitem" + n), ui("Image_jplty" + n),
                                ui("Text_jname" + n));
}

void WarResultArena::turnOverAward(int k) {
    if (m_Turned || k < 1 || k > 3) return;
    // Holds the number of the turned card and is set before the animation starts, so a second tap
    // during the turn does nothing.
    m_Turned = k;
    const Value prize = getWarData().get("arena_baseGoods").get(1);
    // A missing prize becomes an empty table, so that loadCard is handed a table in either case.
    loadCard(k, prize.isNil() ? Value::table() : prize);
    const ObjectId self = getObjectID();
    uifunctions::rotationZ(
        ui("Button_jan" + std::to_string(k)), kTurnSeconds, ui("Image_jitem" + std::to_string(k)),
        nullptr, [self, k] {
            auto panel = functions::getObjectByIDAs<WarResultArena>(self);
            if (!panel) return;
            const Value others = panel->getWarData().get("arena_goodList");
            // Counts the entries of arena_goodList apart from the card numbers, as the chosen card
            // takes none. With k = 2, card 1 shows entry 1 and card 3 shows entry 2.
            int entry = 0;
            for (int card = 1; card <= 3; ++card) {
                if (card == k) continue;
                const Value reward = others.get(++entry);
                panel->loadCard(card, reward.isNil() ? Value::table() : reward);
                uifunctions::rotationZ(panel->ui("Button_jan" + std::to_string(card)),
                                       kTurnSeconds, panel->ui("Image_jitem" + std::to_string(card)));
            }
        });
    // The cards keep their touches (a tap on one must not fall through and close the
    // screen); turnOverAward turns nothing more.
    stopActionByName(kAutoTurn);
    stopUIAnimation(kZoom);
}

void WarResultArena::OnClick_ui_Button_jan1(const Args& args) {
    if (touchEnded(args)) turnOverAward(1);
}

void WarResultArena::OnClick_ui_Button_jan2(const Args& args) {
    if (touchEnded(args)) turnOverAward(2);
}

void WarResultArena::OnClick_ui_Button_jan3(const Args& args) {
    if (touchEnded(args)) turnOverAward(3);
}

void WarResultArena::OnClick_ui_Button_contrast(const Args& args) {
    if (!touchEnded(args)) return;
    const Value roleId = getWarData().get("arena_atkRoleId");
    if (!roleId.isNil()) uifunctions::lookTeam(roleId);
}

void WarResultArena::OnClick_ui_Button_again(const Args& args) {
    if (!touchEnded(args)) return;
    const Value index = getWarData().get("arena_atkIndex");
    // One request until its reply: a second fight reply would start the battle twice.
    if (index.isNil() || m_AgainPending || !clickInterval(kAgainInterval)) return;
    // Set before the call, so that an answer arriving during it could still clear the mark instead
    // of being overwritten.
    m_AgainPending = true;
    ArenaService::startArenaWar(index);
}

// Any answer to the fight-again request, whatever its flag, lets the button ask again.
bool WarResultArena::actsOnFlag(const Value& msgId, const Value& msgFlag) const {
    return WarResultBase::actsOnFlag(msgId, msgFlag) || isArenaFight(msgId);
}

void WarResultArena::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    WarResultBase::OnNetMessage(msgId, msgFlag, msgData);
    // Replies to other messages leave the mark alone, as they say nothing about the fight request.
    if (isArenaFight(msgId)) m_AgainPending = false;
}

void WarResultArena::eventRequestRefused(const Args& args) {
    // The first argument is the id of the refused message; a refusal of another request does not
    // free the button.
    if (!args.empty() && isArenaFight(args[0])) m_AgainPending = false;
}

}  // namespace qorble
