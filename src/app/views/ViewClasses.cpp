#include "app/manager/ViewFactory.h"

#include "app/core/fight/WarMap.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorHitText.h"

namespace qorble {

// Each view class of the client registers here under its entry's module path.
void registerViewClasses(ViewFactory& factory) {
    factory.registerClass<WarMap>("core/fight/WarMap");
    factory.registerClass<Warrior>("core/fight/Warrior");
    factory.registerClass<WarriorHitText>("core/fight/WarriorHitText");
}

}  // namespace qorble
