// Cost of the rule scans at the sizes the screens use them: the monster refund preview asks for
// the experience of every level up to the monster's (300 scans of the 1,204-row growth table).

#include "app/common/SysData.h"

#include <benchmark/benchmark.h>

#include "app/Runtime.h"
#include "app/cache/Cache.h"

namespace qorble {
namespace {

using platform::Value;

void putGrowthTable() {
    Value table = Value::table();
    for (int star = 4; star <= 7; ++star) {
        for (int level = 0; level <= 300; ++level) {
            const int id = (star - 4) * 301 + level + 1;
            table.set(std::to_string(id), Value::record({{"id", id},
                                                         {"level", level},
                                                         {"starLevel", star},
                                                         {"needExp", (level + 1) * 20 * star}}));
        }
    }
    Cache::storeTable("MonsterIntensifyConfig", table);
}

void BM_RefundPreviewExperience(benchmark::State& state) {
    ScopedRuntime runtime;
    putGrowthTable();
    const auto levels = state.range(0);
    for (auto _ : state) {
        double total = 0;
        for (std::int64_t level = 1; level <= levels; ++level) {
            total += SysData::getMonsterUpgradeNeedExp(level, 7);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RefundPreviewExperience)->Arg(1)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
