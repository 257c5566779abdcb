#pragma once

// Small pieces shared by the team and equipment screens: blinking signs, press feedback on
// image controls, and the ways they write numbers and equipment names.
//
//   TeamUi::blink(ui("img_equipAdd1"), 0.5f);        // fades out and in again, for ever
//   TeamUi::bindPress(*this, ui("img_close"), 1.1f, [](EquipInfoView& v) { v.onClose(false); });
//   TeamUi::floorText(12.9);                          // "12"
//   TeamUi::equipName(row, 3);                        // "新手星武器+3"
//   TeamUi::showExpGain(*this, 30, 170, 100, false);  // bars at 30 and 100, "获得经验:170"

#include <functional>
#include <memory>
#include <string>

#include "app/core/BaseUI.h"
#include "app/utils/FunctionsObjects.h"
#include "platform/Value.h"

namespace qorble::TeamUi {

// Fades the node out over `half` seconds and in again, repeated until stopped; a call restarts
// it from full opacity. stopBlink ends it at full opacity.
void blink(const platform::NodePtr& node, float half);
void stopBlink(const platform::NodePtr& node);

// The whole part of a number, as text ("-3" for -2.5 is never needed: values are counts).
std::string floorText(double value);
// A field of a record as a number's text ("5" for 5 and for "5"); "0" when it is no number.
std::string numberText(const platform::Value& record, std::string_view field);

// A stat row of the equipment screens (children l_text_name and l_text_value): shown, with
// its name and value.
void fillRow(const platform::NodePtr& row, const std::string& name, const std::string& value);
void setText(const platform::NodePtr& label, const std::string& text);
// Shows or hides the node; nothing for none.
void show(const platform::NodePtr& node, bool visible);

// The experience line of the feeding screens: `bar_blue` the experience gathered in the level,
// `bar_yellow` that with the gain, never past the level's need, and `text_exp` the gain. A need
// of 0 (no row for the level) draws both bars full rather than divide by 0. With `gainOnly`
// the yellow bar is empty while there is no gain; otherwise it stands under the blue one.
void showExpGain(BaseUI& view, double exp, double gain, double needed, bool gainOnly);

// The base row's name, followed by "+" and the refine level when that is above 0.
std::string equipName(const platform::Value& baseRow, double refineLevel);

// Press feedback (the node grows to `pressed` while touched, back to 1 on release or cancel)
// and, on release, the action on the view, found by its id so that a node outliving its view
// does nothing. Plays the view's click sound like every wired control.
template <class View>
void bindPress(View& view, const platform::NodePtr& node, float pressed,
               std::function<void(View&)> action) {
    if (!node) return;
    const auto self = view.getObjectID();
    view.addTouchEventListener(
        node, [self, pressed, action = std::move(action)](BaseUI::Widget& sender,
                                                          BaseUI::TouchEventType type,
                                                          const platform::Args&) {
            BaseUI::initateButtonClick(sender, type, pressed, 1.0f);
            if (type != BaseUI::TouchEventType::Ended) return;
            if (auto v = functions::getObjectByIDAs<View>(self)) action(*v);
        });
}

// For a wired click method (sender, touch kind): the press feedback; true when the touch ended.
bool pressed(const platform::Args& args, float scale);

// The action on release only, without press feedback.
template <class View>
void bindRelease(View& view, const platform::NodePtr& node, std::function<void(View&)> action) {
    if (!node) return;
    const auto self = view.getObjectID();
    view.addTouchEventListener(node, [self, action = std::move(action)](
                                         BaseUI::Widget&, BaseUI::TouchEventType type,
                                         const platform::Args&) {
        if (type != BaseUI::TouchEventType::Ended) return;
        if (auto v = functions::getObjectByIDAs<View>(self)) action(*v);
    });
}

}  // namespace qorble::TeamUi
