/*
 * Shows the name of the joined camp and, on the button, closes itself and asks for the fight's
 * information.
 */
#include "app/views/venture/ultimafight/UltimaFightJoinTipView.h"

#include "app/net_service/UltimaFightService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/ultimafight/UltimaFightView.h"

namespace qorble {

using platform::Args;
using platform::Value;

UltimaFightJoinTipView::UltimaFightJoinTipView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("Button_sure"), "OnSureClick");
}

// The base class takes the data first, as the camp number is then read back through getData.
void UltimaFightJoinTipView::setData(const Value& vData) {
    BaseUI::setData(vData);
    uifunctions::setLabel(ui("Text_camp"), "<<" + UltimaFightView::campName(getData().get("camp")) + ">>");
}

// The reply isn't handled in this class, so the tip can close before the request goes out.
void UltimaFightJoinTipView::OnSureClick(const Args&) {
    onClose(false);
    UltimaFightService::getUltimaFightInfo();
}

PLATFORM_DEFINE_METHODS(UltimaFightJoinTipView, (BaseUI)) {
    t.add("OnSureClick", &UltimaFightJoinTipView::OnSureClick);
}

}  // namespace qorble
