/*
 * Runs a screen where the player taps a target to spend kills, and plays the server's list of hits
 * as damage, effects and rewards. The first base reply fills m_base and m_hp; later ones refresh
 * just the count and the refill time, because HP and the target's level are then advanced here as
 * the hits play. A tap sends a request, onKill queues the hits, and finishKill moves to the next
 * target and redraws. Every handler that uses m_base waits until it has been filled.
 */
#include "app/views/slayer/SlayerView.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/FunctionsWord.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/SlayerService.h"
#include "app/utils/GameUtils.h"
#include "app/utils/Print.h"
#include "app/views/common/SpeechBubble.h"
#include "app/views/common/UIFunction.h"
#include "platform/ActionEase.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Armature.h"
#include "platform/Random.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Sprite.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// Row ids for getGameConfigDataById: the speech and price rows hold lists in `content`, the other
// two a number in `value`.
constexpr int kSpeechRow = 23;
constexpr int kPerPurchaseRow = 24;
constexpr int kPricesRow = 25;
constexpr int kSwitchLevelRow = 916;
constexpr int kSwitchText = 3000014;
constexpr int kSwitchLockedText = 3000077;
constexpr int kPurchaseText = 3000049;
constexpr float kBob = 20;
constexpr float kShake = 3;
constexpr const char* kToast = "经验+%s 金币+%s";
constexpr const char* kGoldIcon = "resource/common/common_icon2.png";
constexpr const char* kExpIcon = "resource/common/common_icon4.png";

double num(const Value& v, double fallback = 0) { return v.toNumber().value_or(fallback); }

// Splits a config row's `content` at semicolons and drops empty parts, so "5;10;" gives two
// entries and an empty row gives none.
std::vector<std::string> listOf(int row) {
    auto parts = GameUtils::split(Cache::getGameConfigDataById(row).get("content").toText(), ";");
    parts.erase(std::remove(parts.begin(), parts.end(), std::string()), parts.end());
    return parts;
}

// Gives null for a multiplier without a picture; hit then shows neither the mark nor the shake.
const char* multiplierPicture(double multiplier) {
    if (multiplier == 2) return "resource/slayer/slayer_bj1.png";
    if (multiplier == 4) return "resource/slayer/slayer_bj2.png";
    if (multiplier == 8) return "resource/slayer/slayer_bj3.png";
    return nullptr;
}

}  // namespace

SlayerView::SlayerView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto target = ui("Image_Monster")) {
        // Hidden until drawTarget has a base reply to show.
        target->setVisible(false);
        target->setScale(1.1f);
        // The resting place must be read before the bobbing starts, as restartBobbing puts the
        // target back here.
        m_rest = target->getPosition();
        bindButtonClick(target, "OnKillClick");
    }
    if (auto effect = ui<platform::Armature>("ArmatureNode_effect")) {
        effect->setVisible(false);
        effect->getAnimation().setSpeedScale(1.3f);
    }
    SlayerService::getBaseData();

    m_speech = listOf(kSpeechRow);
    m_perPurchase = num(Cache::getGameConfigDataById(kPerPurchaseRow).get("value"));
    m_prices = listOf(kPricesRow);
    m_switchLevel = static_cast<int>(num(Cache::getGameConfigDataById(kSwitchLevelRow).get("value")));
    uifunctions::setLabel(ui("Text_OpenTxt"), functions::getString(kSwitchText, {kVipForKillAll, m_switchLevel}));
    if (auto box = ui<platform::ui::CheckBox>("CheckBox_KillAll")) {
        // Players who meet the condition start with the one-tap mode switched on.
        box->setSelected(killAllAllowed());
        // After the box has toggled itself, so that a refusal can take the tick back.
        box->addEventListener([this](platform::ui::CheckBox& sender, platform::ui::CheckBox::EventType) {
            OnKillAllClick(sender);
        });
    }
    if (auto close = ui("Button_Close")) bindButtonClick(close, "OnCloseClick");

    // The row count serves as the highest target level; finishKill wraps round after it.
    if (const auto& rows = Cache::getSlayerData().asTable()) m_targets = static_cast<int>(rows->size());
    restartBobbing();
    listenGlobalEvent("global_role_level_upgrade", "onLevelUp");
}

// Either the player level or the VIP level is enough. Both are read at each call, so a level
// gained while the screen is open counts at the next tick of the box.
bool SlayerView::killAllAllowed() const {
    return num(Player::getLevel()) >= m_switchLevel || num(Player::getVipLevel()) >= kVipForKillAll;
}

void SlayerView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Replies with any flag other than 1 change nothing here.
    if (msgFlag.toNumber() != 1) return;
    switch (static_cast<int>(num(msgId))) {
        case MsgID::SLAYER_BASE: onBase(msgData); break;
        case MsgID::SLAYER_KILL: onKill(msgData); break;
        case MsgID::SLAYER_BUYSKILLCOUNT: onBought(); break;
        // A used item may have restored kills, so the count is asked for again.
        case MsgID::BAG_USEITEMS: SlayerService::getBaseData(); break;
        default: break;
    }
}

// The first reply is copied, so later writes to m_base leave the message's own table alone.
// Further replies must not overwrite nowLevel or m_hp: hits may still be playing, and the server's
// state can be ahead of what the screen shows.
void SlayerView::onBase(const Value& reply) {
    if (m_base.isNil()) {
        m_base = reply.isTable() ? Value(reply.asTable()->shallowCopy()) : Value::table();
        m_hp = m_base.get("nowMonsterHp");
    } else {
        m_base.set("nextTime", reply.get("nextTime"));
        m_base.set("nowCount", reply.get("nowCount"));
    }
    RedCache::getInstance().setKillMonsterValue(m_base.get("nowCount"));
    drawTarget(false);
    m_seconds = num(m_base.get("nextTime"));
    restartCountdown();
}

// Redraws the target, its HP and the kill count from m_base. afterKill restarts the speech for the
// new target; other redraws leave a running speech alone.
void SlayerView::drawTarget(bool afterKill) {
    const Value row = Cache::getSlayerDataById(m_base.get("nowLevel"));
    if (auto target = ui("Image_Monster")) {
        target->setVisible(true);
        if (row.isTable()) setImage(target, row.get("icon").toText());
    }
    uifunctions::setLabel(ui("Text_MonName"), row.get("name").isNil() ? "" : row.get("name").toText());
    // A nil m_hp means an untouched target, as after a death, and is filled from the row's maxHp.
    if (m_hp.isNil() && row.isTable()) m_hp = row.get("maxHp");
    drawHp();
    uifunctions::setLabel(ui("Text_LeftNum"), Value(num(m_base.get("nowCount"))).toText());
    uifunctions::setLabel(ui("Text_RightNum"), "/" + Value(num(m_base.get("maxCount"))).toText());
    if (!m_speaking || afterKill) {
        m_speaking = true;
        SpeechBubble::restart(*this, m_speech);
    }
}

void SlayerView::drawHp() {
    const Value row = Cache::getSlayerDataById(m_base.get("nowLevel"));
    const double maxHp = num(row.get("maxHp"));
    auto bar = ui<platform::ui::LoadingBar>("LoadingBar_hp");
    // Without a row or a positive maxHp the division below has no meaning, so the bar is emptied
    // and the text cleared.
    if (!row.isTable() || maxHp <= 0) {
        gprint("slayer: target " + m_base.get("nowLevel").toText() + " has no HP row");
        if (bar) bar->setPercent(0);
        uifunctions::setLabel(ui("Text_Hp"), "");
        return;
    }
    const double hp = num(m_hp);
    // 30 HP of 120 sets the bar to 25.
    if (bar) bar->setPercent(static_cast<float>(hp / maxHp * 100));
    uifunctions::setLabel(ui("Text_Hp"), Value(hp).toText() + "/" + Value(maxHp).toText());
}

// Tries the ways to get a kill in order: spend one that is left, offer an item that restores them,
// then offer a purchase.
void SlayerView::OnKillClick(const Args&) {
    if (m_base.isNil()) return;
    // After a one-tap request, further taps wait until its playback is finished. Single kills may
    // follow each other while earlier hits are still playing, which is why m_playing is a counter.
    if (m_lastOneKey && m_playing > 0) return;
    if (num(m_base.get("nowCount")) > 0) {
        auto box = ui<platform::ui::CheckBox>("CheckBox_KillAll");
        // The mode is remembered with the request, so changing the box during playback does not
        // lift the block above.
        m_lastOneKey = box && box->isSelected();
        SlayerService::sendSlayer(m_lastOneKey);
        return;
    }
    const Value item = Cache::getItemByUseAwardBaseId(kRestoreCurrency);
    if (item.isTable()) {
        ViewManager::getInstance().openView(
            ViewConst::ADDPOWER_VIEW(),
            Value::record({{"itemObj", item}, {"isUseOpen", true}, {"isReCount", true}}));
        return;
    }
    const double bought = num(m_base.get("hadBuyCount"));
    if (bought >= num(m_base.get("haveBuyCount"))) {
        uifunctions::showBuyCountLack();
        return;
    }
    // An empty list would make n 0 and the index n - 1 wrap round, so it stops here.
    if (m_prices.empty()) {
        gprint("slayer: no kill prices configured, nothing to buy");
        return;
    }
    // The price rises with each purchase and stays at the last entry: with five prices, 2 bought
    // picks the third and 7 bought picks the fifth.
    const auto n = std::min(static_cast<std::size_t>(bought) + 1, m_prices.size());
    uifunctions::showConfirmTip(functions::getString(kPurchaseText, {m_prices[n - 1]}),
                                Value(platform::Function([](const Args&) {
                                    // The purchase is sent from the dialog's callback; the counts
                                    // change in onBought, once the reply has come.
                                    SlayerService::buyKillCount();
                                    return Value();
                                })));
}

// Adds the configured kills locally instead of asking for the base data. hadBuyCount goes up too,
// so that the next offer uses the next price and the limit holds.
void SlayerView::onBought() {
    if (m_base.isNil()) return;
    m_base.set("nowCount", num(m_base.get("nowCount")) + m_perPurchase);
    m_base.set("hadBuyCount", num(m_base.get("hadBuyCount")) + 1);
    drawTarget(false);
    restartCountdown();
}

// Takes the kills off the count at once, then plays the hits one after another. Each entry of
// atkList costs one kill, whatever its multiplier: the list 1, 4, 2 costs three. m_playing goes up
// here and down in finishKill, which both paths below reach.
void SlayerView::onKill(const Value& reply) {
    if (m_base.isNil()) return;
    ++m_playing;
    const double count = num(m_base.get("nowCount")), capacity = num(m_base.get("maxCount"));
    std::vector<double> hits;
    if (const auto& list = reply.get("atkList").asTable())
        for (const Value& m : list->array()) hits.push_back(num(m));
    const double left = count - static_cast<double>(hits.size());
    m_base.set("nowCount", left);
    // The refill starts once the count drops below capacity; the server's reply says when.
    if (count >= capacity && left < capacity) SlayerService::getBaseData();
    uifunctions::setLabel(ui("Text_LeftNum"), Value(left).toText());
    // With no hits there is nothing to animate, but the rewards and the redraw are still due.
    if (hits.empty()) {
        finishKill(reply);
        return;
    }
    std::vector<platform::ActionPtr> steps;
    for (double m : hits) {
        steps.push_back(platform::CallFunc::create([this, m] { hit(m); }));
        steps.push_back(platform::DelayTime::create(kHitPause));
    }
    const bool dead = reply.get("isDead").toNumber() == 1;
    // The dead target disappears after its last hit and stays hidden for kDeathDelay, until
    // finishKill draws the next one.
    steps.push_back(platform::CallFunc::create([this, dead] {
        if (dead)
            if (auto target = ui("Image_Monster")) target->setVisible(false);
    }));
    steps.push_back(platform::DelayTime::create(kDeathDelay));
    steps.push_back(platform::CallFunc::create([this, reply] { finishKill(reply); }));
    runActionByName("hits", platform::Sequence::create(std::move(steps)));
}

// Ends one kill reply: a dead target gives way to the next level, or to level 1 after the last.
// Clearing m_hp makes drawTarget start the new target at full HP.
void SlayerView::finishKill(const Value& reply) {
    if (reply.get("isDead").toNumber() == 1) {
        const double level = num(m_base.get("nowLevel"));
        m_base.set("nowLevel", level >= m_targets ? 1.0 : level + 1);
        m_hp = Value();
    }
    uifunctions::showGetItems(reply.get("outfitList"));
    // Lowered before the redraw and held at 0, so taps in one-tap mode are accepted again.
    m_playing = std::max(0, m_playing - 1);
    drawTarget(true);
}

// Plays one hit, where the multiplier is also the damage: 3 HP hit by 8 stops at 0, not -5.
void SlayerView::hit(double multiplier) {
    m_hp = std::max(0.0, num(m_hp) - multiplier);
    drawHp();
    auto effectNode = ui("Node_effect");
    if (const char* picture = multiplierPicture(multiplier); picture && effectNode) {
        auto mark = platform::ui::Sprite::create(picture);
        mark->setScale(2);
        effectNode->addChild(mark, 100);
        mark->runAction(platform::Sequence::create(
            {platform::ScaleTo::create(0.2f, 1), platform::RemoveSelf::create()}));
        if (auto root = getRootNode()) {
            // The four moves add up to zero on both axes, so the root ends each round where it
            // began.
            auto round = platform::Sequence::create(
                {platform::MoveBy::create(0.1f, {kShake, 0}), platform::MoveBy::create(0.1f, {-kShake, kShake}),
                 platform::MoveBy::create(0.1f, {kShake, -kShake}), platform::MoveBy::create(0.1f, {-kShake, 0})});
            root->runAction(platform::Repeat::create(round, 2));
        }
    }
    flyIcon(kGoldIcon, 1, multiplier);
    flyIcon(kExpIcon, 2, multiplier);
    if (auto effect = ui<platform::Armature>("ArmatureNode_effect")) {
        effect->setVisible(true);
        effect->setRotation(static_cast<float>(platform::Random::shared().nextInt(-89, 90)));
        effect->getAnimation().play("Animation1");
    }
    AudioManager::getInstance().playSound(platform::Random::shared().nextInt(0, 1) ? "sound/cut2.mp3"
                                                                                  : "sound/cut1.mp3");
    restartBobbing();
}

// Throws one icon from the effect node to a random spot at its side and hands it to land.
void SlayerView::flyIcon(const char* frame, int kind, double multiplier) {
    auto effectNode = ui("Node_effect");
    if (!effectNode) return;
    auto icon = platform::ui::Sprite::createWithSpriteFrameName(frame);
    effectNode->addChild(icon, 50);
    const float side = static_cast<float>(platform::Random::shared().nextInt(-299, 300));
    // The action belongs to the icon, so a strong pointer inside it would keep the icon alive
    // through its own action.
    std::weak_ptr<platform::Node> weak = icon;
    icon->runAction(platform::Sequence::create(
        {platform::JumpTo::create(0.5f, {side, -130}, 150, 2), platform::CallFunc::create([this, weak, kind, multiplier] {
             if (auto landed = weak.lock()) land(landed, kind, multiplier);
         })}));
}

// Collects landed icons so that a burst of hits gives one toast. Each landing restarts the delay,
// and the sum is shown once none has landed for kCountDelay, or at once when more than
// kCountAtOnce are waiting.
void SlayerView::land(const platform::NodePtr& icon, int kind, double multiplier) {
    m_landed.push_back({icon, kind, multiplier});
    stopActionByName("count");
    if (m_landed.size() > kCountAtOnce) {
        countLanded();
        return;
    }
    doWithDelay(kCountDelay, [this] { countLanded(); }, "count");
}

// Hits of 2 and 4 sum to 6 for gold and 6 for experience, as each hit throws one icon of either
// kind; the per-hit amounts are multiplied in afterwards.
void SlayerView::countLanded() {
    double exp = 0, gold = 0;
    for (const Landed& l : m_landed) {
        (l.kind == 2 ? exp : gold) += l.multiplier;
        if (auto icon = l.icon.lock()) icon->removeFromParent();
    }
    // Emptied after counting, so that no icon is paid into two toasts.
    m_landed.clear();
    showTips(Value(functions::formatPrintf(kToast, {Value(exp * kExpPerHit).toText(), Value(gold * kGoldPerHit).toText()})));
}

// Shows m_seconds and counts it down once a second. The old action is stopped first, or two would
// each take a second off. A start at 0 or less sends no request; otherwise a reply without a wait
// would ask again at once, in an endless loop.
void SlayerView::restartCountdown() {
    stopActionByName("countdown");
    if (m_seconds <= 0) {
        m_seconds = 0;
        uifunctions::setLabel(ui("Text_CDTime"), functions::formatTimeToMinSec(0));
        return;
    }
    uifunctions::setLabel(ui("Text_CDTime"), functions::formatTimeToMinSec(static_cast<std::int64_t>(m_seconds)));
    runActionByName("countdown", platform::RepeatForever::create(platform::Sequence::create(
                                     {platform::DelayTime::create(1), platform::CallFunc::create([this] {
                                          m_seconds -= 1;
                                          if (m_seconds <= 0) {
                                              m_seconds = 0;
                                              uifunctions::setLabel(ui("Text_CDTime"), functions::formatTimeToMinSec(0));
                                              stopActionByName("countdown");
                                              // When the time runs out the new count comes from
                                              // the server, and its reply restarts the countdown
                                              // through onBase.
                                              SlayerService::getBaseData();
                                              return;
                                          }
                                          uifunctions::setLabel(ui("Text_CDTime"), functions::formatTimeToMinSec(
                                                                                       static_cast<std::int64_t>(m_seconds)));
                                      })})));
}

// Restarts the idle movement from m_rest. The moves are relative, so stopping one halfway without
// resetting the position would let the target drift a little with each hit.
void SlayerView::restartBobbing() {
    auto target = ui("Image_Monster");
    if (!target) return;
    target->stopActionByTag(1);
    target->setPosition(m_rest);
    auto bob = platform::RepeatForever::create(platform::Sequence::create(
        {platform::MoveBy::create(1, {0, kBob}), platform::MoveBy::create(1, {0, -kBob})}));
    // The tag lets the next restart stop this action alone.
    bob->setTag(1);
    target->runAction(bob);
}

// Refuses the tick when neither level is high enough: the box has already changed by now, so it is
// set back after the tip.
void SlayerView::OnKillAllClick(Widget& sender) {
    auto box = dynamic_cast<platform::ui::CheckBox*>(&sender);
    if (!box || killAllAllowed()) return;
    showTips(Value(functions::getString(kSwitchLockedText, {kVipForKillAll, m_switchLevel})));
    box->setSelected(false);
}

void SlayerView::onLevelUp(const Args&) { SlayerService::getBaseData(); }

void SlayerView::OnCloseClick(const Args&) { ViewManager::getInstance().openView(ViewConst::MAIN_VIEW()); }

// These strings must match the names given to bindButtonClick and listenGlobalEvent in the
// constructor.
PLATFORM_DEFINE_METHODS(SlayerView, (BaseUI)) {
    t.add("OnKillClick", &SlayerView::OnKillClick);
    t.add("OnCloseClick", &SlayerView::OnCloseClick);
    t.add("onLevelUp", &SlayerView::onLevelUp);
}

}  // namespace qorble
