/*
 * Shows a finished match entirely from the row it was opened with, without a request for the
 * games. The constructor names the two players and the winner, then turns the text of games into
 * records for the scroll list, newest first. Each cell compares its game's winner with the two
 * sides of the same row to pick the marks and the result line. The server is contacted only when a
 * replay is asked for.
 */
#include "app/views/cross/CrossRecordView.h"

#include <string>

#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net_service/CrossService.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/NodeSet.h"
#include "app/views/cross/CrossNames.h"
#include "app/views/cross/CrossSides.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {
constexpr int kGameWon = 2000075;

std::string otherPicture(const char* key) {
    const auto path = ImageConst::get("CROSS_OTHER", key);
    return path ? std::string(*path) : std::string();
}

// Which side of the match a winner is: 1, 2, or 0 for neither. Role ids repeat across
// servers, so the server id must match too.
int sideOf(const Value& match, const Value& serverId, const Value& roleId) {
    if (cross::sameServer(serverId, match.get("serverId")) && cross::sameRole(roleId, match.get("roleId"))) return 1;
    if (cross::sameServer(serverId, match.get("targetServerId")) && cross::sameRole(roleId, match.get("targetRoleId")))
        return 2;
    return 0;
}

// Any side other than 1 reads as the second one, so callers rule out 0 first.
std::string nameOf(const Value& match, int side) {
    return side == 1 ? crossDisplayName(match.get("serverId"), match.get("roleName"))
                     : crossDisplayName(match.get("targetServerId"), match.get("targetRoleName"));
}
}  // namespace

// "1|12|345|678;2|15|346|679;" gives two games: the first is index 1, won by role 345 of server
// 12, with replay 678. A faulty entry is dropped alone, and the games around it are kept in their
// order.
std::vector<CrossRecordView::Game> CrossRecordView::parseGames(std::string_view warRecord) {
    std::vector<Game> games;
    for (std::string_view entry : rows::split(warRecord, ';')) {
        // A closing ";" leaves an empty piece behind, which is no game.
        if (rows::trim(entry).empty()) continue;
        const auto fields = rows::split(entry, '|');
        // Fields after the fourth are allowed and ignored.
        if (fields.size() < 4) continue;
        const auto index = rows::number(fields[0]), server = rows::number(fields[1]);
        const auto replay = rows::number(fields[3]);
        const std::string_view role = rows::trim(fields[2]);
        if (!index || !server || !replay || role.empty()) continue;
        // The role stays text, while the server, index and replay must read as numbers. The string
        // is copied, since the view into warRecord may not outlive it.
        games.push_back(Game{*index, Value(*server), Value(std::string(role)), *replay});
    }
    return games;
}

CrossRecordView::CrossRecordView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    const Value match = getData();
    const NodeSet nodes(*this);
    nodes.text("Text_name1", nameOf(match, 1));
    nodes.text("Text_name2", nameOf(match, 2));
    const double winner = rows::num(match, "winnerRoleId", 0);
    std::string winnerLine;
    // Winner ids 0 and -1 name nobody, so the line stays empty; a missing id reads as 0.
    if (winner != 0 && winner != -1) {
        // The server names the winner's server too; without it the role id alone decides.
        const Value winnerServer = match.get("winnerServerId");
        // Stops at the first side that fits, so side 1 wins if no server is given and both role
        // ids are equal.
        for (int side = 1; side <= 2 && winnerLine.empty(); ++side) {
            const bool role = cross::sameRole(match.get("winnerRoleId"), match.get(side == 1 ? "roleId" : "targetRoleId"));
            const bool server = winnerServer.isNil() ||
                                cross::sameServer(winnerServer, match.get(side == 1 ? "serverId" : "targetServerId"));
            if (role && server) winnerLine = nameOf(match, side);
        }
    }
    nodes.text("Text_winner", winnerLine);

    std::vector<Value> shown;
    const auto games = parseGames(rows::text(match, "warRecord"));
    // Walks backwards, because the text lists the games oldest first and the list shows the last
    // one on top.
    for (auto game = games.rbegin(); game != games.rend(); ++game)
        shown.push_back(Value::record({{"index", game->index}, {"serverId", game->serverId},
                                       {"roleId", game->roleId}, {"replayId", game->replayId}}));
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& cell, const Value& game, int) { fillRow(cell, game); });
        m_list->setDataList(rows::toList(shown));
    }
}

void CrossRecordView::fillRow(const NodePtr& cell, const Value& game) {
    CellRecord::set(cell, game);
    // A game holds only its winner's ids; the names and sides come from the match row.
    const Value match = getData();
    const NodeSet nodes(cell);
    const int winner = sideOf(match, game.get("serverId"), game.get("roleId"));
    nodes.text("Text_name1", nameOf(match, 1));
    nodes.text("Text_name2", nameOf(match, 2));
    nodes.picture("Image_mark1", otherPicture(winner == 1 ? "WIN" : "LOSE"));
    nodes.picture("Image_mark2", otherPicture(winner == 2 ? "WIN" : "LOSE"));
    // Side 0 must not reach nameOf(), which would take it for the second player.
    nodes.text("Text_info", winner == 0 ? std::string() : functions::getString(kGameWon, nameOf(match, winner)));
    CellRecord::wire(*this, cell, "btn_video", [](const Value& shownGame) {
        // Without a numeric replay id the button sends nothing.
        if (const Value replay = shownGame.get("replayId"); replay.readsAsNumber()) CrossService::LookVideo(replay);
    });
}

void CrossRecordView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::CROSSSRECORD_VIEW());
}

PLATFORM_DEFINE_METHODS(CrossRecordView, (BaseUI)) { t.add("OnCloseClick", &CrossRecordView::OnCloseClick); }

}  // namespace qorble
