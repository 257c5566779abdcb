/*
 * Switches between two separate views that act as the tabs of this frame. The constructor opens
 * the first tab, and each later choice goes through selectTab, which puts the other view away
 * before it opens the chosen one and marks its button.
 */
#include "app/views/venture/endless/LessRankMainLayer.h"

#include "app/manager/ViewManager.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;

LessRankMainLayer::LessRankMainLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    for (const char* tab : {"Button_paiming", "Button_xingji"})
        if (auto button = ui(tab)) setButtonGroup("tabs", button);
    selectTab(1);
}

// Tab 1 is the rank lists; any other number selects the star rewards.
void LessRankMainLayer::selectTab(int tab) {
    auto& views = ViewManager::getInstance();
    const auto shown = tab == 1 ? ViewConst::LESS_RANK_VIEW() : ViewConst::START_REWARD_VIEW();
    const auto hidden = tab == 1 ? ViewConst::START_REWARD_VIEW() : ViewConst::LESS_RANK_VIEW();
    // The other tab may never have been opened, so it is looked up before it is put away.
    if (views.getView(hidden)) views.closeView(hidden, true);
    views.openView(shown, getData());
    if (auto button = ui<Widget>(tab == 1 ? "Button_paiming" : "Button_xingji")) __selectButton__(*button);
}

void LessRankMainLayer::OnClick_ui_Button_paiming(const Args& args) {
    if (uifunctions::touchEnded(args)) selectTab(1);
}

void LessRankMainLayer::OnClick_ui_Button_xingji(const Args& args) {
    if (uifunctions::touchEnded(args)) selectTab(2);
}

void LessRankMainLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

void LessRankMainLayer::removeView() {
    // The tab views are opened through ViewManager and not as part of this frame, so each is
    // closed here explicitly, including the one that is hidden at the time.
    ViewManager::getInstance().closeView(ViewConst::LESS_RANK_VIEW());
    ViewManager::getInstance().closeView(ViewConst::START_REWARD_VIEW());
    BaseUI::removeView();
}

PLATFORM_DEFINE_METHODS(LessRankMainLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_paiming", &LessRankMainLayer::OnClick_ui_Button_paiming);
    t.add("OnClick_ui_Button_xingji", &LessRankMainLayer::OnClick_ui_Button_xingji);
    t.add("OnClick_ui_Button_close", &LessRankMainLayer::OnClick_ui_Button_close);
}

}  // namespace qorble
