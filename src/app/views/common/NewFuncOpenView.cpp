/*
 * Sets the feature's picture from the view data at each setData and, on the button, closes itself
 * and opens the view named by vConstKey.
 */
#include "app/views/common/NewFuncOpenView.h"

#include "app/manager/ViewManager.h"

namespace qorble {

using platform::Args;
using platform::Value;

NewFuncOpenView::NewFuncOpenView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("Button_go"), "OnGotoClick");
}

void NewFuncOpenView::setData(const Value& vData) {
    BaseUI::setData(vData);
    const Value image = getData().get("openImage");
    if (!image.isNil()) setImage(ui("Image_func"), image.toText());
}

void NewFuncOpenView::OnGotoClick(const Args&) {
    // Held in a local because the view keys are still needed after the close.
    const Value data = getData();
    onClose(false);
    auto& views = ViewManager::getInstance();
    // The hub is opened first so that the feature's own view is opened after it.
    if (data.get("isVentureView").truthy()) views.openView(ViewConst::VENTUREMAIN_VIEW());
    views.openView(ViewConst::get(data.get("vConstKey").toText()));
}

PLATFORM_DEFINE_METHODS(NewFuncOpenView, (BaseUI)) {
    t.add("OnGotoClick", &NewFuncOpenView::OnGotoClick);
}

}  // namespace qorble
