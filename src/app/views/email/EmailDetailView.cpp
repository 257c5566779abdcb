/*
 * Fills the screen once, in the constructor, from the mail handed in as the view's data, and
 * handles no message of its own, so a later change to the mail is not redrawn here. The reward
 * slots are drawn by EmailView::fillSlots with no tap owner, so this screen and the mailbox read a
 * reward list by the same rule.
 */
#include "app/common/FunctionsText.h"
#include "app/views/email/EmailDetailView.h"

#include "app/common/FunctionsView.h"
#include "app/views/common/RichText.h"
#include "app/views/email/EmailView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

EmailDetailView::EmailDetailView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    const Value mail = getData();
    if (auto title = ui<platform::ui::Text>("Text_title"))
        title->setString(
            functions::boundOutsideText(mail.get("name").toText(), functions::kOutsideNameChars));
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_content")) {
        const platform::Size area = scroll->getContentSize();
        m_content = RichText::create(nullptr, area.width * kWrapShare);
        m_content->setText(functions::outsideMarkup(mail.get("content").toText()));
        // The container is at least as tall as the visible area, and the text hangs from its top
        // edge: with an area 400 high, a text of 150 sits at y 400, and one of 900 makes the
        // container 900 high.
        const float height = std::max(area.height, m_content->getContentSize().height);
        scroll->setInnerContainerSize({area.width, height});
        m_content->setAnchorPoint({0, 1});
        m_content->setPosition({area.width * (1 - kWrapShare) / 2, height});
        m_content->addTo(*scroll->getInnerContainer());
        scroll->jumpToTop();
    }
    if (auto slots = ui("Panel_awards")) {
        // fillSlots looks its panels up by bound name, so the names under this holder are bound
        // first.
        functions::bindUIName(*slots, slots);
        EmailView::fillSlots(*slots, mail.get("awards"), false);
    }
    for (const char* name : {"btn_close", "btn_sure"})
        if (auto button = ui(name)) bindButtonClick(button, "OnCloseClick");
}

void EmailDetailView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(EmailDetailView, (BaseUI)) {
    t.add("OnCloseClick", &EmailDetailView::OnCloseClick);
}

}  // namespace qorble
