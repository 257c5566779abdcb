/*
 * Sends the edited guild notice and leaves the rest to the reply: OK neither closes the popup nor
 * changes the stored notice, so after a refusal the typed text is still there to send again.
 */
#include "app/views/union/UnionNoticeView.h"

#include "app/manager/ViewManager.h"
#include "app/net_service/UnionService.h"

namespace qorble {

using platform::Args;
using platform::Value;

UnionNoticeView::UnionNoticeView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    m_text = editBoxFor("TextField_notice");
    bindButtonClick(ui("btn_ok"), "OnOkClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
}

void UnionNoticeView::OnOkClick(const Args&) {
    // A layout without the text field sends an empty notice.
    UnionService::setUnionNotice(m_text ? m_text->getText() : std::string());
}

void UnionNoticeView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::UNIONNOTICE_VIEW());
}

PLATFORM_DEFINE_METHODS(UnionNoticeView, (BaseUI)) {
    t.add("OnOkClick", &UnionNoticeView::OnOkClick);
    t.add("OnCloseClick", &UnionNoticeView::OnCloseClick);
}

}  // namespace qorble
