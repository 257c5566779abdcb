// The guild list paged to 10,000 guilds: the real screen with its shipped layouts, opened
// through the view harness, whose fake host answers each guild-list request on the frame after
// it left (so every page takes the client's receive path). One iteration is a fling from the
// first row to the last at the argument's speed (points a second, one move a frame); while a
// page is pending the list holds its place. Goals: each append under 0.5 ms, the list's work
// under 1 ms a frame, each page asked once, rows built within the window plus one line.
// Counters, times in ms: append_* (one reply, from the host to the refilled window), list_*
// (the list's work for a frame of movement), frame_* (the rest of that frame: scheduler,
// actions, the loading mask), each as first, median, worst, worst_alone (the worst of the
// samples the machine's scheduler did not interrupt), preempted and over_goal (samples);
// asks_min and asks_max (requests per page over all pages), asks_off_range (pages outside the
// list), rows_built against window_plus_line.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "app/common/FunctionsView.h"
#include "app/net/MsgID.h"
#include "app/views/union/UnionListView.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/StandInViews.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::ViewHarness;

constexpr int kGuilds = 10000;
constexpr int kPageSize = UnionListView::listPageCount;
constexpr int kPages = kGuilds / kPageSize;
constexpr double kFrame = 1.0 / 60;

// One page of the server's guild list, made before the clock starts.
Value page(int number) {
    Value rows = Value::table();
    for (int id = (number - 1) * kPageSize + 1; id <= std::min(number * kPageSize, kGuilds); ++id)
        rows.asTable()->push(Value::record(
            {{"id", id}, {"name", "会" + std::to_string(id)}, {"icon", 1 + id % 3}, {"level", 1 + id % 9},
             {"leaderName", "长" + std::to_string(id)}, {"chapterName", "第" + std::to_string(id % 12) + "章"},
             {"percent", id % 100}, {"fight", 90000 + id}, {"roleCount", id % 20}, {"maxCount", 20},
             {"minFight", id % 4 ? 0 : 50000}, {"state", id % 7 == 0}}));
    return Value::record({{"list", rows}, {"maxSize", kGuilds}});
}

long involuntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

// Wall time of each sample; samples during which the machine's scheduler took the core away
// are also kept apart, so that a loaded machine's pauses do not pass for the client's.
struct Spread {
    std::vector<double> wall, unpreempted;
    template <class Work>
    void time(Work&& work) {
        const long switches = involuntarySwitches();
        const auto begin = std::chrono::steady_clock::now();
        work();
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        wall.push_back(took);
        if (involuntarySwitches() == switches) unpreempted.push_back(took);
    }
    static double median(std::vector<double> v) {
        if (v.empty()) return 0;
        auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
        std::nth_element(v.begin(), mid, v.end());
        return *mid;
    }
    static double worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
    void report(benchmark::State& state, const std::string& name, double goal) const {
        state.counters[name + "_median"] = median(wall);
        state.counters[name + "_first"] = wall.empty() ? 0 : wall.front();
        state.counters[name + "_over_goal"] =
            static_cast<double>(std::count_if(wall.begin(), wall.end(), [&](double t) { return t > goal; }));
        state.counters[name + "_worst"] = worst(wall);
        state.counters[name + "_worst_alone"] = worst(unpreempted);
        state.counters[name + "_preempted"] = static_cast<double>(wall.size() - unpreempted.size());
    }
};

// Pictures found at once, as shipped ones are after their first lookup (the shipped guild icons
// are missing, and a missing file is looked for on disk at every fill).
struct FoundPictures {
    FoundPictures()
        : previous(platform::ui::PictureSource::setFileLookup([](std::string_view name) {
              platform::ui::Picture p;
              p.name = p.texture = std::string(name);
              p.size = {80, 80};
              p.rect = {0, 0, 80, 80};
              return std::optional<platform::ui::Picture>(p);
          })) {}
    ~FoundPictures() { platform::ui::PictureSource::setFileLookup(std::move(previous)); }
    platform::ui::PictureSource::Lookup previous;
};

std::string shownName(CommonScroll& list, int row) {
    auto cell = list.getItemViewByIndex(row);
    auto text = cell ? std::dynamic_pointer_cast<platform::ui::Text>(functions::getBoundNode(*cell, "Text_name"))
                     : nullptr;
    return text ? text->getString() : std::string();
}

void BM_FlingThroughTheGuildList(benchmark::State& state) {
    const float step = static_cast<float>(state.range(0) * kFrame);
    std::vector<Value> replies(kPages + 1);
    for (int number = 1; number <= kPages; ++number) replies[static_cast<std::size_t>(number)] = page(number);

    Spread appends, listWork, frames;
    std::map<int, int> asks;
    int rowsBuilt = 0, windowPlusLine = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FoundPictures pictures;
        ViewHarness h{ViewHarness::Fixture{.profile = Value::record({{"id", 70001}, {"level", 40}, {"influenceId", 0}})}};
        auto bars = testsupport::standInBars();
        auto screens = testsupport::standInMissingViews();
        auto view = h.open<UnionListView>("UNIONLIST_VIEW");
        if (!view || !view->list()) {
            state.SkipWithError("the guild list did not open");
            return;
        }
        state.ResumeTiming();

        asks.clear();
        std::size_t seen = 0;
        std::vector<int> due;  // pages asked in the last frame, answered in this one
        auto takeRequests = [&] {
            const auto& sent = h.host().requests();
            for (; seen < sent.size(); ++seen) {
                if (sent[seen].id != MsgID::GET_UNIONLIST) continue;
                const int number = static_cast<int>(sent[seen].params.get("pageNum").toNumber().value_or(0));
                ++asks[number];
                due.push_back(number);
            }
        };
        takeRequests();
        auto& list = *view->list();
        const auto& scroll = list.getScrollView();
        bool reachedEnd = false;
        for (int frame = 0; frame < 1'000'000 && !reachedEnd; ++frame) {
            for (int number : std::exchange(due, {})) {
                if (number < 1 || number > kPages) continue;
                appends.time([&] { h.reply(MsgID::GET_UNIONLIST, replies[static_cast<std::size_t>(number)]); });
            }
            const float y = scroll->getInnerContainerPosition().y;
            const bool atEnd = y >= 0 && list.getStopIndex() == kGuilds;
            reachedEnd = atEnd && due.empty() && list.getDataCount() == kGuilds &&
                         list.getDataList().asTable()->length() == static_cast<std::size_t>(kGuilds);
            if (reachedEnd) break;
            listWork.time([&] { scroll->setInnerContainerPosition({0, std::min(y + step, 0.0f)}); });
            frames.time([&] { h.stepFrames(1); });
            takeRequests();
        }

        state.PauseTiming();
        if (!reachedEnd) {
            state.SkipWithError("the fling stalled before the last row");
            return;
        }
        if (shownName(list, kGuilds) != "会" + std::to_string(kGuilds)) {
            state.SkipWithError("the last row does not show the last guild");
            return;
        }
        rowsBuilt = std::max(rowsBuilt, list.getCreatedViewCount());
        windowPlusLine = list.getPageCount() + list.getColCount();
        view.reset();
        state.ResumeTiming();
    }
    int fewest = kGuilds, most = 0;
    for (int number = 1; number <= kPages; ++number) {
        const int n = asks.count(number) ? asks[number] : 0;
        fewest = std::min(fewest, n);
        most = std::max(most, n);
    }
    appends.report(state, "append", 0.5);
    listWork.report(state, "list", 1.0);
    frames.report(state, "frame", 1.0);
    state.counters["asks_min"] = fewest;
    state.counters["asks_max"] = most;
    state.counters["asks_off_range"] = static_cast<double>(std::count_if(
        asks.begin(), asks.end(), [](const auto& a) { return a.first < 1 || a.first > kPages; }));
    state.counters["rows_built"] = rowsBuilt;
    state.counters["window_plus_line"] = windowPlusLine;
}
// 3,000 points a second is a brisk fling, 30,000 moves four rows (500 points) a frame, and
// 200,000 crosses whole pages in a frame (as a long hitch under a fast fling does).
BENCHMARK(BM_FlingThroughTheGuildList)->Arg(3000)->Arg(30000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
