#pragma once

// What the tech-core screens read of the tables and the owned monsters: a chest's chain of
// entries and its species, an entry's parsed bonuses (kept in the shared rows on first use, as
// the other screens find them), which monsters are fresh enough to put in, and the colours the
// screens share.
//
//   TechData::chainOf(chestRow);              // entry ids in chain order: {1031, 1032, 1033}
//   TechData::bonusesOf(entryRow)[0].name;    // "攻击"
//   TechData::freshCounts()["5001_2"];        // fresh monsters of species 5001 at stage 2

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble::TechData {

inline constexpr int kTypes = 4;

struct Bonus {
    std::string id;
    double value = 0;
    std::string name;
};

// The chest's entry ids (`technologyAttributeList`, the split of `technologyAttribute`).
std::vector<std::int64_t> chainOf(const platform::Value& chestRow);
// The species the chest asks for: the `monsterId` of its first entry (`techMonsterId`); 0 when
// the chest has no entry row.
std::int64_t speciesOf(const platform::Value& chestRow);
// The entry's bonuses (`keyValuesList`) with their attribute names.
std::vector<Bonus> bonusesOf(const platform::Value& entryRow);

// In no slot, never grown: the only monsters an entry takes.
bool isFresh(const platform::Value& monster);
// "species_stage" of a monster or an entry row.
std::string countKey(const platform::Value& speciesId, const platform::Value& stage);
// Fresh monsters of the cache, by countKey.
std::map<std::string, int> freshCounts();

// The award box of a type: its chest pictures (normal and pressed) and the closed one
// (disabled, shown once claimed).
void setAwardBoxImages(const platform::NodePtr& button, int type);

// The text colours of conditions met and not met.
inline constexpr platform::Color4B kMet{255, 255, 255, 255};
inline constexpr platform::Color4B kUnmet{255, 0, 0, 255};

}  // namespace qorble::TechData
