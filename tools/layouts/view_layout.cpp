// Shows a layout file in the window front end (or offscreen, for a picture of it):
//   qorble_layout [LAYOUT] [--frames N] [--screenshot FILE] [--animation NAME]
// LAYOUT is a layout's name or file along the search paths ("SampleLayer.csb" by default): a
// file's own folder first, then this tool's sample folder, then the clone's assets/ as the
// client searches it, so a bare name such as "LoginLayer.csb" finds the client's layout.
// Closing the window ends the run.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/FrontEnd.h"
#include "platform/Scene.h"
#include "platform/sdl/LinkedWindow.h"
#include "platform/ui/ActionTimeline.h"
#include "platform/ui/LayoutLoader.h"

namespace {

int usage(const std::string& problem) {
    std::fprintf(stderr,
                 "qorble_layout: %s\nusage: qorble_layout [LAYOUT] [--frames N] "
                 "[--screenshot FILE] [--animation NAME]\n",
                 problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string layout = "SampleLayer.csb";
    std::optional<long long> frames;
    std::string animation;
    platform::FrontEndOptions options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--frames" && hasValue) {
            long long n = 0;
            const std::string& text = args[++i];
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec != std::errc() || end != text.data() + text.size() || n < 0)
                return usage("--frames needs a whole number, not \"" + text + "\"");
            frames = n;
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = args[++i];
        } else if (arg == "--animation" && hasValue) {
            animation = args[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            layout = arg;
        } else {
            return usage("unknown or incomplete argument \"" + arg + "\"");
        }
    }

    platform::FileUtils& files = platform::FileUtils::shared();
    // The client's shipped search paths (its start adds the same under its resource root),
    // then the generated folder behind them, as the client searches it.
    files.setDefaultResourceRoot(QORBLE_ASSETS);
    for (const char* folder : {"src/", "src/app", "res/", "res/ui/", ""})
        files.addSearchPath(folder);
    for (const char* folder : {"res/", "res/ui/", ""})
        files.addSearchPath(std::string(QORBLE_GENERATED_ASSETS "/") + folder);
    files.addSearchPath(QORBLE_SAMPLE_LAYOUTS, true);
    const std::filesystem::path given(layout);
    if (given.has_parent_path()) {
        files.addSearchPath(std::filesystem::absolute(given.parent_path()).string() + "/", true);
        layout = given.filename().string();
    }

    platform::Director& director = platform::Director::getInstance();
    std::string notice;
    platform::sdl::useLinkedWindow();
    auto frontEnd = platform::FrontEnd::make(options, &notice);
    if (!notice.empty()) std::fprintf(stderr, "qorble_layout: %s\n", notice.c_str());
    director.applyDefaultDesignResolution();

    int code = 0;
    try {
        auto scene = platform::Scene::create();
        auto root = platform::ui::LayoutLoader::createNode(layout);
        scene->addChild(root);
        if (!animation.empty()) {
            auto timeline = platform::ui::LayoutLoader::createTimeline(layout);
            root->runAction(timeline);
            timeline->play(animation, true);
        }
        director.runWithScene(scene);
        for (long long frame = 0; !frames || frame < *frames; ++frame) {
            if (!frontEnd->beginFrame()) break;
            director.drawFrame();
            frontEnd->endFrame();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qorble_layout: %s\n", e.what());
        code = 1;
    }
    std::string error;
    if (!frontEnd->finish(&error)) {
        std::fprintf(stderr, "qorble_layout: %s\n", error.c_str());
        code = 1;
    }
    platform::Director::shutdown();
    frontEnd.reset();
    return code;
}
