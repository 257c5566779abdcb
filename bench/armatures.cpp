// Cost of a frame with many armatures playing looping movements with frame events (a battle
// holds a few dozen; views a handful), and of loading an armature file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Armature.h"
#include "platform/ArmatureDataManager.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"
#include "platform/TextureCache.h"

namespace {

// One armature with `movements` movements of 30 frames and an event every 3 frames.
std::string armatureFile(int movements) {
    std::string text = R"({"armatures": [{"name": "fx", "bones": [{"name": "b"}], "movements": [)";
    // A comma goes before each movement but the first, so the array stays valid JSON for any
    // count, zero included.
    for (int m = 0; m < movements; ++m) {
        if (m > 0) text += ",";
        text += R"({"name": "m)" + std::to_string(m) +
                R"(", "duration": 30, "loop": true, "events": [)";
        // Frames 0, 3, up to 27: ten events a movement, so the 20 movements written below hold
        // 200.
        for (int f = 0; f < 30; f += 3) {
            if (f > 0) text += ",";
            text += R"({"frame": )" + std::to_string(f) + R"(, "bone": "b", "name": "e"})";
        }
        text += "]}";
    }
    return text + "]}]}";
}

// The members are initialized in the order they are declared, each from those above it, so that
// order must stay. All of them exist before the constructor body writes the file and sets the
// search path, which is why loading is left to the benchmarks.
struct Store {
    Store() {
        folder = std::filesystem::temp_directory_path() / "qorble-bench-armatures";
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything reads it.
        std::ofstream(folder / "fx.ExportJson") << armatureFile(20);
        files.setSearchPaths({folder.string()});
    }
    ~Store() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    platform::FileUtils files;
    std::shared_ptr<platform::SpriteFrameCache> frames =
        std::make_shared<platform::SpriteFrameCache>(
            files, std::make_shared<platform::TextureCache>(files));
    platform::ArmatureDataManager store{files, frames};
};

void BM_FrameWithPlayingArmatures(benchmark::State& state) {
    Store store;
    store.store.addArmatureFileInfo("fx.ExportJson");
    platform::Director& director = platform::Director::resetForTests();
    auto scene = platform::Scene::create();
    director.runWithScene(scene);
    director.drawFrame();
    long events = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto armature = platform::Armature::create("fx", store.store);
        // The callback refers to the local counter, so no frame may be drawn with these armatures
        // once this function has returned.
        armature->getAnimation().setFrameEventCallFunc(
            [&events](platform::Armature&, const std::string&, const std::string&, int, int) {
                ++events;
            });
        // The 20 must match the number of movements the store's file is written with. With 50
        // armatures, movements 0 to 9 play three times and 10 to 19 twice.
        armature->getAnimation().playWithIndex(i % 20);
        scene->addChild(armature);
    }
    for (auto _ : state) director.drawFrame();
    benchmark::DoNotOptimize(events);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Gives up the local hold on the scene before the director shuts down; the store, declared
    // first, outlives both.
    scene.reset();
    platform::Director::shutdown();
}
BENCHMARK(BM_FrameWithPlayingArmatures)->Arg(50)->Arg(1000);

void BM_LoadArmatureFile(benchmark::State& state) {
    Store store;
    // Removing the file inside the loop makes each iteration start from a store without it. The
    // figure is therefore a load plus a removal.
    for (auto _ : state) {
        store.store.addArmatureFileInfo("fx.ExportJson");
        store.store.removeArmatureFileInfo("fx.ExportJson");
    }
}
BENCHMARK(BM_LoadArmatureFile);

}  // namespace

BENCHMARK_MAIN();
