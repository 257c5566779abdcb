// Opening the settings store when its file has grown huge: a 200 MB file (sparse, so it costs no
// disk) beside a store of a few settings, each opened in a fresh process. Goal: the huge file is
// refused by its size and costs no more memory than the small store; "read_whole" reads the same
// 200 MB into memory, what the store would spend without the size check. Counter: the growth of
// the process's peak RSS over the open, in MB.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/UserDefault.h"

namespace {

namespace fs = std::filesystem;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The growth of the peak RSS while `work` runs, in a child process of its own.
double peakGrowthInChild(const std::function<void()>& work) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const double before = peakMegabytes();
        work();
        const double growth = peakMegabytes() - before;
        (void)!write(fds[1], &growth, sizeof growth);
        _exit(0);
    }
    close(fds[1]);
    double growth = -1;
    (void)!read(fds[0], &growth, sizeof growth);
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return growth;
}

struct Files {
    Files() {
        folder = fs::temp_directory_path() / ("qorble-bench-settings-" + std::to_string(getpid()));
        fs::create_directories(folder);
        small = (folder / "small.settings").string();
        huge = (folder / "huge.settings").string();
        platform::UserDefault store(small);
        store.setStringForKey("accname", "player");
        store.setStringForKey("musicVolume", "0.5");
        store.flush();
        { std::ofstream(huge, std::ios::binary | std::ios::trunc); }
        fs::resize_file(huge, 200u << 20);
    }
    ~Files() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    std::string small, huge;
};

const Files& files() {
    static const Files f;
    return f;
}

void run(benchmark::State& state, const std::function<void()>& work) {
    double growth = 0;
    for (auto _ : state) growth = peakGrowthInChild(work);
    state.counters["peak_rss_growth_mb"] = growth;
}

void BM_OpenASmallStore(benchmark::State& state) {
    run(state, [] { platform::UserDefault store(files().small); });
}
void BM_OpenA200MbFile(benchmark::State& state) {
    run(state, [] { platform::UserDefault store(files().huge); });
}
void BM_ReadThe200MbFileWhole(benchmark::State& state) {
    run(state, [] {
        std::ifstream in(files().huge, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        benchmark::DoNotOptimize(text.str().size());
    });
}

BENCHMARK(BM_OpenASmallStore)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenA200MbFile)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadThe200MbFileWhole)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
