/*
 * Drives the boss page as a small state machine whose state lies in the view data.
 * ShowWorldBossInfo picks the waiting or the opening display, and ShowWorldBossFightInfo splits
 * the latter by the boss's life. Replies and pushes write their fields into the data first and
 * then redraw from it. The running countdowns write their remaining time back as well, so a redraw
 * resumes them. When the start or end countdown runs out, the page asks the server again instead
 * of changing the display by itself.
 */
#include "app/views/venture/worldboss/WorldBossView.h"

#include <cmath>

#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/GameConfig.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/WorldBossService.h"
#include "app/views/common/RichText.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Random.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr std::int64_t kDay = 86400;
// Seconds since midnight: 45000, 66600 and, for the next day's first opening, 131400. They must
// stay in rising order, because GetToStartTimeSec takes the first that fits.
constexpr std::int64_t kOpenings[] = {12 * 3600 + 30 * 60, 18 * 3600 + 30 * 60, kDay + 12 * 3600 + 30 * 60};
constexpr const char* kRichKey = "__rich_text__";

double numberOf(const Value& v) { return v.toNumber().value_or(0); }
// Takes a boolean as it is and anything else by its number, so 1 is on, while 0 and an absent
// value are off.
bool isOn(const Value& v) { return v.isBool() ? v.asBool() : numberOf(v) != 0; }
void show(const NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}
void enable(const NodePtr& node, bool enabled) {
    // Only widgets can be enabled; a missing node or one of another kind is passed over.
    if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(node)) widget->setEnabled(enabled);
}
std::string percentText(const Value& v) { return (v.isNil() ? std::string("0") : v.toText()) + "%"; }

}  // namespace

WorldBossView::WorldBossView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("Button_close"), "OnCloseClick");
    bindButtonClick(ui("Button_rule"), "OnRuleClick");
    bindButtonClick(ui("Button_fight"), "OnFightClick");
    // After the box has toggled itself, so that the handler can set it back to the server's value.
    if (auto box = ui<platform::ui::CheckBox>("CheckBox_auto"))
        box->addEventListener([this](platform::ui::CheckBox&, platform::ui::CheckBox::EventType) { OnAutoFightClick({}); });
    bindButtonClick(ui("Button_guwu"), "OnGuwuClick");
    bindButtonClick(ui("Button_award"), "OnAwardClick");
    if (auto monster = ui<platform::ui::Widget>("Image_monster")) monster->setTouchEnabled(false);
    m_autoOpenLevel = GameConfig::value(GameConfig::kWorldBossAutoLevel).value_or(0);
    uifunctions::setLabel(ui("Text_autodesc"), functions::getString(kAutoDescText, {kAutoVip, m_autoOpenLevel}));
    // The row of the damage feed is a template: copies float, the original leaves the panel.
    m_harmTemplate = ui("Image_flyHarm");
    // m_harmTemplate keeps the row alive after it leaves the panel, so ShowHarmList can clone it
    // later.
    if (m_harmTemplate) m_harmTemplate->removeFromParent();
}

std::int64_t WorldBossView::GetToStartTimeSec(std::int64_t t) {
    // At 13:00 (46800) the first fit is 66600, which gives 19800 s; at 20:00 (72000) it is 131400,
    // which gives 59400 s. A time exactly on an opening gives 0.
    for (std::int64_t start : kOpenings)
        if (start >= t) return start - t;
    return 0;
}

bool WorldBossView::opening() const { return numberOf(getData().get("state")) == 1; }
// Also true on the waiting display, which sets the life to 100; callers that mean a boss that can
// be fought test opening() too.
bool WorldBossView::bossAlive() const { return numberOf(getData().get("worldboss_hp_rate")) > 0; }
bool WorldBossView::autoOn() const { return isOn(getData().get("is_auto")); }

void WorldBossView::askInfo() {
    // The reply redraws the page and starts a new countdown that ends here again; the pacing keeps
    // short countdowns from becoming a stream of requests.
    m_infoAsk([] { WorldBossService::getWorldBossInfo(); });
}

void WorldBossView::setFightUsable(bool usable) {
    enable(ui("Button_fight"), usable);
    show(ui("ArmatureNode_huo"), usable);
}

// --- displays -------------------------------------------------------------------------------

void WorldBossView::ShowWorldBossInfo() {
    if (opening()) {
        // Without this the waiting countdown would run on behind the opening display and ask for
        // the info at its end.
        uifunctions::creatCoolTimer(0, 0, ui("Text_startcd"));  // stops it
        ShowWorldBossFightInfo();
        UpdateBossHpShow();
        return;
    }
    const Value data = getData();
    if (auto monster = ui("Image_monster")) monster->setColor(kDimColor);
    // The waiting display shows a full bar whatever the last fight left; UpdateBossHpShow at the
    // end reads this value.
    data.set("worldboss_hp_rate", 100);
    setFightUsable(false);
    enable(ui("CheckBox_auto"), false);
    show(ui("Image_cdbg1"), true);
    show(ui("Image_cdbg2"), false);
    show(ui("Image_bossDie"), false);
    uifunctions::creatCoolTimer(0, 0, ui("Text_endcd"));
    // A revive count left over from the last opening would otherwise make the fight button usable
    // at its end.
    stopRelive();
    const double ms = numberOf(data.get("__system_time__"));
    // The server time is in milliseconds. Values that are not finite or are too large are replaced
    // by 0 before the cast to a 64-bit integer, which could not hold them.
    const double seconds = std::isfinite(ms) && std::fabs(ms) < 1e18 ? std::floor(ms / 1000) : 0;
    const std::int64_t left = GetToStartTimeSec(functions::serverSecondsOfDay(static_cast<std::int64_t>(seconds)));
    // The clock moves on with the countdown, so that a redraw (an inspire) goes on from where
    // it stands instead of from the reply's moment.
    uifunctions::creatCoolTimer(
        static_cast<double>(left), 1, ui("Text_startcd"),
        [this, seconds, left](std::int64_t s) {
            // left - s is the time passed since this display was drawn: with left 1800 and s 1790
            // the stored clock stands 10 s after the starting one.
            getData().set("__system_time__", (seconds + static_cast<double>(left - s)) * 1000);
            return functions::formatTimeToHourMinSec(s);
        },
        [this] { askInfo(); });
    UpdateBossHpShow();
}

void WorldBossView::ShowWorldBossFightInfo() {
    const Value data = getData();
    // White takes away the dimming of the waiting display.
    if (auto monster = ui("Image_monster")) monster->setColor({255, 255, 255});
    show(ui("Image_cdbg1"), false);
    show(ui("Image_cdbg2"), true);
    // The countdown keeps remain_sec where it stands, so a redraw goes on from there.
    uifunctions::creatCoolTimer(
        numberOf(data.get("remain_sec")), 1, ui("Text_endcd"),
        [this](std::int64_t s) {
            getData().set("remain_sec", static_cast<double>(s));
            return functions::formatTimeToHourMinSec(s);
        },
        [this] { askInfo(); });
    if (auto box = ui<platform::ui::CheckBox>("CheckBox_auto")) box->setSelected(autoOn());
    if (bossAlive()) {
        show(ui("Image_bossDie"), false);
        uifunctions::setLabel(ui("Text_state"), functions::getString(kAliveText));
        setFightUsable(!autoOn());
        enable(ui("CheckBox_auto"), true);
        // The stored rest is passed even when it is 0; a call without an argument would start a
        // full relive_interval on each redraw. The fight button stays off until onReliveEnd
        // decides about it.
        ShowReliveCD(numberOf(data.get("relive_sec")));
    } else {
        show(ui("Image_bossDie"), true);
        uifunctions::setLabel(ui("Text_state"), functions::getString(kDeadText));
        setFightUsable(false);
        enable(ui("CheckBox_auto"), false);
        // Ends a count still running when the boss died, so that onReliveEnd cannot turn the
        // button back on.
        stopRelive();
    }
}

void WorldBossView::UpdateBossHpShow() {
    const Value data = getData();
    const double hp = numberOf(data.get("worldboss_hp_rate"));
    // Only the bar is limited to 0 to 100; the label shows the rate as it was sent.
    if (auto bar = ui<platform::ui::LoadingBar>("LoadingBar_hp")) bar->setPercent(static_cast<float>(std::clamp(hp, 0.0, 100.0)));
    uifunctions::setLabel(ui("Text_hp"), percentText(data.get("worldboss_hp_rate")));
    uifunctions::setLabel(ui("Text_addnum"), percentText(data.get("world_incr_rate")));
}

// --- revive count ---------------------------------------------------------------------------

void WorldBossView::ShowReliveCD(std::optional<double> seconds) {
    // Only the alive display has a revive time: a fight reply that comes after the boss died
    // or the opening ended must not make the button usable again.
    if (!opening() || !bossAlive()) {
        stopRelive();
        return;
    }
    // An explicit value resumes a count, and none starts a new one of full length.
    const double total = seconds.value_or(numberOf(getData().get("relive_interval")));
    // Set before the timer starts: should the count end at once, onReliveEnd clears the flag, and
    // setting it afterwards would leave it on.
    m_reliveRunning = true;
    show(ui("Text_reliveTime"), true);
    setFightUsable(false);
    uifunctions::creatCoolTimer(
        total, 1, ui("Text_reliveTime"),
        [this](std::int64_t s) {
            // The rest is kept for redraws and for the auto fight reply, which reads it to tell
            // whether the player is still resting.
            getData().set("relive_sec", static_cast<double>(s));
            return functions::getString(kReliveText, {static_cast<double>(s)});
        },
        [this] { onReliveEnd(); });
}

void WorldBossView::onReliveEnd() {
    m_reliveRunning = false;
    show(ui("Text_reliveTime"), false);
    // is_auto is read at the end of the count, so a switch made while it ran takes effect here.
    if (!autoOn()) {
        setFightUsable(true);
        return;
    }
    // Under auto fight the count repeats; an interval of 0 would repeat without end.
    if (bossAlive() && numberOf(getData().get("relive_interval")) > 0) ShowReliveCD();
}

void WorldBossView::stopRelive() {
    m_reliveRunning = false;
    uifunctions::creatCoolTimer(0, 0, ui("Text_reliveTime"));  // stops it
    show(ui("Text_reliveTime"), false);
}

// --- damage feed ----------------------------------------------------------------------------

void WorldBossView::ShowHarmList(const Value& damageList) {
    auto panel = ui("Panel_flyHarm");
    // The feed is only decoration plus the revive trigger below, so without a panel, a template or
    // a list it is left out entirely.
    if (!panel || !m_harmTemplate || !damageList.isTable()) return;
    const Value me = Player::getRoleName();
    auto& random = platform::Random::shared();
    const platform::Size area = panel->getContentSize();
    for (std::size_t i = 1; i <= damageList.length(); ++i) {
        const Value entry = damageList.get(static_cast<double>(i));
        if (!entry.isTable()) continue;
        NodePtr row = m_harmTemplate->clone();
        // Each row starts at a random point within the panel's size, which spreads hits that
        // arrive in one push.
        row->setPosition(static_cast<float>(random.nextInt(0, static_cast<std::int64_t>(area.width))),
                         static_cast<float>(random.nextInt(0, static_cast<std::int64_t>(area.height))));
        panel->addChild(row);
        if (auto label = row->seekByName<platform::ui::Text>("Text_flyHarm")) {
            auto rich = RichText::create(label);
            rich->setText(functions::getString(kDamageText, {entry.get("roleName"), functions::getFightAbility(entry.get("damage"))}));
            row->setUserData(kRichKey, Value(rich));
        }
        // A row rises by kHarmRise over kHarmSeconds and then removes itself, so the panel does
        // not fill up with old rows.
        row->runAction(platform::Sequence::create({platform::MoveBy::create(kHarmSeconds, {0, kHarmRise}),
                                                   platform::RemoveSelf::create()}));
        // The player's own hit starts a full revive count, just as a fight reply does. Under auto
        // fight this brings the count back in step with the server's hits.
        if (!me.isNil() && entry.get("roleName") == me && bossAlive()) ShowReliveCD();
    }
}

// --- replies and pushes ---------------------------------------------------------------------

void WorldBossView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A reply with any other flag leaves both the data and the display as they were.
    if (msgFlag.toNumber() != 1) return;
    const Value data = getData();
    switch (static_cast<int>(msgId.toNumber().value_or(0))) {
        case MsgID::WORLDBOSS_INFO:
            // The new data must be in place first, because the display is chosen from its state.
            setData(msgData);
            ShowWorldBossInfo();
            break;
        case MsgID::WORLDBOSS_FIGHT:
            ShowReliveCD();
            break;
        case MsgID::WORLDBOSS_GUWU:
            // Storing the type makes OnGuwuClick hand it to the next dialog, which then refuses a
            // second inspire.
            data.set("inspire_type", msgData.get("type"));
            data.set("world_incr_rate", msgData.get("world_incr_rate"));
            ShowWorldBossInfo();
            break;
        case MsgID::WORLDBOSS_AUTOFIGHT: {
            data.set("is_auto", msgData.get("is_auto"));
            if (auto box = ui<platform::ui::CheckBox>("CheckBox_auto")) box->setSelected(autoOn());
            if (!opening() || !bossAlive()) break;
            const bool resting = numberOf(data.get("relive_sec")) > 0;
            // While a rest remains, its count goes on and onReliveEnd settles the button. Without
            // one, switching auto fight on starts a count, and switching it off frees the button
            // at once.
            setFightUsable(!resting && !autoOn());
            if (autoOn() && !resting) ShowReliveCD();
            break;
        }
        case MsgID::PUSH_WORLDBOSSFIGHT:
            // The life is stored before the feed is handled, so a push that brings it to 0 shows
            // the dead display, and the player's own hit in it starts no revive count.
            data.set("worldboss_hp_rate", msgData.get("worldboss_hp_rate"));
            data.set("world_incr_rate", msgData.get("world_incr_rate"));
            UpdateBossHpShow();
            if (opening() && !bossAlive()) ShowWorldBossFightInfo();
            ShowHarmList(msgData.get("damage_list"));
            break;
        default:
            break;
    }
}

// --- controls -------------------------------------------------------------------------------

void WorldBossView::OnCloseClick(const Args&) { onClose(false); }

void WorldBossView::OnRuleClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::RULETIP_VIEW(), Value(functions::getString(kRulesText)));
}

// The button is not locked here; the reply or the player's own hit in a push starts the revive
// count.
void WorldBossView::OnFightClick(const Args&) { WorldBossService::fight(); }

void WorldBossView::OnAutoFightClick(const Args&) {
    auto box = ui<platform::ui::CheckBox>("CheckBox_auto");
    const auto level = static_cast<std::int64_t>(numberOf(Player::getLevel()));
    const auto vip = static_cast<std::int64_t>(numberOf(Player::getVipLevel()));
    if (!GameConfig::canWorldBossAutoFight(level, vip)) {
        // The box has already toggled itself by now, so a refusal has to clear it again.
        if (box) box->setSelected(false);
        showTips(Value(functions::getString(kAutoRefusedText, {kAutoVip, m_autoOpenLevel})));
        return;
    }
    // The box shows the server's setting; the reply brings the new one.
    if (box) box->setSelected(autoOn());
    WorldBossService::autoFight();
}

void WorldBossView::OnGuwuClick(const Args&) {
    // An absent inspire_type is passed on as it is, and the dialog treats that as used.
    ViewManager::getInstance().openView(ViewConst::WORLDBOSSGUWU_VIEW(), getData().get("inspire_type"));
}

void WorldBossView::OnAwardClick(const Args&) {
    // The rate goes along as view data because the ranking page shows it without asking for it.
    ViewManager::getInstance().openView(ViewConst::WORLDBOSSAWARD_VIEW(), getData().get("world_incr_rate"));
}

PLATFORM_DEFINE_METHODS(WorldBossView, (BaseUI)) {
    t.add("OnCloseClick", &WorldBossView::OnCloseClick);
    t.add("OnRuleClick", &WorldBossView::OnRuleClick);
    t.add("OnFightClick", &WorldBossView::OnFightClick);
    t.add("OnAutoFightClick", &WorldBossView::OnAutoFightClick);
    t.add("OnGuwuClick", &WorldBossView::OnGuwuClick);
    t.add("OnAwardClick", &WorldBossView::OnAwardClick);
}

}  // namespace qorble
