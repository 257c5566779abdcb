/*
 * Passes the typed name to the player search and closes without waiting for a reply, which leaves
 * the result to whichever view handles it.
 */
#include "app/views/venture/work/WorkSeekView.h"

#include "app/net_service/WorkService.h"

namespace qorble {

using platform::Args;
using platform::Value;

WorkSeekView::WorkSeekView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    m_name = editBoxFor("TextField_name");
    if (auto seek = ui("Button_seek")) bindButtonClick(seek, "OnSeekClick");
    if (auto close = ui("Button_close")) bindButtonClick(close, "OnCloseClick");
}

void WorkSeekView::OnSeekClick(const Args&) {
    // A layout without the text field is treated like an empty entry: the request is still sent.
    WorkService::searchPlayer(m_name ? m_name->getText() : std::string());
    onClose(false);
}

void WorkSeekView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(WorkSeekView, (BaseUI)) {
    t.add("OnSeekClick", &WorkSeekView::OnSeekClick);
    t.add("OnCloseClick", &WorkSeekView::OnCloseClick);
}

}  // namespace qorble
