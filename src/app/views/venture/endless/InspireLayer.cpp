/*
 * Sends an inspire request for the option tapped and shows the courage left once the reply brings
 * it. The dialog stays open between requests, so several options can be bought in a row. The state
 * of the box is read at opening and written back in removeView, whichever button closed the
 * dialog.
 */
#include "app/views/venture/endless/InspireLayer.h"

#include <string>

#include "app/common/FunctionsSettings.h"
#include "app/net/MsgID.h"
#include "app/net_service/AbyssService.h"
#include "app/views/common/UIFunction.h"
#include "platform/Clock.h"
#include "platform/ui/CheckBox.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {
// These spellings are the keys of the stored values; changing them would lose what is already
// saved.
constexpr const char* kTipsKey = "totayTips";
constexpr const char* kTipsTimeKey = "totayTipsLocalTime";
}  // namespace

InspireLayer::InspireLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // For i = 2, Button_att2 sends 2 and Button_life2 sends 5.
    for (int i = 1; i <= 3; ++i) {
        for (const auto& [name, id] : {std::pair{"Button_att", i}, std::pair{"Button_life", i + 3}}) {
            const int configId = id;  // a structured binding cannot be captured by every compiler we build with
            if (auto button = ui(name + std::to_string(i)))
                addTouchEventListener(button, [configId](Widget&, TouchEventType type, const Args&) {
                    if (type == TouchEventType::Ended) AbyssService::sendInspire(configId);
                });
        }
    }
    if (auto box = ui<platform::ui::CheckBox>("CheckBox_tishi"))
        box->setSelected(functions::isShowInspireTips());
    draw();
}

void InspireLayer::draw() {
    const Value nerve = getData().get("nerve");
    uifunctions::setLabel(ui("Text_yongqi"), nerve.isNil() ? std::string() : nerve.toText());
}

void InspireLayer::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.toNumber() != MsgID::ABYSS_INSPIRE || msgFlag.toNumber() != 1) return;
    // A reply without nerve keeps the old value instead of blanking the text.
    if (const Value nerve = msgData.get("nerve"); !nerve.isNil()) getData().set("nerve", nerve);
    draw();
}

void InspireLayer::OnClick_ui_Button_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

void InspireLayer::OnClick_ui_Button_tiaozhan(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

void InspireLayer::removeView() {
    // The flag makes the save happen once, even if removeView is called again. It comes before the
    // base class call, while the box can still be read; a missing box is saved as "0".
    if (!m_saved) {
        m_saved = true;
        auto box = ui<platform::ui::CheckBox>("CheckBox_tishi");
        functions::setUserLocalInfo(kTipsKey, Value(box && box->isSelected() ? "1" : "0"));
        functions::setUserLocalInfo(kTipsTimeKey, Value(static_cast<double>(platform::Clock::nowSeconds())), true);
    }
    BaseUI::removeView();
}

PLATFORM_DEFINE_METHODS(InspireLayer, (BaseUI)) {
    t.add("OnClick_ui_Button_close", &InspireLayer::OnClick_ui_Button_close);
    t.add("OnClick_ui_Button_tiaozhan", &InspireLayer::OnClick_ui_Button_tiaozhan);
}

}  // namespace qorble
