// One item-change push of 500 records into an item map of 5,000 (goal: under 1 ms): half of
// them grow existing items, half are new, so every record takes the bag bookkeeping's marking
// path. Measured on the cache alone and through the whole receive order (no views open).

#include <benchmark/benchmark.h>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/net/MsgID.h"
#include "app/net/NetEvent.h"

namespace qorble {
namespace {

using platform::Value;

constexpr int kOwned = 5000;
constexpr int kPushed = 500;

Value item(int id, int count) {
    return Value::record({{"id", id},
                          {"roleid", 70001},
                          {"baseOutfitId", 5000 + id % 40},
                          {"count", count}});
}

Value ownedItems() {
    Value list = Value::table();
    for (int id = 1; id <= kOwned; ++id) list.asTable()->push(item(id, 3));
    return list;
}

// 250 items grown from 3 to 9 and 250 new ones.
Value itemPush() {
    Value records = Value::table();
    for (int i = 0; i < kPushed; ++i) {
        const int id = i % 2 ? kOwned + 1 + i : 1 + i * 10;
        records.asTable()->push(item(id, 9));
    }
    return Value::record({{"type", 1}, {"RoleOutfit", records}});
}

void prepare() {
    Cache::storeTable("GameConfig",
                      Value::record({{"15", Value::record({{"id", 15}, {"value", 9001}})}}));
}

template <class Apply>
void run(benchmark::State& state, Apply apply) {
    ScopedRuntime runtime;
    prepare();
    const Value owned = ownedItems();
    for (auto _ : state) {
        state.PauseTiming();
        Cache::setItems(owned);
        const Value push = itemPush();
        state.ResumeTiming();
        apply(push);
    }
    state.SetItemsProcessed(state.iterations() * kPushed);
}

void BM_ItemPushIntoCache(benchmark::State& state) {
    run(state, [](const Value& push) { Cache::CommonItemRefresh(push); });
}
BENCHMARK(BM_ItemPushIntoCache)->Unit(benchmark::kMicrosecond);

void BM_ItemPushThroughReceiveOrder(benchmark::State& state) {
    run(state, [](const Value& push) { NetEvent::deliver(MsgID::PUSH_ITEM_CHANGE, 1, push); });
}
BENCHMARK(BM_ItemPushThroughReceiveOrder)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
