/*
 * Lets the player choose materials for one monster, shows what they would bring and plays the
 * feeding effect. The choice is held in m_monsterIds, m_itemIds and m_stones; calculExp turns it
 * into experience and getAfterLevel into a level, and both the figures on screen and the limit in
 * checkFull rest on these two. It is filled by autoAdd or by the chooser through updateView, and
 * sent by toUpgrade without being changed. OnNetMessage empties it and starts the balls, then
 * playUpgradeEffect, whose timer clears m_busy and redraws.
 */
#include "app/views/formation/MonsterUpgradeView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsShortcuts.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/AudioManager.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/FormationService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Misc.h"
#include "app/views/formation/MonsterGrowth.h"
#include "app/views/formation/PartnersView.h"
#include "app/views/formation/TeamUi.h"
#include "app/views/formation/UpgradeStonePrompt.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/Armature.h"
#include "platform/Json.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;

constexpr int kNoMaterialText = 1000032;
constexpr int kLevelCapText = 2000084;
constexpr float kBlinkHalf = 0.5f;
constexpr float kRise = 0.1f;
constexpr float kHover = 0.2f;
constexpr float kFlight = 0.3f;
constexpr float kEffectSeconds = 0.5f;
constexpr float kPressed = 1.1f;
constexpr float kItemIconScale = 0.5f;
constexpr const char* kEffectMovement = "sj2";
constexpr const char* kEffectSound = "sound/hechengzb.mp3";
constexpr const char* kBlinking[] = {"text_nextPower", "text_nextAtt", "text_nextHP",
                                     "text_addLevel", "bar_yellow"};

// Slot names in the layout count from 1, so slot("img_card", 2) is "img_card2", while
// m_slotPositions counts from 0.
std::string slot(const char* name, int i) { return name + std::to_string(i); }

// The item icon's small variant: "_1" before ".png".
std::string smallIcon(const std::string& icon) {
    constexpr std::string_view ext = ".png";
    // The length is tested first because the subtraction is unsigned and would wrap for a name
    // shorter than the ending. "a.png" becomes "a_1.png"; a name with another ending, or an empty
    // one, comes back unchanged.
    if (icon.size() < ext.size() || icon.compare(icon.size() - ext.size(), ext.size(), ext) != 0)
        return icon;
    return icon.substr(0, icon.size() - ext.size()) + "_1" + std::string(ext);
}

std::string itemIcon(const Value& baseOutfitId) {
    return functions::getItemIcon(smallIcon(rows::text(Cache::getOutfitDataById(baseOutfitId), "icon")));
}

// Builds a new list for the request with each id as text, leaving the view's own list as it is.
// Value lists are read from index 1.
Value textList(const Value& ids) {
    Value list = Value::table();
    for (std::size_t i = 1; i <= ids.length(); ++i)
        list.asTable()->push(ids.get(static_cast<double>(i)).toText());
    return list;
}

// Compares ids as text, so a numeric 7 and the text "7" count as the same id. In the list 7, 9, 7
// the id "7" is found twice, which means two units of one item stack.
std::size_t countOf(const Value& ids, const std::string& id) {
    std::size_t n = 0;
    for (std::size_t i = 1; i <= ids.length(); ++i)
        if (ids.get(static_cast<double>(i)).toText() == id) ++n;
    return n;
}

// Copies the entries into a new table, so that the ids autoAdd pushes later land in the view's
// list and not in the caller's. Anything but a table gives an empty list.
Value listOrEmpty(const Value& list) {
    Value copy = Value::table();
    if (!list.isTable()) return copy;
    for (std::size_t i = 1; i <= list.length(); ++i)
        copy.asTable()->push(list.get(static_cast<double>(i)));
    return copy;
}

}  // namespace

PLATFORM_DEFINE_METHODS(MonsterUpgradeView, (BaseUI)) {
    // Other screens reach these by their text names; the refund screen calls setMonsterData and
    // then showInfo this way, so renaming an entry here would silently end that update.
    t.add("setMonsterData", &MonsterUpgradeView::setMonsterDataFromArgs);
    t.add("showInfo", &MonsterUpgradeView::showInfo);
    t.add("updateView", &MonsterUpgradeView::updateViewFromArgs);
    t.add("toUpgrade", &MonsterUpgradeView::toUpgrade);
}

MonsterUpgradeView::MonsterUpgradeView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data), m_monsterIds(Value::table()), m_itemIds(Value::table()) {
    // The base class gets a copy of data rather than the moved value, because it is still read
    // here.
    setMonsterData(data);
    for (int i = 1; i <= kMaxMaterials; ++i) {
        // The resting place of each card is noted once from the layout; playMovingEffect later
        // starts the balls from these points.
        if (auto card = ui(slot("img_card", i))) m_slotPositions[i - 1] = card->getPosition();
        TeamUi::show(ui(slot("ArmatureNode_monster", i)), false);
    }
    TeamUi::show(ui("ArmatureNode_upgrade"), false);
    showInfo();
    // Blinking is started once here and not in showInfo, which runs again after each change of the
    // choice or monster.
    for (const char* name : kBlinking) TeamUi::blink(ui(name), kBlinkHalf);
    for (int i = 1; i <= kMaxMaterials; ++i) TeamUi::blink(ui(slot("img_add", i)), kBlinkHalf);

    bind("img_close", [](MonsterUpgradeView& v) { v.onClose(false); });
    bind("img_left", [](MonsterUpgradeView& v) { v.toggleMonster(-1); });
    bind("img_right", [](MonsterUpgradeView& v) { v.toggleMonster(1); });
    bind("img_autoadd", [](MonsterUpgradeView& v) { v.autoAdd(); });
    bind("img_upgrade", [](MonsterUpgradeView& v) { v.upgrade(); });
    bind("img_return", [](MonsterUpgradeView& v) {
        ViewManager::getInstance().openView(ViewConst::MONSTERRETURN_VIEW(), v.m_monster);
    });
    bind("btn_evolve", [](MonsterUpgradeView& v) {
        const Value monster = v.m_monster;
        auto& views = ViewManager::getInstance();
        views.openView(ViewConst::MONSTEREVOLUTION_VIEW(), monster);
        views.openView(ViewConst::UPBAR_VIEW());
        v.onClose(false);
    });
    // showSlots leaves either the card or the add sign visible in a slot, so both lead to the
    // chooser.
    for (int i = 1; i <= kMaxMaterials; ++i) {
        bind(slot("img_card", i), [](MonsterUpgradeView& v) { v.openChooser(); });
        bind(slot("img_add", i), [](MonsterUpgradeView& v) { v.openChooser(); });
    }
}

// The lock is tested at the moment of the press, not when binding. The close button goes through
// here too, so it does nothing until the feeding effect has ended.
void MonsterUpgradeView::bind(const std::string& name,
                              std::function<void(MonsterUpgradeView&)> action) {
    TeamUi::bindPress<MonsterUpgradeView>(*this, ui(name), kPressed,
                                          [action = std::move(action)](MonsterUpgradeView& v) {
                                              if (!v.m_busy) action(v);
                                          });
}

// --- what other screens call ------------------------------------------------------------------

void MonsterUpgradeView::setMonsterData(const Value& monster) {
    // A record without an id can't be sent or looked up again, so it is treated like no record at
    // all.
    if (monster.isTable() && !monster.get("id").isNil()) {
        m_monster = monster;
        return;
    }
    const auto team = SysData::getAllBattleMonsters();
    // With no battle monster either, m_monster stays empty; showInfo, toUpgrade, autoAdd and
    // openChooser each test for that before using it.
    m_monster = team.empty() ? Value() : team.front();
}

void MonsterUpgradeView::setMonsterDataFromArgs(const platform::Args& args) {
    setMonsterData(args.empty() ? Value() : args[0]);
}

void MonsterUpgradeView::updateView(const Value& monsterIds, const Value& itemIds) {
    m_monsterIds = listOrEmpty(monsterIds);
    m_itemIds = listOrEmpty(itemIds);
    // Stones get only what the other materials leave: with 4 stones queued and 3 entries handed
    // in, room is 2 and the stones drop to 2. Should the lists alone pass five, room is negative
    // and the inner max turns it into 0, which also keeps the bounds of clamp in order.
    const int room = kMaxMaterials - static_cast<int>(m_monsterIds.length() + m_itemIds.length());
    m_stones = std::clamp(m_stones, 0, std::max(0, room));
    showInfo();
}

void MonsterUpgradeView::updateViewFromArgs(const platform::Args& args) {
    updateView(args.size() > 0 ? args[0] : Value(), args.size() > 1 ? args[1] : Value());
}

// Sends the choice as it stands, without testing for an empty one; upgrade does that first. The
// choice is left in place because OnNetMessage counts it to know how many balls to fly.
void MonsterUpgradeView::toUpgrade() {
    if (!m_monster.isTable()) return;
    FormationService::upgradeMonster(Value::record({{"monsterId", m_monster.get("id").toText()},
                                                    {"monsterIdList", textList(m_monsterIds)},
                                                    {"outfitIdList", textList(m_itemIds)},
                                                    {"buyNums", m_stones}}));
}

// --- rules ------------------------------------------------------------------------------------

double MonsterUpgradeView::monsterExp(const Value& monster) {
    if (!monster.isTable()) return 0;
    // A material monster is worth the ownExp of its base row; its own level and gathered
    // experience add nothing.
    return rows::num(SysData::getMonsterBaseData(monster.get("baseMonsterId")), "ownExp");
}

double MonsterUpgradeView::itemExp(const Value& baseOutfitId) {
    const Value row = Cache::getOutfitDataById(baseOutfitId);
    // The experience is stored in the attribute column; a value that isn't a number counts as 0.
    return row.isTable() ? row.get("attribute").toNumber().value_or(0) : 0;
}

// Ids may repeat, one per unit, and each occurrence adds its experience again.
double MonsterUpgradeView::calculExp(const Value& monsterIds, const Value& itemIds, int stones) {
    double sum = 0;
    for (std::size_t i = 1; i <= monsterIds.length(); ++i)
        sum += monsterExp(SysData::getMonsterByBagId(monsterIds.get(static_cast<double>(i))));
    for (std::size_t i = 1; i <= itemIds.length(); ++i) {
        const Value item = SysData::getItemById(itemIds.get(static_cast<double>(i)));
        if (item.isTable()) sum += itemExp(item.get("baseOutfitId"));
    }
    // A bought stone is worth as much as an owned unit of item 1002.
    return sum + stones * itemExp(Value(kStoneItemId));
}

// A level that can't be read as a number counts as 1, which leaves the lowest cap.
double MonsterUpgradeView::playerLevel() { return Player::getLevel().toNumber().value_or(1); }

double MonsterUpgradeView::getAfterLevel(const Value& monster, double gain) {
    const double star = rows::num(monster, "star");
    // The experience a level needs depends on the star as well, so the star is captured and the
    // callback is asked with the level alone.
    return MonsterGrowth::reachableLevel(
        rows::num(monster, "level"), rows::num(monster, "exp"), gain, playerLevel(),
        [star](double level) { return MonsterGrowth::upgradeNeed(level, star); });
}

int MonsterUpgradeView::entries() const {
    return static_cast<int>(m_monsterIds.length() + m_itemIds.length()) + m_stones;
}

// Full means that five entries are chosen or that the choice already lifts the monster to the
// player's level. The result is worked out from the present choice at each call, so the loops in
// autoAdd have to ask again after every addition.
bool MonsterUpgradeView::checkFull() const {
    return entries() >= kMaxMaterials ||
           getAfterLevel(m_monster, calculExp(m_monsterIds, m_itemIds, m_stones)) >= playerLevel();
}

// --- drawing ----------------------------------------------------------------------------------

void MonsterUpgradeView::showInfo() {
    if (!m_monster.isTable()) return;
    TeamUi::show(ui("img_return"), MonsterGrowth::hasGrowth(m_monster));
    MonsterGrowth::showCard(ui("img_card6"), nullptr, m_monster, m_monster.get("stage"));
    TeamUi::setText(ui("text_name"), monsterDisplayName(m_monster, MonsterGrowth::stageRow(
                                                                       m_monster, m_monster.get("stage"))));
    functions::setTextQualityColor(ui("text_name"), m_monster.get("star"));
    TeamUi::setText(ui("text_curLevel"), TeamUi::numberText(m_monster, "level"));
    // The slots and figures are both read from the choice, so code that changes it calls showInfo
    // afterwards.
    showSlots();
    showParam();
}

// Fills the slots from the left: monsters, then items, then stones. One monster, two items and one
// stone take cards 1 to 4, and slot 5 shows the add sign.
void MonsterUpgradeView::showSlots() {
    int filled = 0;
    auto fill = [&](const std::string& picture, float scale) {
        if (filled >= kMaxMaterials) return;
        ++filled;
        auto card = ui(slot("img_card", filled));
        setImage(card, picture);
        if (card) {
            // The same node may hold a full card now and an item icon next time, so the scale has
            // to be set on each fill.
            card->setScale(scale);
            card->setVisible(true);
        }
        TeamUi::show(ui(slot("img_add", filled)), false);
    };
    for (std::size_t i = 1; i <= m_monsterIds.length(); ++i) {
        const Value monster = SysData::getMonsterByBagId(m_monsterIds.get(static_cast<double>(i)));
        const Value first = MonsterGrowth::stageRow(monster, Value(1));
        // An id whose record is gone is passed over without using up a slot, so the cards stay
        // next to each other.
        if (first.isTable()) fill(functions::getMonsterCardIcon(rows::text(first, "icon")), 1.0f);
    }
    for (std::size_t i = 1; i <= m_itemIds.length(); ++i) {
        const Value item = SysData::getItemById(m_itemIds.get(static_cast<double>(i)));
        if (item.isTable()) fill(itemIcon(item.get("baseOutfitId")), kItemIconScale);
    }
    for (int i = 0; i < m_stones; ++i) fill(itemIcon(Value(kStoneItemId)), kItemIconScale);
    for (int i = filled + 1; i <= kMaxMaterials; ++i) {
        TeamUi::show(ui(slot("img_card", i)), false);
        TeamUi::show(ui(slot("img_add", i)), true);
    }
}

void MonsterUpgradeView::showParam() {
    const double level = rows::num(m_monster, "level");
    const double exp = rows::num(m_monster, "exp");
    const double star = rows::num(m_monster, "star");
    const double needed = MonsterGrowth::upgradeNeed(level, star);
    const double gain = calculExp(m_monsterIds, m_itemIds, m_stones);
    TeamUi::showExpGain(*this, exp, gain, needed, true);

    const double att = rows::num(m_monster, "att");
    const double hp = rows::num(m_monster, "hp");
    const double power = MonsterGrowth::power(att, hp);
    TeamUi::setText(ui("text_curPower"), TeamUi::floorText(power));
    TeamUi::setText(ui("text_curAtt"), TeamUi::floorText(att));
    TeamUi::setText(ui("text_curHP"), TeamUi::floorText(hp));

    // The number of whole levels gained. Material too small for a level gives 0, which hides the
    // four gain texts while the experience display above still shows the gain.
    const double delta = getAfterLevel(m_monster, gain) - level;
    for (const char* name : {"text_nextPower", "text_nextAtt", "text_nextHP", "text_addLevel"})
        TeamUi::show(ui(name), delta > 0);
    if (delta <= 0) return;
    const Value base = SysData::getMonsterBaseData(m_monster.get("baseMonsterId"));
    const double attGain = rows::num(base, "attGrow") * delta;
    const double hpGain = rows::num(base, "hpGrow") * delta;
    // The gain in power is the power with the raised stats less the power now, worked out before
    // rounding: attGrow 4.5 over 3 levels goes in as 13.5.
    TeamUi::setText(ui("text_nextPower"),
                    "+" + TeamUi::floorText(MonsterGrowth::power(att + attGain, hp + hpGain) - power));
    TeamUi::setText(ui("text_nextAtt"), "+" + TeamUi::floorText(attGain));
    TeamUi::setText(ui("text_nextHP"), "+" + TeamUi::floorText(hpGain));
    TeamUi::setText(ui("text_addLevel"), "+" + Value(delta).toText());
}

// --- controls ---------------------------------------------------------------------------------

void MonsterUpgradeView::autoAdd() {
    if (!m_monster.isTable()) return;
    // checkFull is also true for a monster at the cap, so this test has to come first for the
    // player to see the reason.
    if (rows::num(m_monster, "level") >= playerLevel()) {
        showTips(Value(kLevelCapText));
        return;
    }
    if (checkFull()) return;
    for (int base : kExpItems) {
        const Value item = SysData::getItemByBaseOutfitId(base);
        if (!item.isTable()) continue;
        const std::string id = item.get("id").toText();
        const double owned = rows::num(item, "count");
        // Units chosen earlier count against the stock: with 3 owned and 2 already in the list, at
        // most one more goes in. The loop ends because each push adds an entry and brings
        // checkFull closer to its limit of five.
        while (!checkFull() && static_cast<double>(countOf(m_itemIds, id)) < owned)
            m_itemIds.asTable()->push(item.get("id"));
        if (checkFull()) break;
    }
    // Stones are queued only when the choice holds no monster and no item. Each one adds an entry,
    // so this loop stops at the fifth at the latest, or earlier once the level cap is reached.
    if (m_itemIds.length() == 0 && m_monsterIds.length() == 0)
        while (!checkFull()) ++m_stones;
    if (functions::isDebug())
        Misc::print(PRINT_UI, "autoAdd monsterIds:", platform::toJson(m_monsterIds),
                    "items:", platform::toJson(m_itemIds), "stones:", m_stones);
    showInfo();
}

void MonsterUpgradeView::upgrade() {
    if (entries() == 0) {
        showTips(Value(kNoMaterialText));
        return;
    }
    // With stones in the choice nothing is sent from here unless the prompt is silenced for today;
    // otherwise the prompt gets the number of stones and its confirmation calls toUpgrade.
    if (m_stones > 0 && !UpgradeStonePrompt::silencedToday()) {
        ViewManager::getInstance().openView(ViewConst::BUYUPGRADESTONE_VIEW(), m_stones);
        return;
    }
    toUpgrade();
}

void MonsterUpgradeView::openChooser() {
    if (!m_monster.isTable()) return;
    if (rows::num(m_monster, "level") >= playerLevel()) {
        showTips(Value(kLevelCapText));
        return;
    }
    // The chooser starts from the present choice. Its result comes back through updateView, which
    // replaces both lists and cuts the stones to fit.
    ViewManager::getInstance().openView(ViewConst::SELECTSTUFFMONSTER_VIEW(),
                                        Value::record({{"monsterIds", m_monsterIds},
                                                       {"itemIds", m_itemIds},
                                                       {"upgradeMonster", m_monster},
                                                       {"buyNums", m_stones}}));
}

void MonsterUpgradeView::toggleMonster(int direction) {
    const Value next = MonsterGrowth::stepBattleMonster(m_monster, direction);
    // Nil means there is no monster to switch to; the shown one and its choice then stay as they
    // are.
    if (next.isNil()) return;
    m_monster = next;
    // How much fits was measured against the previous monster's level, star and experience, so the
    // next one starts with an empty choice.
    m_monsterIds = Value::table();
    m_itemIds = Value::table();
    m_stones = 0;
    showInfo();
}

// --- the reply and the feeding effect ----------------------------------------------------------

void MonsterUpgradeView::OnNetMessage(const Value& msgId, const Value& msgFlag,
                                      const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgId.asInt() != MsgID::MONSTER_UPGRADE || !m_monster.isTable()) return;
    const Value fresh = SysData::getMonsterByBagId(m_monster.get("id"));
    if (fresh.isTable()) m_monster = fresh;
    // Must be taken before the choice is emptied below, or no ball would fly. The limit of five
    // keeps the index into m_slotPositions within the array.
    const int count = std::min(entries(), kMaxMaterials);
    m_monsterIds = Value::table();
    m_itemIds = Value::table();
    m_stones = 0;
    // No redraw here: the new level and stats appear only when playUpgradeEffect ends with
    // showInfo.
    playMovingEffect(count);
    functions::dispatchGlobalEvent("global_formation_info_change");
}

void MonsterUpgradeView::playMovingEffect(int count) {
    // Locks the controls set up by bind. Only the timer in playUpgradeEffect releases them, so
    // each path through this method has to lead there.
    m_busy = true;
    for (int i = 1; i <= kMaxMaterials; ++i) TeamUi::show(ui(slot("img_card", i)), false);
    auto big = ui("img_card6");
    // The callback holds the object id instead of this and looks the view up when it runs; if the
    // view is gone by then, nothing happens.
    const ObjectId self = getObjectID();
    for (int i = 1; i <= count; ++i) {
        auto ball = ui(slot("ArmatureNode_monster", i));
        if (!ball) continue;
        // An earlier run left the ball on the big card, so it is stopped and put back on its slot
        // before it moves again.
        ball->stopAllActions();
        ball->setPosition(m_slotPositions[i - 1]);
        ball->setVisible(true);
        // Up 100 in 0.1 s, a pause of 0.2 s and a flight of 0.3 s to the big card: 0.6 s, the same
        // for each ball, so they land together.
        std::vector<platform::ActionPtr> steps{
            platform::MoveBy::create(kRise, platform::Vec2{0, 100}),
            platform::DelayTime::create(kHover),
            platform::MoveTo::create(kFlight, big ? big->getPosition() : m_slotPositions[i - 1])};
        // Only the last ball carries the callback, so the effect that follows plays once and not
        // once per ball.
        if (i == count) steps.push_back(platform::CallFunc::create([self] {
            if (auto v = functions::getObjectByIDAs<MonsterUpgradeView>(self)) v->playUpgradeEffect();
        }));
        ball->runAction(platform::Sequence::create(std::move(steps)));
    }
    // With no balls, or with the last one missing from the layout, no callback was attached;
    // without this direct call the controls would stay locked.
    if (count == 0 || !ui(slot("ArmatureNode_monster", count))) playUpgradeEffect();
}

void MonsterUpgradeView::playUpgradeEffect() {
    for (int i = 1; i <= kMaxMaterials; ++i) TeamUi::show(ui(slot("ArmatureNode_monster", i)), false);
    if (auto effect = ui<platform::Armature>("ArmatureNode_upgrade")) {
        effect->setVisible(true);
        effect->getAnimation().play(kEffectMovement);
    }
    AudioManager::getInstance().playSound(kEffectSound);
    const ObjectId self = getObjectID();
    // Runs whether or not the armature was found, since the unlocking depends on it. After 0.5 s
    // it hides the effect, frees the controls and draws the monster with the choice now empty.
    doWithDelay(
        kEffectSeconds,
        [self] {
            auto v = functions::getObjectByIDAs<MonsterUpgradeView>(self);
            if (!v) return;
            TeamUi::show(v->ui("ArmatureNode_upgrade"), false);
            v->m_busy = false;
            v->showInfo();
        },
        "upgradeEffect");
}

}  // namespace qorble
