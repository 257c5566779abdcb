// The team's list choosers over a big bag, with the shipped layouts: the equipment chooser
// opened and switched to show worn pieces too (2,000 pieces), the chip material chooser opened
// (2,000 chips), the monster upgrade's material chooser opened (one row per unit: 5 items of
// 999 units, and 500 fresh monsters), each until its visible rows are filled and a frame drawn;
// and one tick in each material chooser. Goals: each opening under 16 ms (one 60 fps frame), a
// tick under 1 ms.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/manager/ViewManager.h"
#include "app/views/formation/SelectEquipView.h"
#include "app/views/formation/SelectStuffChipView.h"
#include "app/views/formation/SelectStuffMonsterView.h"
#include "platform/Director.h"

#include "ViewClient.h"

namespace qorble {
namespace {

using platform::Value;

constexpr int kPieces = 2000;

struct Client : bench::ViewClient {
    Client() { putRows(); }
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

// The experience items 1001-1005 (999 units each; a unit of 1005 gives 100000), 500 fresh
// monsters of random stars, the intensify rows of every star up to level 300 (level L needs
// 100 L), and monster 1 (star 5, level 1) to feed at player level 100.
Value putUpgradeBag() {
    Value outfits = Value::table();
    Value items = Value::table();
    for (int id = 1001; id <= 1005; ++id) {
        outfits.set(std::to_string(id), Value::record({{"id", id}, {"name", "经验"}, {"icon", "x.png"},
                                                       {"attribute", std::to_string(id == 1005 ? 100000 : (id - 1000) * 100)}}));
        items.asTable()->push(Value::record({{"id", id * 10}, {"baseOutfitId", id}, {"count", 999}}));
    }
    Cache::storeTable("OutfitConfig", outfits);
    Cache::setItems(items);
    Value species = Value::table();
    Value stages = Value::table();
    for (int star = 1; star <= 7; ++star) {
        const int id = star * 1000 + 1;
        species.set(std::to_string(id), Value::record({{"id", id}, {"name", "灵宠"}, {"star", star},
                                                       {"ownExp", 400 * star}}));
        stages.set(std::to_string(id * 10 + 1), Value::record({{"id", id * 10 + 1}, {"monsterId", id},
                                                               {"stage", 1}, {"name", "灵宠"},
                                                               {"headIcon", "x.png"}}));
    }
    Cache::storeTable("MonsterConfig", species);
    Cache::storeTable("MonsterStageConfig", stages);
    Value needs = Value::table();
    int row = 0;
    for (int star = 1; star <= 7; ++star)
        for (int level = 1; level <= 300; ++level, ++row)
            needs.set(std::to_string(row), Value::record({{"id", row}, {"level", level},
                                                          {"starLevel", star}, {"needExp", 100 * level}}));
    Cache::storeTable("MonsterIntensifyConfig", needs);
    Player::setLevel(Value(100));

    std::mt19937 random(13);
    Value monsters = Value::table();
    const Value fed = Value::record({{"id", 1}, {"baseMonsterId", 5001}, {"star", 5}, {"stage", 1},
                                     {"level", 1}, {"exp", 0}, {"index", 1}, {"evolveLevel", 0},
                                     {"reincarnationNum", 0}});
    monsters.asTable()->push(fed);
    for (int i = 1; i <= 500; ++i) {
        const int star = 1 + static_cast<int>(random() % 7);
        monsters.asTable()->push(Value::record({{"id", 300000 + i}, {"baseMonsterId", star * 1000 + 1},
                                                {"star", star}, {"stage", 1}, {"level", 1}, {"exp", 0},
                                                {"index", 0}, {"evolveLevel", 0},
                                                {"reincarnationNum", 0}}));
    }
    Cache::setMonsters(monsters);
    return fed;
}

void BM_UpgradeChooserOpens(benchmark::State& state) {
    Client client;
    const Value fed = putUpgradeBag();
    auto& views = ViewManager::getInstance();
    for (auto _ : state) {
        views.openView(ViewConst::SELECTSTUFFMONSTER_VIEW(),
                       Value::record({{"monsterIds", Value::table()}, {"itemIds", Value::table()},
                                      {"upgradeMonster", fed}}));
        platform::Director::getInstance().drawFrame();
        state.PauseTiming();
        views.closeView(ViewConst::SELECTSTUFFMONSTER_VIEW());
        platform::Director::getInstance().drawFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpgradeChooserOpens)->Unit(benchmark::kMillisecond);

// Three units of 1005 and a monster ticked (some 77 levels' worth): the tick of the first row
// tests the limit (the reachable level walks the intensify table level by level) and adds it,
// the next one takes it off again.
void BM_UpgradeChooserTick(benchmark::State& state) {
    Client client;
    const Value fed = putUpgradeBag();
    auto& views = ViewManager::getInstance();
    views.openView(ViewConst::SELECTSTUFFMONSTER_VIEW(),
                   Value::record({{"monsterIds", Value::list({300001})},
                                  {"itemIds", Value::list({10050, 10050, 10050})},
                                  {"upgradeMonster", fed}}));
    auto chooser = views.getViewAs<SelectStuffMonsterView>(ViewConst::SELECTSTUFFMONSTER_VIEW());
    for (auto _ : state) chooser->toggle(1);
}
BENCHMARK(BM_UpgradeChooserTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
