/*
 * Selects, parses and sorts activity rows for the strips, the wheel and the reward pages. Rows
 * come from Cache or from the caller, and the RowUtils helpers read their fields. The state
 * constants of the header link dailyGiftState with the two Tier sorts, while level tiers carry two
 * flags instead.
 */
#include "app/common/tables/ActivityTables.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/common/RowUtils.h"
#include "app/cache/Cache.h"

namespace qorble::ActivityTables {

using platform::Value;

namespace {

std::vector<Value> byOrder(std::vector<Value> rows) {
    rows::sortByField(rows, "order");
    return rows;
}

// The constants do not sort in display order by value, so they are mapped: claimable 0, not
// claimable 1, claimed 2. Any unknown state ranks with not claimable.
int claimRank(int state) {
    if (state == kClaimable) return 0;
    if (state == kClaimed) return 2;
    return 1;
}

}  // namespace

std::vector<Value> welfareStrip() {
    return byOrder(rows::filterRows(Cache::getActivityConfig(), [](const Value& row) {
        return rows::fieldIs(row, "type", 1) && rows::num(row, "order") > 0;
    }));
}

std::vector<Value> eventStrip(double serverTimeMs) {
    return byOrder(rows::filterRows(Cache::getActivityConfig(), [&](const Value& row) {
        const double type = rows::num(row, "type");
        const auto start = rows::optNum(row, "starttime");
        const auto end = rows::optNum(row, "endtime");
        // A row lacking either date is left out, since both optionals must hold a value before
        // they are compared.
        return (type == 2 || type == 3) && start && end && *start <= serverTimeMs &&
               serverTimeMs <= *end;
    }));
}

Value firstRechargeRow() {
    return Cache::getActivityConfig().get(Value(kFirstRechargeRow).toText());
}

std::string stripIcon(const Value& activityRow) {
    std::string icon = rows::text(activityRow, "icon");
    // One character goes at most: "##a" becomes "#a".
    if (!icon.empty() && icon.front() == '#') icon.erase(0, 1);
    return icon;
}

std::int64_t secondsLeft(const Value& activityRow, double serverTimeMs) {
    const double left = rows::num(activityRow, "endtime") - serverTimeMs;
    // With 1999 ms left the result is 1; with 999 ms it is already 0, although the end has not
    // passed.
    return left > 0 ? rows::toInt(std::floor(left / 1000)) : 0;
}

std::optional<Wheel> parseWheel(std::string_view award) {
    const auto parts = rows::split(award, '|');
    if (parts.size() != 3) return std::nullopt;
    Wheel wheel;
    // Up to seven entries are taken although six are required, so a list that is too long fails
    // the size check below instead of being cut to a valid six.
    wheel.prizes = rows::firstEntries(parts[1], 7);
    wheel.costs = rows::firstEntries(parts[2], static_cast<std::size_t>(-1));
    if (wheel.prizes.size() != 6) return std::nullopt;
    std::set<std::int64_t> ids;
    for (const std::string& prize : wheel.prizes) {
        const auto pieces = rows::split(prize, '&');
        const auto id = pieces.size() >= 2 ? rows::integer(pieces[1]) : std::nullopt;
        // insert reports false for an id already seen. Ids must differ because wheelSlotOf finds a
        // slot by id alone and stops at the first match.
        if (!id || !ids.insert(*id).second) return std::nullopt;
    }
    return wheel;
}

std::optional<int> wheelSlotOf(const Wheel& wheel, std::int64_t prizeId) {
    for (std::size_t i = 0; i < wheel.prizes.size(); ++i) {
        const auto pieces = rows::split(wheel.prizes[i], '&');
        if (pieces.size() >= 2 && rows::integer(pieces[1]) == prizeId)
            return static_cast<int>(i + 1);
    }
    return std::nullopt;
}

std::size_t entriesShown(std::string_view tierTable) {
    const bool daily = tierTable == "EverydayGiftConfig" || tierTable == "SingleRechargeConfig" ||
                       tierTable == "CumulativeRechargeConfig";
    return daily ? 4 : 3;
}

double claimsLeft(const Value& tierRow, double claimed) {
    // With times 3 and 5 claimed the difference is -2, which the lower bound turns into 0.
    return std::max(0.0, rows::num(tierRow, "times") - claimed);
}

// The tier id is compared with the day number. On day 5, tier 4 counts as claimed whether or not
// it was taken, tier 5 gets todayState, and tier 6 is not claimable.
int dailyGiftState(const Value& tierRow, std::int64_t today, int todayState) {
    const double id = rows::num(tierRow, "id");
    if (id < static_cast<double>(today)) return kClaimed;
    if (id == static_cast<double>(today)) return todayState;
    return kNotClaimable;
}

void orderDailyTiers(std::vector<Tier>& tiers) {
    // Only claimable tiers are set apart; the rest mix by id. Tiers 1 claimed, 2 claimable and 3
    // not claimable come out as 2, 1, 3.
    std::stable_sort(tiers.begin(), tiers.end(), [](const Tier& a, const Tier& b) {
        const bool ca = a.state == kClaimable;
        const bool cb = b.state == kClaimable;
        if (ca != cb) return ca;
        return rows::num(a.row, "id") < rows::num(b.row, "id");
    });
}

void orderEventTiers(std::vector<Tier>& tiers) {
    // Unlike the daily order, claimed tiers sink to the end: the same three tiers come out as 2,
    // 3, 1.
    std::stable_sort(tiers.begin(), tiers.end(), [](const Tier& a, const Tier& b) {
        if (claimRank(a.state) != claimRank(b.state))
            return claimRank(a.state) < claimRank(b.state);
        return rows::num(a.row, "id") < rows::num(b.row, "id");
    });
}

void orderLevelTiers(std::vector<LevelTier>& tiers) {
    // The claimed flag is tested first, so a tier both reached and claimed goes last. Ids are not
    // compared; the stable sort keeps the incoming order within a rank.
    const auto rank = [](const LevelTier& t) { return t.claimed ? 2 : (t.reached ? 0 : 1); };
    std::stable_sort(tiers.begin(), tiers.end(),
                     [&](const LevelTier& a, const LevelTier& b) { return rank(a) < rank(b); });
}

Value levelAwardByRequirement(std::int64_t requirementId) {
    return rows::firstMatch(Cache::getLevelAwardCfg(), {{"requirementId", requirementId}});
}

}  // namespace qorble::ActivityTables
