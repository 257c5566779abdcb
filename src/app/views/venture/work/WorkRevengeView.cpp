/*
 * Shows a list whose rows are replaced as a whole by a successful WORK_REVENGELIST reply. The
 * constructor builds the list and gives it fillRow as its row callback; the rows themselves come
 * later, in OnNetMessage. The reply's server time is shared between the two through m_serverMs.
 */
#include "app/views/venture/work/WorkRevengeView.h"

#include "app/common/RowUtils.h"
#include "app/const/ImageConst.h"
#include "app/net/MsgID.h"
#include "app/net_service/WorkService.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/work/WorkPlayerRow.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

WorkRevengeView::WorkRevengeView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto close = ui("Button_close")) bindButtonClick(close, "OnCloseClick");
    // The callback holds a plain pointer to this view, so it must not run once the view is gone.
    m_list = WorkPlayerRow::attach(*this, "ScrollView_revenge", kRowLayout,
                                   [this](const NodePtr& row, const Value& r, int) { fillRow(row, r); });
}

void WorkRevengeView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1 || msgId.toNumber() != MsgID::WORK_REVENGELIST || !m_list) return;
    // Must come before setDataList: fillRow reads m_serverMs, and rows filled earlier would show
    // their age by the previous reply's clock, or none at all after the first.
    m_serverMs = WorkPlayerRow::serverTime(msgData);
    m_list->setDataList(rows::toList(rows::rowsOf(msgData.get("list"))), 1);
}

void WorkRevengeView::fillRow(const NodePtr& row, const Value& r) {
    WorkPlayerRow::fill(row, r, "robName", "time", m_serverMs);
    uifunctions::setLabel(WorkPlayerRow::node(row, "Text_fight"), rows::text(r, "fight"));
    uifunctions::setLabel(WorkPlayerRow::node(row, "Text_ziyuan"), rows::text(r, "robMoney"));
    uifunctions::setLabel(WorkPlayerRow::node(row, "Text_dianpu"), rows::text(r, "robberLandNum"));
    static constexpr const char* kIcons[] = {"COIN", "DIAMOND", "BADGE"};
    // Types 1 to 3 pick entries 0 to 2, so type 2 gives DIAMOND. Comparing for equality also turns
    // away a value such as 1.5, which the cast alone would cut to 1. Any other type leaves the
    // picture as it was.
    const double type = rows::num(r, "robType");
    if (type == 1 || type == 2 || type == 3)
        setImage(WorkPlayerRow::node(row, "Image_ziyuan"),
                 ImageConst::get("MONEY", kIcons[static_cast<int>(type) - 1]).value_or(""));
    CellRecord::set(row, r);
    CellRecord::wire(*this, row, "Button_go", [this](const Value& picked) {
        // The search goes out before the view closes, and its reply is not awaited here.
        WorkService::searchPlayer(rows::text(picked, "robName"));
        onClose(false);
    });
}

void WorkRevengeView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(WorkRevengeView, (BaseUI)) {
    t.add("OnCloseClick", &WorkRevengeView::OnCloseClick);
}

}  // namespace qorble
