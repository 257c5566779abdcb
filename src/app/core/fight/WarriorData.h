#pragma once

// The record of one battle unit: a data container built from a side flag and one unit entry of
// the battle record (an entry of attList, defList or of a summon's map). Its unit is its agent
// view, so every change reaches the unit's agentRefresh methods.
//
//   auto record = WarriorData::create(true, entry);   // WarriorID, HP, MaxHP, Index, Anger, ...
//   record->setBaseAttribute("IsDead", true);         // the unit's agentRefreshIsDead hides it
//
// The battle state owns every record it makes and releases them with itself.

#include <memory>

#include "app/core/DataContainer.h"

namespace qorble {

class WarriorData : public DataContainer {
    PLATFORM_METHODS(WarriorData)
  public:
    static std::shared_ptr<WarriorData> create(bool isAttack, const platform::Value& warriorData);
    WarriorData(bool isAttack, const platform::Value& warriorData);

    bool isAttack() const { return getBaseAttribute("IsAttack").truthy(); }
};

}  // namespace qorble
