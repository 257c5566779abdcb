#pragma once

// The tutorial's finger (GUIDE_CLICK_VIEW, z-order 400): it points at one target node of
// another view and forwards a press on the finger to that target's own touch handler, the one
// the view framework stored on it as `__button_func__`, as if the player had pressed the target.
//
//   auto finger = ClickLayer::getInstance();          // opened hidden the first time
//   finger->setClick(view->getNodeObject("btn_fight"), stepRecord);
//   // a press on the finger: btn_fight's handler runs, then "ButtonClick" (stepRecord)
//   finger->hide();
//
// Local events, with the step's order record: "ButtonClick" after the target's handler ran
// for a press on the finger; "CancelClick" for a touch outside the finger when the step's
// `force` is 0 (the touch also goes on to the views below). With any other `force` touches
// outside the finger are swallowed. Only the finger button takes the press, whatever the
// target's size.

#include <memory>

#include "app/core/BaseUI.h"

namespace qorble {

class ClickLayer : public BaseUI {
    PLATFORM_METHODS(ClickLayer)
  public:
    ClickLayer(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    static std::shared_ptr<ClickLayer> getInstance();

    // Points the finger at the target's centre and shows the layer.
    void setClick(const platform::NodePtr& target, const platform::Value& event);
    // Hides the layer; the target and the step stay until the next setClick.
    void hide();

    void OnClick_ui_Button_click(const platform::Args& args);
    void OnMaskLayerClick(const platform::Args& args);

    platform::NodePtr getTarget() const { return target_.lock(); }
    const platform::Value& getEvent() const { return event_; }

  private:
    std::weak_ptr<platform::Node> target_;
    platform::Value event_;
};

}  // namespace qorble
