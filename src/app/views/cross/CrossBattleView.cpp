/*
 * Draws a sixteen-slot knockout bracket from a single server answer and lets the player open its
 * matches. The view starts blank, then draw fills the first round, which records a role id for
 * each slot, and the later rounds light their edges by looking up which slots hold the winner's
 * id. Each match button keeps a state and its row: 1 to 8 are the first round, 9 to 12 the
 * quarter-finals, 13 and 14 the semi-finals and kMatches the final. A touch passes the stored row
 * to the betting or the record view, depending on the state.
 */
#include "app/views/cross/CrossBattleView.h"

#include <string>
#include <vector>

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/RowUtils.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/CrossService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/cross/CrossNames.h"
#include "app/views/cross/CrossSides.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {
constexpr int kRulesPage = 9;
constexpr int kBetLabel = 2000073, kRecordLabel = 2000074;
constexpr int kNextSignUp = 2000112, kBettingLeft = 2000113;
constexpr int kQuarterFinals = 4;
constexpr float kUprightFont = 15;

std::string n(int i) { return std::to_string(i); }

// The id must read as a number first, so a missing server id counts as no player.
bool hasPlayer(const Value& serverId) { return serverId.readsAsNumber() && !cross::isEmptySide(serverId); }

bool bothSides(const Value& row) { return hasPlayer(row.get("serverId")) && hasPlayer(row.get("targetServerId")); }

// 0, also read when the field is missing, means no winner yet. The later rounds test for -1 before
// they call setMatch, which would take it as a decided match.
double winnerOf(const Value& row) { return rows::num(row, "winnerRoleId", 0); }
}  // namespace

CrossBattleView::CrossBattleView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    bindButtonClick(ui("btn_rule"), "OnRuleClick");
    bindButtonClick(ui("btn_prize"), "OnPrizeClick");
    bindButtonClick(ui("btn_worship"), "OnWorshipClick");
    // The button number is captured by value, so each listener keeps its own.
    for (int button = 1; button <= kMatches; ++button)
        addTouchEventListener(ui("Button_match" + n(button)), [this, button](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended) onMatchTouched(button);
        });
    for (int slot = 1; slot <= kSlots; ++slot)
        for (const char* field : {"Text_name", "Text_server"})
            if (auto text = ui<platform::ui::Text>(field + n(slot))) {
                text->setFontSize(kUprightFont);
                text->setTextHorizontalAlignment(platform::ui::TextHAlignment::Center);
            }
    // The blank bracket stands until the answer comes. reset doesn't touch the time text, so it is
    // cleared separately, and it stays empty if no countdown starts.
    reset();
    NodeSet(*this).text("Text_time", "");
    CrossService::getCrossBattleInfo();
}

// Puts every edge, button and slot back to the undrawn state. The drawing methods count on this:
// they skip empty sides, and the semi-finals light the winner's edge without darkening the
// loser's. The time label goes back to the sign-up text, which a match open for betting replaces.
void CrossBattleView::reset() {
    const NodeSet nodes(*this);
    for (int j = 1; j <= kSlots; ++j) setMark(16, j, false);
    for (int j = 1; j <= 8; ++j) setMark(8, j, false);
    for (int j = 1; j <= 4; ++j) setMark(4, j, false);
    for (int button = 1; button <= kMatches; ++button) setState(button, Match::NotStarted);
    for (int slot = 1; slot <= kSlots; ++slot) {
        m_slotRole[slot] = Value();
        nodes.text("Text_name" + n(slot), "");
        nodes.text("Text_server" + n(slot), "");
    }
    nodes.show("Panel_champion", false);
    nodes.text("Text_timeLabel", functions::getString(kNextSignUp));
}

// The size is part of the node name, e.g. size 16 and index 3 give Image_edge16_3. If no image
// path is found, the edge keeps its picture.
void CrossBattleView::setMark(int size, int index, bool bright) {
    const char* prefix = size == 16 ? "SIXTEEN_" : size == 8 ? "EIGHT_" : "FOUR_";
    const auto path = ImageConst::get("CROSS_EDGE", std::string(prefix) + (bright ? "BRIGHT" : "DARK"));
    if (path) NodeSet(*this).picture("Image_edge" + n(size) + "_" + n(index), *path);
}

// State and row are stored together because a touch hands that row to the view it opens. The time
// label is shared by the whole bracket, so one match in betting is enough to change it.
void CrossBattleView::setState(int button, Match state, const Value& row) {
    m_state[button] = state;
    m_row[button] = row;
    const NodeSet nodes(*this);
    const std::string name = "Button_match" + n(button);
    switch (state) {
        case Match::NotStarted: nodes.text(name, "?"); break;
        case Match::Betting:
            nodes.text(name, functions::getString(kBetLabel));
            nodes.text("Text_timeLabel", functions::getString(kBettingLeft));
            break;
        case Match::Decided: nodes.text(name, functions::getString(kRecordLabel)); break;
    }
}

// A winner takes precedence over the two sides. With no winner and only one side known, the button
// keeps its state, which after reset is the question mark.
void CrossBattleView::setMatch(int button, const Value& row) {
    if (winnerOf(row) != 0)
        setState(button, Match::Decided, row);
    else if (bothSides(row))
        setState(button, Match::Betting, row);
}

// Both ends of the range are included.
bool CrossBattleView::slotsHold(int first, int last, const Value& roleId) const {
    for (int slot = first; slot <= last; ++slot)
        if (cross::sameRole(m_slotRole[slot], roleId)) return true;
    return false;
}

// The role id is stored even when the side is empty; only the texts are skipped, which leaves the
// blanks from reset.
void CrossBattleView::fillSlot(int slot, const Value& serverId, const Value& roleId, const Value& name) {
    m_slotRole[slot] = roleId;
    if (!hasPlayer(serverId)) return;
    const NodeSet nodes(*this);
    nodes.text("Text_name" + n(slot), cross::upright(crossPlainName(name)));
    nodes.text("Text_server" + n(slot), cross::upright("s" + serverId.toText()));
}

// Row k fills slots 2k-1 and 2k, so row 3 fills slots 5 and 6. A row with no player on either side
// leaves its button alone. Once there is a winner, each present side's edge is lit or darkened by
// comparing role ids.
void CrossBattleView::drawFirstRound(int k, const Value& row) {
    const int slots[2] = {2 * k - 1, 2 * k};
    const char* serverField[2] = {"serverId", "targetServerId"};
    const char* roleField[2] = {"roleId", "targetRoleId"};
    const char* nameField[2] = {"roleName", "targetRoleName"};
    for (int side = 0; side < 2; ++side) {
        const Value serverId = row.get(serverField[side]), roleId = row.get(roleField[side]);
        fillSlot(slots[side], serverId, roleId, row.get(nameField[side]));
        if (!hasPlayer(serverId)) continue;
        setMatch(k, row);
        if (winnerOf(row) != 0) setMark(16, slots[side], cross::sameRole(row.get("winnerRoleId"), roleId));
    }
}

// Each quarter-final owns two edges, and each edge covers two slots. For k = 2 the edges are 3 and
// 4, covering slots 5-6 and 7-8, and the button is 10. The edge whose slots hold the winner is
// lit, the other darkened.
void CrossBattleView::drawQuarterFinal(int k, const Value& row) {
    for (int pair = 0; pair < 2; ++pair) {
        const int mark = 2 * k - 1 + pair, first = 2 * mark - 1;
        if (winnerOf(row) == -1) {
            setMark(8, mark, false);
            continue;
        }
        setMatch(8 + k, row);
        if (winnerOf(row) != 0) setMark(8, mark, slotsHold(first, first + 1, row.get("winnerRoleId")));
    }
}

// Each edge covers four slots: with firstSlot 9, edge 3 stands for slots 9-12 and edge 4 for
// 13-16. The button is set before the check for a missing winner, so a match still to be played
// can open for betting.
void CrossBattleView::drawSemiFinal(int button, int firstSlot, const Value& row) {
    const int firstMark = (firstSlot + 3) / 4;  // slots 1-8 hold marks 1-2, slots 9-16 marks 3-4
    if (winnerOf(row) == -1) {
        setMark(4, firstMark, false);
        setMark(4, firstMark + 1, false);
        return;
    }
    setMatch(button, row);
    if (winnerOf(row) == 0) return;
    const Value winner = row.get("winnerRoleId");
    for (int half = 0; half < 2; ++half)
        if (slotsHold(firstSlot + 4 * half, firstSlot + 4 * half + 3, winner)) setMark(4, firstMark + half, true);
}

// The button is updated before the champion is worked out, so the match record can be opened even
// when no champion is shown.
void CrossBattleView::drawFinal(const Value& row) {
    const NodeSet nodes(*this);
    nodes.show("Panel_champion", false);
    if (winnerOf(row) == -1) return;
    setMatch(kMatches, row);
    if (winnerOf(row) == 0) return;
    const Value winner = row.get("winnerRoleId");
    // The bracket knows players by role id alone; a winner on neither side crowns nobody.
    const bool first = cross::sameRole(winner, row.get("roleId"));
    if (!first && !cross::sameRole(winner, row.get("targetRoleId"))) return;
    nodes.show("Panel_champion", true);
    nodes.text("Text_champion", first ? crossDisplayName(row.get("serverId"), row.get("roleName"))
                                      : crossDisplayName(row.get("targetServerId"), row.get("targetRoleName")));
    nodes.picture("Image_champion", functions::getRoleIcon(row.get(first ? "roleIcon" : "targetIcon")));
}

// First-round rows are drawn as they come, while later rounds are held back until the loop ends,
// because they search the slot roles the first round fills. The server may therefore mix the
// rounds, but the order within a round decides the place in the bracket. First-round rows beyond
// kSlots / 2 are dropped.
void CrossBattleView::draw(const Value& list) {
    reset();
    std::vector<Value> byRound[kFinal + 1];
    int firstRound = 0;
    for (const Value& row : rows::rowsOf(list)) {
        const double round = rows::num(row, "round", 0);
        if (round == 1) {
            if (firstRound < kSlots / 2) drawFirstRound(++firstRound, row);
        } else if (round >= 2 && round <= kFinal && round == static_cast<int>(round)) {
            byRound[static_cast<int>(round)].push_back(row);
        }
    }
    for (int k = 1; k <= kQuarterFinals && k <= static_cast<int>(byRound[2].size()); ++k)
        drawQuarterFinal(k, byRound[2][k - 1]);
    // The semi-finals have a round number each: 3 is the upper half, slots 1-8, and 4 the lower,
    // slots 9-16. Only the first row of each counts.
    if (!byRound[3].empty()) drawSemiFinal(13, 1, byRound[3].front());
    if (!byRound[4].empty()) drawSemiFinal(14, 9, byRound[4].front());
    if (!byRound[5].empty()) drawFinal(byRound[5].front());
}

// A missing, unreadable or non-positive time starts no timer.
void CrossBattleView::startCountdown(const Value& leftSec) {
    const std::int64_t seconds = rows::toInt(leftSec.toNumber().value_or(0));
    if (seconds <= 0) return;
    uifunctions::creatCoolTimer(static_cast<double>(seconds), 1, ui("Text_time"),
                                [](std::int64_t left) { return functions::formatTime2ToHourMinSec(left); });
}

void CrossBattleView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Drawn once per opening: a later answer (another screen's ask) leaves the bracket as it is.
    if (msgId.asInt() != MsgID::CROSS_BATTLEINFO || msgFlag.toNumber() != 1.0 || m_drawn) return;
    m_drawn = true;
    draw(msgData.get("topWarList"));
    startCountdown(msgData.get("leftSec"));
}

// A match that hasn't started ignores the touch.
void CrossBattleView::onMatchTouched(int button) {
    auto& views = ViewManager::getInstance();
    if (m_state[button] == Match::Betting)
        views.openView(ViewConst::CROSSSGUESS_VIEW(), m_row[button]);
    else if (m_state[button] == Match::Decided)
        views.openView(ViewConst::CROSSSRECORD_VIEW(), m_row[button]);
}

void CrossBattleView::OnCloseClick(const Args&) { ViewManager::getInstance().closeView(ViewConst::CROSSSBATTLE_VIEW()); }

void CrossBattleView::OnRuleClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::RULEINFO_VIEW(), Value(kRulesPage));
}

// Unlike the rules and worship buttons, this one also closes the bracket.
void CrossBattleView::OnPrizeClick(const Args&) {
    auto& views = ViewManager::getInstance();
    views.openView(ViewConst::CROSSSPRIZE_VIEW());
    views.closeView(ViewConst::CROSSSBATTLE_VIEW());
}

void CrossBattleView::OnWorshipClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::CROSSSWORSHIP_VIEW());
}

// These names must match the strings given to bindButtonClick in the constructor. The match
// buttons need no entry, as they use listeners.
PLATFORM_DEFINE_METHODS(CrossBattleView, (BaseUI)) {
    t.add("OnCloseClick", &CrossBattleView::OnCloseClick);
    t.add("OnRuleClick", &CrossBattleView::OnRuleClick);
    t.add("OnPrizeClick", &CrossBattleView::OnPrizeClick);
    t.add("OnWorshipClick", &CrossBattleView::OnWorshipClick);
}

}  // namespace qorble
