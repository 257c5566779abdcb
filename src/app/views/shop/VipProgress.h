#pragma once

// The player's progress to the next VIP level, as the shop's recharge page, the recharge
// screen and the privilege browser show it: experience over the next level's cumulative
// experience, measured from 0.
//
//   const VipProgress p = VipProgress::ofPlayer();
//   bar->setPercent(p.percent);  text(p.exp "/" p.target);  missing(p.missing + "可成为")
//
// A level below 0 counts as 0 and one above 17 as 17. At level 17 there is no next level: the
// target is level 17's own and the bar is full. A target of 0 or less (a VIP-0 profile, whose
// next level needs nothing) is a full bar too, never a division by zero.

#include <string>

namespace qorble {

struct VipProgress {
    static constexpr int kTop = 17;

    int level = 0;
    bool top = false;
    double exp = 0;
    double target = 0;
    double percent = 0;  // 0-100
    double missing = 0;

    static VipProgress ofPlayer();
    static VipProgress of(double vipLevel, double vipExp);
    // The cumulative experience of a VipConfig level; 0 without a row.
    static double levelExp(int level);
};

}  // namespace qorble
