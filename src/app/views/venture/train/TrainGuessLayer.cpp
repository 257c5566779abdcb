/*
 * Runs one bet on one pairing in two states, before and after it is placed, and isPlaced picks the
 * state from the pairing record itself. Taps on a side or a wager change m_chosen and m_wager, and
 * showEstimate then updates the payout and the bet button. Button_guess sends the bet but changes
 * nothing locally. The reply is merged into the record, and refresh then switches the page to its
 * placed look.
 */
#include "app/views/venture/train/TrainGuessLayer.h"

#include <string>

#include "app/cache/Cache.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/tables/GuildTables.h"
#include "app/net/MsgID.h"
#include "app/net_service/TrainService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/train/TrainConfig.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

// A missing or non-numeric id becomes 0.
double roleIdOf(const Value& value) { return value.toNumber().value_or(0); }

}  // namespace

TrainGuessLayer::TrainGuessLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The tabs only show which side is chosen; side taps come in through Button_bet1 and
    // Button_bet2.
    for (const char* tab : {"Image_tab1", "Image_tab2"})
        if (auto node = ui<Widget>(tab)) node->setTouchEnabled(false);
    for (int i = 1; i <= kWagers; ++i) {
        auto button = ui(numbered("Button_sum", i));
        if (!button) continue;
        setButtonGroup("wager", button);
        // Each handler keeps its own copy of i, the wager index from 1 to kWagers. Once a bet is
        // placed, taps no longer move the selection.
        addTouchEventListener(button, [this, i](Widget& sender, TouchEventType type, const Args&) {
            if (type != TouchEventType::Ended || isPlaced()) return;
            __selectButton__(sender);
            chooseWager(i);
        });
    }
    refresh();
}

// Fetched anew on each call and not kept in a member, so callers see what a reply has merged in.
Value TrainGuessLayer::pairing() const { return getData().get("groupData"); }

Value TrainGuessLayer::wagerRow() const { return Cache::getBetConfig(getData().get("configId")); }

double TrainGuessLayer::wager(int index) const {
    return GuildTables::wagerAmount(wagerRow(), index);
}

// Decided by the record alone, so a pairing already bet on opens in the placed state. A missing
// betId counts as 0, not placed.
bool TrainGuessLayer::isPlaced() const { return pairing().get("betId").toNumber().value_or(0) > 0; }

// The wager is checked first: with neither wager nor side chosen the result is -1, not -2.
int TrainGuessLayer::readiness() const {
    if (m_wager < 1) return -1;
    if (!m_chosen[TRAIN_SIDE::LEFT] && !m_chosen[TRAIN_SIDE::RIGHT]) return -2;
    return 0;
}

void TrainGuessLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::TRAIN_GUESS || msgFlag.toNumber() != 1) return;
    // The merge must come before refresh, because refresh reads betId from this same record to
    // choose between the two looks.
    functions::updateTable(pairing(), msgData.get("info"));
    refresh();
}

void TrainGuessLayer::refresh() { isPlaced() ? showAfter() : showBefore(); }

void TrainGuessLayer::showContestants() {
    const Value record = pairing();
    uifunctions::setLabel(ui("Text_name1"), rows::text(record, "name"));
    uifunctions::setLabel(ui("Text_name2"), rows::text(record, "targetName"));
    setImage(ui("Image_head1"), functions::getRoleIcon(record.get("icon")));
    setImage(ui("Image_head2"), functions::getRoleIcon(record.get("targetIcon")));
}

// Draws the open state from m_chosen and m_wager, so a refresh without a bet keeps the choices
// made so far.
void TrainGuessLayer::showBefore() {
    for (const char* name : {"Image_bet1", "Image_bet2", "Image_yitouzhu"})
        if (auto node = ui(name)) node->setVisible(false);
    for (int side : {TRAIN_SIDE::LEFT, TRAIN_SIDE::RIGHT}) setSide(side, m_chosen[side]);
    if (auto button = ui<Widget>("Button_guess")) button->setEnabled(false);
    uifunctions::setLabel(ui("Text_guess"), functions::getString(9000011));
    showContestants();
    for (int i = 1; i <= kWagers; ++i)
        uifunctions::setLabel(ui(numbered("Text_sum", i)), Value(wager(i)).toText());
    // Comes after the disable above and has the last word on Button_guess: it stays off unless
    // both a side and a wager are chosen.
    showEstimate();
}

// Choosing a side clears the other one first.
void TrainGuessLayer::setSide(int side, bool chosen) {
    if (isPlaced()) return;
    const int other = side == TRAIN_SIDE::LEFT ? TRAIN_SIDE::RIGHT : TRAIN_SIDE::LEFT;
    // The nested call passes false, so it cannot recurse again. At most one side is ever chosen,
    // which OnClick_ui_Button_guess relies on.
    if (chosen && m_chosen[other]) setSide(other, false);
    m_chosen[side] = chosen;
    // The chosen tab is the one that is not bright.
    if (auto tab = ui<Widget>(numbered("Image_tab", side))) tab->setBright(!chosen);
    const bool any = m_chosen[TRAIN_SIDE::LEFT] || m_chosen[TRAIN_SIDE::RIGHT];
    if (auto panel = ui("Node_guess")) panel->setVisible(any);
    // With no side chosen both bet buttons show; otherwise only the chosen side's button stays, so
    // it can be tapped again to undo the choice.
    for (int s : {TRAIN_SIDE::LEFT, TRAIN_SIDE::RIGHT})
        if (auto button = ui(numbered("Button_bet", s))) button->setVisible(!any || m_chosen[s]);
    showEstimate();
}

// Flips one side. With left chosen, a tap on left clears it, and setSide brings both bet buttons
// back.
void TrainGuessLayer::tapSide(int side) { setSide(side, !m_chosen[side]); }

void TrainGuessLayer::chooseWager(int index) {
    m_wager = index;
    showEstimate();
}

// The estimate stays 0 until side and wager are both set; a wager of 500 then shows 1000. wager is
// called only when ready, so the initial -1 is never used as an index.
void TrainGuessLayer::showEstimate() {
    const bool ready = readiness() == 0;
    if (auto button = ui<Widget>("Button_guess")) button->setEnabled(ready && !isPlaced());
    uifunctions::setLabel(ui("Text_predict"), Value(ready ? kPayout * wager(m_wager) : 0).toText());
}

// Draws the placed state from the record, not from m_chosen, so it also works when the pop-up
// opens on an older bet.
void TrainGuessLayer::showAfter() {
    const Value record = pairing();
    for (const char* name :
         {"Image_bet1", "Image_bet2", "Button_bet1", "Button_bet2", "Node_guess"})
        if (auto node = ui(name)) node->setVisible(false);
    if (auto button = ui<Widget>("Button_guess")) button->setEnabled(false);
    uifunctions::setLabel(ui("Text_guess"), functions::getString(9000012));
    // isPlaced has made sure this is above 0, so a contestant without an id, read as 0, cannot
    // match. A bet matching neither contestant shows no marker.
    const double bet = roleIdOf(record.get("betId"));
    if (bet == roleIdOf(record.get("roleId"))) {
        if (auto marker = ui("Image_bet1")) marker->setVisible(true);
    } else if (bet == roleIdOf(record.get("targetRoleId"))) {
        if (auto marker = ui("Image_bet2")) marker->setVisible(true);
    }
    if (auto stamp = ui("Image_yitouzhu")) stamp->setVisible(true);
    if (auto marker = ui("Image_move"); marker && ui("Node_move"))
        marker->setPosition(convertLocalPositon(*marker, *ui("Node_move")));
    // The record holds the bet's config id, while wager takes an index, so it is converted back
    // first. Text_sum4 is separate from the three labels showBefore fills.
    const auto index = GuildTables::wagerIndexOfBet(
        static_cast<std::int64_t>(record.get("betConfigId").toNumber().value_or(0)));
    uifunctions::setLabel(ui("Text_sum4"), Value(wager(static_cast<int>(index))).toText());
    showContestants();
}

void TrainGuessLayer::OnClick_ui_Button_bet1(const Args& args) {
    if (uifunctions::touchEnded(args)) tapSide(TRAIN_SIDE::LEFT);
}

void TrainGuessLayer::OnClick_ui_Button_bet2(const Args& args) {
    if (uifunctions::touchEnded(args)) tapSide(TRAIN_SIDE::RIGHT);
}

void TrainGuessLayer::OnClick_ui_Button_guess(const Args& args) {
    if (!uifunctions::touchEnded(args) || isPlaced() || readiness() != 0) return;
    const Value record = pairing();
    // Readiness 0 means exactly one side is chosen, so if it is not left it must be right.
    const Value winner = record.get(m_chosen[TRAIN_SIDE::LEFT] ? "roleId" : "targetRoleId");
    TrainService::sendGuess(record.get("recordId"), winner, m_wager);
}

// Hands lookTeam both contestants: the right one as the first argument, the left one as the
// fourth. It works before and after a bet.
void TrainGuessLayer::OnClick_ui_Button_contrast(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    const Value record = pairing();
    uifunctions::lookTeam(Value(roleIdOf(record.get("targetRoleId"))), {}, {},
                          record.get("roleId"));
}

void TrainGuessLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(TrainGuessLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_bet1", &TrainGuessLayer::OnClick_ui_Button_bet1);
    t.add("OnClick_ui_Button_bet2", &TrainGuessLayer::OnClick_ui_Button_bet2);
    t.add("OnClick_ui_Button_guess", &TrainGuessLayer::OnClick_ui_Button_guess);
    t.add("OnClick_ui_Button_contrast", &TrainGuessLayer::OnClick_ui_Button_contrast);
    t.add("OnClick_ui_Button_close", &TrainGuessLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
