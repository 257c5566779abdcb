#pragma once

// A one-off armature effect over a screen that stays busy while it plays: the growth screens
// (strengthen, refine) show it after a success reply and refresh when it is over.
//
//   m_busy = true;
//   playArmatureThen(*this, "ArmatureNode_up", 1.0f, "strengthenEffect", [](BaseUI& view) {
//       static_cast<ChipStrengthenView&>(view).showInfo();
//   });

#include <functional>
#include <string_view>

namespace qorble {

class BaseUI;

// Shows the view's armature playing "Animation1" for `seconds`, then hides it and, if the view
// is still open, calls done with it. The wait runs as the view's action `actionName`.
void playArmatureThen(BaseUI& view, std::string_view armature, float seconds, std::string_view actionName,
                      std::function<void(BaseUI&)> done);

}  // namespace qorble
