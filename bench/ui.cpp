// Loading a layout of 500 nodes (parsed from its file, and again from the loader's cache), and
// 10,000 taps dispatched over a scene that holds it: 240 touchable buttons among 500 nodes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutLoader.h"

namespace {

using namespace platform;
using namespace platform::ui;

// The node count follows from this as 1 + 25 x kPanels. A 21st panel would start at y = (20 / 4) *
// 192 = 960, past the screen the taps cover.
constexpr int kPanels = 20;  // each 160 x 192: a 4 x 5 grid over the 640 x 960 screen

// 1 root + 20 panels x (12 buttons, 6 texts, 4 images, 1 inner panel with 1 atlas label) =
// 501 nodes, and a timeline moving every panel.
std::string makeLayout() {
    std::string nodes, tracks;
    for (int p = 0; p < kPanels; ++p) {
        const int px = (p % 4) * 160, py = (p / 4) * 192;
        std::string children;
        // Three rows of four on a 40-point pitch: button 7 sits at (20 + 3 * 40, 20 + 1 * 40) =
        // (140, 60). At 36 x 30 no two buttons overlap, so a tap has at most one button under it.
        for (int b = 0; b < 12; ++b) {
            children +=
                R"({"type": "Button", "name": "btn_)" + std::to_string(p) + "_" +
                std::to_string(b) +
                R"(", "normal": "ui/btn.png", "title": "Go", "size": [36, 30], "position": [)" +
                std::to_string(20 + (b % 4) * 40) + ", " + std::to_string(20 + (b / 4) * 40) +
                "]},";
        }
        for (int t = 0; t < 6; ++t) {
            children += R"({"type": "Text", "name": "Text_)" + std::to_string(t) +
                        R"(", "text": "Level 12 战士", "fontSize": 18, "position": [80, )" +
                        std::to_string(140 + t * 8) + R"(], "outline": {"size": 1}},)";
        }
        for (int i = 0; i < 4; ++i) {
            children += R"({"type": "ImageView", "name": "Image_)" + std::to_string(i) +
                        R"(", "image": "#resource/icon.png", "position": [)" +
                        std::to_string(10 + i * 40) + R"(, 185], "z": -1},)";
        }
        // The entries above each end in a comma, so this last child must stay last and have none,
        // or the JSON breaks.
        children += R"({"type": "Panel", "name": "Panel_inner", "size": [40, 20], "children": [
            {"type": "TextAtlas", "name": "AtlasLabel_num", "text": "1234", "charMap": "digits.png",
             "itemWidth": 10, "itemHeight": 16, "startChar": "."}]})";
        nodes += std::string(p ? "," : "") + R"({"type": "Panel", "name": "Panel_)" +
                 std::to_string(p) + R"(", "size": [160, 192], "position": [)" +
                 std::to_string(px) + ", " + std::to_string(py) +
                 R"(], "backgroundColor": [20, 20, 40], "children": [)" + children + "]}";
        // The track finds its panel by the name given just above, so the two must change together.
        // Its last frame, 30, matches the end of the "show" animation.
        tracks +=
            std::string(p ? "," : "") + R"({"node": "Panel_)" + std::to_string(p) +
            R"(", "property": "opacity", "frames": [{"frame": 0, "value": 0}, {"frame": 30, "value": 255}]})";
    }
    return R"({"root": {"type": "Layer", "name": "Big", "children": [)" + nodes +
           R"(]}, "timeline": {"animations": [{"name": "show", "start": 0, "end": 30}], "tracks": [)" +
           tracks + "]}}";
}

// Writes the layout into a fresh folder that becomes the only search path.
class LayoutFolder {
  public:
    LayoutFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorble-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so from here on pattern holds the real folder name.
        if (!::mkdtemp(pattern.data())) std::abort();
        folder_ = pattern + "/";
        // The temporary stream closes at the end of this statement, so the text is written out
        // before any load reads it.
        std::ofstream(folder_ + "Big.csb.json") << makeLayout();
        saved_ = FileUtils::shared().searchPaths();
        FileUtils::shared().setSearchPaths({folder_});
    }
    ~LayoutFolder() {
        FileUtils::shared().setSearchPaths(saved_);
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(folder_, ec);
    }

  private:
    std::string folder_;
    std::vector<std::string> saved_;
};

void BM_LoadLayout500(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    Director::resetForTests();
    LayoutFolder folder;
    // Both runs start with an empty cache, so the first iteration of the cached run still parses
    // the file and fills it.
    LayoutLoader::purgeCache();
    std::size_t nodes = 0;
    for (auto _ : state) {
        // This purge is inside the timed loop, so its cost counts towards the uncached figure, as
        // the node walk does in both runs.
        if (!cached) LayoutLoader::purgeCache();
        NodePtr root = LayoutLoader::createNode("Big.csb");
        // Starts at 1 because the walk covers descendants and leaves out the root itself.
        nodes = 1;
        root->enumerateDescendants([&](Node&) {
            ++nodes;
            return false;
        });
        benchmark::DoNotOptimize(root);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(nodes));
    Director::shutdown();
}
BENCHMARK(BM_LoadLayout500)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Dispatch10000Taps(benchmark::State& state) {
    Director& director = Director::resetForTests();
    auto scene = Scene::create();
    director.runWithScene(scene);
    director.drawFrame();
    // Every button's listener holds a reference to this counter, so it must outlive the taps.
    long clicks = 0;
    {
        // The folder is needed only while loading; the block's end restores the search paths and
        // deletes it before the taps are timed.
        LayoutFolder folder;
        NodePtr root = LayoutLoader::createNode("Big.csb");
        root->enumerateDescendants([&](Node& node) {
            if (auto* button = dynamic_cast<Button*>(&node))
                button->addClickEventListener([&clicks](Widget&) { ++clicks; });
            return false;
        });
        scene->addChild(root);
    }
    // Points spread over the screen; about half land on a button.
    std::vector<Vec2> points;
    // A fixed seed gives every run the same points. Unsigned overflow wraps by definition, and the
    // shift drops the generator's low bits, which repeat soonest. The first seed becomes
    // 3554416254, so x = 13884438 % 640 = 278.
    unsigned seed = 12345;
    for (int i = 0; i < 10000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>((seed >> 8) % 640);
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>((seed >> 8) % 960);
        points.push_back({x, y});
    }
    EventDispatcher& dispatcher = director.getEventDispatcher();
    for (auto _ : state) {
        for (const Vec2& point : points) {
            dispatcher.touchBegan(0, point);
            // Ending each touch where it began, before the next begins, makes it a tap and lets
            // touch id 0 serve for all of them.
            dispatcher.touchEnded(0, point);
        }
    }
    // Clicks add up over all iterations, so dividing by their number gives the clicks of one pass
    // over the points.
    state.counters["clicks_per_10k"] =
        static_cast<double>(clicks) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(points.size()));
    // Drops this function's hold on the scene while the director still exists.
    scene.reset();
    Director::shutdown();
}
BENCHMARK(BM_Dispatch10000Taps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
