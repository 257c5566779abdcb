/*
 * Shows the player's profile and runs three recovery counters on it. Two sources feed it:
 * LoadPlayerInfo reads the Player record and can run again later, while SetLeftTimeInfo copies the
 * counters from the view data once, in the constructor. From OnCreate on, OnTimer advances those
 * copies each second until all are full, without asking the server. The avatar screen is opened
 * with a callback that refreshes the profile fields here.
 */
#include "app/views/role/RoleInfoView.h"

#include <cmath>
#include <string>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsTime.h"
#include "app/common/tables/TaskTables.h"
#include "app/manager/ViewManager.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Clock.h"
#include "platform/ui/LoadingBar.h"

namespace qorble {

using platform::Args;
using platform::Value;
using uifunctions::setLabel;

namespace {

// Reply fields of the three counters and the seconds each takes to recover one point.
struct CounterFields {
    const char* now;
    const char* max;
    const char* coolTime;
    double period;
};
// The order fixes the node names: entry 0 drives text_point1, text_time11 and text_time12, entry 2
// drives text_point3, text_time31 and text_time32. Moving a row moves it to other labels.
constexpr std::array<CounterFields, 3> kCounters{{
    {"nowArenaCount", "maxArenaCount", "arenaCoolTime", 1800},
    {"nowClickMonsterCount", "maxClickMonsterCount", "clickMonsterCoolTime", 60},
    {"nowFatigueCount", "maxFatigueCount", "fatigueCoolTime", 1800},
}};

std::string indexed(const char* name, int k, const char* suffix = "") {
    return name + std::to_string(k) + suffix;
}

std::string clockTime(double epochSeconds) {
    return platform::Clock::format(static_cast<std::int64_t>(epochSeconds), "%H:%M:%S");
}

constexpr const char* kZero = "00:00:00";

}  // namespace

RoleInfoView::RoleInfoView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto icon = ui("img_icon")) bindButtonClick(icon, "OnIconClick");
    // The button shows only for a player without a union: an id that is 0, negative or not a
    // number makes it visible.
    if (auto join = ui("btn_union"))
        join->setVisible(Player::getInfluenceId().toNumber().value_or(0) <= 0);
    LoadPlayerInfo();
    SetLeftTimeInfo();
}

void RoleInfoView::LoadPlayerInfo() {
    setImage(ui("img_icon"), functions::getRoleIcon(Player::getIcon()));
    setLabel(ui("text_name"), Player::getRoleName().toText());
    setLabel(ui("text_fight"), Player::getFight().toText());
    setLabel(ui("text_union"), Player::getUnionName().toText());
    setLabel(ui("atl_viplv"), Player::getVipLevel().toText());
    setLabel(ui("atl_lv"), Player::getLevel().toText());
    const auto level = Player::getLevel().toInt().value_or(0);
    const double exp = Player::getExp().toNumber().value_or(0);
    // The ratio is a fraction and the bar takes percent, so 0.25 becomes 25.
    if (auto bar = ui<platform::ui::LoadingBar>("LoadingBar_2"))
        bar->setPercent(static_cast<float>(TaskTables::levelExpRatio(level, exp) * 100));
    setLabel(ui("text_exp"), Player::getExp().toText() + "/" +
                                 Cache::GetLevelConfig(level).get("exp").toText());
    setLabel(ui("text_money2"), Player::getCoin().toText());
    setLabel(ui("Text_4"), Player::getMoney().toText());
    setLabel(ui("text_money3"), Player::getBadge().toText());
}

void RoleInfoView::SetLeftTimeInfo() {
    const Value data = getData();
    // Milliseconds become whole seconds: 5999 gives 5. A missing field counts as 0.
    const double serverSeconds =
        std::floor(data.get("__system_time__").toNumber().value_or(0) / 1000);
    for (int k = 1; k <= 3; ++k) {
        const CounterFields& fields = kCounters[k - 1];
        Counter& c = m_counters[k - 1];
        c.now = data.get(fields.now).toNumber().value_or(0);
        c.max = data.get(fields.max).toNumber().value_or(0);
        // A missing cool-down counts as full, so such a counter never ticks, even below its
        // maximum.
        c.coolTime = data.get(fields.coolTime).toNumber().value_or(kFull);
        c.period = fields.period;
        // A full counter recovers nothing, whatever its cool-down says.
        if (c.now >= c.max) c.coolTime = kFull;
        showPoint(k);
        if (c.coolTime == kFull) continue;
        // The running cool-down yields one point, and each further missing point takes a full
        // period. With now 3, max 5, coolTime 600 and period 1800 that is (5 - 3 - 1) * 1800 + 600
        // = 2400 seconds after the server's time.
        setLabel(ui(indexed("text_time", k, "2")),
                 clockTime(serverSeconds + (c.max - c.now - 1) * c.period + c.coolTime));
    }
}

// The timer is an action of the screen: it needs the finished, owned view.
void RoleInfoView::OnCreate() {
    runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::DelayTime::create(1), platform::CallFunc::create([this] { OnTimer(); })})));
}

void RoleInfoView::showPoint(int k) {
    const Counter& c = m_counters[k - 1];
    setLabel(ui(indexed("text_point", k)), Value(c.now).toText() + "/" + Value(c.max).toText());
}

// Each tick shows the remaining seconds and then lowers them, so a coolTime of 2 shows 2, then 1,
// and the third tick shows zero and adds the point.
void RoleInfoView::OnTimer() {
    bool allFull = true;
    for (int k = 1; k <= 3; ++k) {
        Counter& c = m_counters[k - 1];
        if (c.coolTime == kFull) continue;
        if (c.coolTime > 0) {
            setLabel(ui(indexed("text_time", k, "1")),
                     functions::formatTimeToHourMinSec(static_cast<std::int64_t>(c.coolTime)));
            c.coolTime -= 1;
        } else {
            c.now += 1;
            setLabel(ui(indexed("text_time", k, "1")), kZero);
            if (c.now >= c.max) {
                c.coolTime = kFull;
                setLabel(ui(indexed("text_time", k, "2")), kZero);
            } else {
                // One second is taken off so that the cycle keeps its length. With period 60 the
                // next tick shows 59, and the following zero comes 60 ticks after this one.
                c.coolTime = c.period - 1;
            }
            showPoint(k);
        }
        allFull = allFull && c.coolTime == kFull;
    }
    // A counter filled in this very tick counts too, so the timer ends at once. The call stops
    // every action on the view, so another action added to it would end as well.
    if (allFull) stopAllActions();
}

void RoleInfoView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) onClose(false);
}

void RoleInfoView::OnClick_ui_btn_edit(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::ROLETITLE_VIEW());
}

void RoleInfoView::OnClick_ui_btn_recharge(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    onClose(false);
    uifunctions::gotoRechange();
}

void RoleInfoView::OnClick_ui_btn_union(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::UNIONLIST_VIEW());
}

void RoleInfoView::OnClick_ui_btn_set(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    onClose(false);
    ViewManager::getInstance().openView(ViewConst::GAMESETTING_VIEW());
}

// The help pages open over the home screen, whose opening closes this profile.
void RoleInfoView::OnClick_ui_btn_fun(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
    ViewManager::getInstance().openView(ViewConst::STRATEGY_VIEW());
}

void RoleInfoView::OnClick_ui_btn_notice(const Args& args) {
    if (uifunctions::touchEnded(args))
        ViewManager::getInstance().openView(ViewConst::ANNOUNCEMENT_VIEW());
}

void RoleInfoView::OnIconClick(const Args&) {
    // The callback holds the object id and not a pointer, because this profile may be gone when
    // the avatar screen closes; the lookup then gives no view and nothing is refreshed.
    const ObjectId self = getObjectID();
    platform::Function refill = [self](const Args&) -> Value {
        if (auto view = std::dynamic_pointer_cast<RoleInfoView>(functions::getObjectByID(self)))
            view->LoadPlayerInfo();
        return Value();
    };
    ViewManager::getInstance().openView(ViewConst::ROLEHEAD_VIEW(), Value(std::move(refill)));
}

PLATFORM_DEFINE_METHODS(RoleInfoView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &RoleInfoView::OnClick_ui_btn_close);
    t.add("OnClick_ui_btn_edit", &RoleInfoView::OnClick_ui_btn_edit);
    t.add("OnClick_ui_btn_recharge", &RoleInfoView::OnClick_ui_btn_recharge);
    t.add("OnClick_ui_btn_union", &RoleInfoView::OnClick_ui_btn_union);
    t.add("OnClick_ui_btn_set", &RoleInfoView::OnClick_ui_btn_set);
    t.add("OnClick_ui_btn_fun", &RoleInfoView::OnClick_ui_btn_fun);
    t.add("OnClick_ui_btn_notice", &RoleInfoView::OnClick_ui_btn_notice);
    // The constructor binds the avatar by this string, so the two must change together.
    t.add("OnIconClick", &RoleInfoView::OnIconClick);
}

}  // namespace qorble
