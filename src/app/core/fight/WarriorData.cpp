#include "app/core/fight/WarriorData.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarriorData, (DataContainer)) {
    DataContainer::addAttributeAccessors(
        t, {"WarriorID", "HP", "MaxHP", "Index", "Anger", "BuffList", "IsAttack", "IsDead"});
}

std::shared_ptr<WarriorData> WarriorData::create(bool isAttack, const Value& warriorData) {
    auto record = std::make_shared<WarriorData>(isAttack, warriorData);
    // It receives the attribute refreshes of an attack.
    record->turnOnOrder();
    return record;
}

WarriorData::WarriorData(bool isAttack, const Value& warriorData)
    : DataContainer({{"WarriorID", warriorData.get("monsterStageConfigId")},
                     {"HP", warriorData.get("hp")},
                     {"MaxHP", warriorData.get("maxHp")},
                     {"Index", warriorData.get("index")},
                     {"Anger", warriorData.get("anger")},
                     {"BuffList", Value::table()},
                     {"IsAttack", isAttack},
                     {"IsDead", false}}) {}

}  // namespace qorble
