#pragma once

// The jump rules (`GotoManager`): what a jump's open-view steps must pass before the chain may
// start, and how an open-view step opens its view with the data that view needs. Plain
// functions over the player's state; the tutorial's own open-view steps use openView too.
//
//   if (!GotoManager::check(step)) return false;   // one toast shown; the chain does not start
//   GotoManager::openView(step);                    // e.g. FIGHT_PASS_SELECT after its request
//
// check tests only type-5 steps, in this order: the pass reached (FIGHT_PASS_SELECT), the guild
// (a guild page without a guild), the open level of the page.

#include <cstdint>

#include "platform/Value.h"

namespace qorble::GotoManager {

// Whether the role has reached the pass: the badge store's furthest (chapter type, chapter id,
// pass id) triples, the first of the target type deciding. A reached pass id missing from its
// chapter's pass list counts as the chapter's last pass.
bool isPassReached(std::int64_t chapterType, std::int64_t chapterIndex, std::int64_t passIndex);

bool check(const platform::Value& step);

void openView(const platform::Value& step);

}  // namespace qorble::GotoManager
