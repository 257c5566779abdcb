// The team's list choosers over a big bag, with the shipped layouts: the equipment chooser
// opened and switched to show worn pieces too (2,000 pieces), the chip material chooser opened
// (2,000 chips), each until its visible rows are filled and a frame drawn; and one tick in the
// material chooser. Goals: each opening under 16 ms (one 60 fps frame), a tick under 1 ms.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/manager/ViewManager.h"
#include "app/manager/ViewState.h"
#include "app/utils/Print.h"
#include "app/views/formation/SelectEquipView.h"
#include "app/views/formation/SelectStuffChipView.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"

namespace qorble {
namespace {

using platform::Value;

constexpr int kPieces = 2000;

struct Client {
    Client() {
        setPrintSink([](std::string_view) {});
        platform::Director::resetForTests();
        saved = platform::FileUtils::shared().searchPaths();
        platform::FileUtils::shared().setSearchPaths(
            {std::string(QORBLE_ASSETS) + "/res/ui/", std::string(QORBLE_ASSETS) + "/res/"});
        scene = platform::Scene::create();
        root = platform::Node::create();
        scene->addChild(root);
        platform::Director::getInstance().runWithScene(scene);
        platform::Director::getInstance().drawFrame();
        ViewState::init();
        ViewManager::getInstance().setViewRoot(root);
        putRows();
    }
    ~Client() {
        Runtime::shutdown();
        platform::Director::shutdown();
        platform::FileUtils::shared().setSearchPaths(saved);
    }
    static void putRows() {
        Value equips = Value::table();
        Value chips = Value::table();
        for (int star = 1; star <= 7; ++star) {
            for (int type = 1; type <= 6; ++type) {
                const int id = star * 1000 + type;
                equips.set(std::to_string(id),
                           Value::record({{"id", id}, {"name", "装备"}, {"icon", "x.png"},
                                          {"star", star}, {"type", type}}));
                chips.set(std::to_string(id),
                          Value::record({{"id", id}, {"name", "芯片"}, {"icon", "x.png"},
                                         {"star", star}, {"attributeType", 103 + type},
                                         {"param4", 2}, {"param5", 40}, {"getExp", 100 * star}}));
            }
        }
        Cache::storeTable("EquipConfig", equips);
        Cache::storeTable("ChipConfig", chips);
    }
    std::vector<std::string> saved;
    ScopedRuntime runtime;
    std::shared_ptr<platform::Scene> scene;
    platform::NodePtr root;
};

// Weapons and other pieces of random stars, one in five worn.
void putPieces() {
    std::mt19937 random(7);
    Value list = Value::table();
    for (int i = 1; i <= kPieces; ++i) {
        const int star = 1 + static_cast<int>(random() % 7);
        const int type = 1 + static_cast<int>(random() % 2);
        list.asTable()->push(Value::record({{"id", 100000 + i}, {"baseEquipId", star * 1000 + type},
                                            {"type", type}, {"star", star}, {"level", 3},
                                            {"refineLevel", 0},
                                            {"monsterId", random() % 5 == 0 ? 7 : 0},
                                            {"att", 120}, {"hp", 900}, {"defense", 30}}));
    }
    Cache::setEquips(list);
}

void putChips() {
    std::mt19937 random(11);
    Value list = Value::table();
    for (int i = 1; i <= kPieces; ++i) {
        const int star = 1 + static_cast<int>(random() % 7);
        const int type = 1 + static_cast<int>(random() % 6);
        list.asTable()->push(Value::record({{"id", 200000 + i}, {"baseChipId", star * 1000 + type},
                                            {"monsterId", 0}, {"index", 0}, {"level", 2},
                                            {"exp", 0}, {"inBag", true}}));
    }
    Cache::setChips(list);
}

void BM_EquipChooserOpensWithWornPieces(benchmark::State& state) {
    Client client;
    putPieces();
    auto& views = ViewManager::getInstance();
    const Value data = Value::record({{"mode", 1}, {"type", 1}, {"monsterId", 7}});
    for (auto _ : state) {
        views.openView(ViewConst::SELECTEQUIP_VIEW(), data);
        views.getViewAs<SelectEquipView>(ViewConst::SELECTEQUIP_VIEW())->setHideWorn(false);
        platform::Director::getInstance().drawFrame();
        state.PauseTiming();
        views.closeView(ViewConst::SELECTEQUIP_VIEW());
        platform::Director::getInstance().drawFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EquipChooserOpensWithWornPieces)->Unit(benchmark::kMillisecond);

void BM_MaterialChooserOpens(benchmark::State& state) {
    Client client;
    putChips();
    auto& views = ViewManager::getInstance();
    for (auto _ : state) {
        views.openView(ViewConst::SELECTSTUFFCHIP_VIEW(),
                       Value::record({{"selectIds", Value::table()}, {"needExp", 500}}));
        platform::Director::getInstance().drawFrame();
        state.PauseTiming();
        views.closeView(ViewConst::SELECTSTUFFCHIP_VIEW());
        platform::Director::getInstance().drawFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MaterialChooserOpens)->Unit(benchmark::kMillisecond);

// Ticks and unticks the first row in turn.
void BM_MaterialChooserTick(benchmark::State& state) {
    Client client;
    putChips();
    auto& views = ViewManager::getInstance();
    views.openView(ViewConst::SELECTSTUFFCHIP_VIEW(),
                   Value::record({{"selectIds", Value::list({200001, 200002, 200003, 200004})},
                                  {"needExp", 500}}));
    auto chooser = views.getViewAs<SelectStuffChipView>(ViewConst::SELECTSTUFFCHIP_VIEW());
    for (auto _ : state) chooser->toggle(5);
}
BENCHMARK(BM_MaterialChooserTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
