#pragma once

// The red-dot store (class `RedCache`): the numbers behind every notification badge. The
// server's red-point pushes merge into one table under the server's own field names; each push
// then announces the badge its `pushType` names with a "global_red_" event, and screens re-read
// the getters. A few counters are the client's own (new objects per bag type, held lucky-draw
// tickets). The store never touches a widget.
//
//   RedCache::getInstance().addCache(push);      // {pushType = 3, taskCount = 2}
//   // -> "global_red_task" with 2; later getTaskValue() == 2
//
// Values are stored as received; getters read numbers, or their default when the value is
// absent or of another kind. Three groups (adventure, welfare activities, limited-time events)
// raise their own event whenever one of their members' events fires.

#include <string_view>

#include "app/order/GameObject.h"
#include "platform/Value.h"

namespace qorble {

// The push types that name a badge; `UNION` is a set.
namespace RED_PUSH_TYPE {
inline constexpr int UPGRADE = 2;
inline constexpr int TASK = 3;
inline constexpr int ACHIEVEMENT = 4;
inline constexpr int EMAIL = 6;
inline constexpr int FATIGUE = 7;
inline constexpr int COMPOUND = 8;
inline constexpr int TRAIN = 11;
inline constexpr int LOGIN_AWARD = 12;
inline constexpr int KILL_MONSTER = 13;
inline constexpr int ARENA = 14;
inline constexpr int VIP_GIFT = 15;
inline constexpr int ENDLESS = 17;
inline constexpr int VENTURE_TRAIN = 18;
inline constexpr int ZHAOCAI = 19;
inline constexpr int ACTFATIGUE = 20;
inline constexpr int TASK_ADD = 25;
inline constexpr int EVERYDAYGIFT = 26;
inline constexpr int SINGLERECHARGE = 27;
inline constexpr int CUMURECHARGE = 28;
inline constexpr int VIPSHOP = 29;
inline constexpr int MONTHCARD = 30;
inline constexpr int LEVELGIFT = 31;
inline constexpr int SINGLEREBATE = 32;
inline constexpr int ACCUMUREBATE = 33;
inline constexpr int CONSUMAWARDS = 34;
inline constexpr int SEVENSTARAWARDS = 35;
inline constexpr int HOSTLEVEL = 36;
inline constexpr int CINDERVALE = 37;
inline constexpr int NEWLAND = 38;
inline constexpr int ENDFIGHT = 39;
inline constexpr int WORLD_BOSS = 40;
inline constexpr int LUXURYSIGN = 41;
inline constexpr int LUCKYEXTRACT = 42;
inline constexpr int MAX_SPEED = 43;
inline constexpr int ALL_CACHE = 999;
inline constexpr int UNION[] = {9, 10, 21, 22, 23, 24};
bool isUnion(int type);
}  // namespace RED_PUSH_TYPE

class RedCache : public GameObject {
    PLATFORM_METHODS(RedCache)
  public:
    using Value = platform::Value;

    // The store of this start, made on first use.
    static RedCache& getInstance();

    RedCache();
    void myRelease() override;

    // A red-point push: every key merged in, then one action by its pushType (0 refills the
    // profile, 2 announces a level-up, 4 may open the achievement notice, 999 refreshes every
    // badge, any other listed type announces its badge, an unlisted type nothing).
    void addCache(const Value& push);
    // The merged table (m_AllCache), keys as the server names them.
    const Value& allCache() const { return m_AllCache; }

    // Getters: numbers, 0 by default unless noted.
    Value getUpgradeValue() const;  // the level-up record, nil when absent
    double getTaskValue() const;
    double getAchievementValue() const;
    double getEmailValue() const;
    double getFatigueValue() const;
    double getCompoundValue() const;
    double getUnionValue() const;  // the guild total
    double getUnionNewValue() const;
    double getUnionPassValue() const;
    double getUnionSearchValue() const;
    double getTrainValue() const;
    double getLoginAwardValue() const;  // 1 when today's award is unclaimed (state 0)
    double getKillMonsterValue() const;
    Value getArenaValue() const;  // nil when absent
    double getVipGiftValue() const;
    double getEndlessValue() const;
    double getVentureTrainValue() const;
    double getZhaoCaiValue() const;
    double getActFatigueValue() const;
    double getEverydayGiftValue() const;
    double getSingleRechargeValue() const;
    double getCumuRechargeValue() const;
    double getVipShopValue() const;
    double getMonthCardValue() const;
    double getLevelGiftValue() const;
    double getSingleRebateValue() const;
    double getAccumuRebateValue() const;
    double getConsumAwardsValue() const;
    double getSevenStarValue() const;
    double getHostLevelValue() const;
    double getCindervaleValue() const;
    double getNewLandValue() const;
    double getEndFightValue() const;
    double getWorldBossValue() const;
    double getLuxurySignValue() const;
    // Held tickets: counted once from the item cache (0, not remembered, before it exists).
    double getLuckyExtractValue() const;
    double getLuckyExtractAllValue() const;  // held tickets + the free draw
    double getMaxSpeed() const;              // 1 when absent
    double getChatValue() const;             // unread chat messages
    double getBagValue() const;              // new objects over every bag type
    double getBagValueByType(const Value& type) const;
    Value getMaxChapterIdList() const;  // nil when absent
    double getVentureValue() const;
    double getActivityValue() const;
    double getCycleActivityValue() const;

    // Setters: each stores, then announces its badge (unless noted).
    void setEmailValue(const Value& value);  // only a value that reads as a number
    void setKillMonsterValue(const Value& value);
    void setArenaVaue(const Value& value);
    void setEndLess(const Value& value);
    void setVentureTrainValue(const Value& value);
    // Each given (non-nil) argument: research possible, boxes to claim.
    void setUnionSearchValue(const Value& researchPossible, const Value& boxes = {});
    // Each given argument: tickets held, free draw available.
    void setLuckyExtractValue(const Value& held, const Value& freeDraw = {});
    // The bag type's count of new objects, then the total; announces unless notRefresh.
    void setBagValueByType(const Value& type, double value, bool notRefresh = false);
    // Grows a bag type's count; announces nothing.
    void addBagValueByType(const Value& type, double delta);
    void refreshBag();
    void refreshChat();

    // Group members' events land here (method table).
    void onVentureMember(const platform::Args& args);
    void onActivityMember(const platform::Args& args);
    void onCycleActivityMember(const platform::Args& args);

  private:
    double number(std::string_view key, double fallback = 0) const;
    void refreshAll();

    Value m_AllCache = Value::table();
};

}  // namespace qorble
