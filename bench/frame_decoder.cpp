// Decoding one 16 MB frame (the size cap) of each shape a server might send: dense numbers,
// empty lists, empty objects, an object of many keys, and the table reply's kind of records.
// Reports the time and the peak memory the decode takes, in MiB and as a multiple of the
// frame's size; shapes over the value budget are refused part way (ok = 0).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/host/WireFormat.h"

namespace {

std::atomic<std::size_t> allocated{0};
std::atomic<std::size_t> peak{0};

void track(void* p) {
    const std::size_t now = allocated += malloc_usable_size(p);
    std::size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

}  // namespace

// The replacements below pair malloc with free themselves; the warning sees only half of it.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    track(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    allocated -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

enum Shape { Numbers, EmptyLists, EmptyObjects, Keys, Records };

std::string frameOf(Shape shape, std::size_t size) {
    std::string body =
        shape == Keys ? R"({"id":1,"flag":1,"data":{)" : R"({"id":1,"flag":1,"data":[)";
    for (long i = 0; body.size() + 2 < size; ++i) {
        if (i) body += ',';
        switch (shape) {
            case Numbers:
                body += '1';
                break;
            case EmptyLists:
                body += "[]";
                break;
            case EmptyObjects:
                body += "{}";
                break;
            case Keys:
                body += "\"k" + std::to_string(i) + "\":0";
                break;
            case Records:
                body += R"({"type":1,"baseId":2,"count":3})";
                break;
        }
    }
    return body + (shape == Keys ? "}}" : "]}");
}

void BM_DecodeFrame(benchmark::State& state) {
    const std::string body =
        frameOf(static_cast<Shape>(state.range(0)), platform::kDefaultMaxFrameSize);
    std::size_t worst = 0;
    bool ok = false;
    for (auto _ : state) {
        const std::size_t before = allocated.load();
        peak = before;
        ok = platform::decodeServerMessage(body).has_value();
        worst = std::max(worst, peak.load() - before);
    }
    state.counters["peak_MiB"] = static_cast<double>(worst) / (1 << 20);
    state.counters["x_size"] = static_cast<double>(worst) / static_cast<double>(body.size());
    state.counters["ok"] = ok;
}
BENCHMARK(BM_DecodeFrame)
    ->ArgName("shape")  // 0 numbers, 1 [], 2 {}, 3 keys, 4 records
    ->DenseRange(Numbers, Records)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
