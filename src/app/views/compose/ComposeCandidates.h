#pragma once

// What the compose workshop and its pickers may consume, from the owned-object caches: idle,
// never grown monsters and equipment (below 7 stars to compose, 6 or more to star down) and
// the contract items that have a casting row.
//
//   for (const Value& m : compose::candidates(compose::Kind::Monster, compose::Purpose::Compose))
//       if (compose::starOf(compose::Kind::Monster, m) == 2) ...

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Value.h"

namespace qorble::compose {

enum class Kind { Monster = 1, Equip = 2 };
enum class Purpose { Compose, StarDown };

inline constexpr int kMaxStuff = 5;
inline constexpr int kCastUnits = 3;
// Tier 2 of each series, then tier 3, then tier 4: the auto-cast's order.
inline constexpr std::array<std::int64_t, 9> kContracts{1162, 1172, 1182, 1163, 1173,
                                                         1183, 1164, 1174, 1184};

// The star of an owned record's configuration row (0 without one).
double starOf(Kind kind, const platform::Value& record);
std::vector<platform::Value> candidates(Kind kind, Purpose purpose);
// Owned items that are contract items, in no fixed order.
std::vector<platform::Value> contracts();
// The entries of a list of ids, in order.
std::vector<platform::Value> idsOf(const platform::Value& list);
// The owned record of an id of that kind, or nil.
platform::Value owned(Kind kind, const platform::Value& id);
platform::Value ownedItem(const platform::Value& id);

}  // namespace qorble::compose
