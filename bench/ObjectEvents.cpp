// Costs of the object model's hot paths: resolving ids, global and per-object dispatch, and
// the text conversion of a configuration-sized row.

#include <benchmark/benchmark.h>

#include "app/Runtime.h"
#include "app/common/ClientMessage.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/ToString.h"

namespace qorble {
namespace {

class Listener : public ClientMessage {
    PLATFORM_METHODS(Listener)
  public:
    int calls = 0;
    void eventTick(const platform::Args&) { ++calls; }
};

// Registers the handler under a string, because the benchmarks below pass the name "eventTick"
// rather than a function pointer when they subscribe. A rename has to change both places.
PLATFORM_DEFINE_METHODS(Listener, (ClientMessage)) { t.add("eventTick", &Listener::eventTick); }

std::vector<std::shared_ptr<Listener>> makeListeners(int n) {
    std::vector<std::shared_ptr<Listener>> out;
    for (int i = 0; i < n; ++i) out.push_back(std::make_shared<Listener>());
    return out;
}

void BM_GetObjectByID(benchmark::State& state) {
    ScopedRuntime runtime;
    // Declared before the objects, so it is destroyed after them. The vector must stay alive
    // through the loop, since it owns the objects being looked up.
    auto objects = makeListeners(10000);
    ObjectId id = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(functions::getObjectByID(id));
        // Steps through 10000 consecutive ids, 2 to 10001, as many as there are listeners, then
        // wraps to 2.
        id = id == 10001 ? 2 : id + 1;
    }
}
BENCHMARK(BM_GetObjectByID);

void BM_GlobalDispatch(benchmark::State& state) {
    ScopedRuntime runtime;
    auto listeners = makeListeners(static_cast<int>(state.range(0)));
    for (auto& l : listeners) l->listenGlobalEvent("global_tick", "eventTick");
    platform::Args args{1, "x"};
    for (auto _ : state) functions::dispatchGlobalEvent("global_tick", args);
    // Counts one item per listener and dispatch, so the rates for 1, 10 and 100 listeners can be
    // compared per delivery.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GlobalDispatch)->Arg(1)->Arg(10)->Arg(100);

void BM_ObjectDispatch(benchmark::State& state) {
    ScopedRuntime runtime;
    auto source = std::make_shared<Listener>();
    auto listeners = makeListeners(static_cast<int>(state.range(0)));
    // Weights cycle through 0 to 6: ten listeners get 0 to 6 and then 0, 1, 2, so several share a
    // weight.
    int weight = 0;
    for (auto& l : listeners)
        l->listenEvent(source->getObjectID(), "tick", "eventTick", weight++ % 7);
    // The argument list is built inside the timed loop here, while the global dispatch above
    // reuses one made beforehand.
    for (auto _ : state) source->dispatchEvent("tick", {1});
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ObjectDispatch)->Arg(1)->Arg(10)->Arg(100);

void BM_TostringRow(benchmark::State& state) {
    platform::Value row = platform::Value::table();
    // Fifteen texts at even positions and fifteen numbers at odd ones; the list added afterwards
    // gives the conversion a nested level.
    for (int i = 0; i < 30; ++i)
        row.set("field" + std::to_string(i), i % 2 ? platform::Value(i) : platform::Value("text"));
    row.set("nested", platform::Value::list({1, 2, 3}));
    for (auto _ : state) benchmark::DoNotOptimize(tostring(row));
}
BENCHMARK(BM_TostringRow);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
