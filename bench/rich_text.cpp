// Wrapping a long outside text: 1 MB of text (one run, escaped as chat is) laid out at the chat
// bubble's width, beside a short text of one screenful in the same run. Goal: a screenful of the
// long text costs about what the short text does, well under a frame (16 ms). Counters: rows laid
// out, and the time per screenful of rows (960 points of 20-point rows).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/Runtime.h"
#include "app/common/XmlParse.h"
#include "app/utils/Print.h"
#include "app/views/common/RichText.h"
#include "platform/Director.h"
#include "platform/Scene.h"

namespace qorble {
namespace {

constexpr float kWidth = 340;        // the chat bubble's break width
constexpr double kScreenRows = 48;   // 960 points of 20-point rows

struct Setup {
    Setup() {
        platform::Director::resetForTests();
        scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
        Runtime::restart();
        setPrintSink([](std::string_view) {});
    }
    std::shared_ptr<platform::Scene> scene;
};

std::string text(std::size_t bytes, const std::string& unit) {
    std::string out;
    out.reserve(bytes + unit.size());
    while (out.size() < bytes) out += unit;
    return XmlParse::escapeText(out);
}

void wrap(benchmark::State& state, const std::string& markup) {
    static Setup setup;
    double rows = 0, seconds = 0;
    for (auto _ : state) {
        auto rich = RichText::create(nullptr, kWidth);
        rich->addTo(*setup.scene);
        const auto start = std::chrono::steady_clock::now();
        rich->setText(markup);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rows += static_cast<double>(rich->getRowNodes().size());
        rich->getBaseNode()->removeFromParent();
    }
    state.counters["rows"] = rows / static_cast<double>(state.iterations());
    state.counters["ms_per_screenful"] = seconds * 1e3 / (rows / kScreenRows);
    state.SetBytesProcessed(static_cast<std::int64_t>(markup.size()) * state.iterations());
}

void BM_OneScreenfulAscii(benchmark::State& state) { wrap(state, text(32 * 48, "ab c<d ")); }
void BM_OneMegabyteAscii(benchmark::State& state) { wrap(state, text(1 << 20, "ab c<d ")); }
void BM_OneScreenfulChinese(benchmark::State& state) { wrap(state, text(3 * 17 * 48, "长文本")); }
void BM_OneMegabyteChinese(benchmark::State& state) { wrap(state, text(1 << 20, "长文本")); }

BENCHMARK(BM_OneScreenfulAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneMegabyteAscii)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OneScreenfulChinese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneMegabyteChinese)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
