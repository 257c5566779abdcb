/*
 * Asks for the guild's member records as soon as it is built and turns the successful reply into a
 * ranked list with the player's own line beneath. OnNetMessage does the main work: it filters and
 * sorts the rows, fills the summary labels, creates the list on first use and hands it the sorted
 * data. The list then calls fillMember for its rows, and a later reply refills the same list.
 */
#include "app/views/union/UnionDeplicateScoreView.h"

#include <algorithm>

#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/views/common/NodeSet.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {
constexpr const char* kRowLayout = "UnionDeplicateScoreItemLayer.csb";
}  // namespace

UnionDeplicateScoreView::UnionDeplicateScoreView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    bindButtonClick(ui("btn_sure"), "OnCloseClick");
    UnionService::getUnionMemberInfo();
}

void UnionDeplicateScoreView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::GET_UNION_MEMBERINFO || msgFlag.toNumber() != 1.0) return;
    std::vector<Value> members;
    for (const Value& member : rows::rowsOf(msgData.get("list")))
        if (member.isTable()) members.push_back(member);
    // The stable sort keeps members with equal payments in the order they came: payments of 5, 9
    // and 5 take places 2, 1 and 3.
    std::stable_sort(members.begin(), members.end(), [](const Value& a, const Value& b) {
        return rows::num(a, "todayPay") > rows::num(b, "todayPay");
    });

    const NodeSet nodes(*this);
    // Ids are compared as text, and the place is the index in the sorted list plus one, so it
    // agrees with the rank shown on the player's row.
    const std::string me = Player::getRoleId().toText();
    std::string place = "0", fought = "0", damage = "0";
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].get("id").toText() != me) continue;
        place = std::to_string(i + 1);
        fought = members[i].get("copyPkCount").toText();
        damage = members[i].get("maxHurt").toText();
        break;
    }
    nodes.text("Text_myrank", place);
    nodes.text("Text_mycount", fought);
    nodes.text("Text_myhurt", damage);

    // The own line is already filled by now, so it shows even when the layout has no scroll view.
    if (!m_list) {
        auto scroll = ui<platform::ui::ScrollView>("ScrollView_score");
        if (!scroll) return;
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& member, int rank) {
                                          fillMember(row, member, rank);
                                      });
    }
    m_list->setDataList(rows::toList(members), 1);
}

void UnionDeplicateScoreView::fillMember(const NodePtr& row, const Value& member, int rank) {
    const NodeSet cell(row);
    // Ranks 1 to 3 show a picture and rank 4 onwards the number; both visibilities are set each
    // time, so nothing remains from an earlier fill.
    const bool imaged = rank >= 1 && rank <= kImagedRanks;
    cell.show("Image_rank", imaged);
    if (imaged) cell.picture("Image_rank", functions::getRankIcon(Value(rank)));
    cell.show("Text_rank", !imaged);
    cell.text("Text_rank", std::to_string(rank));
    cell.text("Text_name", rows::text(member, "name"));
    cell.text("Text_count", member.get("copyPkCount").toText());
    cell.text("Text_hurt", member.get("maxHurt").toText());
    cell.picture("Image_vip", functions::getVipIconbyVip(member.get("vipLevel")));
}

void UnionDeplicateScoreView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(UnionDeplicateScoreView, (BaseUI)) {
    t.add("OnCloseClick", &UnionDeplicateScoreView::OnCloseClick);
}

}  // namespace qorble
