/*
 * Two constant tables drive the bar: one pairs tab buttons with the views they open, the other
 * pairs badges with a refresh event and a function that reads the value. The constructor hooks the
 * touches, subscribes to the events, then draws tabs and badges once from the current values.
 * Later a page state event redraws the tabs, and a badge event redraws the badge it belongs to.
 * Handlers are subscribed by name, so the names given in the constructor must match those
 * registered in the method table at the end.
 */
#include "app/views/main/DownBarView.h"

#include <array>
#include <functional>
#include <string>

#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/const/EventConfig.h"
#include "app/manager/ViewManager.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Args;
using platform::Value;
using Widget = platform::ui::Widget;
using TouchEventType = platform::ui::TouchEventType;

namespace {

// In bar order.
struct Tab {
    const char* node;
    const char* view;
};
constexpr std::array<Tab, 6> kTabs{{
    {"Button_home", "MAIN_VIEW"},
    {"Button_team", "FORMATION_VIEW"},
    {"Button_fight", "FIGHT_STAGE"},
    {"Button_explore", "SLAYER_VIEW"},
    {"Button_adventure", "VENTUREMAIN_VIEW"},
    {"Button_activity", "ACTUPLIST_VIEW"},
}};

struct Badge {
    const char* name;  // Image_hong_ + name, Text_hong_ + name
    std::string_view event;
    // A plain function pointer, so the lambdas in the table must stay free of captures.
    double (*value)();
    bool dotOnly;
};
constexpr std::array<Badge, 4> kBadges{{
    {"fight", "global_role_data_fatigue",
     [] { return Player::getFatigue().toNumber().value_or(0); }, false},
    {"explore", "global_red_kill_monster",
     [] { return RedCache::getInstance().getKillMonsterValue(); }, false},
    {"adventure", "global_red_venture", [] { return RedCache::getInstance().getVentureValue(); },
     true},
    {"activity", "global_red_activity", [] { return RedCache::getInstance().getActivityValue(); },
     false},
}};

// Used both to subscribe and to register, which keeps the two names equal: "global_red_venture"
// gives "OnRedEvent_global_red_venture".
std::string methodOf(std::string_view event) { return "OnRedEvent_" + std::string(event); }

// Empty both for a view id without an entry and for an entry without a state.
std::optional<int> pageStateOf(const char* viewId) {
    const auto entry = ViewConst::get(viewId);
    return entry ? entry->viewState : std::nullopt;
}

}  // namespace

DownBarView::DownBarView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The team tab has no row in kBadges, so its badge nodes are hidden once here.
    for (const char* none : {"Image_hong_team", "Text_hong_team"})
        if (auto node = ui(none)) node->setVisible(false);
    bindTabs();
    listenGlobalEvent(EVENT_DEFINE::DOWN_SELINDEX_CHANGE, "onSelIndexChange");
    for (const Badge& badge : kBadges) listenGlobalEvent(badge.event, methodOf(badge.event));
    setTabsState();
    for (const Badge& badge : kBadges) refreshByEvent(badge.event);
}

void DownBarView::bindTabs() {
    for (const Tab& tab : kTabs) {
        auto node = ui(tab.node);
        if (!node) continue;
        const std::string view = tab.view;
        addTouchEventListener(node, [view](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended)
                ViewManager::getInstance().openView(ViewConst::get(view));
        });
    }
}

void DownBarView::setTabsState(std::optional<double> pageState) {
    // With no current view, or one without a state, pageState stays empty and the loop enables all
    // tabs.
    if (!pageState) {
        const BaseUIPtr current = ViewManager::getInstance().getCurrView();
        if (current && current->getViewConst() && current->getViewConst()->viewState)
            pageState = *current->getViewConst()->viewState;
    }
    for (const Tab& tab : kTabs) {
        auto widget = ui<Widget>(tab.node);
        if (!widget) continue;
        const auto state = pageStateOf(tab.view);
        // If the page state is 3, the tab whose view entry also has state 3 is disabled; 0 matches
        // no tab, even one whose own state is 0.
        const bool selected = pageState && *pageState != 0 && state && *state == *pageState;
        widget->setEnabled(!selected);
        widget->setBright(!selected);
    }
}

void DownBarView::onSelIndexChange(const Args& args) {
    // An event without arguments, or with a first argument that is no number, falls back to the
    // current page's state.
    setTabsState(args.empty() ? std::nullopt : args[0].toNumber());
}

bool DownBarView::refreshByEvent(std::string_view eventKey) {
    for (const Badge& badge : kBadges) {
        if (badge.event != eventKey) continue;
        const std::string name(badge.name);
        uifunctions::refreshRedPoint(ui("Image_hong_" + name), ui("Text_hong_" + name),
                                     badge.value(), !badge.dotOnly);
        return true;
    }
    return false;
}

PLATFORM_DEFINE_METHODS(DownBarView, (BaseUI)) {
    t.add("onSelIndexChange", &DownBarView::onSelIndexChange);
    for (const Badge& badge : kBadges) {
        // The event view is captured by value and points at a string literal, so it stays valid
        // however long the thunk is kept.
        t.addThunk(methodOf(badge.event), [event = badge.event](platform::Object& self, const Args&) {
            dynamic_cast<DownBarView&>(self).refreshByEvent(event);
            return Value();
        });
    }
}

}  // namespace qorble
