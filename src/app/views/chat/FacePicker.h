#pragma once

// The emoticon picker of the chat, the horn and the private letter: a toggle button shows and
// hides a panel of the 32 emoticons; a tap on one appends its code ("[07]") to the end of the
// message field and hides the panel.
//
//   m_faces = std::make_unique<FacePicker>(*this, ui("btn_face"), ui("Panel_face"), m_msgBox);
//
// The panel's buttons are named "face_01" .. "face_32", laid out in rows from the top left.

#include <memory>

#include "app/core/BaseUI.h"
#include "platform/ui/EditBox.h"

namespace qorble {

class FacePicker {
  public:
    static constexpr int kPerRow = 8;
    static constexpr float kCell = 70;

    // The panel starts hidden. Without a toggle or a panel nothing is wired.
    FacePicker(BaseUI& owner, const platform::NodePtr& toggle, const platform::NodePtr& panel,
               platform::ui::EditBoxPtr field);

    void toggle();
    // Appends the code of emoticon `number` (1-32) and hides the panel.
    void pick(int number);

  private:
    void fill(BaseUI& owner);

    std::weak_ptr<platform::Node> m_panel;
    std::weak_ptr<platform::ui::EditBox> m_field;
};

}  // namespace qorble
