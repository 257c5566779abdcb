#pragma once

// The server's red-point push of a level-up, as PUSH_REDPOINT carries it: the record the
// red-dot store keeps as `levelUpMap` and hands to the level-up listeners.
//
//   h.push("PUSH_REDPOINT", testsupport::levelUpPush(11, 12));

#include "app/cache/RedCache.h"
#include "platform/Value.h"

namespace testsupport {

inline platform::Value levelUpPush(int from, int to) {
    using platform::Value;
    return Value::record({{"pushType", qorble::RED_PUSH_TYPE::UPGRADE},
                          {"levelUpMap", Value::record({{"preLevel", from},
                                                        {"level", to},
                                                        {"preFagtiue", 10},
                                                        {"fagtiue", 70},
                                                        {"preCount", 1},
                                                        {"count", 2}})}});
}

}  // namespace testsupport
