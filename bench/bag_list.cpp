// The bag's item tab over 500, 3,000 and 12,000 owned records (goal at 3,000: under 5 ms each):
// opening the bag (its layout, the tab strip, collecting, marking and sorting the records,
// filling the visible cells) and relisting after an item-change push of one record. Counters:
// the cells the list built and the cells that fit its area plus one row.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/manager/ViewState.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/bag/BagView.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/ui/Picture.h"

namespace qorble {
namespace {

using platform::Value;

// Records refer to configuration ids 1000 to 1039, and the client stores exactly those rows, so
// both sides must use this constant.
constexpr int kKinds = 40;

// Record 45 refers to configuration 1005. Ids that divide by 7 carry the value 2 in isNewAdd, the
// others an empty value, so 428 of 3000 records are set.
Value item(int id, int count) {
    return Value::record({{"id", id}, {"baseOutfitId", 1000 + id % kKinds}, {"count", count}, {"isNewAdd", id % 7 ? Value() : Value(2)}});
}

struct Client {
    explicit Client(int owned) {
        platform::Director::resetForTests();
        scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
        platform::Director::getInstance().drawFrame();
        // Answers any picture name with an 80 by 80 picture, so the views get a size without an
        // image file behind the name.
        platform::ui::PictureSource::setFileLookup([](std::string_view name) {
            platform::ui::Picture p;
            p.name = p.texture = std::string(name);
            p.size = {80, 80};
            p.rect = {0, 0, 80, 80};
            return std::optional<platform::ui::Picture>(p);
        });
        platform::FileUtils::shared().setSearchPaths({std::string(QORBLE_ASSETS) + "/res/ui/"});
        ViewState::init();
        // The single type row names OutfitConfig as its linked table, which is the one filled
        // next.
        Cache::storeTable("TypeConfig", Value::record({{"2", Value::record({{"id", 2}, {"name", "物品"}, {"showOrder", 1},
                                                                            {"linkConfig", "OutfitConfig"}})}}));
        // Stars run from 1 to 7 and the type alternates between 0 and 2001, so the records differ
        // in more than their ids.
        Value outfits = Value::table();
        for (int k = 0; k < kKinds; ++k)
            outfits.set(std::to_string(1000 + k),
                        Value::record({{"id", 1000 + k}, {"name", "物品" + std::to_string(k)}, {"star", 1 + k % 7},
                                       {"type", k % 2 ? 2001 : 0}, {"intro", "说明"}, {"icon", "icon.png"}}));
        Cache::storeTable("OutfitConfig", outfits);
        Value records = Value::table();
        for (int id = 1; id <= owned; ++id) records.asTable()->push(item(id, 1 + id % 30));
        Cache::setItems(records);
    }
    // This body runs before the members are destroyed, so the runtime and the director shut down
    // while the client still holds the scene.
    ~Client() {
        Runtime::shutdown();
        platform::Director::shutdown();
    }
    std::shared_ptr<BagView> open() {
        auto view = BaseUI::create<BagView>(ViewConst::BAG_VIEW(), Value());
        scene->addChild(view);
        return view;
    }
    ScopedRuntime runtime;
    std::shared_ptr<platform::Scene> scene;
};

// Compares cells built with cells needed: an area of 450 over rows of 100 fits 5 + 1 = 6. A count
// that grows with the number of records would mean the list builds cells outside its visible area.
// Without a list no counter is set, and a zero row height reports 0 instead of dividing.
void countCells(benchmark::State& state, BagView& view) {
    const auto& list = view.list(1);
    if (!list) return;
    const float rowHeight = list->getItemSize().height;
    const float area = list->getScrollSize().height;
    state.counters["cells"] = list->getCreatedViewCount();
    state.counters["fit"] = rowHeight > 0 ? std::ceil(area / rowHeight) + 1 : 0;
}

void BM_BagOpen(benchmark::State& state) {
    Client client(static_cast<int>(state.range(0)));
    std::shared_ptr<BagView> last;
    for (auto _ : state) {
        // Taking the previous view out of the scene falls inside the timing, from the second
        // iteration on. It keeps one bag in the scene at a time, and the last one stays for the
        // cell count.
        if (last) last->removeFromParent();
        last = client.open();
    }
    countCells(state, *last);
}
BENCHMARK(BM_BagOpen)->Arg(500)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

void BM_BagRelistAfterPush(benchmark::State& state) {
    Client client(static_cast<int>(state.range(0)));
    // Opened before the loop, so only the push and the relisting are timed.
    auto view = client.open();
    int count = 100;
    for (auto _ : state) {
        Value list = Value::table();
        // Record 5 exists at all three sizes, so this changes an owned record. The count rises to
        // 101, 102 and so on, so no push repeats the one before.
        list.asTable()->push(item(5, ++count));
        Cache::CommonItemRefresh(Value::record({{"type", 1}, {"RoleOutfit", list}}));
        // Sent after the cache has taken the new count, so that listeners reading the cache find
        // the changed record.
        functions::dispatchGlobalEvent("global_event_item_change");
    }
    countCells(state, *view);
}
BENCHMARK(BM_BagRelistAfterPush)->Arg(500)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
