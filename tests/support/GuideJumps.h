#pragma once

// Jump entries for tests of the screens that start jumps (task, bag, item and help rows).
// Each starting goto id gets a GotoConfig row whose one chain step points at a button of a page
// that is never opened, so a started chain stays on the tutorial engine's stack, where
// jumpsStarted() reads it; each refused id gets a row whose step is missing, so its chain does
// not start (and shows nothing). The rows join the tables the test already has.
//
//   testsupport::addJumps({20010}, {20020});
//   ASSERT_TRUE(h.tap("ITEMINFO_VIEW", "ScrollView_goto", 1, "btn_go"));
//   EXPECT_THAT(testsupport::jumpsStarted(h), ElementsAre("20010"));

#include <string>
#include <vector>

namespace testsupport {

class ViewHarness;

void addJumps(const std::vector<int>& starting, const std::vector<int>& refused = {});
// The goto ids of the chains on the engine's stack, oldest first (after one frame, on which
// a chain's first step is handled).
std::vector<std::string> jumpsStarted(ViewHarness& h);

}  // namespace testsupport
