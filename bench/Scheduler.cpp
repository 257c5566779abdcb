// Cost of a frame of the scheduler with many idle per-frame entries (game objects with their
// order queue on), and of registering and removing entries.

#include "platform/Scheduler.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_UpdateIdleEntries(benchmark::State& state) {
    platform::Scheduler scheduler;
    std::vector<int> targets(static_cast<std::size_t>(state.range(0)));
    int calls = 0;
    for (auto& t : targets) scheduler.scheduleUpdate([&calls](float) { ++calls; }, &t);
    for (auto _ : state) {
        scheduler.update(1.0f / 60);
        benchmark::DoNotOptimize(calls);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateIdleEntries)->Arg(1000)->Arg(10000);

void BM_UpdateWithChurn(benchmark::State& state) {
    // Every frame a tenth of the entries goes and as many come back.
    platform::Scheduler scheduler;
    std::vector<int> targets(1000);
    std::vector<platform::Scheduler::Handle> handles;
    for (auto& t : targets) handles.push_back(scheduler.scheduleUpdate([](float) {}, &t));
    std::size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            next = (next + 7) % handles.size();
            scheduler.unschedule(handles[next]);
            handles[next] = scheduler.scheduleUpdate([](float) {}, &targets[next]);
        }
        scheduler.update(1.0f / 60);
    }
}
BENCHMARK(BM_UpdateWithChurn);

}  // namespace

BENCHMARK_MAIN();
