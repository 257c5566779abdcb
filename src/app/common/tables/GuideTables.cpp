/*
 * Reads goto and guide rows to build the tutorial's step list and the steps of a jump. jumpRun
 * drives the jump side: gotoSteps gives the ids, each id is looked up in the guide table, and
 * checkOpenViewStep may refuse the step. What depends on the player comes in through JumpContext,
 * whose callbacks may be unset. A run is all or nothing, so a refusal or an unknown step leaves no
 * steps in it.
 */
#include "app/common/tables/GuideTables.h"

#include <algorithm>
#include <map>

#include "app/common/GameConfig.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"

namespace qorble::GuideTables {

using platform::Value;

std::optional<std::string_view> orderNameOfStep(const Value& step) {
    const auto type = rows::optNum(step, "type");
    if (!type) return std::nullopt;
    if (*type == kNormalButton) return "GuideNormalButton";
    if (*type == kScrollButton) return "GuideScrollButton";
    if (*type == kDialogue) return "GuideDialogue";
    if (*type == kPage) return "GuidePage";
    if (*type == kOpenView) return "GuideOpenView";
    return std::nullopt;
}

bool recordsProgress(const Value& step, bool inJumpRun) {
    return !inJumpRun && rows::fieldIs(step, "verifyType", 1);
}

bool swallowsOutsideTouches(const Value& step) { return rows::num(step, "force") != 0; }

std::array<std::int64_t, 2> passDropSteps(std::int64_t gotoId) {
    // Entry 12 gives steps 121 and 122.
    return {gotoId * 10 + 1, gotoId * 10 + 2};
}

std::vector<std::int64_t> gotoSteps(const Value& gotoRow) {
    const std::string logic = rows::text(gotoRow, "gotoLogic");
    if (logic.empty()) return {};
    return rows::integerList(logic);
}

std::vector<Value> tutorialSteps(const Value& guideTable) {
    std::vector<Value> steps = rows::filterRows(guideTable, [](const Value& row) {
        // Rows without a numeric id are dropped here, since id is the key the list is sorted by
        // below.
        return rows::optNum(row, "id").has_value() && !rows::fieldIs(row, "group", -1);
    });
    rows::sortByField(steps, "id");
    return steps;
}

std::optional<std::array<std::int64_t, 3>> passSelectParam(std::string_view param) {
    const auto parts = rows::split(param, '&');
    // "1&2&3" gives {1, 2, 3}; "1&2" or "1&x&3" gives nothing, so a partly read pass is never
    // returned.
    if (parts.size() != 3) return std::nullopt;
    std::array<std::int64_t, 3> values{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = rows::integer(parts[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    return values;
}

// The checks run in the order pass, guild, level, and the first to fail decides the tip. Steps of
// another type pass at once.
std::optional<JumpRefusal> checkOpenViewStep(const Value& step, const JumpContext& context) {
    if (!rows::fieldIs(step, "type", kOpenView)) return std::nullopt;
    const std::string ui = rows::text(step, "ui");
    if (ui == "FIGHT_PASS_SELECT") {
        const auto pass = passSelectParam(rows::text(step, "param"));
        // An unreadable param or an unset passReached counts as not reached. Testing pass first
        // also keeps the dereferences below from touching an empty optional.
        if (!pass || !context.passReached ||
            !context.passReached((*pass)[0], (*pass)[1], (*pass)[2])) {
            return JumpRefusal{kPassNotReachedTip, std::nullopt};
        }
    }
    // Unlike passReached, an unset isGuildView lets the step through this check.
    if (context.isGuildView && context.isGuildView(ui) && !context.hasGuild) {
        return JumpRefusal{kNeedsGuildTip, std::nullopt};
    }
    const int openId = context.openCfgIdOf ? context.openCfgIdOf(ui) : 0;
    if (!GameConfig::isOpenAtLevel(openId, context.roleLevel)) {
        return JumpRefusal{kLevelGateTip, GameConfig::openLevel(openId)};
    }
    return std::nullopt;
}

JumpRun jumpRun(const Value& gotoRow, const Value& guideTable, const JumpContext& context) {
    JumpRun run;
    for (const std::int64_t id : gotoSteps(gotoRow)) {
        const Value step = guideTable.get(Value(id).toText());
        // An unknown id drops the steps gathered so far and returns a run without a refusal, so
        // callers must tell an empty run from a refused one by the refusal field.
        if (!step.isTable()) return {};
        if (auto refusal = checkOpenViewStep(step, context)) {
            // Steps before the refused one were already added and must go, or the jump could start
            // and stop halfway.
            run.steps.clear();
            run.refusal = refusal;
            return run;
        }
        run.steps.push_back(step);
    }
    return run;
}

Value firstGuideEquipment() {
    std::vector<Value> monsters = SysData::getAllBattleMonsters();
    rows::sortByField(monsters, "index");
    for (const Value& monster : monsters) {
        const Value worn = SysData::getEquipListByMonsterId(rows::toInt(rows::num(monster, "id")));
        for (int slot = 1; slot <= 6; ++slot) {
            const Value piece = worn.get(slot);
            // Returns the first match, not the best: a 4-star piece in slot 1 wins over a 6-star
            // one in slot 2 or on a later monster.
            if (piece.isTable() && rows::num(piece, "star") > 3) return piece;
        }
    }
    return {};
}

}  // namespace qorble::GuideTables
