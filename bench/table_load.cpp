// Loading the configuration tables: a synthetic set of 83 table modules of about 20 MB in all
// (integers, single-precision reals, Chinese and ASCII texts, 30 fields a row), written by the
// table module writer and read back by the reader.
//
// Reports the load rate (bytes of module text per second), on a warm heap and in a fresh
// process per repetition, and for the fresh process the growth of its peak RSS over the load
// as a ratio to the module text ("rss_ratio", median of the repetitions).
//
// The reference, when LuaJIT is there at build time: LuaJIT itself compiling each module with
// loadstring and running it (which makes its table), on the same texts in the same run, in a
// state made (libraries opened) before its clock starts. The
// "AgainstLuaJit" runs take turns, ours then LuaJIT's, and report both times and their ratio
// (median of the per-turn ratios), on one thread; the fresh-process one does the same for the
// peak RSS.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TableSet.h"
#include "app/cache/TableModule.h"

#if defined(QORBLE_LUAJIT)
extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#endif

namespace {

using platform::Value;

struct ModuleSet {
    std::vector<std::string> texts;
    std::size_t bytes = 0;
};

const ModuleSet& moduleSet() {
    static const ModuleSet set = [] {
        bench::TableSet tables = bench::makeTableSet(20u << 20);
        return ModuleSet{std::move(tables.texts), tables.bytes};
    }();
    return set;
}

std::vector<qorble::TableModule> loadAll(const std::vector<std::string>& texts) {
    std::vector<qorble::TableModule> loaded;
    loaded.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        loaded.push_back(
            qorble::readTableModule(texts[i], "basedata.Table" + std::to_string(i) + "Config"));
    }
    return loaded;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

#if defined(QORBLE_LUAJIT)
// A fresh LuaJIT state with its libraries open (the guard trailer calls setmetatable), made
// before the clock starts: only the loads are timed.
lua_State* luaNewState() {
    lua_State* lua = luaL_newstate();
    if (lua) luaL_openlibs(lua);
    return lua;
}

// Every module compiled by loadstring and run, its table kept in a list; false (and a line on
// stderr) when LuaJIT refuses one. With `compileOnly` the compiled chunks are kept unrun:
// loadstring's own share.
bool luaLoadInto(lua_State* lua, const std::vector<std::string>& texts, bool compileOnly = false) {
    lua_createtable(lua, static_cast<int>(texts.size()), 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string name = "basedata.Table" + std::to_string(i) + "Config";
        if (luaL_loadbuffer(lua, texts[i].data(), texts[i].size(), name.c_str()) != 0 ||
            (!compileOnly && lua_pcall(lua, 0, 1, 0) != 0)) {
            std::fprintf(stderr, "LuaJIT: %s\n", lua_tostring(lua, -1));
            return false;
        }
        lua_rawseti(lua, -2, static_cast<int>(i + 1));
    }
    return true;
}

// One timed LuaJIT load in a fresh state: its milliseconds, or a negative number when LuaJIT
// could not load the modules.
double luaLoadMs(const std::vector<std::string>& texts, bool compileOnly = false) {
    lua_State* lua = luaNewState();
    if (!lua) return -1;
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = luaLoadInto(lua, texts, compileOnly);
    const double ms = msSince(start);
    lua_close(lua);
    return loaded ? ms : -1;
}

// On a warm heap, one thread: LuaJIT's load of the same texts.
void BM_LuaJitLoadAllTables(benchmark::State& state) {
    const ModuleSet& set = moduleSet();
    for (auto _ : state) {
        const double ms = luaLoadMs(set.texts);
        if (ms < 0) {
            state.SkipWithError("LuaJIT did not load the modules");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
}
BENCHMARK(BM_LuaJitLoadAllTables)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// Ours and LuaJIT's in turns on one thread: both times and the median of the per-turn ratios.
// x_luajit is against LuaJIT's loadstring with its chunks run (which makes the tables, as ours
// does); x_compile against loadstring alone, its chunks not run.
void BM_LoadAllTablesAgainstLuaJit(benchmark::State& state) {
    const ModuleSet& set = moduleSet();
    std::vector<double> ours, theirs, ratios, compiles, compileRatios;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto loaded = loadAll(set.texts);
        const double ourMs = msSince(start);
        benchmark::DoNotOptimize(loaded.data());
        loaded.clear();
        const double luaMs = luaLoadMs(set.texts);
        const double compileMs = luaLoadMs(set.texts, true);
        if (luaMs < 0 || compileMs < 0) {
            state.SkipWithError("LuaJIT did not load the modules");
            break;
        }
        state.SetIterationTime(ourMs / 1000.0);
        ours.push_back(ourMs);
        theirs.push_back(luaMs);
        compiles.push_back(compileMs);
        ratios.push_back(luaMs / ourMs);
        compileRatios.push_back(compileMs / ourMs);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.SetLabel("one thread each, same texts, same run");
    state.counters["ours_ms"] = median(ours);
    state.counters["luajit_ms"] = median(theirs);
    state.counters["x_luajit"] = median(ratios);
    state.counters["compile_ms"] = median(compiles);
    state.counters["x_compile"] = median(compileRatios);
}
BENCHMARK(BM_LoadAllTablesAgainstLuaJit)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(11);
#endif

// On a warm heap: the reader's own speed.
void BM_LoadAllTables(benchmark::State& state) {
    const ModuleSet& set = moduleSet();
    for (auto _ : state) {
        auto loaded = loadAll(set.texts);
        benchmark::DoNotOptimize(loaded.data());
        state.PauseTiming();
        loaded.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["module_MB"] = static_cast<double>(set.bytes) / (1 << 20);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// /proc/self/status field in KiB ("VmRSS", "VmHWM").
std::size_t statusKib(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    std::size_t kib = 0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            kib = std::strtoull(line + length + 1, nullptr, 10);
    }
    std::fclose(status);
    return kib;
}

// The child of one fresh repetition: reads the dumped modules, then loads them all as a
// start-up does (nothing freed in between) and prints the load's nanoseconds, the growth of
// the peak RSS over the RSS before the load, and the bytes of text.
// With `luajit`, LuaJIT loads them instead (the reference).
int loadOnce(const std::string& folder, bool luajit) {
    std::vector<std::string> texts;
    std::size_t bytes = 0;
    for (int i = 0;; ++i) {
        std::ifstream in(folder + "/Table" + std::to_string(i) + "Config.lua", std::ios::binary);
        if (!in) break;
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        bytes += texts.back().size();
    }
#if defined(QORBLE_LUAJIT)
    lua_State* lua = luajit ? luaNewState() : nullptr;
    if (luajit && !lua) return 2;
#else
    if (luajit) return 2;
#endif
    const std::size_t before = statusKib("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    std::vector<qorble::TableModule> loaded;
#if defined(QORBLE_LUAJIT)
    if (luajit && !luaLoadInto(lua, texts)) return 2;
#endif
    if (!luajit) loaded = loadAll(texts);
    const auto end = std::chrono::steady_clock::now();
    const std::size_t peak = statusKib("VmHWM");
    std::printf("%lld %zu %zu\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count()),
                (peak - before) * 1024, bytes);
    std::fflush(stdout);
    std::_Exit(0);  // the tables go with the process, as at the end of a run
}

// As at start-up: a fresh process in every repetition, whose memory figure is what the process
// holds (peak RSS), not only the heap in use.
void BM_LoadAllTablesFreshProcess(benchmark::State& state) {
    const ModuleSet& set = moduleSet();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_table_load." + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < set.texts.size(); ++i) {
        std::ofstream(folder / ("Table" + std::to_string(i) + "Config.lua"), std::ios::binary)
            << set.texts[i];
    }
    struct Report {
        double ms = 0, rssRatio = 0;
    };
    // One fresh child: the load's time and its peak RSS growth over the text.
    auto runChild = [&](const char* mode, Report& report) {
        const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() +
                                    " " + mode + " " + folder.string();
        std::FILE* child = ::popen(command.c_str(), "r");
        long long ns = 0;
        std::size_t grown = 0, bytes = 0;
        const bool read = child && std::fscanf(child, "%lld %zu %zu", &ns, &grown, &bytes) == 3;
        if (child) ::pclose(child);
        if (!read || bytes == 0) return false;
        report.ms = static_cast<double>(ns) / 1e6;
        report.rssRatio = static_cast<double>(grown) / static_cast<double>(bytes);
        return true;
    };
    std::vector<double> ratios, luaRatios, memoryRatios, speedRatios;
    for (auto _ : state) {
        Report ours;
        if (!runChild("--load-once", ours)) {
            state.SkipWithError("the fresh process did not report");
            break;
        }
        state.SetIterationTime(ours.ms / 1000.0);
        ratios.push_back(ours.rssRatio);
#if defined(QORBLE_LUAJIT)
        Report theirs;
        if (!runChild("--load-once-luajit", theirs)) {
            state.SkipWithError("the fresh LuaJIT process did not report");
            break;
        }
        luaRatios.push_back(theirs.rssRatio);
        memoryRatios.push_back(ours.rssRatio / theirs.rssRatio);
        speedRatios.push_back(theirs.ms / ours.ms);
#endif
    }
    std::filesystem::remove_all(folder);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    if (!ratios.empty()) state.counters["rss_ratio"] = median(ratios);
    if (!luaRatios.empty()) {
        state.counters["luajit_rss_ratio"] = median(luaRatios);
        state.counters["rss_x_luajit"] = median(memoryRatios);
        state.counters["speed_x_luajit"] = median(speedRatios);
    }
}
BENCHMARK(BM_LoadAllTablesFreshProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);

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
    if (argc == 3 && std::string(argv[1]) == "--load-once") return loadOnce(argv[2], false);
    if (argc == 3 && std::string(argv[1]) == "--load-once-luajit") return loadOnce(argv[2], true);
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
    // Keep freed memory mapped, so that the warm loads measure the reader and not the kernel's
    // first touch of fresh pages (the fresh-process benchmark keeps that cost).
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
