/*
 * Asks before a galaxy summon and remembers for one day a wish not to be asked. With the mark set,
 * OnSureClick stores the day's stamp in UserDefault; askedNotToday compares that entry with the
 * date it is given, so a caller can skip the dialog. Cancelling stores nothing, whatever the mark
 * shows.
 */
#include "app/views/cross/CrossGalaxyChipView.h"

#include <cstdio>

#include "app/common/FunctionsText.h"
#include "app/manager/ViewManager.h"
#include "app/net_service/CrossService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/RichText.h"
#include "platform/UserDefault.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::Value;

CrossGalaxyChipView::CrossGalaxyChipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto content = RichText::create(ui<platform::ui::Text>("Text_content")))
        content->setText(functions::getString(kPromptText), true);
    bindButtonClick(ui("btn_sure"), "OnSureClick");
    bindButtonClick(ui("Image_cancel"), "OnCancelClick");
    bindButtonClick(ui("Image_check"), "OnCheckClick");
    NodeSet(*this).show("Image_mark", false);
}

std::string CrossGalaxyChipView::dayKey(const platform::LocalDateTime& date) {
    return std::to_string(date.year) + std::to_string(date.month) + std::to_string(date.day) + "callGalaxyChip";
}

std::string CrossGalaxyChipView::dayStamp(const platform::LocalDateTime& date) {
    char stamp[32];
    // A four-digit year needs 11 bytes with the terminator; snprintf cuts off anything beyond the
    // buffer.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d", date.year, date.month, date.day);
    return stamp;
}

bool CrossGalaxyChipView::askedNotToday(const platform::LocalDateTime& date) {
    // The whole date must match: on 1 November 2016 a stored "2016-01-11" differs from
    // "2016-11-01", so the prompt still appears.
    return platform::UserDefault::shared().getStringForKey(dayKey(date)) == dayStamp(date);
}

void CrossGalaxyChipView::OnCheckClick(const Args&) {
    m_marked = !m_marked;
    NodeSet(*this).show("Image_mark", m_marked);
}

void CrossGalaxyChipView::OnSureClick(const Args&) {
    if (m_marked) {
        // One clock reading serves both key and stamp, so midnight cannot fall between them.
        const auto today = platform::Clock::localNow();
        auto& store = platform::UserDefault::shared();
        store.setStringForKey(dayKey(today), dayStamp(today));
        store.flush();
    }
    CrossService::callGalaxyChip();
    ViewManager::getInstance().closeView(ViewConst::CROSSSGALAXYCHIP_VIEW());
}

void CrossGalaxyChipView::OnCancelClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::CROSSSGALAXYCHIP_VIEW());
}

PLATFORM_DEFINE_METHODS(CrossGalaxyChipView, (BaseUI)) {
    t.add("OnSureClick", &CrossGalaxyChipView::OnSureClick);
    t.add("OnCancelClick", &CrossGalaxyChipView::OnCancelClick);
    t.add("OnCheckClick", &CrossGalaxyChipView::OnCheckClick);
}

}  // namespace qorble
