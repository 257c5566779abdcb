#pragma once

// What the network session calls in modules that are not built yet: the tutorial.
// Each module fills its members when it loads (in its own start-up step) and deletes them
// here; until then an empty member does nothing and answers nothing.
//
//   net::seams().guideIdToServer = [] { return PlayerGuide::getInstance().getGuideIDToServer(); };
//
// One set per runtime: a restart of the client's logic starts with empty seams.

#include <functional>
#include <string>

#include "platform/Value.h"

namespace qorble::net {

using platform::Value;

struct NetSeams {
    // PlayerGuide: getGuideIDToServer (a number, or nothing while no step is current) and
    // verifyGuideByNet (id, flag, data) for every message that is not an error.
    std::function<Value()> guideIdToServer;
    std::function<void(const Value& id, const Value& flag, const Value& data)> verifyGuideByNet;
};

NetSeams& seams();

}  // namespace qorble::net
