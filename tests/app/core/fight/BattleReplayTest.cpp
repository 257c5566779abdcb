/*
 * Plays stored, hand-built and seeded battle records through a ReplayClient and checks how each
 * one ends: at a result, torn down, cut off, stalled or refused. Stored records are read from the
 * battles folder; the others are put together from small builders for units, hits, attacks and
 * whole battles. Each play gives an Outcome, from which the tests read the end, the records
 * played, the errors and the engine's lines. Several tests play many records on one client, so a
 * battle also runs on whatever the ones before it left. The folder a client writes to must outlive
 * it, so the TempDir is declared first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "BattleReplay.h"
#include "app/action/ActionDefine.h"
#include "app/cache/Cache.h"
#include "platform/ArmatureDataManager.h"
#include "platform/Random.h"
#include "platform/SpriteFrameCache.h"
#include "platform/TextureCache.h"
#include "support/TempDir.h"

namespace qorble {
namespace {

using platform::Value;
using replay::Outcome;
using replay::ReplayClient;

std::string battlesFolder() { return std::string(QORBLE_TEST_DATA) + "/battles/"; }

// Takes every entry whatever its extension, fightTest1.rd being one, so anything put in the folder
// is played as a record. The directory has no fixed order; sorting gives the same sequence on each
// run.
std::vector<std::string> recordFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(battlesFolder()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// The order of the members matters: client is built from dir.path(), and being declared last it is
// destroyed before the folder is.
struct Client {
    testsupport::TempDir dir;
    ReplayClient client{{.assets = QORBLE_ASSETS "/",
                         .writable = dir.path() + "writable/",
                         .generated = QORBLE_GENERATED_DIR}};
};

// Every record kept here plays to its end: add one whenever a record showed a fault.
TEST(BattleReplay, EveryRecordOfTheFolderPlaysToItsEnd) {
    const std::vector<std::string> files = recordFiles();
    ASSERT_GE(files.size(), 6u);
    // One client plays the whole folder, so a record that spoils the client for the next one shows
    // up here as well.
    Client c;
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        std::string error;
        const auto record = replay::readRecordFile(battlesFolder() + name, &error);
        ASSERT_TRUE(record) << error;
        const Outcome outcome = c.client.play(*record);
        EXPECT_TRUE(outcome.ended()) << outcome.line(name);
        EXPECT_EQ(outcome.played, outcome.total) << outcome.line(name);
        // ended() alone would not tell the two ends apart: the tutorial must stop by teardown, and
        // any other record must reach its result.
        EXPECT_EQ(outcome.end, name == "tutorial.json" ? Outcome::End::Teardown
                                                       : Outcome::End::Result)
            << outcome.line(name);
        EXPECT_THAT(outcome.errors, ::testing::IsEmpty()) << outcome.line(name);
    }
}

// What a battle leaves in the process's shared stores once it is torn down.
struct Leftovers {
    // The member initializers read the shared stores, so writing Leftovers{} takes the snapshot at
    // that moment. It has to be made after play returns, and the defaulted comparison covers all
    // three members.
    std::vector<std::string> armatureFiles = platform::ArmatureDataManager::shared().loadedFiles();
    std::size_t spriteFrames = platform::SpriteFrameCache::shared().frameCount();
    std::string textures = platform::TextureCache::shared().getCachedTextureInfo();
    bool operator==(const Leftovers&) const = default;
};

// What a battle reads once and keeps (parsed files, layouts) makes a later battle play as the
// first: the same records, frames, end and lines, and the same stores left behind.
TEST(BattleReplay, ABattlePlayedAgainOnOneClientPlaysAsTheFirstAndLeavesTheSame) {
    Client c;
    for (const std::string& name : recordFiles()) {
        SCOPED_TRACE(name);
        std::string error;
        const auto record = replay::readRecordFile(battlesFolder() + name, &error);
        ASSERT_TRUE(record) << error;
        std::vector<Outcome> outcomes;
        std::vector<std::uint64_t> frames;
        std::vector<Leftovers> left;
        for (int run = 0; run < 2; ++run) {
            // frames() goes on counting over the client's life, so one battle's share is the
            // difference taken around play.
            const std::uint64_t before = c.client.frames();
            outcomes.push_back(c.client.play(*record));
            frames.push_back(c.client.frames() - before);
            left.push_back(Leftovers{});
        }
        EXPECT_TRUE(outcomes[0].ended()) << outcomes[0].line(name);
        EXPECT_EQ(outcomes[1].end, outcomes[0].end);
        EXPECT_EQ(outcomes[1].detail, outcomes[0].detail);
        EXPECT_EQ(outcomes[1].played, outcomes[0].played);
        EXPECT_EQ(outcomes[1].total, outcomes[0].total);
        EXPECT_EQ(frames[1], frames[0]);
        // Seconds are a floating-point figure and get a small tolerance, while the frame count
        // above must match exactly.
        EXPECT_NEAR(outcomes[1].battleSeconds, outcomes[0].battleSeconds, 1e-6);
        EXPECT_EQ(outcomes[1].errors, outcomes[0].errors);
        EXPECT_EQ(outcomes[1].engineLines, outcomes[0].engineLines);
        EXPECT_TRUE(left[1] == left[0]) << left[0].textures << "\n---\n" << left[1].textures;
    }
}

// The action names a skill row gives to the action library.
std::set<std::string> actionsOf(const Value& row) {
    // A row's "106" becomes "get106", the form in which the library lists its builders. Fields
    // that are absent, empty or not text add nothing, and a name used in two fields is kept once.
    std::set<std::string> names;
    for (const char* field : {"preAction", "startAction", "traceAction", "hitAction",
                              "startEffectAction", "traceEffectAction", "hitEffectAction"}) {
        const Value name = row.get(field);
        if (name.isText() && !name.textView().empty()) names.insert("get" + name.asText());
    }
    return names;
}

// The shipped skills show every builder of the action library, and the record kept for them
// plays each one, so that a replay shows units scaling, jumping, flying and sharing hits.
TEST(BattleReplay, TheShippedSkillsAndTheActionsRecordUseEveryActionBuilder) {
    Client c;
    std::set<std::string> builders;
    // getDelayTime is left out, so neither the shipped rows nor the record has to name it.
    for (const std::string& name : mma::factoryNames()) {
        if (name != "getDelayTime") builders.insert(name);
    }
    ASSERT_GE(builders.size(), 30u);

    std::set<std::string> shipped;
    const Value skills = Cache::__getBaseData__("SkillConfig");
    ASSERT_TRUE(skills.isTable());
    skills.asTable()->forEach([&](const auto&, const Value& row) {
        // The set may also hold names that are no builder; the check below only asks that each
        // builder is among them.
        for (const auto& name : actionsOf(row)) shipped.insert(name);
    });
    std::string error;
    const auto record = replay::readRecordFile(battlesFolder() + "actions.json", &error);
    ASSERT_TRUE(record) << error;
    std::set<std::string> played;
    const Value list = record->get("warRecordList");
    ASSERT_TRUE(list.isTable());
    for (const Value& attack : list.asTable()->array()) {
        // Goes through getSkillConfig and not the raw table, so the row is the one a lookup by id
        // gives. An id without a row would count the default row's actions, get106, get101 and
        // get102 among them.
        for (const auto& name : actionsOf(Cache::getSkillConfig(attack.get("skillId"))))
            played.insert(name);
    }
    for (const std::string& name : builders) {
        EXPECT_TRUE(shipped.count(name)) << name << " is in no shipped skill row";
        EXPECT_TRUE(played.count(name)) << name << " is played by no attack of actions.json";
    }

    // The default row stages what a skill without a row shows.
    const Value fallback = Cache::getSkillConfig(Value(601006));
    EXPECT_EQ(fallback.get("preAction").asText(), "106");
    EXPECT_EQ(fallback.get("startAction").asText(), "101");
    EXPECT_EQ(fallback.get("traceAction").asText(), "102");
    EXPECT_EQ(fallback.get("startEffect").asText(), "104");
    EXPECT_EQ(fallback.get("hitEffect").asText(), "316");
    EXPECT_EQ(fallback.get("bigSkillEffect").asText(), "504");
    EXPECT_EQ(fallback.get("startSound").toNumber(), 2104);
    EXPECT_EQ(fallback.get("hitSound").toNumber(), 2209);
    EXPECT_EQ(fallback.get("triggetHitTime").toNumber(), 0.4);
    // A name in the default row does not prove that the effect exists, so the three names are
    // looked up in the Effect table too.
    for (const char* effect : {"104", "316", "504"})
        EXPECT_TRUE(Cache::__getBaseData__("Effect").get(effect).isTable()) << effect;
}

TEST(BattleReplay, TheToolPrintsALinePerFileAndFailsUnlessEveryOneEnded) {
    testsupport::TempDir dir;
    // This file has the shape of a battle record but a text where the list belongs, so it is read
    // and then refused. The four below are not accepted as records at all and are reported as
    // unreadable.
    dir.write("refused.json", R"({"fightType": 1, "warRecordList": "twelve"})");
    dir.write("broken.json", "{");
    dir.write("nothing.json", "{}");
    dir.write("list.json", "[1, 2]");
    dir.write("other.json", R"({"fightType": 3})");
    std::ostringstream out;
    const int code = replay::runTool(
        {battlesFolder() + "empty.json", battlesFolder() + "fightTest1.rd",
         dir.path() + "refused.json", dir.path() + "broken.json", dir.path() + "nothing.json",
         dir.path() + "list.json", dir.path() + "other.json"},
        QORBLE_ASSETS, out, QORBLE_GENERATED_DIR);
    // Two of the seven files play to their end, and the other five are enough to make the code 1.
    // The tool still goes through all of them and prints its lines in the order of the arguments.
    EXPECT_EQ(code, 1);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 7u) << out.str();
    // The times differ from run to run, so they are matched as digits; the counts, result and
    // stars must be exact.
    EXPECT_THAT(lines[0], ::testing::MatchesRegex(
                              ".*empty.json: 0/0 records, result 2 star -2, [0-9.]+ s battle, "
                              "[0-9.]+ s wall"));
    EXPECT_THAT(lines[1], ::testing::HasSubstr("fightTest1.rd: 6/6 records, result 1 star 3"));
    EXPECT_THAT(lines[2], ::testing::HasSubstr(
                              "refused.json: 0/0 records, refused: warRecordList is not a list"));
    EXPECT_THAT(lines[3], ::testing::HasSubstr("broken.json: 0/0 records, unreadable: "));
    for (std::size_t i = 4; i < 7; ++i)
        EXPECT_THAT(lines[i], ::testing::HasSubstr("records, unreadable: "))
            << "a file without a battle record is not played";
    EXPECT_THAT(lines[4], ::testing::HasSubstr("nothing.json: no battle record ("));

    std::ostringstream good;
    // The option and its folder are not taken for record files: the single record that remains
    // ends, which gives 0.
    EXPECT_EQ(replay::runTool({"--assets", QORBLE_ASSETS, battlesFolder() + "summons.json"}, "",
                              good, QORBLE_GENERATED_DIR),
              0)
        << good.str();
    std::ostringstream none;
    // With no file to play the code is 2, apart from the 1 for a file that did not end.
    EXPECT_EQ(replay::runTool({}, QORBLE_ASSETS, none), 2);
}

// The parameters are Value and not int so that a test can pass what does not belong there, such as
// slot 2.5 or 9e15 hit points. By default the unit starts at its full 500.
Value unitAt(Value index, Value hp = 500, Value stage = 30011) {
    return Value::record(
        {{"index", index}, {"monsterStageConfigId", stage}, {"hp", hp}, {"maxHp", 500}, {"anger", 0}});
}

// Type 0 is an attack. Skill and targets are passed on unchecked, so a text can stand in for
// either, as two of the refused cases do.
Value attackBy(bool attacker, Value index, Value skill, Value targets) {
    return Value::record({{"type", 0},
                          {"round", 1},
                          {"attacker", attacker},
                          {"index", index},
                          {"skillId", skill},
                          {"nextHp", 500},
                          {"maxHp", 500},
                          {"targetList", targets}});
}

// The defaults take 100 from 500. hitOn(1, 500) takes exactly what preHp holds, and a test uses it
// followed by another hit on the same slot.
Value hitOn(Value index, Value descHp = 100, Value state = 4) {
    return Value::record({{"index", index},
                          {"friend", false},
                          {"preHp", 500},
                          {"descHp", descHp},
                          {"addHp", 0},
                          {"state", state}});
}

// A valid battle unless the arguments say otherwise, with one unit in slot 1 on each side. Default
// arguments are evaluated anew for each call, so records changed later with set do not share their
// unit lists.
Value battleOf(std::initializer_list<Value> records, Value att = Value::list({unitAt(1)}),
               Value def = Value::list({unitAt(1)})) {
    return Value::record({{"fightType", 3},
                          {"attList", att},
                          {"defList", def},
                          {"warRecordList", Value::list(records)},
                          {"ret_result", 1},
                          {"ret_star", 3}});
}

// Wraps an empty table depth times: nested(2) is a "more" holding a "more" holding the empty
// table.
Value nested(int depth) {
    Value inner = Value::table();
    for (int i = 0; i < depth; ++i) inner = Value::record({{"more", inner}});
    return inner;
}

// A skill row whose effects, sounds and actions nobody has.
std::vector<std::pair<std::string, Value>> unknownSkillTables() {
    Value row = Value::record({{"id", 690001},        {"preAction", "777"},
                               {"startAction", "778"}, {"startEffect", "98765"},
                               {"startEffectAction", ""}, {"startSound", 99999},
                               {"traceAction", ""},   {"traceEffect", "98766"},
                               {"traceEffectAction", "779"}, {"traceEffectType", 1},
                               {"traceSound", 99998}, {"hitAction", "780"},
                               {"hitEffect", "98767"}, {"hitEffectAction", "401"},
                               {"hitSound", 99997},   {"bigSkillEffect", "98768"},
                               {"triggetTraceTime", 0.2}, {"triggetHitTime", 0.2},
                               {"triggetEndTime", 0.3}});
    // The row is keyed by its id as text, and the pair names the table it goes into; the client
    // takes it through its tables option.
    return {{"SkillConfig", Value::record({{"690001", row}})}};
}

TEST(BattleReplay, HostileRecordsEndWithTheirBadPartsSkippedOrAreRefusedWithOneLine) {
    struct Case {
        const char* what;
        Value record;
        // True when the whole record must be turned down, false when it must play to its end in
        // spite of its bad parts.
        bool refused;
    };
    // Copies of a Value share their table, so set puts the record inside itself and the case list
    // holds that same table. Clearing "me" through self at the end therefore breaks the cycle for
    // the copy too.
    Value self = battleOf({});
    self.set("me", self);  // a record that contains itself
    // One buff has an id nobody knows and a huge value, the other a text for its value. They
    // belong to a case that must still end, so the text does not get the record refused, unlike
    // the text given as a skillId further down.
    Value buffs = Value::list({Value::record({{"buffId", 424242}, {"type", 301}, {"value", 1e12}}),
                               Value::record({{"buffId", 2600101}, {"type", 301}, {"value", "lots"}})});
    Value buffed = attackBy(true, 1, 610011, Value::list({hitOn(1)}));
    buffed.set("buffList", buffs);
    buffed.set("nextBuffList", buffs);
    Value tooMany = Value::table();
    // 5001 entries must be refused, so the limit on the list lies below that. Each entry is well
    // formed, which leaves the count as the only reason.
    for (int i = 0; i < 5001; ++i) tooMany.asTable()->push(Value::record({{"type", 3}, {"round", i}}));
    Value overLimit = battleOf({});
    overLimit.set("warRecordList", tooMany);
    // Values of the right kind that point nowhere, such as slot 9 or an unknown skill, must be
    // played around; a wrong kind, size or shape refuses the record. For numbers the line lies at
    // 2^53, about 9.007e15: a descHp of 9e15 plays, and 1e300 is refused.
    const std::vector<Case> cases = {
        {"no units at all", battleOf({attackBy(true, 1, 610011, Value::list({hitOn(1)}))},
                                     Value::table(), Value::table()),
         false},
        {"slots 0, 7, -1 and 2.5", battleOf({attackBy(true, 0, 610011, Value::list({hitOn(7)})),
                                             attackBy(false, -1, 610011, Value::list({hitOn(1)})),
                                             attackBy(true, 1, 610011, Value::list({hitOn(2.5)}))},
                                            Value::list({unitAt(0), unitAt(7), unitAt(1)})),
         false},
        {"an attacker and targets that are not there",
         battleOf({attackBy(false, 4, 610011, Value::list({hitOn(5), hitOn(6), hitOn(1)}))}), false},
        {"unknown skill, stage, buff and dialogue",
         battleOf({attackBy(true, 1, 12345678, Value::list({hitOn(1)})), buffed,
                   Value::record({{"type", 1}, {"round", 0}, {"content", "987654"}}),
                   Value::record({{"type", 1}, {"round", 0}, {"content", "not a dialogue"}}),
                   Value::record({{"type", 77}, {"round", 4}})},
                  Value::list({unitAt(1, 500, 99999999)})),
         false},
        {"a skill whose effects, sounds and actions are missing",
         battleOf({attackBy(true, 1, 690001, Value::list({hitOn(1, 500), hitOn(1, 100)}))}), false},
        {"huge but whole numbers", battleOf({attackBy(true, 1, 610011,
                                                      Value::list({hitOn(1, 9e15, 3)}))},
                                            Value::list({unitAt(1, 9e15)})),
         false},
        {"a summon into a bad slot and an empty one",
         battleOf({Value::record({{"type", 4}, {"round", 0}, {"attacker", true},
                                  {"map", Value::list({unitAt(9), unitAt(3)})}}),
                   Value::record({{"type", 5}, {"round", 0}, {"attacker", false}, {"map", Value::table()}})}),
         false},
        {"text for a number", battleOf({attackBy(true, 1, "610011", Value::list({hitOn(1)}))}), true},
        {"a number beyond 2^53", battleOf({attackBy(true, 1, 610011, Value::list({hitOn(1, 1e300)}))}),
         true},
        {"a list that is no list", battleOf({attackBy(true, 1, 610011, Value("targets"))}), true},
        {"deep nesting", [] {
             // The list needs an expression, so a lambda called on the spot builds the record. An
             // extra field the battle has no use for is still refused when it nests this deep.
             Value r = battleOf({});
             r.set("extra", nested(40));
             return r;
         }(),
         true},
        {"itself inside itself", self, true},
        {"too many records", overLimit, true},
        {"no record at all", Value("a battle"), true},
    };
    testsupport::TempDir dir;
    // All cases share this client, so each one also shows that the bad record before it did no
    // lasting harm. The extra table supplies skill 690001, which one of the cases uses.
    ReplayClient client({.assets = QORBLE_ASSETS "/",
                         .writable = dir.path() + "writable/",
                         .generated = QORBLE_GENERATED_DIR,
                         .tables = unknownSkillTables()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = client.play(c.record);
        if (c.refused) {
            EXPECT_EQ(outcome.end, Outcome::End::Refused) << outcome.line(c.what);
            // Counts only the lines that speak of a refusal: exactly one is wanted, neither
            // silence nor a line for each bad part.
            EXPECT_EQ(std::count_if(outcome.errors.begin(), outcome.errors.end(),
                                    [](const std::string& line) {
                                        return line.find("refused") != std::string::npos;
                                    }),
                      1)
                << ::testing::PrintToString(outcome.errors);
        } else {
            EXPECT_TRUE(outcome.ended()) << outcome.line(c.what);
        }
    }
    self.set("me", Value());  // the cycle would outlive the test
}

// In a window a record plays at the real clock: a second of battle takes a second.
TEST(BattleReplay, InAWindowARecordPlaysAtTheRealClock) {
    testsupport::TempDir dir;
    std::string error;
    const auto record = replay::readRecordFile(battlesFolder() + "campaign.json", &error);
    ASSERT_TRUE(record) << error;
    // The limit of one second ends the battle long before its result, hence Cut below. The
    // offscreen driver gives a window without needing a display.
    ReplayClient client({.assets = QORBLE_ASSETS "/",
                         .writable = dir.path() + "writable/",
                         .generated = QORBLE_GENERATED_DIR,
                         .maxBattleSeconds = 1,
                         .window = true,
                         .windowDriver = "offscreen"});
    const Outcome outcome = client.play(*record);
    EXPECT_EQ(outcome.end, Outcome::End::Cut) << outcome.line("campaign.json");
    EXPECT_NEAR(outcome.battleSeconds, 1, 0.1);
    // Only a lower bound: one second of battle must take at least 0.9 seconds of real time, while
    // a slow machine may take longer without failing.
    EXPECT_GE(outcome.wallSeconds, 0.9 * outcome.battleSeconds) << outcome.line("campaign.json");
}

TEST(BattleReplay, AStallNamesTheRecordAndTheOrderItWaitsOn) {
    testsupport::TempDir dir;
    // A skill whose hits come after a pause longer than anyone waits.
    Value row = Value::record({{"id", 690002}, {"triggetHitTime", 1000}});
    // Five seconds without progress count as a stall, far less than the pause of 1000 that the
    // skill asks for, so the watch ends the battle and not the pause.
    ReplayClient client({.assets = QORBLE_ASSETS "/",
                         .writable = dir.path() + "writable/",
                         .generated = QORBLE_GENERATED_DIR,
                         .stallSeconds = 5,
                         .tables = {{"SkillConfig", Value::record({{"690002", row}})}}});
    const Outcome outcome = client.play(battleOf(
        {Value::record({{"type", 3}, {"round", 1}}), attackBy(true, 1, 690002, Value::list({hitOn(1)}))}));
    EXPECT_EQ(outcome.end, Outcome::End::Stalled);
    // Records are counted from 1 here: the round entry is record 1 and is done, so played is 1,
    // and the attack being waited on is record 2.
    EXPECT_EQ(outcome.detail, "at record 2 on order WarriorAttack");
    EXPECT_EQ(outcome.played, 1u);
    EXPECT_NEAR(outcome.battleSeconds, 2 + 5, 0.2) << "the start, then five seconds of nothing";
    EXPECT_FALSE(outcome.ended());
    // The client goes on with the next record.
    EXPECT_TRUE(client.play(battleOf({})).ended());
}

// Small records with bad values, from a seeded source: every one plays to its end or is
// refused; none hangs and none crashes (the sanitizer build runs this too).
Value anyOf(platform::Random& r, std::initializer_list<Value> choices) {
    // nextInt includes both ends, so the last index is the size less one, and the list must not be
    // empty. A choice written twice comes up twice as often.
    auto at = r.nextInt(0, static_cast<std::int64_t>(choices.size()) - 1);
    return *(choices.begin() + at);
}

// The same seed gives the same records only while the draws keep their order. Braced lists are
// evaluated from left to right, so that order is fixed even inside one record; adding a draw or a
// choice changes the records that follow.
Value generatedRecord(platform::Random& r) {
    // Eight of the twelve choices lie between 1 and 6, with 1 and 2 doubled so that attacks often
    // meet a unit. The other four are the bad slots of the hostile cases.
    auto slot = [&] { return anyOf(r, {1, 2, 3, 4, 5, 6, 1, 2, 0, 7, -1, 2.5}); };
    // 9007199254740992 is 2^53, the edge up to which a double holds every whole number; 0.5 and
    // -50 add a fraction and a negative.
    auto number = [&] { return anyOf(r, {0, 1, 100, 500, -50, 1e9, 9007199254740992.0, 0.5}); };
    auto skill = [&] {
        return anyOf(r, {0, 610011, 610012, 620401, 620402, 620403, 620404, 601006, 999, -3});
    };
    auto units = [&] {
        // Up to four units, or none. Each slot is drawn on its own, so two units may claim the
        // same one, and hp may be above maxHp.
        Value list = Value::table();
        for (int i = r.nextInt(0, 4); i > 0; --i)
            list.asTable()->push(Value::record({{"index", slot()},
                                                {"monsterStageConfigId", anyOf(r, {30011, 40011, 50051, 7})},
                                                {"hp", number()},
                                                {"maxHp", anyOf(r, {500, 0, -1, 1e9})},
                                                {"anger", anyOf(r, {0, 2, 4, 9, -2})}}));
        return list;
    };
    auto buffs = [&] {
        Value list = Value::table();
        for (int i = r.nextInt(0, 2); i > 0; --i)
            list.asTable()->push(Value::record({{"buffId", anyOf(r, {2600101, 2600103, 1, 2600911})},
                                                {"type", anyOf(r, {301, 302, 401, 402, 501, 201})},
                                                {"value", number()}}));
        return list;
    };
    Value records = Value::table();
    for (int i = r.nextInt(0, 6); i > 0; --i) {
        // Attacks come up in three of nine draws because they carry the richest fields. Types 2, 3
        // and 9 get nothing beyond type and round.
        const auto type = anyOf(r, {0, 0, 0, 1, 2, 3, 4, 5, 9});
        Value rec = Value::record({{"type", type}, {"round", r.nextInt(0, 3)}});
        if (type == 0) {
            rec.set("attacker", anyOf(r, {true, false}));
            rec.set("index", slot());
            rec.set("skillId", skill());
            rec.set("dead", anyOf(r, {false, false, true}));
            rec.set("nextHp", number());
            rec.set("maxHp", number());
            rec.set("anger", anyOf(r, {0, 2, 4}));
            rec.set("nextAnger", anyOf(r, {0, 3, 6}));
            rec.set("buffList", buffs());
            rec.set("nextBuffList", buffs());
            Value targets = Value::table();
            // The count is drawn once, when the loop starts. The draws inside are independent, so
            // a target may repeat, name an empty slot or be marked deaded with hit points left.
            for (int t = r.nextInt(0, 4); t > 0; --t)
                targets.asTable()->push(Value::record({{"index", slot()},
                                                       {"friend", anyOf(r, {true, false})},
                                                       {"preHp", number()},
                                                       {"descHp", number()},
                                                       {"addHp", number()},
                                                       {"state", anyOf(r, {1, 2, 3, 4, 0, 8})},
                                                       {"deaded", anyOf(r, {false, true})},
                                                       {"buffList", buffs()},
                                                       {"nextBuffList", buffs()}}));
            rec.set("targetList", targets);
        } else if (type == 1) {
            rec.set("content", anyOf(r, {"1001", "x", "99", ""}));
        } else if (type == 4 || type == 5) {
            rec.set("attacker", anyOf(r, {true, false}));
            rec.set("map", units());
        }
        records.asTable()->push(rec);
    }
    return Value::record({{"fightType", anyOf(r, {1, 2, 3, 5, 8, 9, 12, 99})},
                          {"attList", units()},
                          {"defList", units()},
                          {"warRecordList", records},
                          {"ret_result", anyOf(r, {0, 1, 2})},
                          {"ret_star", anyOf(r, {3, -1, 0, 5})}});
}

TEST(BattleReplay, SeededRecordsWithBadValuesEndOrAreRefused) {
    // A fixed seed makes all 300 records the same on each run, so the number in the failure
    // message is enough to find the record again.
    platform::Random random(20231223);
    testsupport::TempDir dir;
    ReplayClient client({.assets = QORBLE_ASSETS "/",
                         .writable = dir.path() + "writable/",
                         .generated = QORBLE_GENERATED_DIR});
    int refused = 0;
    for (int n = 0; n < 300; ++n) {
        const Value record = generatedRecord(random);
        const Outcome outcome = client.play(record);
        // A battle that stalls or is cut off fails here, and the first such record ends the test.
        ASSERT_TRUE(outcome.ended() || outcome.end == Outcome::End::Refused)
            << "record " << n << ": " << outcome.line("generated");
        if (outcome.end == Outcome::End::Refused) ++refused;
    }
    // Without this bound the test would also pass if every record were refused and no battle ever
    // played; more than half of the 300 must get past the checks.
    EXPECT_LT(refused, 150) << "most generated records are playable";
}

}  // namespace
}  // namespace qorble
