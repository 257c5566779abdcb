#pragma once

// The battle state: the battle record parsed into a data container. It holds both teams as unit
// records by slot, the result fields, the end state used by skip, the background and whether
// skipping is allowed; the battle screen is its agent view (agentRefreshRound shows the round).
//
//   auto state = WarMapData::create(record);
//   state->getWarriorData(true, 3);                  // the attacker in slot 3, or null
//   state->getBaseAttribute("MapImage").asText();    // the background
//
// Attributes, in this order: Round, AttackWarriors, DefendWarriors, Result, Star, RoleChapter,
// ShowNextChapter, AwardData, EndDefendWarriros, EndAttackWarriors, FightType, OfferLevel,
// HadNewPass, IsFirstPass, MapImage, IsCanPass. AttackWarriors and DefendWarriors are maps from
// slot (1-6) to unit record.
//
// The state owns every unit record it makes, also those a summon or transformation replaces
// later; releasing the state releases all of them.

#include <memory>
#include <string>
#include <vector>

#include "app/core/DataContainer.h"

namespace qorble {

class WarriorData;

class WarMapData : public DataContainer {
    PLATFORM_METHODS(WarMapData)
    struct Built;

  public:
    // The state of a battle record; its order queue is on.
    static std::shared_ptr<WarMapData> create(const platform::Value& warData);
    explicit WarMapData(const platform::Value& warData);

    // The controller's SummonWarrior record {warriorData, isAttack}: the new unit record takes
    // its slot, and the battle screen shows it, which finishes the record's order (at once
    // without a screen). A transformation is the same.
    void summonWarrior(const platform::Value& event);
    void warriorBianShen(const platform::Value& event);
    // Marks the unit record of that side and slot dead; nothing when there is none.
    void warriorDie(bool isAttack, int index);

    // A new unit record for the side, stored at its slot (replacing the one there).
    std::shared_ptr<WarriorData> addWarriorData(bool isAttack, const platform::Value& warriorData);
    std::shared_ptr<WarriorData> getWarriorData(bool isAttack, int index) const;
    // The side's map from slot to unit record.
    platform::Value getWarriors(bool isAttack) const;

    // The background of the record's battle type (the record's `mapId` for most types).
    std::string getMapImage(const platform::Value& mapId) const;
    const platform::Value& getWarData() const { return m_WarData; }

    void myRelease() override;

  private:
    WarMapData(const platform::Value& warData, Built built);
    // Builds the unit record and keeps it.
    std::shared_ptr<WarriorData> makeRecord(bool isAttack, const platform::Value& warriorData);

    platform::Value m_WarData;
    std::vector<std::shared_ptr<WarriorData>> m_OwnedWarriors;
};

}  // namespace qorble
