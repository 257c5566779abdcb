/*
 * Computes what shop, recharge and VIP pages display from rows read through Cache on each call. It
 * keeps no state of its own, so the player's side (VIP level and experience, amounts and gift ids
 * already bought) is passed in by the caller. Row ids are built and taken apart by plain
 * arithmetic, while the page builders copy rows out of a table, then sort, filter or flag the
 * copies.
 */
#include "app/common/tables/ShopVipTables.h"

#include <algorithm>

#include "app/common/RowUtils.h"
#include "app/cache/Cache.h"

namespace qorble::ShopVipTables {

using platform::Value;

std::int64_t vipShopId(std::int64_t days, std::int64_t vipLevel) {
    // Each day takes a block of 17 ids: day 1 gives 1 to 17 and day 2, level 3 gives 20. Levels
    // must stay within 1 to 17, since level 0 of day 2 would land on 17, the id of day 1, level
    // 17.
    return (days - 1) * 17 + vipLevel;
}
std::int64_t vipBuffId(std::int64_t vipLevel, std::int64_t position) {
    // Level 3, position 5 gives 305, which divides back into 3 and 5. The round trip holds for
    // positions 0 to 99.
    return vipLevel * 100 + position;
}
std::int64_t vipLevelOfBuff(std::int64_t buffId) { return buffId / 100; }
std::int64_t positionOfBuff(std::int64_t buffId) { return buffId % 100; }

VipProgress vipProgress(std::int64_t vipLevel, double vipExp) {
    VipProgress progress;
    // Returning here leaves both amounts at 0 and avoids looking up a level above the top one.
    if (vipLevel >= kTopVipLevel) {
        progress.full = true;
        return progress;
    }
    const Value next = Cache::getVipConfig().get(Value(vipLevel + 1).toText());
    progress.nextExp = rows::num(next, "vipExp");
    progress.needed = std::max(0.0, progress.nextExp - vipExp);
    return progress;
}

std::map<int, std::string> privilegeSections(std::int64_t vipLevel) {
    // The keys created here decide which sections exist; a line whose type is not among them is
    // dropped below.
    std::map<int, std::string> sections{{1, ""}, {2, ""}, {4, ""}};
    std::map<int, int> counts;
    const Value level = Cache::getVipConfig().get(Value(vipLevel).toText());
    const Value lines = Cache::getVipBuffConfig();
    const std::string privileges = rows::text(level, "privilegeAttribute");
    for (const std::string_view id : rows::split(privileges, ';')) {
        const std::string_view key = rows::trim(id);
        if (key.empty()) continue;
        const Value line = lines.get(key);
        const int section = static_cast<int>(rows::toInt(rows::num(line, "introType")));
        const auto it = sections.find(section);
        if (it == sections.end()) continue;
        if (!it->second.empty()) it->second += "\n";
        // The counter belongs to the section, not to the whole list: lines of types 1, 2, 1 are
        // numbered 1 and 2 in section 1, and 1 in section 2. Dropped lines use up no number.
        it->second += std::to_string(++counts[section]) + "." + rows::text(line, "intro");
    }
    return sections;
}

std::string offersLine(std::int64_t vipLevel) {
    return "可购买VIP" + std::to_string(vipLevel) + "礼包";
}

double upgradeStonePrice(double count) {
    const Value row =
        rows::firstMatch(Cache::getShopConfig(), {{"baseOutfitId", kUpgradeStoneItem}});
    return count * rows::num(row, "price");
}

std::vector<Value> rechargePackages() {
    std::vector<Value> packages = rows::rowsOf(Cache::getRechargeConfig());
    std::stable_sort(packages.begin(), packages.end(), [](const Value& a, const Value& b) {
        return rows::num(a, "costRMB") > rows::num(b, "costRMB");
    });
    return packages;
}

std::int64_t rechargePosition(double costRmb) {
    const Value package = rows::firstRow(Cache::getRechargeConfig(), [&](const Value& r) {
        return rows::fieldIs(r, "costRMB", costRmb);
    });
    // Covers both a price no package has and a package without an id.
    const auto id = rows::optNum(package, "id");
    return id ? rows::toInt(*id) : 1;
}

double firstPurchaseBonus(const Value& package, const std::vector<double>& boughtAmounts) {
    const double diamonds = rows::num(package, "getDiamonds");
    // Purchases are matched by diamond amount, not by package id, so packages granting the same
    // amount share one bonus.
    return std::find(boughtAmounts.begin(), boughtAmounts.end(), diamonds) == boughtAmounts.end()
               ? diamonds
               : 0;
}

std::vector<GiftPack> vipGiftPage(const std::set<std::int64_t>& boughtIds, std::int64_t vipLevel) {
    std::vector<Value> packs = rows::rowsOf(Cache::getVipGiftConfig());
    rows::sortByField(packs, "id");
    std::vector<GiftPack> page;
    for (const Value& row : packs) {
        GiftPack pack{row, boughtIds.count(rows::toInt(rows::num(row, "id"))) > 0, false};
        pack.buyEnabled =
            !pack.bought && rows::num(row, "vipLevel") <= static_cast<double>(vipLevel);
        page.push_back(pack);
    }
    // A stable partition keeps the id order inside both groups: ids 1, 2, 3 with 2 bought become
    // 1, 3, 2.
    std::stable_partition(page.begin(), page.end(), [](const GiftPack& p) { return !p.bought; });
    return page;
}

std::vector<std::string> discountGoodsShown(const Value& discountRow) {
    return rows::firstEntries(rows::text(discountRow, "goods"), 3);
}

}  // namespace qorble::ShopVipTables
