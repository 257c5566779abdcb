/*
 * Fills one label when the pop-up is built and again on every setData call; both buttons do
 * nothing but close it once the touch has ended.
 */
#include "app/views/venture/endless/LevelTipsLayer.h"

#include "app/common/FunctionsText.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/endless/EndlessMainLayer.h"

namespace qorble {

using platform::Args;
using platform::Value;

LevelTipsLayer::LevelTipsLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // Virtual calls made while BaseUI is constructed do not reach this class's setData, so the
    // label is filled by this explicit call.
    setData(getData());
}

void LevelTipsLayer::setData(const Value& vData) {
    BaseUI::setData(vData);
    // Read back through getData, so the base call has to come first. A nil level counts as 0, and
    // a level without a Chinese numeral passes an empty argument.
    const Value level = getData().get("nowLevel");
    uifunctions::setLabel(ui("Level"), functions::getString(EndlessMainLayer::kDifficultyText,
                                                            {functions::getChineseNum(level.isNil() ? Value(0) : level)
                                                                 .value_or("")}));
}

void LevelTipsLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

void LevelTipsLayer::OnClick_ui_Button_enter(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

PLATFORM_DEFINE_METHODS(LevelTipsLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &LevelTipsLayer::OnClick_ui_Button_close);
    t.add("OnClick_ui_Button_enter", &LevelTipsLayer::OnClick_ui_Button_enter);
}

}  // namespace qorble
