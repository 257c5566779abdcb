#include "app/views/venture/work/WorkInviteView.h"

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

WorkInviteView::WorkInviteView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto close = ui("Button_close")) bindButtonClick(close, "OnCloseClick");
    m_list = WorkPlayerRow::attach(*this, "ScrollView_invite", kRowLayout,
                                   [this](const NodePtr& row, const Value& r, int) { fillRow(row, r); });
}

std::string WorkInviteView::keyOf(const Value& roleId) const {
    return roleId.toText() + "_" + getData().toText();
}

bool WorkInviteView::invited(const Value& roleId) const {
    return m_invited.get(keyOf(roleId)).truthy();
}

void WorkInviteView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::WORK_INVITEHELPLIST) {
        m_serverMs = WorkPlayerRow::serverTime(msgData);
        m_invited = Value::table();
        if (const Value sent = msgData.get("list2"); sent.isTable())
            sent.asTable()->forEach([&](const platform::Key& key, const Value& v) {
                if (key.isText() && v.truthy()) m_invited.set(key.text(), true);
            });
        m_rows = rows::toList(rows::rowsOf(msgData.get("list")));
        if (m_list) m_list->setDataList(m_rows, 1);
    } else if (id == MsgID::WORK_INVITEHELP) {
        m_invited.set(keyOf(msgData.get("roleid")), true);
        if (m_list && m_rows.isTable()) m_list->setDataList(m_rows);
    }
}

void WorkInviteView::fillRow(const NodePtr& row, const Value& r) {
    WorkPlayerRow::fill(row, r, "name", "exitTime", m_serverMs);
    uifunctions::setLabel(WorkPlayerRow::node(row, "Text_fight"), rows::text(r, "fight"));
    uifunctions::setLabel(WorkPlayerRow::node(row, "Text_social"), rows::text(r, "influenceName"));
    if (auto button = std::dynamic_pointer_cast<Widget>(WorkPlayerRow::node(row, "Button_invite")))
        button->setEnabled(!invited(r.get("roleId")));
    CellRecord::set(row, r);
    CellRecord::wire(*this, row, "Button_invite",
                     [this](const Value& picked) { WorkService::inviteHelp(picked.get("roleId"), getData()); });
}

void WorkInviteView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(WorkInviteView, (BaseUI)) {
    t.add("OnCloseClick", &WorkInviteView::OnCloseClick);
}

}  // namespace qorble
