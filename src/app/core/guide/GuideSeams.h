#pragma once

// What the screens ask of the tutorial engine before it is built: the jump to a feature
// (startGuideByGoto) and whether the tutorial has ended once (isGuideOver). PlayerGuide fills
// the members when it loads and deletes this file; until then a go-to does not start and the
// tutorial is not over, as at start-up.
//
//   if (guide::startGuideByGoto(gotoId)) onClose(false);   // the jump has started
//   const bool tutorial = !guide::isGuideOver();
//
// One set per runtime: a restart of the client's logic starts with empty seams.

#include <functional>

#include "platform/Value.h"

namespace qorble::guide {

struct GuideSeams {
    // True when the go-to of that GotoConfig id started (its row, its steps and their checks
    // passed); the engine shows its own message when a check fails.
    std::function<bool(const platform::Value& gotoId)> startGuideByGoto;
    std::function<bool()> isGuideOver;
};

GuideSeams& seams();

bool startGuideByGoto(const platform::Value& gotoId);
bool isGuideOver();

}  // namespace qorble::guide
