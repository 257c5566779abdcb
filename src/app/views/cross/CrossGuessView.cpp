/*
 * Runs a betting page on which the server's replies, not the taps, decide whether a bet exists.
 * init() draws the match row, drops any earlier choice and asks for the guess info; showGuess()
 * draws the reply and, if it holds a guess, sets m_hasBet, which blocks further side taps and
 * bets. Until then the taps fill m_side and m_stake, and OnGuessClick sends both with the match
 * id. The reply to a bet only asks for the guess info again, so the page reaches its final state
 * through showGuess() as well.
 */
#include "app/views/cross/CrossGuessView.h"

#include <string>

#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/CrossService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/cross/CrossNames.h"
#include "app/views/cross/CrossSides.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {
constexpr int kNotBet = 2000078, kNoMessage = 2000079, kGuess = 2000129, kGuessed = 2000130;
constexpr std::uint8_t kDimmed = 100, kFull = 255;
constexpr double kPayout = 2;

std::string n(int i) { return std::to_string(i); }

std::string guessPicture(const char* key) {
    const auto path = ImageConst::get("CROSS_GUESS", key);
    return path ? std::string(*path) : std::string();
}

// The digit that ends the tapped node's name (Panel_side2 -> 2); 0 for anything else.
int indexOf(const Args& args) {
    const NodePtr node = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!node || node->getName().empty()) return 0;
    const char last = node->getName().back();
    // Panel_option3 ends in '3' and gives 3. A final '0' gives 0 like a letter does, so one digit
    // can number the nodes from 1 to 9 only.
    return last >= '1' && last <= '9' ? last - '0' : 0;
}
}  // namespace

CrossGuessView::CrossGuessView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    for (int side = 1; side <= 2; ++side) bindButtonClick(ui("Panel_side" + n(side)), "OnSideClick");
    for (int i = 1; i <= kOptions; ++i) bindButtonClick(ui("Panel_option" + n(i)), "OnOptionClick");
    bindButtonClick(ui("btn_guess"), "OnGuessClick");
    bindButtonClick(ui("btn_lineup"), "OnLineupClick");
    bindButtonClick(ui("btn_edit"), "OnEditClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    init();
}

Value CrossGuessView::row() const { return getData(); }

// Round 1 has no case of its own: it takes the default of 16, as does a missing round, which reads
// as 0. The result is the key of the wager row, so init() and OnOptionClick both go through here
// and the stake sent is the one shown.
int CrossGuessView::playersLeft(const Value& round) {
    switch (rows::toInt(round.toNumber().value_or(0))) {
        case 2: return 8;
        case 3:
        case 4: return 4;
        case 5: return 2;
        default: return 16;
    }
}

void CrossGuessView::init() {
    const Value match = row();
    const NodeSet nodes(*this);
    const Value ownServer = Player::getServerScope(), ownRole = Player::getRoleId();
    const auto isSide = [&](const char* server, const char* role) {
        return cross::sameServer(ownServer, match.get(server)) && cross::sameServer(ownRole, match.get(role));
    };
    // Server and role must match on the same side, because role ids repeat across servers.
    nodes.show("btn_edit", isSide("serverId", "roleId") || isSide("targetServerId", "targetRoleId"));

    nodes.text("Text_name1", crossDisplayName(match.get("serverId"), match.get("roleName")));
    nodes.text("Text_name2", crossDisplayName(match.get("targetServerId"), match.get("targetRoleName")));
    nodes.picture("Image_head1", functions::getRoleIcon(match.get("roleIcon")));
    nodes.picture("Image_head2", functions::getRoleIcon(match.get("targetIcon")));

    const Value wagers = SysData::getWagerBaseData(playersLeft(match.get("round")));
    for (int i = 1; i <= kOptions; ++i) {
        nodes.text("Text_wager" + n(i), rows::text(wagers, "wager" + n(i)));
        if (auto option = nodes("Panel_option" + n(i))) option->setOpacity(kDimmed);
    }
    nodes.text("Text_payout", "");
    // Nothing is shown as chosen now, so nothing chosen before may go with a bet.
    m_stake = Value();
    clearSide();
    // A rerun of init() on a page with a bet hides these marks for a moment; the reply to the
    // request below lets showGuess() bring them back.
    nodes.show("Image_backed1", false);
    nodes.show("Image_backed2", false);
    nodes.show("Panel_stake", false);
    CrossService::getCrossGuessInfo(match.get("id"));
}

// Goes back to no side picked: both sides visible, the stakes hidden. init() starts from this
// state, and a second tap on the picked side returns to it.
void CrossGuessView::clearSide() {
    m_side = 0;
    const NodeSet nodes(*this);
    nodes.show("Panel_options", false);
    for (int side = 1; side <= 2; ++side) {
        nodes.show("Panel_side" + n(side), true);
        nodes.picture("Image_bet" + n(side), guessPicture("YA"));
    }
}

void CrossGuessView::showGuess(const Value& data) {
    const NodeSet nodes(*this);
    // The two parts of the reply are read separately: without a record the worths and messages
    // stay as they are, and a guess is still drawn.
    if (const Value record = data.get("record"); record.isTable()) {
        nodes.text("Text_worth1", functions::getFormatStr2(record.get("rolePrice")));
        nodes.text("Text_worth2", functions::getFormatStr2(record.get("targetRolePrice")));
        for (int side = 1; side <= 2; ++side) {
            const std::string content = rows::text(record, side == 1 ? "roleContent" : "targetRoleContent");
            nodes.text("Text_msg" + n(side), content.empty() ? functions::getString(kNoMessage) : content);
        }
    }
    const Value guess = data.get("guessRecord");
    if (!guess.isTable()) {
        nodes.text("btn_guess", functions::getString(kGuess));
        return;
    }
    // Set nowhere else and never set back, not even by init(), so the page takes no new bet once a
    // guess has been seen.
    m_hasBet = true;
    const Value match = row();
    nodes.show("Panel_side1", false);
    nodes.show("Panel_side2", false);
    nodes.show("Panel_options", false);
    nodes.show("Panel_stake", true);
    nodes.text("Text_stake", rows::text(guess, "wager"));
    // The guess names the backed player by role and server. Both are compared with each side of
    // the row; if neither side fits, both marks stay hidden.
    const auto backed = [&](const char* server, const char* role) {
        return cross::sameRole(guess.get("winnerRoleId"), match.get(role)) &&
               cross::sameServer(guess.get("winServerId"), match.get(server));
    };
    nodes.show("Image_backed1", backed("serverId", "roleId"));
    nodes.show("Image_backed2", backed("targetServerId", "targetRoleId"));
    nodes.text("btn_guess", functions::getString(kGuessed));
}

void CrossGuessView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    switch (msgId.asInt()) {
        case MsgID::CROSS_GUESSINFO:
            // An empty reply is ignored and leaves the page as init() drew it.
            if (const auto table = msgData.asTable(); table && !table->empty()) showGuess(msgData);
            break;
        case MsgID::CROSS_TOGUESS:
            // The reply to the bet is not read itself; the guess info asked for here carries the
            // stake and the backed side.
            CrossService::getCrossGuessInfo(row().get("id"));
            break;
        default:
            break;
    }
}

void CrossGuessView::OnSideClick(const Args& args) {
    const int side = indexOf(args);
    if (side < 1 || side > 2 || m_hasBet) return;
    if (m_side == side) {
        clearSide();
        return;
    }
    // With one side picked the other can't replace it directly: the player first taps the picked
    // side again to undo it.
    if (m_side != 0) return;
    m_side = side;
    const NodeSet nodes(*this);
    nodes.show("Panel_options", true);
    // 3 - side is the other side: 1 gives 2 and 2 gives 1.
    nodes.show("Panel_side" + n(3 - side), false);
    nodes.picture("Image_bet" + n(side), guessPicture("UP"));
}

void CrossGuessView::OnOptionClick(const Args& args) {
    const int chosen = indexOf(args);
    if (chosen < 1 || chosen > kOptions) return;
    const NodeSet nodes(*this);
    for (int i = 1; i <= kOptions; ++i)
        if (auto option = nodes("Panel_option" + n(i))) option->setOpacity(i == chosen ? kFull : kDimmed);
    const Value wagers = SysData::getWagerBaseData(playersLeft(row().get("round")));
    // The stake is read from the table again, not from the label, and a missing entry counts as 0.
    m_stake = Value(rows::num(wagers, "wager" + n(chosen), 0));
    // A stake of 500 shows 1000 here. A later tap on another option replaces both the stake and
    // this text.
    nodes.text("Text_payout", Value(m_stake.toNumber().value_or(0) * kPayout).toText());
}

void CrossGuessView::OnGuessClick(const Args&) {
    if (m_hasBet) return;
    const Value match = row();
    if (m_side == 0) {
        showTips(Value(kNotBet));
        return;
    }
    // One flag picks both ids, so the server and the role sent belong to the same side.
    const bool first = m_side == 1;
    CrossService::toGuess(match.get(first ? "serverId" : "targetServerId"), m_stake,
                          match.get(first ? "roleId" : "targetRoleId"), match.get("id"));
}

void CrossGuessView::OnLineupClick(const Args&) { uifunctions::lookTeam({}, {}, row().get("id")); }

void CrossGuessView::OnEditClick(const Args&) { ViewManager::getInstance().openView(ViewConst::CROSSMODIFYMSG_VIEW()); }

void CrossGuessView::OnCloseClick(const Args&) { ViewManager::getInstance().closeView(ViewConst::CROSSSGUESS_VIEW()); }

// The names given to bindButtonClick in the constructor are plain text, so they must match the
// ones added here letter for letter; the compiler does not compare them.
PLATFORM_DEFINE_METHODS(CrossGuessView, (BaseUI)) {
    t.add("OnSideClick", &CrossGuessView::OnSideClick);
    t.add("OnOptionClick", &CrossGuessView::OnOptionClick);
    t.add("OnGuessClick", &CrossGuessView::OnGuessClick);
    t.add("OnLineupClick", &CrossGuessView::OnLineupClick);
    t.add("OnEditClick", &CrossGuessView::OnEditClick);
    t.add("OnCloseClick", &CrossGuessView::OnCloseClick);
}

}  // namespace qorble
