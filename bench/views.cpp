// Costs of the view manager's roads: a page switch with its bars, bringing an open page back,
// and one reply handed to many open views.

#include <benchmark/benchmark.h>

#include "app/core/BaseUI.h"
#include "app/manager/ViewFactory.h"
#include "app/manager/ViewManager.h"

#include "ViewClient.h"

namespace qorble {
namespace {

class PlainView : public BaseUI {
    PLATFORM_METHODS(PlainView)
  public:
    PlainView(const CreateKey& key, ViewEntryPtr entry, platform::Value data)
        : BaseUI(key, std::move(entry), std::move(data)) {}
    int replies = 0;
    void OnNetMessage(const platform::Value&, const platform::Value&,
                      const platform::Value&) override {
        ++replies;
    }
};

PLATFORM_DEFINE_METHODS(PlainView, (BaseUI)) {}

// The shared headless client, with every entry opening a layout-less view.
struct Client : bench::ViewClient {
    Client() {
        for (const auto& [id, entry] : ViewConst::entries()) {
            entry->jsonName.clear();
            entry->openCfgId.reset();
            ViewFactory::current().registerClass<PlainView>(entry->vpath);
        }
    }
};

void BM_PageSwitchWithBars(benchmark::State& state) {
    Client client;
    auto& views = ViewManager::getInstance();
    for (auto _ : state) {
        views.openView(ViewConst::MAIN_VIEW());       // three bars
        views.openView(ViewConst::FORMATION_VIEW());  // keeps two, closes the home screen
    }
}
BENCHMARK(BM_PageSwitchWithBars);

void BM_ReopenAnOpenPage(benchmark::State& state) {
    Client client;
    auto& views = ViewManager::getInstance();
    views.openView(ViewConst::HANDBOOK_VIEW());
    views.openView(ViewConst::EQUIPSTRENGTHEN_VIEW());
    for (auto _ : state) {
        views.openView(ViewConst::HANDBOOK_VIEW());
        views.openView(ViewConst::EQUIPSTRENGTHEN_VIEW());
    }
}
BENCHMARK(BM_ReopenAnOpenPage);

void BM_ReplyFanOut(benchmark::State& state) {
    Client client;
    auto& views = ViewManager::getInstance();
    int opened = 0;
    for (const auto& [id, entry] : ViewConst::entries()) {
        if (entry->autoHide || entry->closeOther || entry->netFunc) continue;
        if (views.openView(entry)) ++opened;
        if (opened == state.range(0)) break;
    }
    platform::Value data = platform::Value::table();
    for (auto _ : state) views.OnNetMessage(1234, 1, data);
    state.counters["views"] = opened;
}
BENCHMARK(BM_ReplyFanOut)->Arg(10)->Arg(50);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
