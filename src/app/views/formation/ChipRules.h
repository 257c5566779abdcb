#pragma once

// The chip figures and the worn-chip stepping that the chip screens share.
//
//   const Value row = ChipRules::rowOf(chip);
//   ChipRules::value(row, 3);                        // p1·L⁴ + ... + p5, unrounded
//   ChipRules::power(row, ChipRules::value(row, 3)); // times the weight of its attribute type
//   chip = ChipRules::step(ChipRules::wornChips(), chip, +1);

#include <vector>

#include "platform/Value.h"

namespace qorble::ChipRules {

// The chip's table row; nil when it has none.
platform::Value rowOf(const platform::Value& chip);
double value(const platform::Value& row, double level);
double power(const platform::Value& row, double value);

// Every main-bag chip with a wearer, of all monsters, in the cache's order.
std::vector<platform::Value> wornChips();
// The chip before (-1) or after (+1) the current one, wrapping round; a current chip not in the
// list counts as the first. Nil for an empty list.
platform::Value step(const std::vector<platform::Value>& list, const platform::Value& current,
                     int direction);

}  // namespace qorble::ChipRules
