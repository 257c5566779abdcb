#pragma once

// The smallest battle record a mode's fight reply can carry: one unit a side, no rounds, the
// outcome and the mode's own fields on top.

#include <initializer_list>
#include <utility>

#include "platform/Value.h"

namespace qorble::venturetest {

inline platform::Value battleRecord(int fightType, int result,
                                    std::initializer_list<std::pair<platform::Key, platform::Value>> fields) {
    using platform::Value;
    const auto unit = [] {
        return Value::record({{"index", 1}, {"monsterStageConfigId", 50051}, {"hp", 100}, {"maxHp", 100}, {"anger", 0}});
    };
    Value r = Value::record({{"fightType", fightType}, {"attList", Value::list({unit()})},
                             {"defList", Value::list({unit()})}, {"warRecordList", Value::table()},
                             {"ret_result", result}, {"ret_star", result == 1 ? 3 : -1}});
    for (const auto& [key, value] : fields) r.set(key, value);
    return r;
}

}  // namespace qorble::venturetest
