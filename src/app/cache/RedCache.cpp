/*
 * Keeps one table of badge numbers and turns changes to it into global events. A server push goes
 * through addCache, which merges its keys and then picks an action by push type, while the setters
 * write single keys and announce their own badge. Both paths end in fire, which asks the badge's
 * payload function for the current value, so a value has to be stored before its event is raised.
 * Member events come back in through the listeners set up in the constructor and raise a second,
 * group event. The unread chat count and the first count of lucky tickets come from other caches.
 */
#include "app/cache/RedCache.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/ChatCache.h"
#include "app/cache/Player.h"
#include "app/const/EventConfig.h"
#include "app/port/ScreenPort.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Misc.h"
#include "app/utils/Singleton.h"

namespace qorble {

using platform::Key;
using platform::Value;

// Every type in the set leads to the one kUnion badge, which is why addCache tests for it
// separately and kBadgeOfType has no entry for 9, 10 or 21 to 24.
bool RED_PUSH_TYPE::isUnion(int type) {
    return std::find(std::begin(UNION), std::end(UNION), type) != std::end(UNION);
}

namespace {

// One badge: the event its refresh fires and the payload it carries.
struct Badge {
    // A view, not a copy, so the text behind it must outlive the badge; string literals do.
    std::string_view event;
    // A plain function pointer that runs when the event fires, so the payload is the value at that
    // moment and not at start-up.
    Value (*payload)(const RedCache& store);
};

// The lambda captures nothing, so it converts to a function pointer and the badge can be
// constexpr. Value(expr) gives the numeric and the Value getters one return type, and maybe_unused
// covers the badges whose expression ignores the store.
#define QORBLE_BADGE(name, event, expr) \
    constexpr Badge name{event, []([[maybe_unused]] const RedCache& r) { return Value(expr); }};

// Train, task-add and the three group badges carry an empty table instead of a number, so their
// listeners have to call the matching getter. The others carry what their getter returns, which
// for the arena can be nil.
QORBLE_BADGE(kTask, "global_red_task", r.getTaskValue())
QORBLE_BADGE(kAchievement, "global_red_achievement", r.getAchievementValue())
QORBLE_BADGE(kEmail, EVENT_DEFINE::SHOW_NEW_EAMIL_COUNT, r.getEmailValue())
QORBLE_BADGE(kFatigue, "global_red_fatigue", r.getFatigueValue())
QORBLE_BADGE(kCompound, "global_red_compound", r.getCompoundValue())
QORBLE_BADGE(kUnion, "global_red_union", r.getUnionValue())
QORBLE_BADGE(kTrain, "global_red_train", Value::table())
QORBLE_BADGE(kLoginAward, "global_red_login_award", r.getLoginAwardValue())
QORBLE_BADGE(kKillMonster, "global_red_kill_monster", r.getKillMonsterValue())
QORBLE_BADGE(kArena, "global_red_arena", r.getArenaValue())
QORBLE_BADGE(kVipGift, "global_red_vip_gift", r.getVipGiftValue())
QORBLE_BADGE(kEndless, "global_red_endless", r.getEndlessValue())
QORBLE_BADGE(kVentureTrain, "global_red_venture_train", r.getVentureTrainValue())
QORBLE_BADGE(kZhaoCai, "global_red_zhaocai", r.getZhaoCaiValue())
QORBLE_BADGE(kActFatigue, "global_red_act_fatigue", r.getActFatigueValue())
QORBLE_BADGE(kTaskAdd, "global_red_task_add", Value::table())
QORBLE_BADGE(kEverydayGift, "global_red_everydaygift", r.getEverydayGiftValue())
QORBLE_BADGE(kSingleRecharge, "global_red_singlerecharge", r.getSingleRechargeValue())
QORBLE_BADGE(kCumuRecharge, "global_red_cumurecharge", r.getCumuRechargeValue())
QORBLE_BADGE(kVipShop, "global_red_vipshop", r.getVipShopValue())
QORBLE_BADGE(kMonthCard, "global_red_monthcard", r.getMonthCardValue())
QORBLE_BADGE(kLevelGift, "global_red_levelgift", r.getLevelGiftValue())
QORBLE_BADGE(kSingleRebate, "global_red_singlerebate", r.getSingleRebateValue())
QORBLE_BADGE(kAccumuRebate, "global_red_accumurebate", r.getAccumuRebateValue())
QORBLE_BADGE(kConsumAwards, "global_red_consumawards", r.getConsumAwardsValue())
QORBLE_BADGE(kSevenStar, "global_red_sevenstarawards", r.getSevenStarValue())
QORBLE_BADGE(kHostLevel, "global_red_hostlevel", r.getHostLevelValue())
QORBLE_BADGE(kCindervale, "global_red_cindervale", r.getCindervaleValue())
QORBLE_BADGE(kNewLand, "global_red_newland", r.getNewLandValue())
QORBLE_BADGE(kEndFight, "global_red_endfight", r.getEndFightValue())
QORBLE_BADGE(kWorldBoss, "global_red_world_boss", r.getWorldBossValue())
QORBLE_BADGE(kLuxurySign, "global_red_luxurysignawards", r.getLuxurySignValue())
QORBLE_BADGE(kLuckyExtract, "global_red_luckyextract", r.getLuckyExtractAllValue())
QORBLE_BADGE(kMaxSpeed, "global_red_war_max_speed", r.getMaxSpeed())
QORBLE_BADGE(kChat, "global_red_chat", r.getChatValue())
QORBLE_BADGE(kBag, "global_red_bag", r.getBagValue())
QORBLE_BADGE(kVenture, "global_red_venture", Value::table())
QORBLE_BADGE(kActivity, "global_red_activity", Value::table())
QORBLE_BADGE(kCycleActivity, "global_red_cycleactivity", Value::table())
#undef QORBLE_BADGE

// The badge each listed push type announces (types 0, 2, 4 and the guild set act apart).
constexpr std::array<std::pair<int, const Badge*>, 32> kBadgeOfType = {{
    {RED_PUSH_TYPE::TASK, &kTask},
    {RED_PUSH_TYPE::EMAIL, &kEmail},
    {RED_PUSH_TYPE::FATIGUE, &kFatigue},
    {RED_PUSH_TYPE::COMPOUND, &kCompound},
    {RED_PUSH_TYPE::TRAIN, &kTrain},
    {RED_PUSH_TYPE::LOGIN_AWARD, &kLoginAward},
    {RED_PUSH_TYPE::KILL_MONSTER, &kKillMonster},
    {RED_PUSH_TYPE::ARENA, &kArena},
    {RED_PUSH_TYPE::VIP_GIFT, &kVipGift},
    {RED_PUSH_TYPE::ENDLESS, &kEndless},
    {RED_PUSH_TYPE::VENTURE_TRAIN, &kVentureTrain},
    {RED_PUSH_TYPE::ZHAOCAI, &kZhaoCai},
    {RED_PUSH_TYPE::ACTFATIGUE, &kActFatigue},
    {RED_PUSH_TYPE::TASK_ADD, &kTaskAdd},
    {RED_PUSH_TYPE::EVERYDAYGIFT, &kEverydayGift},
    {RED_PUSH_TYPE::SINGLERECHARGE, &kSingleRecharge},
    {RED_PUSH_TYPE::CUMURECHARGE, &kCumuRecharge},
    {RED_PUSH_TYPE::VIPSHOP, &kVipShop},
    {RED_PUSH_TYPE::MONTHCARD, &kMonthCard},
    {RED_PUSH_TYPE::LEVELGIFT, &kLevelGift},
    {RED_PUSH_TYPE::SINGLEREBATE, &kSingleRebate},
    {RED_PUSH_TYPE::ACCUMUREBATE, &kAccumuRebate},
    {RED_PUSH_TYPE::CONSUMAWARDS, &kConsumAwards},
    {RED_PUSH_TYPE::SEVENSTARAWARDS, &kSevenStar},
    {RED_PUSH_TYPE::HOSTLEVEL, &kHostLevel},
    {RED_PUSH_TYPE::CINDERVALE, &kCindervale},
    {RED_PUSH_TYPE::NEWLAND, &kNewLand},
    {RED_PUSH_TYPE::ENDFIGHT, &kEndFight},
    {RED_PUSH_TYPE::WORLD_BOSS, &kWorldBoss},
    {RED_PUSH_TYPE::LUXURYSIGN, &kLuxurySign},
    {RED_PUSH_TYPE::LUCKYEXTRACT, &kLuckyExtract},
    {RED_PUSH_TYPE::MAX_SPEED, &kMaxSpeed},
}};

// Type 999 refreshes these, in this order.
constexpr std::array<const Badge*, 36> kRefreshAllOrder = {
    &kTrain,      &kEmail,        &kLoginAward,     &kTask,         &kAchievement,  &kKillMonster,
    &kChat,       &kVipGift,      &kCompound,       &kBag,          &kLuckyExtract, &kUnion,
    &kFatigue,    &kArena,        &kVenture,        &kEndless,      &kVentureTrain, &kZhaoCai,
    &kActFatigue, &kEverydayGift, &kSingleRecharge, &kCumuRecharge, &kVipShop,      &kMonthCard,
    &kLevelGift,  &kSingleRebate, &kAccumuRebate,   &kConsumAwards, &kSevenStar,    &kLuxurySign,
    &kNewLand,    &kCindervale,   &kHostLevel,      &kEndFight,     &kWorldBoss,    &kMaxSpeed};

// The groups: their members' events raise the group's.
constexpr std::array<const Badge*, 8> kVentureMembers = {&kArena,      &kVentureTrain, &kEndless,
                                                         &kCindervale, &kNewLand,      &kHostLevel,
                                                         &kEndFight,   &kWorldBoss};
// The written size has to match the entries: a larger one would leave null pointers at the end,
// which the constructor and groupSum dereference, and a smaller one does not compile.
constexpr std::array<const Badge*, 8> kActivityMembers = {
    &kZhaoCai,      &kActFatigue, &kEverydayGift, &kSingleRecharge,
    &kCumuRecharge, &kVipShop,    &kMonthCard,    &kLevelGift};
// This group and the activity group have no entry in kRefreshAllOrder, so on a full refresh their
// events come only from their members' events.
constexpr std::array<const Badge*, 5> kCycleActivityMembers = {
    &kSingleRebate, &kAccumuRebate, &kConsumAwards, &kSevenStar, &kLuxurySign};

// The payload is read from the store here, before the dispatch, so callers write their value
// first; firing earlier would announce the old number.
void fire(const Badge& badge, const RedCache& store) {
    functions::dispatchGlobalEvent(badge.event, {badge.payload(store)});
}

// Sums by calling the same payload functions the events use, so a group total agrees with what its
// members announce. With no arena count, an endless state of 1 and a world boss point of 2, the
// adventure total is 0 + 1 + 2 = 3.
template <std::size_t N>
double groupSum(const std::array<const Badge*, N>& members, const RedCache& store) {
    double sum = 0;
    // The members' payloads are their getters; a getter that answers nil counts 0.
    for (const Badge* member : members) sum += member->payload(store).toNumber().value_or(0);
    return sum;
}

// A linear search that gives null for an unlisted type such as 5, so the caller has to test the
// result before firing.
const Badge* badgeOfType(int type) {
    for (const auto& [listed, badge] : kBadgeOfType)
        if (listed == type) return badge;
    return nullptr;
}

// The client's own bag keys, read and written once per object an item push brings.
const Key kBagCountList("bagCountList");
const Key kBagAllCount("bagAllCount");

// Both levels must be held as numbers. addCache checks this before it raises the upgrade event or
// opens the prompt, so neither gets a partial record.
bool isLevelUpRecord(const Value& record) {
    return record.isTable() && record.get("preLevel").isNumber() && record.get("level").isNumber();
}

}  // namespace

// The constructor registers its listeners by these names, so a name changed here must be changed
// there too.
PLATFORM_DEFINE_METHODS(RedCache, (GameObject)) {
    t.add("onVentureMember", &RedCache::onVentureMember);
    t.add("onActivityMember", &RedCache::onActivityMember);
    t.add("onCycleActivityMember", &RedCache::onCycleActivityMember);
}

RedCache& RedCache::getInstance() { return runtimeSingleton<RedCache>(); }

// Ties member events to group events. For example, setArenaVaue raises "global_red_arena", which
// reaches onVentureMember, which raises "global_red_venture". No group event is itself a member of
// a group, so the chain stops after one step.
RedCache::RedCache() {
    for (const Badge* member : kVentureMembers) listenGlobalEvent(member->event, "onVentureMember");
    for (const Badge* member : kActivityMembers)
        listenGlobalEvent(member->event, "onActivityMember");
    for (const Badge* member : kCycleActivityMembers)
        listenGlobalEvent(member->event, "onCycleActivityMember");
}

void RedCache::myRelease() { GameObject::myRelease(); }

// The order matters: the whole push is stored first and only then acted on, so listeners that call
// getters during the event see the new values.
void RedCache::addCache(const Value& push) {
    const auto& fields = push.asTable();
    if (!fields) {
        Misc::print(PRINT_RED, "red-point push without a record ignored");
        return;
    }
    const Value pushType = push.get("pushType");
    // A merge, not a replacement: keys the push lacks keep their value. After {pushType = 3,
    // taskCount = 2}, a push with only pushType 7 and fatigueCount 1 leaves taskCount at 2. The
    // pushType key itself is stored as well.
    fields->forEach([&](const Key& key, const Value& value) { m_AllCache.set(key, value); });
    // A push whose type is absent or not a number has still updated the table; it just announces
    // nothing.
    if (!pushType.isNumber()) return;
    const double type = pushType.asNumber();
    if (type == 0) {
        // The profile raises its own role events; no badge event is fired for this type.
        Player::initPlayerData(push);
    } else if (type == RED_PUSH_TYPE::UPGRADE) {
        // Read from the merged table, not from the push, so a levelUpMap kept from an earlier push
        // is used when this one brings none.
        const Value record = getUpgradeValue();
        if (!isLevelUpRecord(record)) {
            Misc::print(PRINT_RED, "level-up push without preLevel and level ignored");
            return;
        }
        functions::dispatchGlobalEvent("global_role_level_upgrade", {record});
        screens().newFeaturePrompt(record);
    } else if (type == RED_PUSH_TYPE::ACHIEVEMENT) {
        // The badge is refreshed in either case; the notice below needs achIds that is neither nil
        // nor empty text. The view is given this push, not the merged table.
        fire(kAchievement, *this);
        const Value ids = push.get("achIds");
        if (!ids.isNil() && !(ids.isText() && ids.textView().empty()))
            screens().openView("ACHTIPS_VIEW", push);
    } else if (type == RED_PUSH_TYPE::ALL_CACHE) {
        refreshAll();
    } else if (type == static_cast<int>(type) && RED_PUSH_TYPE::isUnion(static_cast<int>(type))) {
        // The comparison with the truncated value lets only whole numbers through. A type of 9.5
        // would otherwise be cut to 9 and announce the guild badge; as it stands it matches no
        // branch and does nothing.
        fire(kUnion, *this);
    } else if (type == static_cast<int>(type)) {
        if (const Badge* badge = badgeOfType(static_cast<int>(type))) fire(*badge, *this);
    }
}

// The adventure event goes out once from its own entry and again for each of its eight members.
// kTaskAdd is not in the list, so a full refresh does not raise it.
void RedCache::refreshAll() {
    for (const Badge* badge : kRefreshAllOrder) fire(*badge, *this);
}

// Accepts only a value held as a number; text or a table gives the fallback just like a missing
// key. Nothing is written back, so the stored value stays as received.
double RedCache::number(std::string_view key, double fallback) const {
    const Value value = m_AllCache.get(Key(key));
    return value.isNumber() ? value.asNumber() : fallback;
}

Value RedCache::getUpgradeValue() const {
    Value record = m_AllCache.get("levelUpMap");
    return record.isTable() ? record : Value();
}
double RedCache::getTaskValue() const { return number("taskCount"); }
double RedCache::getAchievementValue() const { return number("achievenmentCount"); }
double RedCache::getEmailValue() const { return number("emailCount"); }
double RedCache::getFatigueValue() const { return number("fatigueCount"); }
double RedCache::getCompoundValue() const { return number("compoundCount"); }
double RedCache::getUnionNewValue() const { return number("newCount"); }
// Three separate server counts make up this part. With influencePkCount 2, influencePassAwardCount
// 1 and no influenceChapter it is 3, and getUnionValue adds it to the new and search parts.
double RedCache::getUnionPassValue() const {
    return number("influencePkCount") + number("influencePassAwardCount") +
           number("influenceChapter");
}
double RedCache::getUnionSearchValue() const {
    return number("influenceSearch") + number("influenceSearchType");
}
double RedCache::getUnionValue() const {
    return getUnionNewValue() + getUnionPassValue() + getUnionSearchValue();
}
// Reads topGameLikeState, not the topGameState behind getVentureTrainValue. The train event
// carries no number, so listeners need this getter to learn it.
double RedCache::getTrainValue() const { return number("topGameLikeState"); }
// The sense is reversed: state 0 gives 1 and any other number gives 0. A missing state must also
// give 0, so the number check comes first and the usual default of 0 is not used.
double RedCache::getLoginAwardValue() const {
    const Value state = m_AllCache.get("loginAwardState");
    return state.isNumber() && state.asNumber() == 0 ? 1 : 0;
}
double RedCache::getKillMonsterValue() const { return number("clickMonsterCount"); }
// Returns nil instead of 0, so a reader can tell an unknown count from a count of zero; groupSum
// turns the nil into 0.
Value RedCache::getArenaValue() const {
    const Value count = m_AllCache.get("arenaCount");
    return count.isNumber() ? count : Value();
}
double RedCache::getVipGiftValue() const { return number("vipGiftCount"); }
double RedCache::getEndlessValue() const { return number("abyssState"); }
double RedCache::getVentureTrainValue() const { return number("topGameState"); }
double RedCache::getZhaoCaiValue() const { return number("zhaoCaiCount"); }
double RedCache::getActFatigueValue() const { return number("lingTiLiState"); }
double RedCache::getEverydayGiftValue() const { return number("everydayGiftState"); }
double RedCache::getSingleRechargeValue() const { return number("singleRechargeState"); }
double RedCache::getCumuRechargeValue() const { return number("cumulativeRechargeState"); }
double RedCache::getVipShopValue() const { return number("vipShopState"); }
double RedCache::getMonthCardValue() const { return number("MonthCardState"); }
double RedCache::getLevelGiftValue() const { return number("levelGiftCount"); }
double RedCache::getSingleRebateValue() const { return number("singleRebateState"); }
double RedCache::getAccumuRebateValue() const { return number("cumulativeRebateState"); }
double RedCache::getConsumAwardsValue() const { return number("cumulativePayState"); }
double RedCache::getSevenStarValue() const { return number("rechargeAwardState"); }
double RedCache::getHostLevelValue() const { return number("hostLevelCount"); }
double RedCache::getCindervaleValue() const { return number("cindervalePoint"); }
double RedCache::getNewLandValue() const { return number("pushNewLandPoint"); }
double RedCache::getEndFightValue() const { return number("pushEndFightPoint"); }
double RedCache::getWorldBossValue() const { return number("pushBossPoint"); }
double RedCache::getLuxurySignValue() const { return number("signAwardState"); }

double RedCache::getLuckyExtractValue() const {
    const Value held = m_AllCache.get("luckyextractCount");
    // Any stored value ends the search, even one that is not a number, which reads as 0 and is not
    // recounted.
    if (!held.isNil()) return held.isNumber() ? held.asNumber() : 0;
    // Returning without storing lets a later call count again once the items are there. Storing 0
    // here would fix the count at 0 until a push or a setter replaced it.
    if (!Cache::getItems().isTable()) return 0;
    const double count = Cache::getItemCountByBaseId(Cache::luckyTicketItemId());
    // Remembered even when it is 0, so later item changes do not show by themselves; they have to
    // come through setLuckyExtractValue or a push with luckyextractCount. The table changes
    // although the method is const.
    m_AllCache.set("luckyextractCount", count);
    return count;
}
// With 3 tickets held and pushLingShu 1 this is 4. Only the ticket part is ever counted from the
// items.
double RedCache::getLuckyExtractAllValue() const {
    return getLuckyExtractValue() + number("pushLingShu");
}
// The one getter with a default of 1, so a missing speed reads as 1 and not as 0.
double RedCache::getMaxSpeed() const { return number("speed", 1); }
// Not kept in m_AllCache, so storing a value there cannot change it; refreshChat announces the
// current count.
double RedCache::getChatValue() const { return ChatCache::getAllNewMsgCount(); }
// Reads the total that setBagValueByType keeps and does not add up the types itself.
double RedCache::getBagValue() const {
    const Value count = m_AllCache.get(kBagAllCount);
    return count.isNumber() ? count.asNumber() : 0;
}
double RedCache::getBagValueByType(const Value& type) const {
    const auto key = type.toKey();
    // A type that cannot serve as a table key reads as 0, and setBagValueByType ignores the same
    // types.
    if (!key) return 0;
    const Value count = m_AllCache.get(kBagCountList).get(*key);
    return count.isNumber() ? count.asNumber() : 0;
}
Value RedCache::getMaxChapterIdList() const {
    Value list = m_AllCache.get("maxChapterIdList");
    return list.isTable() ? list : Value();
}
// The totals are worked out on each call and not stored, so they follow every change to a member.
double RedCache::getVentureValue() const { return groupSum(kVentureMembers, *this); }
double RedCache::getActivityValue() const { return groupSum(kActivityMembers, *this); }
double RedCache::getCycleActivityValue() const { return groupSum(kCycleActivityMembers, *this); }

// Stores the converted number, not the argument, because getEmailValue accepts only numbers. A
// value that does not convert leaves the old count and raises nothing.
void RedCache::setEmailValue(const Value& value) {
    const auto count = value.toNumber();
    if (!count) return;
    m_AllCache.set("emailCount", *count);
    fire(kEmail, *this);
}
// The value is stored whatever its kind, but the event carries what the getter makes of it, so a
// non-number is announced as 0.
void RedCache::setKillMonsterValue(const Value& value) {
    m_AllCache.set("clickMonsterCount", value);
    fire(kKillMonster, *this);
}
void RedCache::setArenaVaue(const Value& value) {
    m_AllCache.set("arenaCount", value);
    fire(kArena, *this);
}
void RedCache::setEndLess(const Value& value) {
    m_AllCache.set("abyssState", value);
    fire(kEndless, *this);
}
void RedCache::setVentureTrainValue(const Value& value) {
    m_AllCache.set("topGameState", value);
    fire(kVentureTrain, *this);
}
// The first argument goes to influenceSearchType and the second to influenceSearch. A nil leaves
// its key untouched, so one can be updated alone; the event is raised even when both are nil. It
// carries the whole guild total, not just the search part.
void RedCache::setUnionSearchValue(const Value& researchPossible, const Value& boxes) {
    if (!researchPossible.isNil()) m_AllCache.set("influenceSearchType", researchPossible);
    if (!boxes.isNil()) m_AllCache.set("influenceSearch", boxes);
    fire(kUnion, *this);
}
// A given held count replaces the remembered one, which is how the number is corrected after
// tickets are gained or spent.
void RedCache::setLuckyExtractValue(const Value& held, const Value& freeDraw) {
    if (!held.isNil()) m_AllCache.set("luckyextractCount", held);
    if (!freeDraw.isNil()) m_AllCache.set("pushLingShu", freeDraw);
    fire(kLuckyExtract, *this);
}
void RedCache::setBagValueByType(const Value& type, double value, bool notRefresh) {
    const auto key = type.toKey();
    if (!key) return;
    Value counts = m_AllCache.get(kBagCountList);
    if (!counts.isTable()) {
        counts = Value::table();
        // The new table is put into the store before it is filled, and counts is not stored again
        // after the write below. This relies on both handles referring to the same table.
        m_AllCache.set(kBagCountList, counts);
    }
    counts.set(*key, value);
    // Added up afresh over all types, so replacing a count cannot add it twice. With counts 2 and
    // 3, setting the first to 5 gives a total of 8, not 10.
    double total = 0;
    counts.asTable()->forEach(
        [&](const Key&, const Value& count) { total += count.toNumber().value_or(0); });
    m_AllCache.set(kBagAllCount, total);
    if (!notRefresh) fire(kBag, *this);
}
// Reads the current count, 0 for a new type, and stores the sum: 2 with a delta of 3 becomes 5.
// The total is updated too, but silently, so a caller adding many objects can call refreshBag once
// at the end. There is no lower limit on a negative delta.
void RedCache::addBagValueByType(const Value& type, double delta) {
    setBagValueByType(type, getBagValueByType(type) + delta, true);
}
void RedCache::refreshBag() { fire(kBag, *this); }
void RedCache::refreshChat() { fire(kChat, *this); }

// The member's payload is ignored and the group event carries an empty table; a screen gets the
// sum from getVentureValue. The other two handlers work the same way with their own getters.
void RedCache::onVentureMember(const platform::Args&) { fire(kVenture, *this); }
void RedCache::onActivityMember(const platform::Args&) { fire(kActivity, *this); }
void RedCache::onCycleActivityMember(const platform::Args&) { fire(kCycleActivity, *this); }

}  // namespace qorble
