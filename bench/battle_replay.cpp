// A whole battle played headless in 1/60-s frames, as the replay tool plays records: six units
// a side, 300 process records (attacks of the shipped skills with single and multi-hit strokes,
// big skills with their pop-up, poison and stun buffs, deaths, and a summon into each slot that
// empties), the battle screen, the units' bars and texts, the skills' actions, the result screen.
// Then every record of the tests' battle folder, each on its own: the short ones show what a
// battle costs to set up and tear down beside its frames. Goal: every record at least 2000
// times real time (battle_s beside realtime_x), the shortest included.
//
// Counters: battle_s (battle seconds a run), frames, us_per_frame and realtime_x (battle seconds
// per wall second), and the same by the process's CPU time (cpu_us_per_frame, cpu_realtime_x),
// which a loaded machine disturbs less.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BattleReplay.h"
#include "platform/Random.h"

namespace qorble {
namespace {

using platform::Value;

struct Side {
    int hp[7] = {};
    int anger[7] = {};
    bool poisoned[7] = {};
};

Value unitEntry(int slot, int hp, int stage) {
    return Value::record({{"index", slot},
                          {"monsterStageConfigId", stage},
                          {"hp", hp},
                          {"maxHp", 2000},
                          {"anger", 0}});
}

Value poisonList(bool on) {
    if (!on) return Value::table();
    return Value::list({Value::record({{"buffId", 2600101}, {"type", 301}, {"value", 40}})});
}

// The battle: attacks in turn, a summon into every slot that a death empties.
Value battle() {
    platform::Random random(300);
    Side sides[2];
    Value att = Value::table(), def = Value::table();
    const int stages[] = {30011, 30021, 40011, 40012, 30012, 30022};
    for (int slot = 1; slot <= 6; ++slot) {
        sides[0].hp[slot] = sides[1].hp[slot] = 2000;
        att.asTable()->push(unitEntry(slot, 2000, stages[slot - 1]));
        def.asTable()->push(unitEntry(slot, 2000, stages[6 - slot]));
    }
    const int skills[] = {610011, 610021, 620401, 620402, 620403, 620404, 610031};
    Value records = Value::table();
    int round = 1;
    while (records.length() < 300) {
        const int side = static_cast<int>(records.length() % 2);
        Side& own = sides[side];
        Side& other = sides[1 - side];
        const int actor = static_cast<int>(random.nextInt(1, 6));
        const bool big = own.anger[actor] >= 4;
        const int skill = big ? 610012 : skills[random.nextInt(0, 6)];
        Value targets = Value::table();
        std::vector<int> summoned;
        const int count = big ? 6 : static_cast<int>(random.nextInt(1, 3));
        for (int t = 0; t < count; ++t) {
            const int slot = big ? t + 1 : static_cast<int>(random.nextInt(1, 6));
            // Multi-hit skills strike their target twice.
            const int strokes = skill >= 620401 && skill <= 620403 ? 2 : 1;
            for (int s = 0; s < strokes; ++s) {
                const int pre = other.hp[slot];
                const int desc = static_cast<int>(random.nextInt(80, 400));
                const int next = std::max(pre - desc, 0);
                const bool poisonedBefore = other.poisoned[slot];
                other.poisoned[slot] = other.poisoned[slot] || random.nextInt(0, 4) == 0;
                Value entry = Value::record({{"index", slot},
                                             {"friend", false},
                                             {"preHp", pre},
                                             {"descHp", desc},
                                             {"addHp", 0},
                                             {"state", random.nextInt(1, 4)},
                                             {"deaded", next == 0},
                                             {"anger", other.anger[slot]},
                                             {"nextAnger", std::min(other.anger[slot] + 1, 6)},
                                             {"buffList", poisonList(poisonedBefore)},
                                             {"nextBuffList", poisonList(other.poisoned[slot])}});
                targets.asTable()->push(entry);
                other.hp[slot] = next;
                other.anger[slot] = std::min(other.anger[slot] + 1, 6);
                if (next == 0) {
                    summoned.push_back(slot);
                    break;
                }
            }
        }
        const int anger = own.anger[actor];
        own.anger[actor] = big ? 0 : std::min(anger + 2, 6);
        records.asTable()->push(Value::record({{"type", 0},
                                               {"round", round},
                                               {"attacker", side == 0},
                                               {"index", actor},
                                               {"skillId", skill},
                                               {"hp", own.hp[actor]},
                                               {"nextHp", own.hp[actor]},
                                               {"maxHp", 2000},
                                               {"anger", anger},
                                               {"nextAnger", own.anger[actor]},
                                               {"buffList", poisonList(own.poisoned[actor])},
                                               {"nextBuffList", poisonList(own.poisoned[actor])},
                                               {"targetList", targets}}));
        if (!summoned.empty() && records.length() < 300) {
            Value map = Value::table();
            for (int slot : summoned) {
                other.hp[slot] = 2000;
                other.anger[slot] = 0;
                other.poisoned[slot] = false;
                map.asTable()->push(unitEntry(slot, 2000, 40013));
            }
            records.asTable()->push(Value::record(
                {{"type", 4}, {"round", round}, {"attacker", side == 1}, {"map", map}}));
        }
        if (side == 1) ++round;
    }
    return Value::record({{"fightType", 3},
                          {"attList", att},
                          {"defList", def},
                          {"warRecordList", records},
                          {"ret_result", 1},
                          {"ret_star", 3}});
}

// Plays the record once an iteration on one client and reports the counters above.
void playRecord(benchmark::State& state, const Value& record) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / "qorble-bench-replay").string() + "/";
    replay::ReplayClient client(
        {.assets = QORBLE_ASSETS "/", .writable = folder, .generated = QORBLE_GENERATED_DIR});
    double battleSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = client.frames();
        const std::clock_t cpuStart = std::clock();
        const replay::Outcome outcome = client.play(record);
        cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        if (!outcome.ended()) {
            state.SkipWithError(outcome.line("battle").c_str());
            break;
        }
        frames += client.frames() - before;
        battleSeconds += outcome.battleSeconds;
        wallSeconds += outcome.wallSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["battle_s"] = battleSeconds / runs;
    state.counters["frames"] = static_cast<double>(frames) / runs;
    state.counters["us_per_frame"] = frames ? wallSeconds * 1e6 / static_cast<double>(frames) : 0;
    state.counters["realtime_x"] = wallSeconds > 0 ? battleSeconds / wallSeconds : 0;
    state.counters["cpu_us_per_frame"] =
        frames ? cpuSeconds * 1e6 / static_cast<double>(frames) : 0;
    state.counters["cpu_realtime_x"] = cpuSeconds > 0 ? battleSeconds / cpuSeconds : 0;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void BM_Battle300Records(benchmark::State& state) { playRecord(state, battle()); }
BENCHMARK(BM_Battle300Records)->Unit(benchmark::kMillisecond)->Iterations(3);

// One benchmark a record file of the tests' folder, by its name.
void registerRecordFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(QORBLE_BATTLE_RECORDS, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::string error;
        auto record = replay::readRecordFile(path.string(), &error);
        const std::string name = "BM_BattleRecord/" + path.filename().string();
        benchmark::RegisterBenchmark(name.c_str(), [record, error](benchmark::State& state) {
            if (!record) {
                state.SkipWithError(error.c_str());
                for (auto _ : state) {
                }
                return;
            }
            playRecord(state, *record);
        })->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
}  // namespace qorble

int main(int argc, char** argv) {
    qorble::registerRecordFiles();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

