/*
 * Fills the panel with one button for each entry of the face list and wires these and the toggle
 * through the owning view. The touch handlers capture the picker itself, so it has to live as long
 * as they can fire. Panel and field are held weakly, and each tap checks that they still exist.
 */
#include "app/views/chat/FacePicker.h"

#include <cstdio>

#include "app/const/FaceConst.h"
#include "platform/ui/Button.h"

namespace qorble {

using platform::NodePtr;
using platform::ui::TouchEventType;

FacePicker::FacePicker(BaseUI& owner, const NodePtr& toggle, const NodePtr& panel,
                       platform::ui::EditBoxPtr field)
    : m_panel(panel), m_field(std::move(field)) {
    if (!toggle || !panel) return;
    panel->setVisible(false);
    owner.addTouchEventListener(toggle, [this](auto&, TouchEventType type, const auto&) {
        if (type == TouchEventType::Ended) this->toggle();
    });
    fill(owner);
}

void FacePicker::fill(BaseUI& owner) {
    NodePtr panel = m_panel.lock();
    const float top = panel->getContentSize().height;
    const auto& faces = FaceConst::getFaceList();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        auto button = platform::ui::Button::create();
        BaseUI::setBtnImage(button, faces[i].path);
        button->setName("face_" + faces[i].index);
        // Turned off so that the size set next counts instead of the image's own.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize({kCell - 10, kCell - 10});
        const auto col = static_cast<float>(i % kPerRow);
        const auto row = static_cast<float>(i / kPerRow);
        // Centres the button in its cell, with y measured down from the panel's top: index 9 is
        // column 1, row 1, at x 105 and y top - 105.
        button->setPosition((col + 0.5f) * kCell, top - (row + 0.5f) * kCell);
        panel->addChild(button);
        const int number = static_cast<int>(i) + 1;
        owner.addTouchEventListener(button, [this, number](auto&, TouchEventType type, const auto&) {
            if (type == TouchEventType::Ended) pick(number);
        });
    }
}

void FacePicker::toggle() {
    if (NodePtr panel = m_panel.lock()) panel->setVisible(!panel->isVisible());
}

void FacePicker::pick(int number) {
    if (auto field = m_field.lock()) {
        char code[8];
        // Two digits with a leading zero, so 7 gives "[07]".
        std::snprintf(code, sizeof code, "[%02d]", number);
        field->setText(field->getText() + code);
    }
    if (NodePtr panel = m_panel.lock()) panel->setVisible(false);
}

}  // namespace qorble
