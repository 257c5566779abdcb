/*
 * Exercises readWarRecord, which either refuses a battle record, leaving a nil record and a
 * refusal text that names the field, or accepts it and lists in skipped what it left out. Most
 * cases take sampleRecord and spoil one thing through path and set, where list positions count
 * from 1. Several tests also capture the print sink, because a refusal or a skipped entry is
 * printed as one line each. The last test checks the two number conversions on their own, without
 * a record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "app/Runtime.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/utils/Print.h"
#include "platform/Json.h"

namespace qorble {
namespace {

using platform::Value;

// A record with one attack on one target carrying one buff, the shape every case starts from.
Value sampleRecord() {
    // The second process record has index 0 and is no attack. Later cases count on it being kept,
    // although 0 is not a usable slot for an attack.
    return platform::parseJson(R"({
        "fightType": 3, "mapId": 7, "jump": 1,
        "attList": [{"index": 1, "monsterStageConfigId": 50051, "hp": 90, "maxHp": 100}],
        "defList": [{"index": 2, "hp": 80, "maxHp": 100}],
        "warRecordList": [
            {"type": 0, "round": 1, "attacker": true, "index": 1, "skillId": 0,
             "targetList": [{"index": 2, "friend": false, "preHp": 80, "descHp": 30,
                             "buffList": [], "nextBuffList": [{"buffId": 2600911, "type": 301,
                                                               "value": 12.5}]}]},
            {"type": 1, "round": 0, "index": 0, "content": "1001"}
        ]})");
}

// Each entry is its own shallow copy, so setting a field on one leaves its siblings and the source
// entry alone. Tables nested inside the entry are still shared between the copies.
Value list(std::size_t n, const Value& entry) {
    Value out = Value::table();
    for (std::size_t i = 0; i < n; ++i) out.asTable()->push(entry.asTable()->shallowCopy());
    return out;
}

// Builds a chain of that many tables, the innermost one empty: nested(1) is a lone empty table.
// Set as a field of a record it sits one level down, so nested(10) makes 11 levels and is refused,
// while nested(9) makes 10 and passes.
Value nested(int depth) {
    Value inner = Value::table();
    for (int i = 1; i < depth; ++i) inner = Value::record({{"x", inner}});
    return inner;
}

// One way to spoil the sample record. The named piece is looked for as a substring in both the
// refusal and the printed line, so it may be shorter than the whole message.
struct Refusal {
    const char* what;
    std::function<void(Value& record)> spoil;
    const char* named;  // a piece of the refusal line
};

TEST(WarRecordReader, RefusesWhatIsOverALimitOrUnusableNamingTheField) {
    // Some lambdas below capture target and buff by reference, so both have to outlive the loop
    // that runs the cases.
    const Value target = sampleRecord().path({"warRecordList", 1, "targetList", 1});
    const Value buff = Value::record({{"buffId", 1}, {"type", 301}, {"value", 1}});
    const std::vector<Refusal> cases = {
        {"5001 process records",
         [](Value& r) {
             r.set("warRecordList", list(5001, Value::record({{"type", 3}})));
         },
         "warRecordList has 5001 entries, at most 5000"},
        {"65 targets",
         [&](Value& r) {
             r.path({"warRecordList", 1}).set("targetList", list(65, target));
         },
         "warRecordList[1].targetList has 65 entries, at most 64"},
        {"33 buffs",
         [&](Value& r) {
             r.path({"warRecordList", 1, "targetList", 1}).set("nextBuffList", list(33, buff));
         },
         "warRecordList[1].targetList[1].nextBuffList has 33 entries, at most 32"},
        {"13 units in a side",
         [](Value& r) {
             r.set("defList", list(13, Value::record({{"index", 1}})));
         },
         "defList has 13 entries, at most 12"},
        {"13 units in a summon",
         [](Value& r) {
             // The dialogue record becomes a type 4 one here, so that its map is read as a list of
             // units and held to the same limit of 12 as a side.
             r.path({"warRecordList", 2}).set("type", 4);
             r.path({"warRecordList", 2}).set("map", list(13, Value::record({{"index", 1}})));
         },
         "warRecordList[2].map has 13 entries"},
        {"nesting of 11", [](Value& r) { r.set("awards", nested(10)); }, "nests deeper than 10"},
        {"a text of 4097 bytes",
         [](Value& r) {
             r.path({"warRecordList", 2}).set("content", std::string(4097, 'a'));
         },
         "warRecordList[2].content is a text of 4097 bytes"},
        {"a key of 4097 bytes", [](Value& r) { r.set(std::string(4097, 'k'), 1); },
         "has a key of 4097"},
        {"hp beyond 2^53",
         [](Value& r) {
             // This is 2^53 + 2, the first double above 2^53, since 2^53 + 1 has no double of its
             // own.
             r.path({"attList", 1}).set("hp", 9007199254740994.0);
         },
         "attList[1].hp is not a usable number"},
        {"a text where a number is read",
         [](Value& r) {
             // The text holds a numeral, yet it is refused: the reader does not convert texts to
             // numbers.
             r.path({"warRecordList", 1, "targetList", 1}).set("descHp", "30");
         },
         "warRecordList[1].targetList[1].descHp is not a number"},
        {"a buff value beyond 2^53",
         [](Value& r) {
             // The value is finite and negative, so the limit has to be on the magnitude. A buff
             // value that is no number at all is accepted, as a later test shows.
             r.path({"warRecordList", 1, "targetList", 1, "nextBuffList", 1}).set("value", -1e300);
         },
         "nextBuffList[1].value is not a usable number"},
        {"a list that is a map",
         [](Value& r) {
             // The table needs a named key to count as a map. An empty one cannot be told from an
             // empty list and is accepted.
             r.set("warRecordList", Value::record({{"a", 1}}));
         },
         "warRecordList is not a list"},
        {"a list that is a number", [](Value& r) { r.set("attList", 3); }, "attList is not a list"},
    };
    for (const auto& c : cases) {
        ScopedRuntime runtime;
        std::vector<std::string> lines;
        setPrintSink([&](std::string_view line) { lines.emplace_back(line); });
        Value record = sampleRecord();
        c.spoil(record);
        const WarRecordRead read = readWarRecord(record);
        EXPECT_FALSE(read.ok()) << c.what;
        EXPECT_TRUE(read.record.isNil()) << c.what;
        EXPECT_NE(read.refusal.find(c.named), std::string::npos) << c.what << ": " << read.refusal;
        // A refusal prints exactly one line, however many entries lie behind the field at fault.
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << c.what;
    }
}

// Counterpart of the refusals: 64 targets, 12 units, a text of 4096 bytes and 10 levels of nesting
// are each the largest accepted value, and they pass together in one record. The twelve units
// share slot 6, so a repeated slot is no ground for refusal.
TEST(WarRecordReader, LimitsThemselvesPass) {
    ScopedRuntime runtime;
    Value record = sampleRecord();
    const Value target = record.path({"warRecordList", 1, "targetList", 1});
    record.path({"warRecordList", 1}).set("targetList", list(64, target));
    record.set("endDefList", list(12, Value::record({{"index", 6}})));
    record.path({"warRecordList", 2}).set("content", std::string(4096, 'a'));
    record.set("awards", nested(9));
    EXPECT_TRUE(readWarRecord(record).ok()) << readWarRecord(record).refusal;
}

struct Skip {
    const char* what;
    Value index;
};

TEST(WarRecordReader, LeavesOutEntriesWhoseSlotIsNotOneToSixAndPlaysTheRest) {
    const std::vector<Skip> cases = {
        {"0", 0}, {"7", 7}, {"a fraction", 2.5}, {"a text", "3"}, {"none", Value()}, {"-1", -1},
    };
    for (const auto& c : cases) {
        ScopedRuntime runtime;
        std::vector<std::string> lines;
        setPrintSink([&](std::string_view line) { lines.emplace_back(line); });
        const Value record = sampleRecord();
        // Going through text gives the spoiled record tables of its own, and the text taken after
        // spoiling is compared at the end to show that reading changed nothing.
        const std::string before = platform::toJson(record);
        Value spoiled = platform::parseJson(before);
        spoiled.path({"defList", 1}).set("index", c.index);
        spoiled.path({"warRecordList", 1, "targetList", 1}).set("index", c.index);
        spoiled.path({"warRecordList", 1}).set("index", c.index);
        const std::string spoiledText = platform::toJson(spoiled);

        const WarRecordRead read = readWarRecord(spoiled);
        ASSERT_TRUE(read.ok()) << c.what << ": " << read.refusal;
        EXPECT_EQ(read.record.get("defList").length(), 0u) << c.what;
        // The attack itself names a slot: it goes, the dialogue after it stays.
        ASSERT_EQ(read.record.get("warRecordList").length(), 1u) << c.what;
        // The list closes up after the removal, so the dialogue that stood at position 2 is now
        // found at position 1.
        EXPECT_EQ(read.record.path({"warRecordList", 1, "type"}), Value(1)) << c.what;
        EXPECT_EQ(read.record.get("attList"), spoiled.get("attList"))
            << "untouched lists are shared";
        // Three slots were spoiled but two entries are reported, the defender and the attack. The
        // bad target lies inside the attack and goes with it without a line of its own.
        EXPECT_EQ(read.skipped.size(), 2u) << c.what;
        EXPECT_EQ(lines.size(), 2u) << c.what;
        EXPECT_EQ(platform::toJson(spoiled), spoiledText) << c.what << ": the reply is not changed";
    }
}

TEST(WarRecordReader, ATargetWithABadSlotGoesAndItsAttackStays) {
    ScopedRuntime runtime;
    setPrintSink([](std::string_view) {});
    Value record = sampleRecord();
    const Value target = record.path({"warRecordList", 1, "targetList", 1});
    Value targets = list(2, target);
    // Only the second target changes, because list gave each entry its own copy.
    targets.path({2}).set("index", 9);
    record.path({"warRecordList", 1}).set("targetList", targets);
    const WarRecordRead read = readWarRecord(record);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.record.path({"warRecordList", 1, "targetList"}).length(), 1u);
    EXPECT_EQ(read.record.path({"warRecordList", 1, "targetList", 1, "index"}), Value(2));
    ASSERT_EQ(read.skipped.size(), 1u);
    // The report uses the position in the reply as received, not the position after removal.
    EXPECT_NE(read.skipped[0].find("warRecordList[1].targetList[2]"), std::string::npos);
}

TEST(WarRecordReader, AcceptsWhatTheFailureRulesCover) {
    ScopedRuntime runtime;
    setPrintSink([](std::string_view) {});
    // None of these is refused or trimmed: the result has to equal the input, whether lists are
    // absent or empty, a type is unknown or an unread field holds something odd.
    const std::vector<std::pair<const char*, Value>> cases = {
        {"an empty record", Value::table()},
        {"no lists at all", Value::record({{"fightType", 9}})},
        {"an empty list given as an empty map", Value::record({{"attList", Value::table()}})},
        {"a buff value that is no number",
         platform::parseJson(
             R"({"warRecordList": [{"index": 1, "buffList": [{"buffId": 1, "value": "x"}]}]})")},
        {"a process record of an unknown type",
         platform::parseJson(R"({"warRecordList": [{"type": 17, "round": 2, "index": 0}]})")},
        {"fields playback does not read, of any kind",
         platform::parseJson(R"({"mapId": "../../x", "arena_goodList": {"a": [1, "b"]}})")},
    };
    for (const auto& [what, record] : cases) {
        const WarRecordRead read = readWarRecord(record);
        EXPECT_TRUE(read.ok()) << what << ": " << read.refusal;
        EXPECT_EQ(read.record, record) << what << ": nothing to leave out, the record itself";
    }
    EXPECT_FALSE(readWarRecord(Value("x")).ok()) << "not a map";
}

TEST(WarRecordReader, CheckedConversionsRefuseWhatAPlainCastWouldMangle) {
    EXPECT_EQ(checkedWhole(Value(6)), 6);
    // The bound itself is included on the negative side, while 2^53 + 2 on the next line is just
    // outside the range.
    EXPECT_EQ(checkedWhole(Value(-9007199254740992.0)), -9007199254740992);
    EXPECT_FALSE(checkedWhole(Value(9007199254740994.0)));
    EXPECT_FALSE(checkedWhole(Value(2.5)));
    EXPECT_FALSE(checkedWhole(Value(std::nan(""))));
    EXPECT_FALSE(checkedWhole(Value(std::numeric_limits<double>::infinity())));
    EXPECT_FALSE(checkedWhole(Value("6")));
    EXPECT_EQ(checkedNumber(Value(2.5)), 2.5);
    // A boolean does not count as 1 or 0.
    EXPECT_FALSE(checkedNumber(Value(true)));
}

}  // namespace
}  // namespace qorble
