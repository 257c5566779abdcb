// Entry of the client. Until start-up is wired, it runs the headless director for a few frames.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Director.h"
#include "platform/Scene.h"

int main(int argc, char** argv) {
    int frames = 10;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--frames") frames = std::atoi(argv[i + 1]);
    }
    auto& director = platform::Director::getInstance();
    director.runWithScene(platform::Scene::create());
    director.stepFrames(frames > 0 ? static_cast<std::uint64_t>(frames) : 0);
    return 0;
}
