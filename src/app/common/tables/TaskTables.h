#pragma once

// Task, achievement, login-bonus and level tables: the login bonus's seven days, the task
// screen's order, achievement reports and the experience bar.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble::TaskTables {

// The login bonus from today: today's row and the next six along `nextId`. The walk ends early
// at a missing row or a row already shown, so a damaged chain shows fewer days, never loops.
std::vector<platform::Value> loginBonusDays(std::int64_t today);
// The labels of the seven places: "" for today, then "明日", "后天", "3日" ... "6日".
std::string_view loginDayLabel(std::size_t place);
// The VIP level whose double-reward badge a day shows: 2, 3 or 4, else 2.
std::int64_t doubleRewardBadgeLevel(const platform::Value& loginRow);

// The experience bar of a role level: experience ÷ the level's `exp`, within 0 and 1; 0 without
// the row or a positive `exp`.
double levelExpRatio(std::int64_t roleLevel, double exp);

// Task states: 0 in progress (go button), 1 claimable, 2 claimed.
// The task screen's order: claimable first, then in progress, then claimed (stable).
void orderTasks(std::vector<platform::Value>& taskRecords);

// The achievement ids of a completion report, ids joined by ";", with the rows found; ids
// without a row are left out.
std::vector<platform::Value> completedAchievements(std::string_view report);

}  // namespace qorble::TaskTables
