// The work between a fight reply and the battle screen: checking a battle record at the limits
// (5,000 process records) and turning it into its order tree. Goal: under 50 ms together.
//
// Records, decoded from JSON text as a reply is: "mixed" is 4,400 attacks on 6 targets with a buff
// before and after each, 300 summons of 6 units, 150 dialogues and 150 UI animations; "widest" is
// 5,000 attacks on 64 targets (the reader's worst case; no real reply is that large).

#include <benchmark/benchmark.h>

#include "app/Runtime.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarOrderAnalysis.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/order/OrderManager.h"
#include "app/utils/Print.h"
#include "platform/Director.h"
#include "platform/Json.h"

namespace qorble {
namespace {

using platform::Value;

Value unit(int index) {
    return Value::record({{"index", index},
                          {"monsterStageConfigId", 50051},
                          {"hp", 1000},
                          {"maxHp", 1000},
                          {"anger", 2},
                          {"att", 300},
                          {"defense", 100}});
}

Value buffs() {
    return Value::list({Value::record({{"buffId", 2600911}, {"type", 301}, {"value", 25}})});
}

Value attack(int round, int targets) {
    Value list = Value::table();
    for (int t = 0; t < targets; ++t)
        list.asTable()->push(Value::record({{"index", t % 6 + 1},
                                            {"friend", false},
                                            {"preHp", 900},
                                            {"descHp", 120},
                                            {"addHp", 0},
                                            {"state", 4},
                                            {"deaded", false},
                                            {"buffList", buffs()},
                                            {"nextBuffList", buffs()}}));
    return Value::record({{"type", 0},
                          {"round", round},
                          {"attacker", round % 2 == 0},
                          {"index", round % 6 + 1},
                          {"skillId", 610011},
                          {"hp", 1000},
                          {"nextHp", 900},
                          {"maxHp", 1000},
                          {"anger", 2},
                          {"nextAnger", 4},
                          {"buffList", buffs()},
                          {"nextBuffList", buffs()},
                          {"targetList", list}});
}

Value built(bool widest) {
    Value processes = Value::table();
    for (int i = 0; i < 5000; ++i) {
        Value process;
        if (widest || i % 100 < 88) {
            process = attack(i, widest ? 64 : 6);
        } else if (i % 100 < 94) {
            Value map = Value::table();
            for (int s = 1; s <= 6; ++s) map.asTable()->push(unit(s));
            process = Value::record({{"type", 4}, {"attacker", true}, {"map", map}});
        } else if (i % 100 < 97) {
            process = Value::record({{"type", 1}, {"content", "1001"}});
        } else {
            process = Value::record({{"type", 3}, {"content", ""}});
        }
        processes.asTable()->push(process);
    }
    Value side = Value::table();
    for (int s = 1; s <= 6; ++s) side.asTable()->push(unit(s));
    return Value::record({{"fightType", 3},
                          {"attList", side},
                          {"defList", side},
                          {"endAttList", side},
                          {"endDefList", side},
                          {"warRecordList", processes},
                          {"ret_result", 1},
                          {"ret_star", 3}});
}

// As a reply arrives: decoded from its JSON text.
Value record(bool widest) { return platform::parseJson(platform::toJson(built(widest))); }

struct World {
    World() : director(platform::Director::resetForTests()) {
        setPrintSink([](std::string_view) {});
        WarController::getInstance();
    }
    ~World() { platform::Director::shutdown(); }
    ScopedRuntime runtime;
    platform::Director& director;
};

void BM_ReadWarRecord(benchmark::State& state) {
    World world;
    const Value data = record(state.range(0) != 0);
    for (auto _ : state) {
        WarRecordRead read = readWarRecord(data);
        benchmark::DoNotOptimize(read);
        if (!read.ok()) state.SkipWithError("refused");
    }
}
BENCHMARK(BM_ReadWarRecord)->Arg(0)->Arg(1)->ArgNames({"widest"})->Unit(benchmark::kMillisecond);

// Builds the tree of each iteration's record (read first when `read` holds), untimed release.
void analyse(benchmark::State& state, const Value& data, bool read) {
    for (auto _ : state) {
        auto tree =
            WarOrderAnalysis::getInstance().analysis(read ? readWarRecord(data).record : data);
        benchmark::DoNotOptimize(tree);
        state.PauseTiming();
        tree->myRelease();
        tree.reset();
        OrderManager::getInstance().removeUnActiveOrder();
        state.ResumeTiming();
    }
}

void BM_ReadAndAnalysis(benchmark::State& state) {
    World world;
    analyse(state, record(state.range(0) != 0), true);
}
BENCHMARK(BM_ReadAndAnalysis)->Arg(0)->Arg(1)->ArgNames({"widest"})->Unit(benchmark::kMillisecond);

void BM_Analysis(benchmark::State& state) {
    World world;
    analyse(state, readWarRecord(record(false)).record, false);
}
BENCHMARK(BM_Analysis)->Unit(benchmark::kMillisecond);

// The floor: a bare walk over every value of the record.
std::size_t walk(const Value& value) {
    std::size_t values = 1;
    if (const auto& table = value.asTable())
        table->forEach([&](const platform::Key&, const Value& item) { values += walk(item); });
    return values;
}

void BM_WalkRecord(benchmark::State& state) {
    World world;
    const Value data = record(false);
    for (auto _ : state) benchmark::DoNotOptimize(walk(data));
    state.counters["values"] = static_cast<double>(walk(data));
}
BENCHMARK(BM_WalkRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
