/*
 * Opens the new-feature prompt when a level-up lands on a level in the map. The map is built once
 * per runtime by joining the fixed feature table, the view registry and the game configuration,
 * and is then only read. The prompt is created hidden and shown by a delayed action.
 */
#include "app/manager/NewFuncOpenManager.h"

#include <array>

#include "app/Runtime.h"
#include "app/cache/Cache.h"
#include "app/const/ViewConst.h"
#include "app/core/BaseUI.h"
#include "app/manager/ViewManager.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"

namespace qorble::NewFuncOpenManager {

using platform::Value;

namespace {

struct FeatureRow {
    const char* viewId;
    const char* openImage;
    bool isVentureView;
};
// Table order also decides between two features of one level: the first is kept.
constexpr std::array<FeatureRow, 9> kFeatures{{
    {"ARENA_VIEW", "resource/risk/risk_a1.png", true},
    {"ULTIMAFIGHT_VIEW", "resource/risk/risk_a2.png", true},
    {"TRAIN_MAIN", "resource/risk/risk_a3.png", true},
    {"WORKMAIN_VIEW", "resource/risk/risk_a4.png", true},
    {"ENDLESS_MAIN", "resource/risk/risk_a5.png", true},
    {"TREASUREHUNT_VIEW", "resource/risk/risk_a6.png", true},
    {"CROSSSERVER_VIEW", "resource/risk/risk_a7.png", true},
    {"WORLDBOSSMAIN_VIEW", "resource/risk/risk_a8.png", true},
    {"SLAYER_VIEW", "resource/risk/risk_b1.png", false},
}};

// The action that shows the prompt again: a new level-up replaces it.
constexpr int kShowActionTag = 0x4e464f;

struct State {
    bool built = false;
    std::map<int, Feature> levels;
};

State& state() { return Runtime::current().slot<State>(); }

}  // namespace

void init() {
    State& s = state();
    if (s.built) return;
    // Set before the rows are read, so the build runs once whatever it finds. The configuration
    // must therefore be loaded before the first call, since a level row that arrives later is not
    // picked up.
    s.built = true;
    for (const FeatureRow& row : kFeatures) {
        const ViewEntryPtr entry = ViewConst::get(row.viewId);
        if (!entry || !entry->openCfgId) continue;
        const auto level = Cache::getGameConfigDataById(*entry->openCfgId).get("value").toInt();
        if (!level) continue;  // no level row: the feature is never announced
        // emplace leaves an existing key alone, which is what keeps the first of two features at
        // one level.
        s.levels.emplace(static_cast<int>(*level),
                         Feature{row.viewId, row.openImage, row.isVentureView});
    }
}

const std::map<int, Feature>& levelMap() {
    init();
    return state().levels;
}

void PlayerUpgrade(const Value& record) {
    const auto level = record.get("level").toNumber();
    if (!level) return;
    const auto& levels = levelMap();
    auto found = levels.find(static_cast<int>(*level));
    // The cast cuts off fractions, so 12.5 would find the feature of level 12; comparing with the
    // uncut number rejects it.
    if (found == levels.end() || found->first != *level) return;
    const Feature& feature = found->second;
    auto view = ViewManager::getInstance().openView(
        ViewConst::NEWFUNCOPEN_VIEW(), Value::record({{"vConstKey", feature.viewId},
                                                      {"openImage", feature.openImage},
                                                      {"isVentureView", feature.isVentureView}}));
    if (!view) return;
    // If the view still has a pending show action from an earlier level-up, that action would
    // reveal it too soon. It is stopped first, then the view is hidden and the full delay starts
    // anew.
    view->stopActionByTag(kShowActionTag);
    view->setVisible(false);
    auto show = platform::Sequence::create(
        {platform::DelayTime::create(kShowDelay), platform::Show::create()});
    show->setTag(kShowActionTag);
    view->runAction(show);
}

}  // namespace qorble::NewFuncOpenManager
