#pragma once

// Activity and reward-tier tables: the welfare and event strips, the first-recharge row, the
// lucky wheel's form and the rules of the tier pages.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble::ActivityTables {

inline constexpr std::int64_t kFirstRechargeRow = 1011;
inline constexpr int kWheelSubtype = 17;

// The welfare strip: type-1 rows with an `order` above 0, by `order`.
std::vector<platform::Value> welfareStrip();
// The event strip at a server time (ms): type-2 and type-3 rows whose dates hold it, both ends
// included, by `order`.
std::vector<platform::Value> eventStrip(double serverTimeMs);
// The first-recharge reward row (1011), or nil.
platform::Value firstRechargeRow();
// A strip icon's image name: a leading "#" dropped.
std::string stripIcon(const platform::Value& activityRow);
// Seconds from the server time to the row's end, rounded down; 0 once it has passed.
std::int64_t secondsLeft(const platform::Value& activityRow, double serverTimeMs);

// The lucky wheel's `award`: "<id>|<six prizes>|<costs per draw>".
struct Wheel {
    std::vector<std::string> prizes;  // reward entries, in slot order
    std::vector<std::string> costs;   // reward entries, with the amount per draw
};
// Nothing unless the text has three parts and six prizes with different ids.
std::optional<Wheel> parseWheel(std::string_view award);
// The slot (1-6) of a drawn prize, by its id; nothing when no slot holds it.
std::optional<int> wheelSlotOf(const Wheel& wheel, std::int64_t prizeId);

// ---- Reward tiers ----
inline constexpr int kNotClaimable = 0;
inline constexpr int kClaimable = 1;
inline constexpr int kClaimed = 2;
// How many reward entries a tier table's page shows: 4 on the daily pages, 3 elsewhere.
std::size_t entriesShown(std::string_view tierTable);
// The claims left of a tier: `times` minus those claimed, at least 0.
double claimsLeft(const platform::Value& tierRow, double claimed);
// The daily gift of a day: rows before today claimed, today's claimable or claimed by the
// server's state, later rows not claimable.
int dailyGiftState(const platform::Value& tierRow, std::int64_t today, int todayState);
// A tier with its server state, and the orders of the pages.
struct Tier {
    platform::Value row;
    int state = kNotClaimable;
};
// Daily recharge pages: by `id`, claimable tiers moved to the front.
void orderDailyTiers(std::vector<Tier>& tiers);
// Event pages: claimable, then not claimable, then claimed, each by `id`.
void orderEventTiers(std::vector<Tier>& tiers);
// The level gift's tiers, matched by `requirementId`: claimable (reached, not claimed), then not
// reached, then claimed.
struct LevelTier {
    platform::Value row;
    bool reached = false;
    bool claimed = false;
};
void orderLevelTiers(std::vector<LevelTier>& tiers);
// The LevelAwardConfig row of a requirement id; nil when none.
platform::Value levelAwardByRequirement(std::int64_t requirementId);

}  // namespace qorble::ActivityTables
