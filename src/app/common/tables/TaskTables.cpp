/*
 * Answers the questions of the task, login-bonus and level screens with small stateless lookups.
 * Most functions take a row or id, read fields through the rows helpers and fall back to a fixed
 * result when a value is unusable; orderTasks instead rearranges the caller's list in place.
 */
#include "app/common/tables/TaskTables.h"

#include <algorithm>
#include <array>

#include "app/common/RowUtils.h"
#include "app/cache/Cache.h"

namespace qorble::TaskTables {

using platform::Value;

std::vector<Value> loginBonusDays(std::int64_t today) {
    const Value table = Cache::getLoginAwardData();
    return rows::walkChain(
        today, "nextId", [&](std::int64_t day) { return table.get(Value(day).toText()); }, 7);
}

std::string_view loginDayLabel(std::size_t place) {
    static constexpr std::array<std::string_view, 7> kLabels{"",    "明日", "后天", "3日",
                                                             "4日", "5日",  "6日"};
    // Places past the seventh get the same empty label as today instead of reading beyond the
    // array.
    return place < kLabels.size() ? kLabels[place] : std::string_view();
}

std::int64_t doubleRewardBadgeLevel(const Value& loginRow) {
    const double level = rows::num(loginRow, "doubleAwardVipLevel");
    return level == 2 || level == 3 || level == 4 ? static_cast<std::int64_t>(level) : 2;
}

double levelExpRatio(std::int64_t roleLevel, double exp) {
    const double need = rows::num(Cache::GetLevelConfig(roleLevel), "exp");
    // Guards the division; experience above the requirement, such as 150 of 100, is clamped to a
    // full bar.
    if (need <= 0) return 0;
    return std::clamp(exp / need, 0.0, 1.0);
}

void orderTasks(std::vector<Value>& taskRecords) {
    const auto rank = [](const Value& task) {
        const double state = rows::num(task, "state");
        // States 1, 0, 2 rank 0, 1, 2. Any state other than 1 or 2 sorts with the tasks in
        // progress.
        return state == 1 ? 0 : (state == 2 ? 2 : 1);
    };
    std::stable_sort(taskRecords.begin(), taskRecords.end(),
                     [&](const Value& a, const Value& b) { return rank(a) < rank(b); });
}

std::vector<Value> completedAchievements(std::string_view report) {
    std::vector<Value> achievements;
    for (const std::int64_t id : rows::integerList(report)) {
        const Value row = Cache::getAchievementDataById(id);
        if (row.isTable()) achievements.push_back(row);
    }
    return achievements;
}

}  // namespace qorble::TaskTables
