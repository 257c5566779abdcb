/*
 * Ties numbered entry widgets to adventure views and keeps their badges up to date, all driven by
 * kEntryTable. The constructor draws the entries, subscribes to each table event and then
 * refreshes each badge once. From then on an event reaches a generated method, which calls
 * refreshByEvent to read the current value from RedCache. A press finds its view through the name
 * stored on the pressed node.
 */
#include "app/views/venture/VentureMainView.h"

#include <array>
#include <string>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/manager/ViewManager.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// By entry number, from 1.
struct Entry {
    const char* view;
    // Must differ between entries: refreshByEvent stops at the first match, and the handler's
    // method name is made from it.
    std::string_view event;
    // A plain function pointer, called at each refresh, so the badge gets the value of that moment
    // and not the one at start-up.
    Value (*value)();
};
Value number(double v) { return Value(v); }
// The position fixes the widget number: the first row belongs to Image_enter1 and Image_hong1. A
// reordering moves entries to other widgets, and kArenaEntry must follow the arena row.
const std::array<Entry, VentureMainView::kEntries> kEntryTable{{
    {"ARENA_VIEW", "global_red_arena", [] { return RedCache::getInstance().getArenaValue(); }},
    {"TRAIN_MAIN", "global_red_venture_train",
     [] { return number(RedCache::getInstance().getVentureTrainValue()); }},
    {"ULTIMAFIGHT_VIEW", "global_red_endfight",
     [] { return number(RedCache::getInstance().getEndFightValue()); }},
    {"WORKMAIN_VIEW", "global_red_cindervale",
     [] { return number(RedCache::getInstance().getCindervaleValue()); }},
    {"ENDLESS_MAIN", "global_red_endless",
     [] { return number(RedCache::getInstance().getEndlessValue()); }},
    {"TREASUREHUNT_VIEW", "global_red_newland",
     [] { return number(RedCache::getInstance().getNewLandValue()); }},
    {"CROSSSERVER_VIEW", "global_red_hostlevel",
     [] { return number(RedCache::getInstance().getHostLevelValue()); }},
    {"WORLDBOSSMAIN_VIEW", "global_red_world_boss",
     [] { return number(RedCache::getInstance().getWorldBossValue()); }},
}};
constexpr int kArenaEntry = 1;
constexpr const char* kViewKey = "__venture_view__";

// "global_red_arena" gives "OnRedEvent_global_red_arena". Listening and method registration both
// build the name here, so they cannot drift apart.
std::string methodOf(std::string_view event) { return "OnRedEvent_" + std::string(event); }
std::string numbered(const char* name, int i) { return name + std::to_string(i); }

// Open when there is no view entry, no openCfgId or no numeric level in the config. Otherwise
// reaching the level is enough: level 20 opens an entry that asks for 20.
bool isOpenFor(const ViewEntryPtr& entry, double level) {
    if (!entry || !entry->openCfgId) return true;
    const auto openLevel = Cache::getGameConfigDataById(*entry->openCfgId).get("value").toNumber();
    return !openLevel || level >= *openLevel;
}

}  // namespace

VentureMainView::VentureMainView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto close = ui("Button_close")) bindButtonClick(close, "OnCloseClick");
    for (int i = 1; i <= kEntries; ++i) drawEntry(i);
    for (const Entry& e : kEntryTable) listenGlobalEvent(e.event, methodOf(e.event));
    // Shows the values already in the cache; without this pass a badge would wait for its next
    // event.
    for (const Entry& e : kEntryTable) refreshByEvent(e.event);
}

void VentureMainView::drawEntry(int index) {
    auto node = ui(numbered("Image_enter", index));
    if (!node) return;
    const char* view = kEntryTable[index - 1].view;
    // Lets one OnEnterClick serve all entries: it reads the view name back from the node it is
    // given.
    node->setUserData(kViewKey, Value(view));
    const bool open = isOpenFor(ViewConst::get(view), Player::getLevel().toNumber().value_or(0));
    // White leaves the image's own colours unchanged.
    node->setColor(open ? platform::Color3B{255, 255, 255} : kLockedColor);
    if (auto lock = ui(numbered("Image_lock", index))) lock->setVisible(!open);
    bindButtonClick(node, "OnEnterClick");
}

void VentureMainView::OnEnterClick(const Args& args) {
    if (args.empty()) return;
    auto node = args[0].asObjectOf<platform::Node>();
    if (!node) return;
    const Value view = node->getUserData(kViewKey);
    // A name without a ViewConst entry opens nothing.
    if (auto entry = ViewConst::get(view.toText())) ViewManager::getInstance().openView(entry);
}

void VentureMainView::OnCloseClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

bool VentureMainView::refreshByEvent(std::string_view eventKey) {
    for (int i = 1; i <= kEntries; ++i) {
        const Entry& e = kEntryTable[i - 1];
        if (e.event != eventKey) continue;
        uifunctions::refreshRedPoint(ui(numbered("Image_hong", i)), ui(numbered("Text_hong", i)),
                                     e.value(), i == kArenaEntry);
        return true;
    }
    // Reached only when no table row has this key; a missing badge widget still counts as a match.
    return false;
}

PLATFORM_DEFINE_METHODS(VentureMainView, (BaseUI)) {
    t.add("OnCloseClick", &VentureMainView::OnCloseClick);
    t.add("OnEnterClick", &VentureMainView::OnEnterClick);
    for (const auto& e : kEntryTable) {
        // The event is copied into the thunk because the loop variable ends with each pass; the
        // view points at a string literal, which lives as long as the program.
        t.addThunk(methodOf(e.event), [event = e.event](platform::Object& self, const Args&) {
            dynamic_cast<VentureMainView&>(self).refreshByEvent(event);
            return Value();
        });
    }
}

}  // namespace qorble
