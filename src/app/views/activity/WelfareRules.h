#pragma once

// The arithmetic of the welfare and event pages, kept apart from their screens so that each
// rule is tested on its own: where the sign-in puts a day and how its highlight runs, how the
// wheel turns to a sector, how the level tiers sort, and the VIP shop's offers by level.
//
//   welfare::signSlotOfDay(2);                          // 4: day 2 sits in slot 4
//   auto run = welfare::highlightRun({1, 2, 3}, 3);     // days highlighted step by step
//   auto spin = welfare::spinTo(0, 1, 0);               // 1080 degrees, first step 107
//   welfare::levelSortKey(welfare::levelStatus(true, false), 3);   // 3: claimable first

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble::welfare {

// --- luxury sign-in ---------------------------------------------------------------------------
inline constexpr int kSignDays = 7;
// Day i (1-7) is shown in slot kSignSlots[i - 1].
inline constexpr std::array<int, kSignDays> kSignSlots{1, 4, 7, 5, 2, 6, 3};
// The slot of a day 1-7; nothing for any other day.
std::optional<int> signSlotOfDay(std::int64_t day);

// The days highlighted by the steps of a sign-in's run, step 1 first; the last one is where it
// stops. Step k highlights candidate (k mod n) + 1 of the unclaimed days (in day order), and
// the run stops on the only candidate, or else at the first step from 15 on that highlights the
// target. Empty (no run at all) when the target is not among the candidates: such a run would
// never stop, and with no candidate at all it has nothing to step over.
std::vector<int> highlightRun(const std::vector<int>& candidates, std::int64_t targetDay);
inline constexpr int kHighlightMinSteps = 15;
// Seconds between step k and step k + 1.
inline constexpr double highlightStepDelay(int k) { return 0.03 * k; }

// --- lucky wheel ------------------------------------------------------------------------------
inline constexpr int kWheelPrizes = 6;
inline constexpr int kSpinSteps = 20;
inline constexpr double kSpinStepSeconds = 0.3;
// Prize i (1-6) sits in sector kWheelSectors[i - 1].
inline constexpr std::array<int, kWheelPrizes> kWheelSectors{1, 6, 5, 4, 3, 2};
// How far a stop may fall from a sector's middle, in whole degrees either way.
inline constexpr int kSpinJitter = 23;

// The wheel's `award`: an unread first field, the six prizes, the cost per draw of each item.
struct WheelAward {
    std::vector<std::string> prizes;  // reward entries "type&id&count", prize 1 first
    std::vector<std::string> costs;   // the same, the count being what one draw needs
};
// Blank entries are dropped; fields that are missing give empty lists.
WheelAward parseWheelAward(std::string_view award);
// Prize id (the entry's second field) -> sector; of two prizes with one id the later wins.
// Entries past the sixth, or without a whole id, have no sector.
std::map<std::int64_t, int> prizeSectors(const std::vector<std::string>& prizes);

// A whole number from low to high, both included: the wheel's jitter. Tests give their own.
using RandomSource = std::function<int(int low, int high)>;
// The shared generator of the platform.
RandomSource sharedRandom();

struct Spin {
    double target = 0;  // the wheel's angle when it stops, counterclockwise from its start
    double total = 0;   // degrees turned
    std::array<double, kSpinSteps> steps{};  // degrees of each 0.3 s step, shrinking to 1
};
// Turning from the current angle to sector s (1-6) with the jitter r: target (s - 1) x 60 + r,
// three full turns plus the way from the current angle to it, in steps 1 + c x (20 - j) with
// c = (total - 20) / 190, which add up to total.
Spin spinTo(double currentAngle, int sector, int r);

// --- level reward -----------------------------------------------------------------------------
inline constexpr int kLevelClaimable = 0;
inline constexpr int kLevelNotYet = 1;
inline constexpr int kLevelClaimed = 2;
int levelStatus(bool reached, bool claimed);
// status x 100 + id: claimable, then not yet reached, then claimed, each by id while ids stay
// below 100.
double levelSortKey(int status, double id);

// --- rich text ------------------------------------------------------------------------------
// A server value for a number placeholder of marked-up text: the number when it reads as one,
// else its text escaped, so that it shows as it came and never as markup.
platform::Value richNumber(const platform::Value& value);

// --- VIP shop ---------------------------------------------------------------------------------
struct VipOffers {
    std::map<std::int64_t, platform::Value> byLevel;  // the offers by their `vipLevel`
    int levels = 0;                                   // levels 1, 2, ... held without a gap
};
VipOffers indexVipOffers(const platform::Value& list);

}  // namespace qorble::welfare
