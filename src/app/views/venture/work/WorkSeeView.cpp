/*
 * Lists friends from the WORK_GETFIREND reply in a sorted order, and closes itself when a visit
 * page comes in. The constructor prepares the list; OnNetMessage stores the server time, sorts the
 * friends and hands them over, and fillRow then draws a row from its record. Replies whose flag is
 * not 1 are left to the base class.
 */
#include "app/views/venture/work/WorkSeeView.h"

#include <algorithm>

#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/WorkService.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/work/WorkPlayerRow.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

WorkSeeView::WorkSeeView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto close = ui("Button_close")) bindButtonClick(close, "OnCloseClick");
    m_list = WorkPlayerRow::attach(*this, "ScrollView_see", kRowLayout,
                                   [this](const NodePtr& row, const Value& r, int) { fillRow(row, r); });
}

void WorkSeeView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::WORK_FIRENDMAININFO) {
        // Nothing may follow the close here: a visit page carries no friend list for this view.
        onClose(false);
        return;
    }
    if (id != MsgID::WORK_GETFIREND) return;
    // Set before the rows are handed over, since fillRow reads it.
    m_serverMs = WorkPlayerRow::serverTime(msgData);
    m_friends = rows::rowsOf(msgData.get("list"));
    // Larger values come first, and a later field matters only when the earlier ones are equal: 3
    // troubles go before 2 whatever the exit times. Friends equal in all three fields compare
    // false both ways, as std::sort requires, and their order among themselves is not fixed.
    std::sort(m_friends.begin(), m_friends.end(), [](const Value& a, const Value& b) {
        for (const char* field : {"troubleNum", "exitTime", "vipLevel"}) {
            const double x = rows::num(a, field), y = rows::num(b, field);
            if (x != y) return x > y;
        }
        return false;
    });
    if (m_list) m_list->setDataList(rows::toList(m_friends), 1);
}

void WorkSeeView::fillRow(const NodePtr& row, const Value& r) {
    WorkPlayerRow::fill(row, r, "name", "exitTime", m_serverMs);
    uifunctions::setLabel(WorkPlayerRow::node(row, "Text_num"), rows::text(r, "troubleNum"));
    CellRecord::set(row, r);
    // The button only sends the request; closing is left to OnNetMessage, so the player can pick
    // again if the visit fails.
    CellRecord::wire(*this, row, "Button_go",
                     [](const Value& picked) { WorkService::getFirendMainInfo(picked.get("roleId")); });
}

void WorkSeeView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(WorkSeeView, (BaseUI)) {
    t.add("OnCloseClick", &WorkSeeView::OnCloseClick);
}

}  // namespace qorble
