#pragma once

// Stand-ins for the screens whose classes are not built yet, for real-mode view tests that
// open them (the features a prompt leads to, the views that open on their first reply): every
// registry entry whose module has no class gets a plain view without a layout, which notes
// its data and the replies it receives.
//
//   ViewHarness h{ViewHarness::Fixture{}};
//   StandInScreens screens;
//   h.open<BaseUI>("ARENA_VIEW");                      // sends GET_ARENA
//   h.reply("GET_ARENA", Value::record({{"rank", 3}}));
//   EXPECT_THAT(screens.log, ElementsAre("ARENA_VIEW.setData", "ARENA_VIEW.OnNetMessage
//   GET_ARENA"));
//
// Make it after the harness (the runtime's view factory and registry must exist) and keep it
// for the test's length.

#include <string>
#include <vector>

namespace testsupport {

class StandInScreens {
  public:
    StandInScreens();
    ~StandInScreens();
    StandInScreens(const StandInScreens&) = delete;
    StandInScreens& operator=(const StandInScreens&) = delete;

    // "<id>.setData" and "<id>.OnNetMessage <message name>", in the order they came.
    std::vector<std::string> log;
};

}  // namespace testsupport
