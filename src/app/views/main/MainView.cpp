/*
 * Three tables describe the screen: badges, event entries shown or hidden by a counter, and
 * controls with their press effect and target view. The constructor draws badges and entries from
 * RedCache, hooks the touches, and then subscribes to the refresh events. A refresh event arrives
 * at a thunk registered under a generated name, which passes its fixed event key to
 * refreshByEvent, where the key is looked up and the counter read afresh. A finished press goes
 * the other way, from the touch handler through open to the view manager, with special paths for
 * the guild building and the recharge page.
 */
#include "app/views/main/MainView.h"

#include <array>
#include <string>

#include "app/Config.h"
#include "app/cache/CacheExtend.h"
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

using Getter = double (RedCache::*)() const;

struct Badge {
    const char* name;  // Image_hong_ + name, Text_hong_ + name
    std::string_view event;
    // A pointer to a const member function, applied to the RedCache singleton at refresh time, so
    // the table holds no values that could go stale.
    Getter getter;
    bool dotOnly;
};
// Event keys must be unique across this table and kEntries: refreshByEvent stops at the first
// match, so a second row with the same key would not be refreshed.
constexpr std::array<Badge, 13> kBadges{{
    {"train", "global_red_train", &RedCache::getTrainValue, true},
    {"email", EVENT_DEFINE::SHOW_NEW_EAMIL_COUNT, &RedCache::getEmailValue, false},
    {"loginPrice", "global_red_login_award", &RedCache::getLoginAwardValue, true},
    {"task", "global_red_task", &RedCache::getTaskValue, false},
    {"achieve", "global_red_achievement", &RedCache::getAchievementValue, false},
    {"chat", "global_red_chat", &RedCache::getChatValue, true},
    {"friend", "global_red_fatigue", &RedCache::getFatigueValue, false},
    {"vip", "global_red_vip_gift", &RedCache::getVipGiftValue, false},
    {"compose", "global_red_compound", &RedCache::getCompoundValue, true},
    {"bag", "global_red_bag", &RedCache::getBagValue, false},
    {"lingshu", "global_red_luckyextract", &RedCache::getLuckyExtractAllValue, false},
    {"guild", "global_red_union", &RedCache::getUnionValue, true},
    {"discount", "global_red_cycleactivity", &RedCache::getCycleActivityValue, true},
}};

// The event entries: shown while their counter is above 0.
struct Entry {
    const char* node;
    std::string_view event;
    Getter getter;
};
// Both nodes also have a row in kControls: this table decides whether the button is visible, that
// one what a press on it opens.
constexpr std::array<Entry, 2> kEntries{{
    {"Button_boss", "global_red_world_boss", &RedCache::getWorldBossValue},
    {"Button_zjdz", "global_red_endfight", &RedCache::getEndFightValue},
}};

// How a control answers a press: buildings and the discount button not at all, buttons shrink,
// the chat images grow.
enum class Press { None, Shrink, Grow };
// Scales while pressed, relative to the 1.0 that bindControls passes as the resting scale.
constexpr float kShrink = 0.8f;
constexpr float kGrow = 1.2f;

// What a control opens; a page index gives the shop its page (4, the recharge page, with no
// price). The guild building chooses its view itself.
struct Control {
    const char* node;
    Press press;
    const char* view;
    int pageIndex = 0;
};
constexpr const char* kGuild = "img_guild";
// Rows are found by node name, so each name may appear once. The null view of the guild row is
// never passed on, because open handles that name before it searches the table.
constexpr std::array<Control, 18> kControls{{
    {"img_lingshu", Press::None, "LUCKYEXTRACT_VIEW"},
    {kGuild, Press::None, nullptr},
    {"img_compose", Press::None, "COMPOSE_VIEW"},
    {"img_email", Press::None, "EMAIL_VIEW"},
    {"img_shop", Press::None, "SHOP_VIEW"},
    {"img_train", Press::None, "TRAIN_KING"},
    {"btn_vip", Press::Shrink, "SHOP_VIEW", 3},
    {"btn_recharge", Press::Shrink, "SHOP_VIEW", 4},
    {"btn_loginPrice", Press::Shrink, "LOGINBONUS_VIEW"},
    {"btn_task", Press::Shrink, "TASK_VIEW"},
    {"btn_achieve", Press::Shrink, "ACHIEVEMENT_VIEW"},
    {"btn_bag", Press::Shrink, "BAG_VIEW"},
    {"btn_friend", Press::Shrink, "FRIENDS_VIEW"},
    {"Button_discount", Press::None, "DISCOUNTMAIN_VIEW"},
    {"img_horn", Press::Grow, "HORN_VIEW"},
    {"img_chat", Press::Grow, "CHAT_VIEW"},
    {"Button_zjdz", Press::Shrink, "ULTIMAFIGHT_VIEW"},
    {"Button_boss", Press::Shrink, "WORLDBOSSMAIN_VIEW"},
}};
// Must equal the page index in the btn_recharge row: open compares against it to send that button
// through openRechargeView, which adds the price field.
constexpr int kRechargePage = 4;

// Subscription and registration both take their names from here; "global_red_task" becomes
// "OnRedEvent_global_red_task" in both places.
std::string methodOf(std::string_view event) { return "OnRedEvent_" + std::string(event); }

void openById(std::string_view id, const Value& data = {}) {
    ViewManager::getInstance().openView(ViewConst::get(id), data);
}

}  // namespace

MainView::MainView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // These two dots have no row in kBadges, so no refresh would ever touch them; they are hidden
    // once here.
    for (const char* never : {"Image_hong_recharge", "Image_hong_shop"})
        if (auto dot = ui(never)) dot->setVisible(false);
    // The first draw goes through the same lookup as later events, so a badge looks the same at
    // opening as after a refresh.
    for (const Badge& badge : kBadges) refreshByEvent(badge.event);
    for (const Entry& entry : kEntries) refreshByEvent(entry.event);
    bindControls();
    for (const Badge& badge : kBadges) listenGlobalEvent(badge.event, methodOf(badge.event));
    for (const Entry& entry : kEntries) listenGlobalEvent(entry.event, methodOf(entry.event));
}

// Badges are searched first, then entries. A known key returns true even if the layout lacks the
// node, so the result tells whether the key is known and not whether something was drawn.
bool MainView::refreshByEvent(std::string_view eventKey) {
    const RedCache& red = RedCache::getInstance();
    for (const Badge& badge : kBadges) {
        if (badge.event != eventKey) continue;
        const std::string name(badge.name);
        uifunctions::refreshRedPoint(ui("Image_hong_" + name), ui("Text_hong_" + name),
                                     (red.*badge.getter)(), !badge.dotOnly);
        return true;
    }
    for (const Entry& entry : kEntries) {
        if (entry.event != eventKey) continue;
        // A count of 1 shows the button, a count of 0 hides it again.
        if (auto node = ui(entry.node)) node->setVisible((red.*entry.getter)() > 0);
        return true;
    }
    return false;
}

void MainView::bindControls() {
    for (const Control& control : kControls) {
        auto node = ui(control.node);
        if (!node) continue;
        // btn_bag gets 0.8 and img_chat 1.2; controls with Press::None get 1.0, which goes unused
        // because feel is false for them.
        const float pressed = control.press == Press::Shrink ? kShrink
                              : control.press == Press::Grow ? kGrow
                                                             : 1.0f;
        const bool feel = control.press != Press::None;
        const std::string name = control.node;
        // The handler keeps copies of the scale, the flag and the name, since the loop's locals
        // are gone when a touch arrives.
        addTouchEventListener(node, [this, pressed, feel, name](Widget& sender, TouchEventType type,
                                                                 const Args&) {
            // The press effect receives all touch phases, so that it can react to the release as
            // well as the press; opening waits for Ended, so a cancelled touch opens nothing.
            if (feel) initateButtonClick(sender, type, pressed, 1.0f);
            if (type == TouchEventType::Ended) open(name);
        });
    }
}

void MainView::open(std::string_view controlName) {
    // Both this comparison and the one in the loop compare text, not pointers, because controlName
    // is a string_view.
    if (controlName == kGuild) {
        // A guild id that is missing or not a number counts as 0, which leads to the guild list.
        const bool inGuild = Player::getInfluenceId().toNumber().value_or(0) > 0;
        openById(inGuild ? "UNIONMAIN_VIEW" : "UNIONLIST_VIEW");
        return;
    }
    for (const Control& control : kControls) {
        if (control.node != controlName) continue;
        // The recharge test must come before the general page test, since 4 is also above 0. So
        // btn_vip opens the shop with pageIndex 3, btn_recharge takes the recharge path, and
        // img_shop, with index 0, opens it without data.
        if (control.pageIndex == kRechargePage) {
            openRechargeView();
        } else if (control.pageIndex > 0) {
            openById(control.view, Value::record({{"pageIndex", control.pageIndex}}));
        } else {
            openById(control.view);
        }
        return;
    }
}

void MainView::openRechargeView() {
    openById("SHOP_VIEW", Value::record({{"pageIndex", kRechargePage}, {"costRMB", 0}}));
}

void MainView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    // The base class sees the message first, whatever its id; the test hook below is an addition
    // to that handling.
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A test hook: nothing a server sends may rewrite the cache outside developer mode.
    if (developerMode() && msgId.toNumber() == kEquipTestMessage)
        Cache::updateEquips(msgData.get("roleEquipList"));
}

PLATFORM_DEFINE_METHODS(MainView, (BaseUI)) {
    // This lambda may hold t by reference because it is used only inside this function. The inner
    // one outlives the call and therefore copies the event key.
    const auto addRefresh = [&t](std::string_view event) {
        t.addThunk(methodOf(event), [event](platform::Object& self, const Args&) {
            // The reference form of dynamic_cast throws if the object is not a MainView, so a
            // thunk cannot run on another class unnoticed.
            dynamic_cast<MainView&>(self).refreshByEvent(event);
            return Value();
        });
    };
    for (const Badge& badge : kBadges) addRefresh(badge.event);
    for (const Entry& entry : kEntries) addRefresh(entry.event);
}

}  // namespace qorble
