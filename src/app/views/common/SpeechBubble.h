#pragma once

// The speech bubble of the mode pages (the slayer's target, the treasure hunt's guardian): the
// bubble `speak_bg_7` with its text `Text_QipaoMsg`. One cycle sets the bubble to 0.1 with a new
// line picked at random from a list of `Word` ids (the id itself when the row is missing), grows
// it to 1 in 0.3 s with an elastic ease and keeps it 2 s; then the next cycle. The cycles run on
// the view's "speech" action slot, so they end with the view.
//
//   SpeechBubble::restart(*this, {"4001", "4002"});   // stops a running cycle, starts anew

#include <string>
#include <vector>

#include "app/core/BaseUI.h"

namespace qorble::SpeechBubble {

inline constexpr float kGrow = 0.3f;
inline constexpr float kHold = 2.0f;

void restart(BaseUI& view, std::vector<std::string> wordIds);
void stop(BaseUI& view);

}  // namespace qorble::SpeechBubble
