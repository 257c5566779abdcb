#include "app/views/common/LoadingView.h"

#include "app/common/GData.h"
#include "app/net/NetEvent.h"

namespace qorble {

using platform::Value;

LoadingView::LoadingView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Touches are blocked from the first moment; the dimming comes later.
    swallowTouches(true);
    hideSwallowLayer();
    if (rootNode_) rootNode_->setVisible(false);
    doWithDelay(kShowAfter, [this] { show(); }, "show");
    // Decided once, at creation: before the home screen (login, role choice, table download)
    // the overlay never gives up.
    if (g_LoginServer().get("mainViewOpened").truthy())
        doWithDelay(kGiveUpAfter, [] { NetEvent::OnDisconnect(); }, "disconnect");
}

void LoadingView::show() {
    m_showing = true;
    showSwallowLayer();
    if (rootNode_) rootNode_->setVisible(true);
}

PLATFORM_DEFINE_METHODS(LoadingView, (BaseUI)) {}

}  // namespace qorble
