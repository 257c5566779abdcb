/*
 * Turns plain inputs into the slots, steps, sectors and sort keys of the activity pages. For the
 * wheel, the prizes from parseWheelAward feed prizeSectors, whose sector numbers are the kind
 * spinTo takes. Nothing is kept between calls here; only sharedRandom reaches outside, to the
 * platform's generator.
 */
#include "app/views/activity/WelfareRules.h"

#include <algorithm>

#include "app/common/RowUtils.h"
#include "app/common/XmlParse.h"
#include "platform/Random.h"

namespace qorble::welfare {

using platform::Value;

std::optional<int> signSlotOfDay(std::int64_t day) {
    if (day < 1 || day > kSignDays) return std::nullopt;
    return kSignSlots[static_cast<std::size_t>(day - 1)];
}

std::vector<int> highlightRun(const std::vector<int>& candidates, std::int64_t targetDay) {
    const auto n = static_cast<int>(candidates.size());
    // This check also keeps n above 0 for the modulo below.
    if (std::find(candidates.begin(), candidates.end(), targetDay) == candidates.end()) return {};
    std::vector<int> days;
    for (int k = 1;; ++k) {
        // With {1, 2, 3} and target 3, step 1 shows day 2, and the run ends at step 17, the first
        // from 15 on where k % 3 is 2.
        const int day = candidates[static_cast<std::size_t>(k % n)];
        days.push_back(day);
        if (n == 1 || (k >= kHighlightMinSteps && day == targetDay)) return days;
    }
}

WheelAward parseWheelAward(std::string_view award) {
    const auto parts = rows::split(award, '|');
    WheelAward wheel;
    const auto all = static_cast<std::size_t>(-1);
    if (parts.size() > 1) wheel.prizes = rows::firstEntries(parts[1], all);
    if (parts.size() > 2) wheel.costs = rows::firstEntries(parts[2], all);
    return wheel;
}

std::map<std::int64_t, int> prizeSectors(const std::vector<std::string>& prizes) {
    std::map<std::int64_t, int> sectors;
    for (std::size_t i = 0; i < prizes.size() && i < kWheelSectors.size(); ++i) {
        const auto pieces = rows::split(prizes[i], '&');
        // A second entry "5&12&3" maps id 12 to sector 6.
        if (const auto id = pieces.size() >= 2 ? rows::integer(pieces[1]) : std::nullopt)
            sectors[*id] = kWheelSectors[i];
    }
    return sectors;
}

RandomSource sharedRandom() {
    return [](int low, int high) {
        return static_cast<int>(platform::Random::shared().nextInt(low, high));
    };
}

Spin spinTo(double currentAngle, int sector, int r) {
    Spin spin;
    spin.target = (sector - 1) * 60.0 + r;
    spin.total = 1080 + spin.target - currentAngle;
    // The factors 19 down to 0 add up to 190, so the steps sum to 20 + 190c, which is total.
    const double c = (spin.total - kSpinSteps) / 190;
    for (int j = 1; j <= kSpinSteps; ++j) spin.steps[static_cast<std::size_t>(j - 1)] = 1 + c * (kSpinSteps - j);
    return spin;
}

int levelStatus(bool reached, bool claimed) {
    if (!reached) return kLevelNotYet;
    return claimed ? kLevelClaimed : kLevelClaimable;
}

double levelSortKey(int status, double id) { return status * 100.0 + id; }

Value richNumber(const Value& value) {
    if (const auto number = value.toNumber()) return Value(*number);
    return Value(XmlParse::escapeText(value.toText()));
}

VipOffers indexVipOffers(const Value& list) {
    VipOffers offers;
    for (const Value& offer : rows::rowsOf(list))
        if (const auto level = offer.get("vipLevel").toInt()) offers.byLevel[*level] = offer;
    while (offers.byLevel.count(offers.levels + 1)) ++offers.levels;
    return offers;
}

}  // namespace qorble::welfare
