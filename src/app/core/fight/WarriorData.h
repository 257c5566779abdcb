#pragma once

// The record of one battle unit: a data container built from a side flag and one unit entry of
// the battle record (an entry of attList, defList or of a summon's map). Its unit is its agent
// view, so every change reaches the unit's agentRefresh methods.
//
//   auto record = WarriorData::create(true, entry);   // WarriorID, HP, MaxHP, Index, Anger, ...
//   record->changeHP(-120);                           // a poison tick: the bars follow
//   record->setBaseAttribute("IsDead", true);         // the unit's agentRefreshIsDead hides it
//
// HP stays within 0..MaxHP on every road this record offers (construction, changeHP, setHP and
// the RefreshAttributeUI order); a MaxHP of 0 or less has no HP and empty bars. The battle
// state owns every record it makes and releases them with itself.

#include <memory>

#include "app/core/DataContainer.h"

namespace qorble {

class WarriorData : public DataContainer {
    PLATFORM_METHODS(WarriorData)
  public:
    static std::shared_ptr<WarriorData> create(bool isAttack, const platform::Value& warriorData);
    WarriorData(bool isAttack, const platform::Value& warriorData);

    bool isAttack() const { return getBaseAttribute("IsAttack").truthy(); }

    // Sets every attribute again to its value, in declaration order, so that the agent view
    // shows all of them.
    void refreshWithUpdateData();
    // {refreshUIData = {{name, value}, ...}, isAttack}: each pair in list order, the order's
    // record merged into every change record; HP is brought back within 0..MaxHP after the
    // whole list (a MaxHP that grows in the same order must not cut the HP first).
    void eventRefreshAttributeUI(const platform::Args& args);

    // Adds a signed amount to HP, rounded down and kept within 0..MaxHP; a value that is no
    // number, or 0, changes nothing.
    void changeHP(const platform::Value& value);
    // HP set to the value within 0..MaxHP (nothing that is no number counts as 0).
    void setHP(const platform::Value& value, const platform::Value& extraData = {});
    // HP / MaxHP x 100, within 0..100; 0 when MaxHP is 0 or less or no number.
    double getHPPercent() const;

  private:
    // The largest HP the record may hold now; nothing when MaxHP is no number.
    double maxHP() const;
    void clampHP(const platform::Value& extraData = {});
};

}  // namespace qorble
