#pragma once

// The fights of the development server: two teams of unit entries (slot, look, attributes) and
// a seed in, the whole battle record the client plays out.

#include <cstdint>

#include "platform/Value.h"

namespace devserver {

// `fightType` is the record's battle type; the record carries `ret_result` (1 a win of the
// attacking side) and `ret_star`.
platform::Value decideFight(const platform::Value& attList, const platform::Value& defList,
                            std::uint64_t seed, int fightType);

}  // namespace devserver
