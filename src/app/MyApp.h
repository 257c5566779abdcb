#pragma once

// The application object: creating it seeds the random source; run() switches the host's debug
// mode off and enters the client's one scene, "MainScene".

#include <string_view>

#include "platform/Value.h"

namespace qorble {

class MyApp {
  public:
    MyApp();  // onCreate

    // Seeds the random source with the current time in seconds.
    void onCreate();
    void run();
    // A scene name, or a record whose `data` field holds one. Throws std::invalid_argument for
    // anything else and for a name no scene has.
    void onEnterScene(const platform::Value& sceneName);
    // Creates the scene class of that name, puts it into a new engine scene of the same name
    // and runs that scene (from the next frame on).
    void enterScene(std::string_view sceneName);
    // Ends the engine; the desktop build then ends the process.
    void exit();
};

}  // namespace qorble
