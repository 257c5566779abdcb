/*
 * Builds the Value records that the tests feed in as config, profile, owned goods and server
 * replies, so a test spells out only the fields it is about. plot(), page() and detail() start
 * from a full set of defaults and finish in with(), which lays the caller's fields over them.
 * Plots and replies share one time, kNowMs, so a default plot has been planted at the very moment
 * of the reply. advance() then carries an open view through hours of countdown.
 */
#pragma once

// What the work island's tests share: a player of level 30 (role 7), a 24-hour period in four
// 6-hour steps, rescue bonuses 20 % and 5 %, and builders of the server's plot records.

#include <initializer_list>
#include <utility>

#include "platform/Value.h"
#include "support/ViewHarness.h"

namespace qorble::worktest {

using platform::Key;
using platform::Value;

inline constexpr double kNowMs = 1'700'000'000'000;  // the server clock of the replies
inline constexpr double kHourMs = 3'600'000;

// Fields are set in list order, after the defaults are in place, so a key that the record already
// holds takes the caller's value.
inline Value with(Value record, std::initializer_list<std::pair<Key, Value>> fields) {
    for (const auto& [key, value] : fields) record.set(key, value);
    return record;
}

inline Value configRow(int id, double value) {
    return Value::record({{"id", id}, {"value", value}, {"content", ""}});
}

// Each row is found by its id as text and carries the same id as a number. The defaults give 24 /
// 6 = 4 steps.
inline Value gameConfig(double periodHours = 24, double stepHours = 6) {
    Value t = Value::table();
    t.set("1807", configRow(1807, periodHours));
    t.set("1808", configRow(1808, stepHours));
    t.set("1809", configRow(1809, 20));
    t.set("1810", configRow(1810, 5));
    t.set("922", configRow(922, 20));
    return t;
}

inline testsupport::ViewHarness::Fixture fixture(Value config = gameConfig(), Value owned = Value::table()) {
    return testsupport::ViewHarness::Fixture{
        .profile = Value::record({{"level", 30}, {"id", 7}, {"name", "我"}, {"icon", 101}}),
        .owned = std::move(owned),
        .tables = {{"GameConfig", std::move(config)}}};
}

// A plot summary: idle unless a type is given.
inline Value plot(int type = 0, std::initializer_list<std::pair<Key, Value>> fields = {}) {
    // The species follows the type argument alone: a cindervaleType passed in fields is laid over
    // later and leaves baseMonsterId as it was.
    Value p = Value::record({{"cindervaleType", type}, {"star", 3}, {"state", 0}, {"plantTime", kNowMs},
                             {"robCount", 0}, {"assRoleId", 0}, {"assName", ""}, {"troubleMonsterId", 0},
                             {"baseMonsterId", type ? 1001 : 0}});
    return with(p, fields);
}

inline Value page(std::initializer_list<Value> plots, std::initializer_list<std::pair<Key, Value>> fields = {}) {
    Value p = Value::record({{"list", Value::list(plots)}, {"systemTime", kNowMs}, {"name", "我"},
                             {"help", 3}, {"rob", 5}, {"ass", 2}});
    return with(p, fields);
}

inline Value otherPage(std::initializer_list<Value> plots, const char* name = "阿强", double roleId = 8801) {
    return Value::record({{"list", Value::list(plots)}, {"systemTime", kNowMs}, {"name", name}, {"roleid", roleId}});
}

// A plot detail of the plot screen.
inline Value detail(int type, std::initializer_list<std::pair<Key, Value>> fields = {}) {
    // The defaults work out to 384 * (1 + 5.25 % + 10 %) = 442.56, as monsterAdd counts hundredths
    // of a percent and helpAdd whole percents.
    Value d = Value::record({{"cindervaleType", type}, {"state", 0}, {"plantTime", kNowMs}, {"assRoleId", 0},
                             {"assName", ""}, {"troubleMonsterId", 0}, {"baseMonsterId", 1001},
                             {"monsterStage", 1}, {"baseProfit", 384}, {"monsterAdd", 525}, {"helpAdd", 10},
                             {"gotCount", 0}, {"robLoss", 0}, {"assIcon", 0}, {"logStringList", Value::list({})}});
    return with(d, fields);
}

}  // namespace qorble::worktest

namespace qorble::worktest {

// Steps the virtual clock in coarse frames: hours of countdowns without millions of frames.
inline void advance(testsupport::ViewHarness& h, double seconds, double frame = 60) {
    // With the default frame, 6 hours pass in 360 frames. The old interval is put back so that
    // later steps run at normal speed again.
    const double old = h.director->getAnimationInterval();
    h.director->setAnimationInterval(frame);
    h.stepSeconds(seconds);
    h.director->setAnimationInterval(old);
}

inline Value monster(int id, int base, double fight, int star, int stage = 1) {
    return Value::record({{"id", id}, {"baseMonsterId", base}, {"stage", stage}, {"fight", fight}, {"star", star},
                          {"level", 20}, {"evolveLevel", 0}, {"index", 0}});
}

inline Value item(int id, int base, double count) {
    return Value::record({{"id", id}, {"baseOutfitId", base}, {"count", count}});
}

}  // namespace qorble::worktest
