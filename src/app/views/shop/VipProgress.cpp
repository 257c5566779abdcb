/*
 * Computes VIP progress from a level and an experience value, using VipConfig for the target.
 */
#include "app/views/shop/VipProgress.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/RowUtils.h"

namespace qorble {

double VipProgress::levelExp(int level) {
    return rows::num(Cache::__getBaseDataById__("VipConfig", level), "vipExp");
}

VipProgress VipProgress::of(double vipLevel, double vipExp) {
    VipProgress p;
    // Clamping precedes the cast, so a huge level cannot overflow int; a non-finite one counts as
    // 0.
    p.level = std::isfinite(vipLevel) ? static_cast<int>(std::clamp(vipLevel, 0.0, double(kTop))) : 0;
    p.top = p.level >= kTop;
    p.exp = std::isfinite(vipExp) ? vipExp : 0;
    p.target = levelExp(p.top ? kTop : p.level + 1);
    // 150 of 600 gives 25; the target is tested before the division.
    p.percent = p.top || p.target <= 0 ? 100 : std::clamp(p.exp / p.target * 100, 0.0, 100.0);
    p.missing = p.target - p.exp;
    return p;
}

VipProgress VipProgress::ofPlayer() {
    return of(Player::getVipLevel().toNumber().value_or(0), Player::getVipExp().toNumber().value_or(0));
}

}  // namespace qorble
