// The team screen computes the one-key list of the selected monster on every card draw (a
// selection, a refresh), inside that redraw's frame: from the owned-equipment cache and the base
// rows to the list of ids. Goal: 2,000 pieces under 1 ms, a sixteenth of a 60 fps frame; the
// three sizes show how it grows.

#include <benchmark/benchmark.h>

#include <random>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/views/formation/OneKeyEquip.h"

namespace qorble {
namespace {

using platform::Value;

// Base rows as shipped: for each star 1-7 two suit groups of six slots.
void putBaseRows() {
    Value rows = Value::table();
    for (int star = 1; star <= 7; ++star) {
        for (int g = 1; g <= 2; ++g) {
            for (int type = 1; type <= 6; ++type) {
                const int id = star * 1000 + g * 100 + type;
                rows.set(std::to_string(id), Value::record({{"id", id},
                                                            {"star", star},
                                                            {"type", type},
                                                            {"baseGroupId", star * 100 + g}}));
            }
        }
    }
    Cache::storeTable("EquipConfig", rows);
}

// n pieces of random bases; one in ten worn by one of twelve monsters (ids 1-12).
void putPieces(int n) {
    std::mt19937 random(7);
    Value list = Value::table();
    for (int i = 1; i <= n; ++i) {
        const int star = 1 + static_cast<int>(random() % 7);
        const int g = 1 + static_cast<int>(random() % 2);
        const int type = 1 + static_cast<int>(random() % 6);
        const int wearer = random() % 10 == 0 ? 1 + static_cast<int>(random() % 12) : 0;
        list.asTable()->push(Value::record({{"id", 100000 + i},
                                            {"baseEquipId", star * 1000 + g * 100 + type},
                                            {"type", type},
                                            {"star", star},
                                            {"level", 0},
                                            {"refineLevel", 0},
                                            {"monsterId", wearer},
                                            {"att", static_cast<int>(random() % 900)},
                                            {"hp", static_cast<int>(random() % 9000)}}));
    }
    Cache::setEquips(list);
}

void BM_OneKeyListOfACardDraw(benchmark::State& state) {
    ScopedRuntime runtime;
    putBaseRows();
    putPieces(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto ids = OneKeyEquip::getAKeyEquipList(3, OneKeyEquip::piecesFromCache());
        benchmark::DoNotOptimize(ids);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OneKeyListOfACardDraw)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
