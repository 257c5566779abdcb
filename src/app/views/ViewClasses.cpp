#include "app/manager/ViewFactory.h"

#include "app/core/fight/WarMap.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorHitText.h"
#include "app/views/login/AnnouncementView.h"
#include "app/views/login/LoginView.h"
#include "app/views/login/SelectRoleView.h"
#include "app/views/login/UpdateLayer.h"

namespace qorble {

// Each view class of the client registers here under its entry's module path.
void registerViewClasses(ViewFactory& factory) {
    factory.registerClass<WarMap>("core/fight/WarMap");
    factory.registerClass<Warrior>("core/fight/Warrior");
    factory.registerClass<WarriorHitText>("core/fight/WarriorHitText");
    factory.registerClass<LoginView>("views/login/LoginView");
    factory.registerClass<SelectRoleView>("views/login/SelectRoleView");
    factory.registerClass<AnnouncementView>("views/login/AnnouncementView");
    factory.registerClass<UpdateLayer>("views/login/UpdateLayer");
}

}  // namespace qorble
