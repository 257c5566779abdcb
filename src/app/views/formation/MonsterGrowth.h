#pragma once

// What the monster growth screens (upgrade, evolution, rebirth and their choosers) share: the
// power preview, the level a gain of experience reaches, the rules of which monsters may be
// consumed, the monster's stage row, card and name, and stepping through the battle team.
//
//   MonsterGrowth::power(att, hp);                                  // att × 0.515 + hp × 0.0625
//   MonsterGrowth::reachableLevel(9, 40, 160, 30, need);           // level 9 with 40 of 100, +160
//   MonsterGrowth::showCard(ui("img_card6"), ui("text_name"), monster, monster.get("stage"));
//   m_monster = MonsterGrowth::stepBattleMonster(m_monster, -1);

#include <functional>

#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble::MonsterGrowth {

// The power these screens preview, unrounded: not the record's `fight`.
double power(double att, double hp);

// The level a gain of experience lifts level `level` (with `exp` gathered in it) to, never past
// `cap`. Meeting a level's need exactly gains it; a need of 0 (no row) is met by anything.
double reachableLevel(double level, double exp, double gain, double cap,
                      const std::function<double(double level)>& need);
// The experience from the monster's level to the next, for its star; 0 without a row.
double upgradeNeed(double level, double star);

// Never grown and in no slot: what the upgrade consumes (any star) and, of the same star, what
// an evolution consumes.
bool isFresh(const platform::Value& monster);
// Another owned monster of the same star that an evolution of `monster` may consume.
bool isEvolveMaterial(const platform::Value& candidate, const platform::Value& monster);
// Grown in any way, so that a refund has something to take back.
bool hasGrowth(const platform::Value& monster);

// The MonsterStageConfig row of the monster's species at that stage; nil without one.
platform::Value stageRow(const platform::Value& monster, const platform::Value& stage);
// The stage row's card on `card` and its name on `name` in the star's colour, followed by "+"
// and `plus` when given. A missing row leaves both as they are.
void showCard(const platform::NodePtr& card, const platform::NodePtr& name,
              const platform::Value& monster, const platform::Value& stage,
              const platform::Value& plus = {});

// The battle monster before (-1) or after (+1) the shown one, wrapping round; one not in the
// team counts as the first. Nil for an empty team.
platform::Value stepBattleMonster(const platform::Value& shown, int direction);

// After a growth reply: the shown monster's record as the cache now holds it (the old one when
// it is gone), selected and redrawn on the team screen when that is open.
platform::Value rereadAndReselect(const platform::Value& shown);

}  // namespace qorble::MonsterGrowth
