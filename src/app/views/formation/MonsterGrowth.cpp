/*
 * Holds the stateless rules and drawing helpers that the monster growth screens share. The
 * predicates build on each other: isFresh defines an ungrown monster and isEvolveMaterial adds the
 * same star and a different id. The drawing goes through stageRow, and rereadAndReselect is the
 * step after a server reply that also refreshes an open team screen.
 */
#include "app/views/formation/MonsterGrowth.h"

#include <algorithm>

#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/core/BaseUI.h"
#include "app/manager/ViewManager.h"
#include "app/views/formation/ChipRules.h"
#include "app/views/formation/FormationView.h"
#include "app/views/formation/TeamUi.h"

namespace qorble::MonsterGrowth {

using platform::Value;

double power(double att, double hp) { return att * 0.515 + hp * 0.0625; }

// At level 9 with 40 of 100 gathered, a gain of 160 first pays the missing 60 and leaves 100. If
// level 10 needs 100, that reaches level 11 with 0 left; if it needs 120, the result is 10. The
// loop may step to cap + 1 and ask for its need, so the final min is required. A need of 0 never
// lowers rest, and the cap then ends the loop.
double reachableLevel(double level, double exp, double gain, double cap,
                      const std::function<double(double)>& need) {
    if (gain == 0) return level;
    double rest = gain - std::max(0.0, need(level) - exp);
    double after = level;
    while (rest >= 0 && after <= cap) {
        after += 1;
        rest -= need(after);
    }
    return std::min(after, cap);
}

double upgradeNeed(double level, double star) {
    return SysData::getMonsterUpgradeNeedExp(rows::toInt(level), rows::toInt(star));
}

bool isFresh(const Value& monster) {
    return monster.isTable() && rows::num(monster, "index") == 0 &&
           rows::num(monster, "stage") == 1 && rows::num(monster, "level") == 1 &&
           rows::num(monster, "evolveLevel") == 0 && rows::num(monster, "reincarnationNum") == 0;
}

// Without the id test a fresh monster could be offered as its own material.
bool isEvolveMaterial(const Value& candidate, const Value& monster) {
    return isFresh(candidate) && monster.isTable() &&
           candidate.get("id").toText() != monster.get("id").toText() &&
           rows::num(candidate, "star") == rows::num(monster, "star");
}

bool hasGrowth(const Value& monster) {
    return rows::num(monster, "reincarnationNum") > 0 || rows::num(monster, "stage") > 1 ||
           rows::num(monster, "level") > 1 || rows::num(monster, "evolveLevel") > 0;
}

Value stageRow(const Value& monster, const Value& stage) {
    if (!monster.isTable()) return {};
    const Value row = SysData::getMonsterStageBaseData(monster.get("baseMonsterId"), stage);
    return row.isTable() ? row : Value();
}

void showCard(const platform::NodePtr& card, const platform::NodePtr& name, const Value& monster,
              const Value& stage, const Value& plus) {
    const Value row = stageRow(monster, stage);
    if (!row.isTable()) return;
    BaseUI::setImage(card, functions::getMonsterCardIcon(rows::text(row, "icon")));
    std::string text = rows::text(row, "name");
    // Only nil leaves out the suffix; a zero is printed.
    if (!plus.isNil()) text += "+" + plus.toText();
    TeamUi::setText(name, text);
    functions::setTextQualityColor(name, monster.get("star"));
}

Value stepBattleMonster(const Value& shown, int direction) {
    return ChipRules::step(SysData::getAllBattleMonsters(), shown, direction);
}

Value rereadAndReselect(const Value& shown) {
    if (!shown.isTable()) return shown;
    const Value fresh = SysData::getMonsterByBagId(shown.get("id"));
    const Value monster = fresh.isTable() ? fresh : shown;
    if (auto team = ViewManager::getInstance().getViewAs<FormationView>(ViewConst::FORMATION_VIEW())) {
        team->updateSelect(monster.get("id"));
        team->showFightMonsterList();
    }
    return monster;
}

}  // namespace qorble::MonsterGrowth
