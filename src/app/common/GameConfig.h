#pragma once

// The global tunables: the GameConfig rows the client reads, by id, and the readers' rules over
// their values and `content` lists (prices by purchase count, feature-open levels, team slots,
// scale factors). The values are content of the table; a missing row or a malformed list entry
// gives the fallback named with each query.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace qorble::GameConfig {

// Ids the client reads.
enum Id : int {
    kLuckyDrawCycle = 13,
    kLuckyDrawTicketItem = 15,
    kSlayerTaunts = 23,
    kSlayerTriesPerPurchase = 24,
    kSlayerTryPrices = 25,
    kBlackMarketItem = 31,
    kHornItem = 35,
    kEliteChapterLevel = 36,
    kNightmareChapterLevel = 37,
    kStaminaPrices = 42,
    kStaminaPerPurchase = 43,
    kContactQq = 46,
    kContactMail = 47,
    kContactPhone = 48,
    kChipGoldPerExp = 56,
    kRollingNotice = 57,
    kUnitScaleByStar = 58,
    kSlayerOpen = 901,
    kTechCoreOpen = 904,
    kBattleSlot4 = 905,
    kPartnerSlot1 = 908,
    kOneTapSlayerLevel = 916,
    kHornOpen = 918,
    kArenaOpen = 919,
    kTournamentOpen = 920,
    kUltimateFightOpen = 921,
    kWorkOpen = 922,
    kEndlessTowerOpen = 923,
    kTreasureHuntOpen = 924,
    kCrossServerOpen = 925,
    kRedPacketOpen = 926,
    kGuildDungeonOpen = 927,
    kWorldBossAutoLevel = 928,
    kWorldBossOpen = 929,
    kTeamBonusOpen = 930,
    kGuildFoundingPrice = 1101,
    kGuildDungeonGuildLevel = 1102,
    kGuildDungeonRankRewards = 1103,
    kTowerResetPrices = 1302,
    kTowerSweepCourage = 1307,
    kTowerSweepStars = 1310,
    kArenaTriesPerPurchase = 1403,
    kArenaTaunts = 1404,
    kWorshipReward = 1606,
    kCrossServerRegenMinutes = 1607,
    kWorkHours = 1807,
    kWorkPayoutHours = 1808,
    kRescueWinBonus = 1809,
    kRescueLossBonus = 1810,
    kGalaxyEnergyChip = 1902,
    kInspireCost = 2001,
    kInspireGoods = 2002,
    kInspireAttack = 2003,
    kSpecialInspireCost = 2004,
    kSpecialInspireGoods = 2005,
    kSpecialInspireAttack = 2006,
    kActivityBoxThresholds = 2103,
    kActivityBoxRewards = 2104,
};

// The row of an id, or nil.
platform::Value row(int id);
// The row's `value`; nothing without the row or when it is not a number.
std::optional<double> value(int id);
// The row's `content` text; empty without the row.
std::string content(int id);
// Entry n (from 1) of a number list in `content`; nothing past the end or when not a number.
std::optional<double> listEntry(int id, std::size_t n);
// The `Word` ids of an id list in `content`, as texts, blank entries left out.
std::vector<std::string> idList(int id);

// A price by purchases already made today: entry made + 1, the last entry once the list is
// exhausted; 0 for an empty list or an entry that is not a number (stamina 42, slayer tries 25,
// tower resets 1302).
double priceAfterPurchases(int id, std::int64_t purchasesMade);

// Display scale of a battle unit by its monster's star (58); 1 for a missing or bad entry.
double unitScaleByStar(std::int64_t star);
// The guild-dungeon ranking reward of a rank (1103); 0 past the end of the list.
double guildDungeonRankReward(std::int64_t rank);
// The activity points that open box 1-4 (2103); nothing for a box without a threshold.
std::optional<double> activityBoxThreshold(std::int64_t box);
// The reward entry of activity box i (2104); empty when the list has no such entry.
std::string activityBoxReward(std::int64_t box);

// Feature-open levels. A view entry's open id names the row whose value is the lowest level
// that may open it; an absent id (0 or below) or a row without a number does not gate.
std::optional<double> openLevel(int openCfgId);
bool isOpenAtLevel(int openCfgId, std::int64_t roleLevel);
// The nine features whose open level a level-up reaching exactly `level` announces.
std::vector<int> featuresOpeningAt(std::int64_t level);

// Team slots: indexes 1-3 are always open, 4-6 by rows 905-907, partner indexes 7-12 by rows
// 908-913. Nothing for slots without a gate (1-3) and for indexes outside 1-12.
std::optional<int> teamSlotOpenCfgId(std::int64_t index);
bool isTeamSlotOpen(std::int64_t index, std::int64_t roleLevel);

// Rules with a VIP alternative: level at least the row's value, or the VIP level shown.
bool canOneTapSlay(std::int64_t roleLevel, std::int64_t vipLevel);
bool canWorldBossAutoFight(std::int64_t roleLevel, std::int64_t vipLevel);

// Gold shown for strengthening by chip experience (56), rounded down; 0 without the factor.
std::int64_t chipStrengthenGold(double experience);
// The rolling notice text (57); empty without the row.
std::string rollingNotice();
// The worship reward shown (1606); 11000 without the row.
double worshipReward();
// Payouts of one working period: 1807 ÷ 1808; 0 when either is missing or the divisor is 0.
double workPayoutsPerPeriod();
// The cross-server regeneration countdown: the cool-down modulo minutes (1607) × 60 seconds;
// the cool-down unchanged when the row gives no positive period.
std::int64_t crossServerCountdown(std::int64_t coolDownSeconds);
// The lucky draw's mid-tier counter after one mid-tier draw: one less, and the cycle (13)
// again on reaching 0.
std::int64_t luckyDrawCounterAfterMidTier(std::int64_t counter);
// "+N%" of a rescue bonus row (1809 won, 1810 lost); empty without the row.
std::string rescueBonusText(int id);

}  // namespace qorble::GameConfig
