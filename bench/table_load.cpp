// Loading the configuration tables: a synthetic set of 83 table modules of about 20 MB in all
// (integers, single-precision reals, Chinese and ASCII texts, 30 fields a row), written by the
// table module writer and read back by the reader.
//
// Reports the load rate (bytes of module text per second), on a warm heap and in a fresh
// process per repetition, and for the fresh process the growth of its peak RSS over the load
// as a ratio to the module text ("rss_ratio", median of the repetitions).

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
int loadOnce(const std::string& folder) {
    std::vector<std::string> texts;
    std::size_t bytes = 0;
    for (int i = 0;; ++i) {
        std::ifstream in(folder + "/Table" + std::to_string(i) + "Config.lua", std::ios::binary);
        if (!in) break;
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        bytes += texts.back().size();
    }
    const std::size_t before = statusKib("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    auto loaded = loadAll(texts);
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
    std::vector<double> ratios;
    for (auto _ : state) {
        const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() +
                                    " --load-once " + folder.string();
        std::FILE* child = ::popen(command.c_str(), "r");
        long long ns = 0;
        std::size_t grown = 0, bytes = 0;
        const bool read = child && std::fscanf(child, "%lld %zu %zu", &ns, &grown, &bytes) == 3;
        if (child) ::pclose(child);
        if (!read || bytes == 0) {
            state.SkipWithError("the fresh process did not report");
            break;
        }
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
        ratios.push_back(static_cast<double>(grown) / static_cast<double>(bytes));
    }
    std::filesystem::remove_all(folder);
    std::sort(ratios.begin(), ratios.end());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    if (!ratios.empty()) state.counters["rss_ratio"] = ratios[ratios.size() / 2];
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
    if (argc == 3 && std::string(argv[1]) == "--load-once") return loadOnce(argv[2]);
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
