// Cost of the text paths every screen takes: formatting a message text, and parsing the markup
// of a rich text (a toast or a chat line).

#include <benchmark/benchmark.h>

#include <string>

#include "app/common/FunctionsText.h"
#include "app/common/XmlParse.h"

namespace {

void BM_GetStringWithValues(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(qorble::functions::getString(2000119, 50, 5, 2, 10));
}
BENCHMARK(BM_GetStringWithValues);

// The first value carries angle brackets, the characters that delimit markup, where the benchmark
// above passes plain numbers.
void BM_GetStringEscapingOutsideText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(qorble::functions::getString(3000084, "<玩家>名字", "12.3万"));
}
BENCHMARK(BM_GetStringEscapingOutsideText);

void BM_ParseChatLine(benchmark::State& state) {
    // Mixes coloured runs, bare text, a line break, a self-closing image and trailing text. It is
    // built before the loop, so only the parse is timed.
    const std::string line =
        "<font color=\"255,255,0\">[世界]</font><font "
        "color=\"0,255,0\">玩家名字</font>：大家好[07]，"
        "一起来打世界BOSS吧<br/><img src=\"resource/common/common_zy2.png\"/>x100";
    for (auto _ : state) benchmark::DoNotOptimize(qorble::XmlParse::parse2Table(line));
}
BENCHMARK(BM_ParseChatLine);

void BM_ParseLongMarkup(benchmark::State& state) {
    std::string text;
    // One piece is 44 bytes in UTF-8, the two Chinese characters taking six of them, so the runs
    // parse 440 and 44000 bytes. Comparing their byte rates shows whether the cost grows faster
    // than the length.
    for (int i = 0; i < state.range(0); ++i)
        text += "<font size=\"20\" color=\"1,2,3\">文字</font> ";
    for (auto _ : state) benchmark::DoNotOptimize(qorble::XmlParse::parse2Table(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLongMarkup)->Arg(10)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
