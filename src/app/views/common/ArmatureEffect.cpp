/*
 * Starts the effect and leaves a delayed action on the view that hides it and runs the callback.
 */
#include "app/views/common/ArmatureEffect.h"

#include <string>
#include <utility>

#include "app/core/BaseUI.h"
#include "app/utils/FunctionsObjects.h"
#include "platform/Armature.h"

namespace qorble {

void playArmatureThen(BaseUI& view, std::string_view armature, float seconds, std::string_view actionName,
                      std::function<void(BaseUI&)> done) {
    // A missing armature skips only the display; the wait and the callback still run, so a busy
    // caller is released all the same.
    if (auto effect = view.ui<platform::Armature>(armature)) {
        effect->setVisible(true);
        effect->getAnimation().play("Animation1");
    }
    const ObjectId self = view.getObjectID();
    // The view may close during the effect: the wait finds it again by id.
    view.doWithDelay(
        seconds,
        [self, name = std::string(armature), done = std::move(done)] {
            // The name was copied into the lambda because the caller's string_view may be gone by
            // now.
            auto v = functions::getObjectByIDAs<BaseUI>(self);
            if (!v) return;
            if (auto effect = v->ui(name)) effect->setVisible(false);
            if (done) done(*v);
        },
        actionName);
}

}  // namespace qorble
