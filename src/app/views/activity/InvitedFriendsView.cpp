/*
 * Fills a scroll list with one row per invited friend from the data the view was opened with, and
 * closes on a tap. It sends no request of its own, so the list is as fresh as the reply the opener
 * held.
 */
#include "app/views/activity/InvitedFriendsView.h"

#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::NodePtr;
using platform::Value;

InvitedFriendsView::InvitedFriendsView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        // The row callback captures nothing and uses only its arguments, so it does not depend on
        // this view still being alive.
        m_list = CommonScroll::create(scroll, std::string("InvitaListLayer.csb"),
                                      [](const NodePtr& row, const Value& friendRecord, int) {
                                          NodeSet nodes(row);
                                          nodes.text("Text_name", friendRecord.get("name").toText());
                                          nodes.text("Text_first", friendRecord.get("firstRechargeMoney").toText());
                                          nodes.text("Text_back", friendRecord.get("backMoney").toText());
                                      });
        // The data goes in after the callback has been given to the list, because the callback is
        // what turns each record into a row's texts.
        m_list->setDataList(rows::toList(rows::rowsOf(getData())), 1);
    }
}

void InvitedFriendsView::OnClick_ui_Button_close(const platform::Args& args) {
    // Only the end of a touch closes the view; the other touch phases are ignored.
    if (uifunctions::touchEnded(args)) ViewManager::getInstance().closeView(ViewConst::INVITEDFRIENDS_VIEW());
}

PLATFORM_DEFINE_METHODS(InvitedFriendsView, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &InvitedFriendsView::OnClick_ui_Button_close);
}

}  // namespace qorble
