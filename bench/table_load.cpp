// Loading the configuration tables: a synthetic set of 83 table modules of about 20 MB in all
// (integers, single-precision reals, Chinese and ASCII texts, 30 fields a row), written by the
// table module writer and read back by the reader.
//
// Reports the load rate (bytes of module text per second) and the heap that the loaded tables
// hold, as a ratio to the module text ("memory_ratio").

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/common/TableModule.h"

namespace {

using platform::Value;

constexpr int kTables = 83;
constexpr int kFieldsPerRow = 30;
constexpr std::size_t kTargetBytes = 20u << 20;

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

const char* const kNameParts[] = {"base",  "monster", "stage",   "award", "cost",  "level",
                                  "star",  "type",    "group",   "skill", "buff",  "attr",
                                  "value", "need",    "max",     "min",   "count", "icon",
                                  "intro", "pass",    "chapter", "goods", "order", "rank"};

// Common characters, three bytes each in UTF-8.
const char* const kChinese[] = {"火", "龙", "之", "王", "宝", "石", "攻", "击", "防",
                                "御", "生", "命", "暴", "伤", "害", "提", "升", "获",
                                "得", "金", "币", "钻", "星", "级", "怪", "兽", "装",
                                "备", "技", "能", "队", "伍", "章", "节", "关", "卡"};

enum class FieldKind { Integer, BigInteger, Real, Ascii, Chinese };

struct Field {
    std::string name;
    FieldKind kind;
};

std::vector<Field> makeFields(Random& random) {
    std::vector<Field> fields{{"id", FieldKind::Integer}};
    // 12 integers, 2 times, 6 reals, 5 ASCII texts, 5 Chinese texts (with the id: 30 fields).
    const FieldKind mix[] = {
        FieldKind::Integer,    FieldKind::Integer, FieldKind::Integer, FieldKind::Integer,
        FieldKind::Integer,    FieldKind::Integer, FieldKind::Integer, FieldKind::Integer,
        FieldKind::Integer,    FieldKind::Integer, FieldKind::Integer, FieldKind::BigInteger,
        FieldKind::BigInteger, FieldKind::Real,    FieldKind::Real,    FieldKind::Real,
        FieldKind::Real,       FieldKind::Real,    FieldKind::Real,    FieldKind::Ascii,
        FieldKind::Ascii,      FieldKind::Ascii,   FieldKind::Ascii,   FieldKind::Ascii,
        FieldKind::Chinese,    FieldKind::Chinese, FieldKind::Chinese, FieldKind::Chinese,
        FieldKind::Chinese};
    for (FieldKind kind : mix) {
        std::string name = kNameParts[random.below(24)];
        std::string second = kNameParts[random.below(24)];
        second[0] = static_cast<char>(second[0] - 'a' + 'A');
        name += second;
        name += std::to_string(fields.size());
        fields.push_back({name, kind});
    }
    return fields;
}

Value makeValue(const Field& field, int id, Random& random) {
    switch (field.kind) {
        case FieldKind::Integer:
            return field.name == "id" ? Value(id) : Value(random.below(100000));
        case FieldKind::BigInteger:
            return Value(4102329599000.0 - random.below(1000000) * 1000.0);
        case FieldKind::Real:
            return Value(static_cast<double>(static_cast<float>(random.below(100000) / 1000.0)));
        case FieldKind::Ascii: {
            if (random.below(2) == 0)
                return Value("ui/resource/cards/card" + std::to_string(random.below(100000)) +
                             ".png");
            return Value("2&" + std::to_string(random.below(100000)) + "&" +
                         std::to_string(random.below(100)) + ";1&2&" +
                         std::to_string(random.below(100000)));
        }
        case FieldKind::Chinese: {
            std::string text;
            int length = 2 + random.below(14);
            for (int i = 0; i < length; ++i) text += kChinese[random.below(36)];
            return Value(text);
        }
    }
    return Value();
}

struct ModuleSet {
    std::vector<std::string> texts;
    std::size_t bytes = 0;
};

const ModuleSet& moduleSet() {
    static const ModuleSet set = [] {
        ModuleSet out;
        Random random(0x5eed1234abcdULL);
        // Table sizes vary like the real ones: a few large tables, many small ones.
        std::vector<double> weights;
        double total = 0;
        for (int t = 0; t < kTables; ++t) {
            weights.push_back(1.0 + (t % 7 == 0 ? 20.0 : 0.0) + random.below(5));
            total += weights.back();
        }
        for (int t = 0; t < kTables; ++t) {
            std::vector<Field> fields = makeFields(random);
            Value table = Value::table();
            std::size_t wanted = static_cast<std::size_t>(kTargetBytes * weights[t] / total);
            std::size_t estimate = 0;
            for (int id = 1000 + t * 100000; estimate < wanted; ++id) {
                Value row = Value::table();
                for (const Field& field : fields) row.set(field.name, makeValue(field, id, random));
                table.set(std::to_string(id), row);
                estimate += 1100;
            }
            out.texts.push_back(
                qorble::writeTableModule(table, "Table" + std::to_string(t) + "Config"));
            out.bytes += out.texts.back().size();
        }
        return out;
    }();
    return set;
}

std::size_t heapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::vector<qorble::TableModule> loadAll(const ModuleSet& set) {
    std::vector<qorble::TableModule> loaded;
    loaded.reserve(set.texts.size());
    for (std::size_t i = 0; i < set.texts.size(); ++i) {
        loaded.push_back(
            qorble::readTableModule(set.texts[i], "basedata.Table" + std::to_string(i) + "Config"));
    }
    return loaded;
}

void BM_LoadAllTables(benchmark::State& state) {
    const ModuleSet& set = moduleSet();
    // The heap that one loaded set holds, measured apart from the timed loads.
    std::size_t before = heapInUse();
    std::size_t held;
    {
        auto loaded = loadAll(set);
        held = heapInUse() - before;
    }
    for (auto _ : state) {
        auto loaded = loadAll(set);
        benchmark::DoNotOptimize(loaded.data());
        state.PauseTiming();
        loaded.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["module_MB"] = static_cast<double>(set.bytes) / (1 << 20);
    state.counters["memory_ratio"] = static_cast<double>(held) / static_cast<double>(set.bytes);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// As at start-up: every load takes fresh memory, none is freed in between.
void BM_LoadAllTablesFreshHeap(benchmark::State& state) {
    const ModuleSet& set = moduleSet();
    std::vector<std::vector<qorble::TableModule>> kept;
    for (auto _ : state) kept.push_back(loadAll(set));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
}
BENCHMARK(BM_LoadAllTablesFreshHeap)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_WriteAllTables(benchmark::State& state) {
    const ModuleSet& set = moduleSet();
    std::vector<qorble::TableModule> loaded;
    for (std::size_t i = 0; i < set.texts.size(); ++i)
        loaded.push_back(qorble::readTableModule(set.texts[i], "t"));
    for (auto _ : state) {
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            benchmark::DoNotOptimize(
                qorble::writeTableModule(loaded[i].table, *loaded[i].guardName));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
}
BENCHMARK(BM_WriteAllTables)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // "--dump DIR" writes the synthetic modules to DIR, for loading them in a fresh process.
    if (argc == 3 && std::string(argv[1]) == "--dump") {
        const ModuleSet& set = moduleSet();
        for (std::size_t i = 0; i < set.texts.size(); ++i) {
            std::string path = std::string(argv[2]) + "/Table" + std::to_string(i) + "Config.lua";
            if (FILE* f = std::fopen(path.c_str(), "wb")) {
                std::fwrite(set.texts[i].data(), 1, set.texts[i].size(), f);
                std::fclose(f);
            }
        }
        return 0;
    }
    // Keep freed memory mapped, so that the timed loads measure the reader and not the
    // kernel's first touch of fresh pages (BM_LoadAllTablesFreshHeap keeps that cost).
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
