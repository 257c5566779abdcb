/*
 * Requests the champion ranking on construction and shows the reply as a scroll list. OnNetMessage
 * turns the server's entries into records with clearer keys, and fillRow reads nothing but those,
 * so the odd wire names matter in one place. The layer stays hidden between request and reply.
 */
#include "app/views/venture/KingRankLayer.h"

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/TrainService.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

KingRankLayer::KingRankLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The list is created before the request goes out, so a reply finds it ready. Without the
    // scroll node m_list stays null, and replies still update m_entries.
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_rank"))
        m_list = CommonScroll::create(
            scroll, std::string(kRowLayout),
            [this](const NodePtr& row, const Value& e, int) { fillRow(row, e); });
    hideUntilAnswered(MsgID::TRAIN_KING_RANK);
    TrainService::sendTrainRank();
}

void KingRankLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::TRAIN_KING_RANK) return;
    // Starts from a new list, so a repeated reply replaces the entries instead of adding to them.
    // A reply without a `rank` table shows an empty list.
    m_entries = Value::list({});
    const Value rank = msgData.get("rank");
    if (const auto& list = rank.asTable())
        for (const Value& e : list->array()) {
            if (!e.isTable()) continue;
            m_entries.asTable()->push(Value::record({{"rank", e.get("roleid")},
                                                     {"icon", e.get("icon")},
                                                     {"guild", e.get("influenceName")},
                                                     {"name", e.get("name")},
                                                     {"roleId", e.get("friendId")}}));
        }
    showAnswered();
    if (m_list) m_list->setDataList(m_entries, 1);
}

void KingRankLayer::fillRow(const NodePtr& row, const Value& entry) {
    const auto node = [&row](const char* name) { return functions::getBoundNode(*row, name); };
    uifunctions::setLabel(node("Text_name"), rows::text(entry, "name"));
    uifunctions::setLabel(node("Text_society"), rows::text(entry, "guild"));
    setImage(node("Image_head"), functions::getRoleIcon(entry.get("icon")));
    const double rank = entry.get("rank").toNumber().value_or(0);
    // Ranks 1 to 3 show the picture, and rank 4 or a missing rank (read as 0) the number. Both
    // nodes get their visibility set either way, so a row filled again keeps no trace of its
    // former entry.
    const bool pictured = rank >= 1 && rank <= kPictured;
    if (auto picture = node("Image_rank")) {
        picture->setVisible(pictured);
        if (pictured) setImage(picture, functions::getRankIcon(rank));
    }
    if (auto number = node("AtlasLabel_rank")) {
        number->setVisible(!pictured);
        uifunctions::setLabel(number, rows::text(entry, "rank"));
    }
    if (auto battle = node("Button_battle")) {
        // Copied into the handler, because the tap comes long after `entry` has gone out of scope.
        const Value roleId(entry.get("roleId").toNumber().value_or(0));
        addTouchEventListener(battle, [roleId](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended) uifunctions::lookTeam(roleId);
        });
    }
}

void KingRankLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(KingRankLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &KingRankLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
