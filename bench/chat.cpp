// 5,000 world messages pushed into an open chat on its all tab (the shipped layouts), each with
// three emoticons, the player scrolling the list up every 100 messages: one iteration is one
// push through the push table and the reply fan-out, then one frame. Goals: under 1 ms a push
// on average and 4 ms at worst. Counters: the slowest push, the row views the list built
// against its window plus one line, and the length of the list shown.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/cache/ChatCache.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net/NetPushManager.h"
#include "app/views/chat/ChatView.h"
#include "platform/Director.h"

#include "ViewClient.h"

namespace qorble {
namespace {

using platform::Value;

constexpr int kPushes = 5000;
constexpr int kScrollEvery = 100;

// The bars are not measured here.
struct Client : bench::ViewClient {
    Client() { ViewConst::CHAT_VIEW()->auxiliaryList.reset(); }
};

Value worldPush(int n) {
    return Value::record({{"chatObject", Value::record({{"chatChannel", 1},
                                                        {"content", "第" + std::to_string(n) +
                                                                        "条[01]大家好[12]真开心[32]"},
                                                        {"roleid", 80000 + n % 7},
                                                        {"vipLevel", n % 10},
                                                        {"senderName", "玩家" + std::to_string(n % 7)},
                                                        {"icon", 1 + n % 5}})}});
}

void BM_WorldPushesIntoTheAllTab(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Client client;
        ViewManager::getInstance().openView(ViewConst::CHAT_VIEW(), Value::record({{"channel", 4}}));
        auto chat = ViewManager::getInstance().getViewAs<ChatView>(ViewConst::CHAT_VIEW());
        std::vector<Value> pushes;
        pushes.reserve(kPushes);
        for (int n = 0; n < kPushes; ++n) pushes.push_back(worldPush(n));
        std::vector<double> seconds;
        seconds.reserve(kPushes);
        state.ResumeTiming();
        for (int n = 0; n < kPushes; ++n) {
            if (n % kScrollEvery == 0 && chat->listOf(4)) chat->listOf(4)->jumpToIndex(1);
            const auto start = std::chrono::steady_clock::now();
            NetPushManager::PushMsgHook(MsgID::PUSH_CHATMSG, 1, pushes[n]);
            ViewManager::getInstance().OnNetMessage(MsgID::PUSH_CHATMSG, 1, pushes[n]);
            platform::Director::getInstance().drawFrame();
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        std::sort(seconds.begin(), seconds.end());
        double total = 0;
        for (double s : seconds) total += s;
        const auto& list = chat->listOf(4);
        state.counters["mean_ms"] = total / kPushes * 1e3;
        state.counters["worst_ms"] = seconds.back() * 1e3;
        state.counters["p999_ms"] = seconds[seconds.size() * 999 / 1000] * 1e3;
        state.counters["rows_built"] = list->getCreatedViewCount();
        state.counters["window_plus_line"] = list->getPageCount() + list->getColCount();
        state.counters["list_length"] = static_cast<double>(list->getDataList().length());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorldPushesIntoTheAllTab)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
