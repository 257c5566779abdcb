// The list widget in reuse mode over 10,000 rows 100 high in a 960-high view, each fill setting
// two texts and a picture: a fling from end to end and back (one iteration = one frame of
// movement) and jumps to random indexes (a jump refills the window). Counters: the views built
// against the window plus one line, the slowest iteration and the 99.9th percentile in
// milliseconds (on a loaded machine the slowest one is mostly the scheduler's).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "app/Runtime.h"
#include "app/common/FunctionsView.h"
#include "app/core/BaseUI.h"
#include "app/views/common/CommonScroll.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr int kRows = 10000;
constexpr float kRowHeight = 100;
constexpr float kViewHeight = 960;

struct Client {
    Client() {
        platform::Director::resetForTests();
        scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
        platform::Director::getInstance().drawFrame();
        // Pictures of a fixed size, without touching the disk.
        previous = platform::ui::PictureSource::setFileLookup([](std::string_view name) {
            platform::ui::Picture p;
            p.name = p.texture = std::string(name);
            p.size = {80, 80};
            p.rect = {0, 0, 80, 80};
            return std::optional<platform::ui::Picture>(p);
        });
        scroll = platform::ui::ScrollView::create();
        scroll->setContentSize({640, kViewHeight});
        scene->addChild(scroll);
        Value rows = Value::table();
        for (int i = 1; i <= kRows; ++i)
            rows.asTable()->push(Value::record({{"name", "row " + std::to_string(i)},
                                                {"count", i},
                                                {"icon", "icon/" + std::to_string(i % 50)}}));
        list = CommonScroll::create(
            scroll,
            CommonScroll::ItemFactory([] {
                auto cell = platform::Node::create();
                cell->setContentSize({640, kRowHeight});
                for (const char* name : {"Text_name", "Text_count"}) {
                    auto text = platform::ui::Text::create();
                    text->setName(name);
                    cell->addChild(text);
                }
                auto icon = platform::ui::ImageView::create();
                icon->setName("Image_icon");
                cell->addChild(icon);
                return cell;
            }),
            [](const NodePtr& item, const Value& entry, int) {
                std::static_pointer_cast<platform::ui::Text>(
                    functions::getBoundNode(*item, "Text_name"))
                    ->setString(entry["name"].asText());
                std::static_pointer_cast<platform::ui::Text>(
                    functions::getBoundNode(*item, "Text_count"))
                    ->setString(entry["count"].toText());
                BaseUI::setImage(functions::getBoundNode(*item, "Image_icon"),
                                 entry["icon"].asText());
            });
        list->setDataList(rows, 1);
    }
    ~Client() {
        list.reset();
        scroll.reset();
        scene.reset();
        platform::ui::PictureSource::setFileLookup(std::move(previous));
        Runtime::shutdown();
        platform::Director::shutdown();
    }
    void report(benchmark::State& state, std::vector<double>& seconds) const {
        state.counters["views_built"] = list->getCreatedViewCount();
        state.counters["window_plus_line"] = list->getPageCount() + list->getColCount();
        if (seconds.empty()) return;
        std::sort(seconds.begin(), seconds.end());
        state.counters["worst_ms"] = seconds.back() * 1e3;
        state.counters["p999_ms"] = seconds[seconds.size() * 999 / 1000] * 1e3;
    }

    ScopedRuntime runtime;
    std::shared_ptr<platform::Scene> scene;
    platform::ui::PictureSource::Lookup previous;
    platform::ui::ScrollViewPtr scroll;
    CommonScrollPtr list;
};

// A fling at 3000 points a second: 50 points a frame, turning at either end.
void BM_FlingEndToEnd(benchmark::State& state) {
    Client client;
    const float bottom = kViewHeight - kRows * kRowHeight;  // the inner container's lowest y
    float y = client.scroll->getInnerContainerPosition().y, step = 50;
    std::vector<double> seconds;
    for (auto _ : state) {
        y += step;
        if (y > 0 || y < bottom) {
            step = -step;
            y = std::clamp(y, bottom, 0.0f);
        }
        const auto begin = std::chrono::steady_clock::now();
        client.scroll->setInnerContainerPosition({0, y});
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    client.report(state, seconds);
}
BENCHMARK(BM_FlingEndToEnd);

void BM_JumpToRandomIndex(benchmark::State& state) {
    Client client;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> index(1, kRows);
    std::vector<double> seconds;
    for (auto _ : state) {
        const int target = index(random);
        const auto begin = std::chrono::steady_clock::now();
        client.list->jumpToIndex(target);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    client.report(state, seconds);
}
BENCHMARK(BM_JumpToRandomIndex);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
