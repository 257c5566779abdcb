// The armature node of layout files:
//   {"type": "ArmatureNode", "file": "effect/powerfull.json", "armature": "powerfull",
//    "movement": "Animation2", "loop": true, "speedScale": 1}
// "file" (optional) is loaded into the shared armature data store first; "armature" names an
// armature of a loaded file; "movement" (or "movementIndex") starts playing at once, looping as
// "loop" says or as the movement's own setting when it is left out.

#include <map>
#include <string>

#include "platform/Armature.h"
#include "platform/ArmatureDataManager.h"
#include "platform/FileUtils.h"
#include "platform/ResourceError.h"
#include "platform/ui/LayoutLoader.h"

namespace platform::ui {

void registerArmatureLayoutNodeType(std::map<std::string, LayoutNodeType, std::less<>>& types) {
    LayoutNodeType type;
    type.make = [](LayoutNodeReader& r) -> NodePtr {
        if (const auto file = r.text("file")) {
            if (!FileUtils::isSafeRelativeName(*file))
                r.fail("'file' must be a safe relative file name");
            try {
                ArmatureDataManager::shared().addArmatureFileInfo(*file);
            } catch (const ResourceError& e) {
                r.fail(std::string("armature file: ") + e.what());
            }
        }
        const auto name = r.text("armature");
        if (!name || name->empty()) r.fail("an armature node needs 'armature'");
        const auto data = ArmatureDataManager::shared().getArmatureData(*name);
        if (!data) r.fail("no loaded armature file defines '" + *name + "'");
        return std::make_shared<Armature>(data);
    };
    type.configure = [](Node& node, LayoutNodeReader& r) {
        auto& armature = dynamic_cast<Armature&>(node);
        ArmatureAnimation& animation = armature.getAnimation();
        if (const auto v = r.number("speedScale")) animation.setSpeedScale(static_cast<float>(*v));
        const auto loopFlag = r.flag("loop");
        const int loop = loopFlag ? (*loopFlag ? 1 : 0) : -1;
        if (const auto movement = r.text("movement")) {
            if (!animation.play(*movement, -1, loop))
                r.fail("the armature has no movement '" + *movement + "'");
        } else if (const auto index = r.integer("movementIndex", 0, 1'000'000)) {
            if (!animation.playWithIndex(*index, -1, loop))
                r.fail("the armature has no movement " + std::to_string(*index));
        }
    };
    types["ArmatureNode"] = std::move(type);
}

}  // namespace platform::ui
