#pragma once

// The debug command line of the chat box (`ClientTestOrder`): a text sent from the chat that
// begins with a command is carried out here and not sent as chat.
//
//   if (ClientTestOrder::getInstance().analysis(text)) return;   // a command: nothing sent
//
// Commands, tried in this order (the first prefix wins; the argument starts at a fixed
// character, counting the first as 1): "/effect" the effect previewer; "/war" (6) a campaign
// fight, "chapter,pass" defaulting to 1001 and 100101; "/netmsg" (9) a request of that id with
// no fields; "/testchat" seven sample records into the chat store; "/testview" the markup test
// screen; "/testlb" five horn messages; "/testtext" every message text parsed as markup;
// "/trainall" the tournament's operator script, one step a second; "/vexa" and "/+vexa"
// (scripts: refused); "/level" (7) the cached level; "/vedio" (8) a stored battle.
//
// The interpreter exists only in builds with the debug tools (the CMake option
// QORBLE_DEBUG_TOOLS). There it takes a text only while the developer switch is on and the
// debug level is above 0; otherwise, and in every other build, nothing is a command. It reads
// only what the player typed: nothing the server sends reaches it, and it runs no script.

#include <string_view>

namespace qorble {

#ifndef QORBLE_DEBUG_TOOLS
#define QORBLE_DEBUG_TOOLS 0
#endif

// Whether this build has the debug commands and test screens.
inline constexpr bool kDebugTools = QORBLE_DEBUG_TOOLS;

class ClientTestOrder {
  public:
    // The tournament script of "/trainall"; "报名" is the sign-up, the rest go as chat.
    static constexpr std::string_view kTrainScript[] = {"#s4",  "#s 0",  "报名", "#s1",   "#s 1",
                                                        "#s2",  "#s 2",  "#s 3", "#s3 4", "#s 4",
                                                        "#s 5", "#s3 2", "#s 6", "#s 7",  "#s3 1"};
    static constexpr std::string_view kTrainTarget = "text1";
    static constexpr int kDefaultChapter = 1001;
    static constexpr int kDefaultPass = 100101;

    static ClientTestOrder& getInstance();

    // True when the text was a command (then it has been carried out).
    bool analysis(std::string_view text);
    // Opens the effect previewer.
    void showEffectView();
};

}  // namespace qorble
