#pragma once

// Shop, recharge and VIP tables: key formulas, VIP progress, the privilege page's sections and
// the orderings and prices of the shop pages.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace qorble::ShopVipTables {

inline constexpr std::int64_t kTopVipLevel = 17;
inline constexpr std::int64_t kUpgradeStoneItem = 1002;

// VipShopConfig: (days − 1) × 17 + vipLevel.
std::int64_t vipShopId(std::int64_t days, std::int64_t vipLevel);
// VipBuffConfig: level × 100 + position, and back.
std::int64_t vipBuffId(std::int64_t vipLevel, std::int64_t position);
std::int64_t vipLevelOfBuff(std::int64_t buffId);
std::int64_t positionOfBuff(std::int64_t buffId);

// The VIP bar: full at the top level; otherwise the experience of the next level and what is
// still needed (at least 0).
struct VipProgress {
    bool full = false;
    double nextExp = 0;
    double needed = 0;
};
VipProgress vipProgress(std::int64_t vipLevel, double vipExp);

// The privilege page of a VIP level: the texts of sections 1 (privileges), 2 (dungeons) and
// 4 (arena), each line its number within the section, "." and the line, joined by "\n"; lines
// of `introType` 0, or of a value outside 1, 2 and 4, are listed nowhere. Every section is there,
// empty when it has no lines.
std::map<int, std::string> privilegeSections(std::int64_t vipLevel);
// The fixed line of the offers section: "可购买VIP" + level + "礼包".
std::string offersLine(std::int64_t vipLevel);

// The upgrade-stone prompt: count × the price of the first ShopConfig row selling item 1002;
// 0 without such a row.
double upgradeStonePrice(double count);

// The recharge packages by `costRMB`, highest first.
std::vector<platform::Value> rechargePackages();
// The list position a price scrolls to: the `id` of the package of that price, else 1.
std::int64_t rechargePosition(double costRmb);
// The first-purchase bonus of a package: its `getDiamonds` unless that amount is in the
// server's list of packages bought once; 0 then.
double firstPurchaseBonus(const platform::Value& package, const std::vector<double>& boughtAmounts);

// The VIP gift page: packs by `id`, the bought ones moved to the end, each with its button.
struct GiftPack {
    platform::Value row;
    bool bought = false;
    bool buyEnabled = false;
};
std::vector<GiftPack> vipGiftPage(const std::set<std::int64_t>& boughtIds, std::int64_t vipLevel);

// The reward entries a discount offer shows: the first three of its `goods`, as texts.
std::vector<std::string> discountGoodsShown(const platform::Value& discountRow);

}  // namespace qorble::ShopVipTables
