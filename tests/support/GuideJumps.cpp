/*
 * Adds goto rows and their guide steps to the stored tables, then reads back which chains the
 * guide engine holds. The two halves share one numbering: a step id is the goto id times ten plus
 * a last digit, so dividing by ten recovers the goto id. Rows must be added before the test starts
 * a jump.
 */
#include "support/GuideJumps.h"

#include "app/cache/Cache.h"
#include "app/core/guide/PlayerGuide.h"
#include "support/ViewHarness.h"

namespace testsupport {

using platform::Value;

namespace {

// Last digit of a refused jump's step: 20020 points at 200209, for which no guide row is added
// here.
constexpr int kMissingStep = 9;

// A copy of the stored table (shipped tables may be shared between runtimes) with the rows.
void addRows(std::string_view name, const std::vector<Value>& rows) {
    Value table = Value::table();
    const Value stored = qorble::Cache::__getBaseData__(name);
    if (const auto held = stored.asTable())
        for (const auto& [key, row] : held->entries()) table.set(key, row);
    // Set after the stored rows are copied, so a new row wins over a stored one with the same id.
    for (const Value& row : rows) table.set(row.get("id").toText(), row);
    qorble::Cache::storeTable(name, table);
}

}  // namespace

void addJumps(const std::vector<int>& starting, const std::vector<int>& refused) {
    std::vector<Value> jumps, steps;
    // A row the test already has keeps its texts.
    const auto jump = [](int id, double step) {
        Value row = Value::record({{"id", id}});
        if (const auto held = qorble::Cache::getGotoDataById(id).asTable())
            for (const auto& [key, value] : held->entries()) row.set(key, value);
        // Set last, so the row leads to the test's step even when the copied fields already held a
        // gotoLogic.
        row.set("gotoLogic", Value(step).toText());
        return row;
    };
    for (const int id : starting) {
        // Goto id 20010 gets step 200101, and jumpsStarted turns that back into 20010 by
        // whole-number division.
        const double step = id * 10.0 + 1;
        jumps.push_back(jump(id, step));
        steps.push_back(Value::record({{"id", step},
                                       {"group", -1},
                                       {"type", 1},
                                       {"ui", "EMAIL_VIEW"},
                                       {"buttonName", "btn_never"},
                                       {"verifyType", 1},
                                       {"force", 0}}));
    }
    for (const int id : refused) {
        jumps.push_back(jump(id, id * 10.0 + kMissingStep));
    }
    addRows("GotoConfig", jumps);
    addRows("GuideConfig", steps);
}

std::vector<std::string> jumpsStarted(ViewHarness& h) {
    h.stepFrames(1);
    std::vector<std::string> ids;
    for (const Value& step : qorble::PlayerGuide::getInstance().stepStack())
        ids.push_back(Value(static_cast<double>(step.get("id").asInt() / 10)).toText());
    return ids;
}

}  // namespace testsupport
