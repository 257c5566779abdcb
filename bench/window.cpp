// One frame of the window front end, drawn offscreen by SDL's software renderer into a
// 480 x 720 canvas (the 640 x 960 design fitted at 0.75): a layout of N nodes, 40 % of them a
// grid of icons with labels on screen, 60 % rows of a clipped list (panel, icon, two labels)
// that mostly lie outside its clip. Counters: label_renders per frame (0 once every label is
// made: unchanged labels are not made again), draw_calls and drawn nodes per frame. The
// "changing" run gives one label a new text every frame, as a countdown does. The full-screen
// run puts the same nodes over a gradient panel that covers the whole screen, as the client's
// screens stand on one; the sample run draws the layout tool's sample layout, the scrolling
// run the same with its list moved every frame. Frames that begin as the one before copy a
// picture of that beginning (counter reused_draws: draws a frame took from it); the changing
// and scrolling runs show what a frame costs where its first draws or its middle change.
// Goals (CPU time a frame): the full-screen 500-node layout 4 ms, the sample layout 2 ms.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/TextureCache.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TtfFont.h"
#include "platform/sdl/TtfTextMetrics.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

std::string writeIcon(const std::string& folder) {
    const std::string path = folder + "/icon.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 4), 120,
                            (x - 32) * (x - 32) + (y - 32) * (y - 32) < 900 ? 255 : 0);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

enum class Backdrop { None, Gradient };

struct Stage {
    explicit Stage(int nodes, Backdrop backdrop = Backdrop::None) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorble-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
        Director::resetForTests();
        font = sdl::TtfFont::openDefault(nullptr);
        if (font) TextMetrics::setCurrent(std::make_shared<sdl::TtfTextMetrics>(font));
        renderer = std::make_unique<sdl::SceneRenderer>(canvas.renderer(), font);
        fit = fitResolution({480, 720}, {640, 960}, ResolutionPolicy::FixedWidth);
        scene = Scene::create();
        if (backdrop == Backdrop::Gradient) {
            auto back = ui::Layout::create();
            back->setContentSize({640, 960});
            back->setBackGroundColorType(ui::Layout::BackGroundColorType::Gradient);
            back->setBackGroundColor({30, 40, 80}, {10, 10, 20});
            scene->addChild(back);
        }
        if (nodes > 0) build(nodes, writeIcon(folder));
    }
    ~Stage() {
        renderer.reset();
        scene.reset();
        TextMetrics::setCurrent(nullptr);
        TextureCache::resetShared();
        Director::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void build(int nodes, const std::string& icon) {
        const int cells = nodes * 4 / 10 / 2;
        const int rows = (nodes - cells * 2) / 4;
        for (int i = 0; i < cells; ++i) {
            const float x = 40 + static_cast<float>(i % 10) * 60;
            const float y = 420 + static_cast<float>((i / 10) % 9) * 58;
            auto image = ui::ImageView::create(icon);
            image->setPosition(x, y);
            image->setScale(0.7f);
            scene->addChild(image);
            auto label = ui::Text::create("物品 " + std::to_string(i), "", 14);
            label->setPosition(x, y - 26);
            scene->addChild(label);
            labels.push_back(label);
        }
        auto list = ui::ListView::create();
        list->setDirection(ui::ScrollView::Direction::Vertical);
        list->setContentSize({560, 360});
        list->setPosition(40, 40);
        for (int r = 0; r < rows; ++r) {
            auto row = ui::Layout::create();
            row->setContentSize({560, 72});
            row->setBackGroundColorType(ui::Layout::BackGroundColorType::Solid);
            row->setBackGroundColor({40, 50, static_cast<std::uint8_t>(70 + r % 2 * 20)});
            auto image = ui::ImageView::create(icon);
            image->setPosition(40, 36);
            row->addChild(image);
            auto name = ui::Text::create("怪物 Monster " + std::to_string(r), "", 22);
            name->setAnchorPoint({0, 0.5f});
            name->setPosition(84, 48);
            row->addChild(name);
            auto level = ui::Text::create("Lv. " + std::to_string(r % 60 + 1), "", 16);
            level->setAnchorPoint({0, 0.5f});
            level->setPosition(84, 20);
            row->addChild(level);
            list->pushBackCustomItem(row);
        }
        scene->addChild(list);
    }

    void draw() {
        renderer->draw(*scene, fit);
        SDL_RenderFlush(canvas.renderer());
    }

    std::string folder;
    sdl::Canvas canvas{480, 720};
    std::shared_ptr<sdl::TtfFont> font;
    std::unique_ptr<sdl::SceneRenderer> renderer;
    ResolutionFit fit;
    std::shared_ptr<Scene> scene;
    std::vector<std::shared_ptr<ui::Text>> labels;
};

void report(benchmark::State& state, const Stage& stage, std::uint64_t rendersBefore) {
    const auto& stats = stage.renderer->stats();
    const double frames = static_cast<double>(state.iterations());
    state.counters["label_renders"] =
        static_cast<double>(stats.labelRenders - rendersBefore) / frames;
    state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
    state.counters["nodes_drawn"] = static_cast<double>(stats.nodesDrawn);
    state.counters["reused_draws"] = static_cast<double>(stats.reusedCommands);
}

void BM_WindowFrame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    stage.draw();  // every label is made once
    const std::uint64_t before = stage.renderer->stats().labelRenders;
    for (auto _ : state) stage.draw();
    report(state, stage, before);
}
BENCHMARK(BM_WindowFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_WindowFullScreen(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), Backdrop::Gradient);
    stage.draw();
    const std::uint64_t before = stage.renderer->stats().labelRenders;
    for (auto _ : state) stage.draw();
    report(state, stage, before);
}
BENCHMARK(BM_WindowFullScreen)->Arg(500)->Unit(benchmark::kMillisecond);

// The sample layout, its list scrolled a little before each frame when `scrolling`.
void sampleLayout(benchmark::State& state, bool scrolling) {
    FileUtils& files = FileUtils::shared();
    const std::vector<std::string> searchPaths = files.searchPaths();
    files.addSearchPath(QORBLE_SAMPLE_LAYOUTS, true);
    {
        Stage stage(0);
        const NodePtr layout = ui::LayoutLoader::createNode("SampleLayer.csb");
        stage.scene->addChild(layout);
        const auto list = layout->getChildByName<ui::ListView>("ListView_monsters");
        stage.draw();
        const std::uint64_t before = stage.renderer->stats().labelRenders;
        int tick = 0;
        for (auto _ : state) {
            if (scrolling && list) list->jumpToPercentVertical(static_cast<float>(++tick % 100));
            stage.draw();
        }
        report(state, stage, before);
    }
    ui::LayoutLoader::purgeCache();
    files.setSearchPaths(searchPaths);
}

void BM_WindowSampleLayout(benchmark::State& state) { sampleLayout(state, false); }
BENCHMARK(BM_WindowSampleLayout)->Unit(benchmark::kMillisecond);

void BM_WindowSampleLayoutScrolling(benchmark::State& state) { sampleLayout(state, true); }
BENCHMARK(BM_WindowSampleLayoutScrolling)->Unit(benchmark::kMillisecond);

void BM_WindowFrameChangingLabel(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    stage.draw();
    const std::uint64_t before = stage.renderer->stats().labelRenders;
    int tick = 0;
    for (auto _ : state) {
        stage.labels.front()->setString("剩余 " + std::to_string(++tick));
        stage.draw();
    }
    report(state, stage, before);
}
BENCHMARK(BM_WindowFrameChangingLabel)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
