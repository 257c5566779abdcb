/*
 * Asks for the ladder once on opening and draws everything from the reply. The player's own place
 * is worked out first, from the full list, and the same list then goes to the scroll list, which
 * calls fillRow() for its rows. The own place therefore does not depend on which rows have been
 * built.
 */
#include "app/views/cross/CrossRankView.h"

#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/CrossService.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "app/views/cross/CrossNames.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr int kUnrankedText = 2000072;
constexpr int kPicturedPlaces = 3;
constexpr float kPressedScale = 1.1f;

bool samePlayer(const Value& row, const Value& serverId, const Value& roleId) {
    const auto server = row.get("serverId").toNumber();
    // The first test matters when both server ids are unreadable: two empty optionals compare
    // equal, and without it such a row could pass as the player's own.
    return server && server == serverId.toNumber() && row.get("roleId").toText() == roleId.toText();
}

}  // namespace

CrossRankView::CrossRankView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    CrossService::getCrossRank();
}

void CrossRankView::OnCloseClick(const Args&) { ViewManager::getInstance().closeView(ViewConst::CROSSSRANK_VIEW()); }

void CrossRankView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Compared as an optional, so an id that is no number also differs and is passed over.
    if (msgId.toNumber() != MsgID::CROSS_RANK) return;
    const NodeSet nodes(*this);
    // Written before the search, so a player who is not in the list keeps this text, even if an
    // earlier reply had shown a place.
    nodes.text("Text_myRank", functions::getString(kUnrankedText));
    const auto players = rows::rowsOf(msgData.get("topList"));
    const Value myServer = Player::getServerScope(), myRole = Player::getRoleId();
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (!samePlayer(players[i], myServer, myRole)) continue;
        // The place is the position in the reply, counted from 1: the row at index 0 shows "1".
        // The first match ends the search.
        nodes.text("Text_myRank", std::to_string(i + 1));
        break;
    }
    // The list is created on the first reply; a later one keeps it and replaces its data only.
    if (!m_list) {
        auto scroll = ui<platform::ui::ScrollView>("ScrollView_list");
        if (!scroll) return;
        m_list = CommonScroll::create(
            scroll, std::string("CrossRankItemLayer.csb"),
            [this](const NodePtr& item, const Value& player, int place) { fillRow(item, player, place); });
    }
    m_list->setDataList(rows::toList(players), 1);
}

void CrossRankView::fillRow(const NodePtr& item, const Value& player, int place) {
    const NodeSet cell(item);
    // Places 1 to 3 show a picture and the others a number. Both nodes are switched each time, so
    // a cell filled again from place 2 to place 7 loses its picture.
    const bool pictured = place >= 1 && place <= kPicturedPlaces;
    cell.show("Image_rank", pictured);
    cell.show("Text_rank", !pictured);
    if (pictured) cell.picture("Image_rank", functions::getRankIconByIndex(Value(place)));
    else cell.text("Text_rank", std::to_string(place));
    cell.picture("Image_head", functions::getRoleIcon(player.get("roleIcon")));
    cell.picture("Image_vip", functions::getVipIconbyVip(player.get("vipLevel")));
    cell.text("Text_server", "s." + crossPlainName(player.get("serverId")));
    cell.text("Text_name", crossPlainName(player.get("roleName")));
    const Value grade = SysData::getHostBattleBaseData(player.get("level")).get("gradeName");
    // A level whose grade name is missing shows an empty label, which also clears what the cell
    // showed before.
    cell.text("Text_grade", grade.isText() ? grade.asText() : std::string());
    cell.text("Text_fight", crossPlainName(player.get("fight")));
    cell.text("Text_winPoint", crossPlainName(player.get("winPoint")));
    CellRecord::set(item, player);
    // The row's button reads the player from the record handed to it, not from this call's
    // argument, and needs the server id too because role ids repeat across servers.
    CellRecord::wire(*this, item, "btn_see", [](const Value& shown) {
        uifunctions::lookTeam(shown.get("roleId"), shown.get("serverId"));
    }, kPressedScale);
}

PLATFORM_DEFINE_METHODS(CrossRankView, (BaseUI)) {
    t.add("OnCloseClick", &CrossRankView::OnCloseClick);
}

}  // namespace qorble
