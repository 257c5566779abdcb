/*
 * Decides whether a jump step may open its view and opens views with the data they need. check
 * gathers the player's level, guild and progress into a context, leaves the decision to
 * GuideTables and turns a refusal into a toast. openView builds its data from the step's param and
 * does not call check itself, so callers that need the rules must ask first.
 */
#include "app/core/guide/GotoManager.h"

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/tables/GuideTables.h"
#include "app/const/ViewConst.h"
#include "app/manager/ViewManager.h"
#include "app/port/ScreenPort.h"

namespace qorble::GotoManager {

using platform::Value;

namespace {

ViewEntryPtr entryOf(const Value& step) { return ViewConst::get(rows::text(step, "ui")); }

std::int64_t wholeField(const Value& row, const char* field) {
    return rows::toInt(rows::num(row, field));
}

}  // namespace

bool isPassReached(std::int64_t chapterType, std::int64_t chapterIndex, std::int64_t passIndex) {
    const Value reached = RedCache::getInstance().getMaxChapterIdList();
    const auto list = reached.asTable();
    if (!list) return false;
    const std::size_t n = list->length();
    // The list is flat, with three entries to a record and indexes from 1. The bound skips an
    // incomplete tail: with 7 entries only the records at 1 and 4 are read.
    for (std::size_t at = 1; at + 2 <= n; at += 3) {
        if (rows::toInt(list->get(static_cast<double>(at)).toNumber().value_or(-1)) != chapterType)
            continue;
        const Value chapter = Cache::getChapterDataByID(list->get(static_cast<double>(at + 1)));
        if (!chapter.isTable()) return false;
        const std::int64_t index = wholeField(chapter, "chapterIndex");
        // A furthest chapter beyond the asked one means its passes are behind the player, and an
        // earlier one means they are still ahead. Only the same chapter needs the pass comparison
        // below.
        if (index != chapterIndex) return index > chapterIndex;
        const auto passes = chapter.get("passIDs").asTable();
        const std::size_t count = passes ? passes->length() : 0;
        const auto passId = list->get(static_cast<double>(at + 2)).toNumber();
        std::size_t position = count;  // a pass id the list lacks counts as the last
        for (std::size_t k = 1; k <= count; ++k) {
            if (passId && passes->get(static_cast<double>(k)).toNumber() == passId) {
                position = k;
                break;
            }
        }
        // With the passes 11, 12 and 13 and 12 as the furthest, the position is 2, so pass index 2
        // is reached and 3 is not.
        return static_cast<std::int64_t>(position) >= passIndex;
    }
    return false;
}

bool check(const Value& step) {
    GuideTables::JumpContext context;
    context.roleLevel = rows::toInt(Player::getLevel().toNumber().value_or(0));
    context.hasGuild = Player::getInfluenceId().toNumber().value_or(0) > 0;
    context.passReached = isPassReached;
    context.isGuildView = [](std::string_view ui) {
        const ViewEntryPtr entry = ViewConst::get(ui);
        return entry && entry->isUnion;
    };
    // Gives 0 both for an unknown view name and for a view without an open level entry.
    context.openCfgIdOf = [](std::string_view ui) {
        const ViewEntryPtr entry = ViewConst::get(ui);
        return entry && entry->openCfgId ? *entry->openCfgId : 0;
    };
    const auto refusal = GuideTables::checkOpenViewStep(step, context);
    if (!refusal) return true;
    // Some refusals carry a level that has to be filled into the text; the others are passed to
    // the toast as a bare text id.
    if (refusal->level)
        screens().toast(Value(functions::getString(refusal->textId, *refusal->level)));
    else
        screens().toast(Value(refusal->textId));
    return false;
}

void openView(const Value& step) {
    ViewEntryPtr entry = entryOf(step);
    if (!entry) return;
    const std::string ui = rows::text(step, "ui");
    const std::string param = rows::text(step, "param");
    Value data;
    Value request;
    if (ui == "FIGHT_PASS_SELECT") {
        // A param that does not parse leaves data and request nil, and the view is opened without
        // them.
        if (const auto pass = GuideTables::passSelectParam(param)) {
            data = Value::record({{"type", (*pass)[0]},
                                  {"chapterIndex", (*pass)[1]},
                                  {"passIndex", (*pass)[2]}});
            request = Cache::getChapterID(Value((*pass)[0]), Value((*pass)[1]));
        }
    } else if (ui == "SHOP_VIEW") {
        data = Value::table();
        // Only the part before the first "&" is the page, so "3&5" gives 3. If it is not a number,
        // pageIndex stays unset.
        if (const auto page = rows::number(rows::split(param, '&').front()))
            data.set("pageIndex", *page);
    } else if (ui == "EQUIPSTRENGTHEN_VIEW" || ui == "EQUIPREFINE_VIEW") {
        data = GuideTables::firstGuideEquipment();
        // Without equipment to work on, the step leads to the formation view instead.
        if (data.isNil()) entry = ViewConst::FORMATION_VIEW();
    }
    ViewManager::getInstance().openView(entry, data, request);
}

}  // namespace qorble::GotoManager
