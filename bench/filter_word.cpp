// The word filter on a long chat text: 8,000 characters against 1,000 words, the text mixing
// 1-, 2-, 3- and 4-byte characters. The goal is well under 5 ms for either call.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/utils/FilterWord.h"

namespace {

struct Fixture {
    qorble::ScopedRuntime runtime;
    std::string clean;  // no word: validate walks all of it
    std::string text;   // a word every 1,000 characters

    Fixture() {
        std::vector<std::string> words;
        for (int i = 0; i < 1000; ++i) words.push_back("坏" + std::to_string(i) + "蛋");
        qorble::FilterWord::setFilterLib(words);
        const char* characters[] = {"a", "é", "坏", "😀", "蛋", " "};
        for (int i = 0; i < 8000; ++i) {
            clean += characters[(i * 7 + i / 3) % 6];
            text += characters[(i * 7 + i / 3) % 6];
            if (i % 1000 == 999) text += "坏" + std::to_string(i) + "蛋";
        }
    }
};

void BM_FilterValidate(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(qorble::FilterWord::validate(f.clean));
}
BENCHMARK(BM_FilterValidate)->Unit(benchmark::kMicrosecond);

void BM_FilterGetFilterStr(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(qorble::FilterWord::getFilterStr(f.text));
}
BENCHMARK(BM_FilterGetFilterStr)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
