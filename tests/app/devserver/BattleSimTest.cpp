/*
 * Fights simulated battles from fixed seeds and checks the records they write. faultOf follows a
 * record entry by entry with its own small state of the slots and then hands it to the client's
 * reader; Replayer goes further and lets a headless client play a record to its end. The battle
 * tables are loaded once and shared by the tests, so a test that wants other rows changes deep
 * copies. The remaining tests look at single rules: repeatability, grades, odd setups, the round
 * limit and the effects of skill rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "BattleReplay.h"
#include "BattleSim.h"
#include "app/core/fight/WarRecordReader.h"
#include "platform/Json.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

using platform::Value;
using qorble::replay::Outcome;
using qorble::replay::ReplayClient;

// Loaded on the first call and shared from then on. Copying the struct does not copy the rows, so
// run copyOf on a table before changing it.
const BattleTables& shipped() {
    static const BattleTables loaded = BattleTables::load(QORBLE_ASSETS);
    return loaded;
}

// A Value refers to its table, so a plain copy shares the rows and a set through either is seen by
// both. The deep copy keeps edits out of shipped().
Value copyOf(const Value& table) { return Value(table.asTable()->deepCopy()); }

// The shipped tables with skill rows that use what a skill row can ask of the battle: stuns,
// poison, heals, summons, a transformation, a hit-effect action that plays no shares and the
// share actions.
BattleTables skilful() {
    // Only the skill and buff tables are copied below because only those two are edited; an edit
    // to a third would need its own copyOf first.
    BattleTables t = shipped();
    t.skills = copyOf(t.skills);
    t.buffs = copyOf(t.buffs);
    t.buffs.set("2609001", Value::record({{"id", 2609001},
                                          {"keyValues", "202:0.8;204:0.1"},
                                          {"effectsId", 0},
                                          {"text", "#buff_gongji.png"},
                                          {"showNum", 0}}));
    t.buffs.set("2609002", Value::record({{"id", 2609002},
                                          {"keyValues", "601:1;203:0.2"},
                                          {"effectsId", 0},
                                          {"text", ""},
                                          {"showNum", 0}}));
    auto edit = [&](int id, std::initializer_list<std::pair<const char*, Value>> fields) {
        // This is a handle to the row inside t.skills, which is why setting fields on a const
        // local changes the table.
        const Value skill = t.skills.get(std::to_string(id));
        // The assertion leaves only the lambda: a missing row fails the running test, and the
        // edits after it are still made.
        ASSERT_TRUE(skill.isTable()) << id;
        for (const auto& [field, value] : fields) skill.set(field, value);
    };
    edit(610011, {{"fightBuffId", "2600103"}});          // 3001 stuns
    edit(610012, {{"transform", 3}});                    // and turns into its third stage
    edit(610021, {{"summon", "5&4001;6&4002"}});         // 3002 calls two helpers
    edit(610031, {{"hitEffectAction", "303"}});          // 4001: no shares
    edit(610041, {{"fightBuffId", "2609001"}});          // 4002 heals and raises attack
    edit(610042, {{"fightBuffId", "2609002;2600101"}});  // lifts stuns, guards, poisons
    edit(610071, {{"hitEffectAction", "404"}});          // 5001 hits every enemy
    edit(610081, {{"hitEffectAction", "1003"}, {"fightBuffId", "2600102"}});  // 5002 burns
    return t;
}

// Built once, so a failed assertion in skilful() is reported in whichever test asks for these
// tables first.
const BattleTables& skilfulTables() {
    static const BattleTables tables = skilful();
    return tables;
}

// One setup to fight. The skilful flag chooses the tables and also serves as the index of the
// sample array in the thousand-seed test.
struct Shape {
    const char* name;
    FightSetup setup;
    bool skilful;
};

// The order matters: recordsOf and the skill row test take the fourth entry by its index, 3, so a
// new shape belongs at the end. Fields not named in a setup keep their defaults.
std::vector<Shape> shapes() {
    return {
        {"three against three",
         {.attackers = {{.monsterId = 3001, .level = 10, .pos = 1},
                        {.monsterId = 3002, .level = 10, .pos = 2},
                        {.monsterId = 4001, .level = 10, .pos = 4}},
          .defenders = {{.monsterId = 4002, .level = 10, .pos = 1},
                        {.monsterId = 4003, .level = 8, .pos = 2},
                        {.monsterId = 5001, .level = 8, .pos = 5}}},
         false},
        {"one a side, the tutorial's",
         {.attackers = {{.monsterId = 5005, .level = 20, .stage = 1, .pos = 2}},
          .defenders = {{.monsterId = 3001, .level = 20, .pos = 5}},
          .fightType = 9},
         false},
        {"one against six",
         {.attackers = {{.monsterId = 4003, .level = 60, .stage = 4, .pos = 3}},
          .defenders = {{.monsterId = 3001, .pos = 1},
                        {.monsterId = 3002, .pos = 2},
                        {.monsterId = 4001, .pos = 3},
                        {.monsterId = 4002, .pos = 4},
                        {.monsterId = 4004, .pos = 5},
                        {.monsterId = 6001, .pos = 6}}},
         false},
        {"skills that summon, stun, heal and transform",
         {.attackers = {{.monsterId = 3001, .level = 15, .pos = 1, .anger = 2},
                        {.monsterId = 3002, .level = 15, .pos = 2},
                        {.monsterId = 4001, .level = 15, .pos = 3}},
          .defenders = {{.monsterId = 4002, .level = 15, .pos = 1},
                        {.monsterId = 5001, .level = 15, .pos = 2},
                        {.monsterId = 5002, .level = 15, .pos = 4},
                        {.monsterId = 4004, .level = 15, .pos = 6}},
          .mapId = 3},
         true},
        {"a summoner alone against a boss",
         {.attackers = {{.monsterId = 3002, .level = 30, .pos = 2}},
          .defenders = {{.monsterId = 1001005, .level = 5, .pos = 2}},
          .fightType = 12},
         true},
    };
}

// Plays the record as the client's state would follow it and names the first thing that does
// not add up: HP carried from entry to entry, the dead neither acting nor hit, summons in free
// slots, the end lists and the result.
std::string faultOf(const Value& record, const FightOutcome& outcome) {
    struct Slot {
        // A fallen unit stays in the map with 0 HP. That way its slot counts as free for a summon,
        // yet an action by it or a hit on it is still noticed.
        int hp = 0, maxHp = 0, anger = 0, skill = 0, bigSkill = 0;
        bool alive() const { return hp > 0; }
    };
    // Keyed by side and slot number, true being the attackers, since both sides number their slots
    // alike.
    std::map<std::pair<bool, int>, Slot> slots;
    auto enter = [&](bool attacker, const Value& unit) {
        // Numbers in a record have to fit an int, as they are cast here and in the checks below.
        Slot s{static_cast<int>(unit.get("hp").asNumber()),
               static_cast<int>(unit.get("maxHp").asNumber()),
               static_cast<int>(unit.get("anger").asNumber()),
               static_cast<int>(unit.get("skill").asNumber()),
               static_cast<int>(unit.get("bigSkill").asNumber())};
        // Assignment rather than insert, so a transformed unit replaces its former self and a
        // summon replaces the dead unit in its slot.
        slots[{attacker, static_cast<int>(unit.get("index").asNumber())}] = s;
    };
    for (bool attacker : {true, false})
        record.get(attacker ? "attList" : "defList")
            .asTable()
            ->forEach([&](const platform::Key&, const Value& unit) { enter(attacker, unit); });
    auto ticks = [](const Value& buffs) {
        int sum = 0;
        buffs.asTable()->forEach([&](const platform::Key&, const Value& b) {
            const int type = static_cast<int>(b.get("type").asNumber());
            // Each value is rounded down before it is added: 10.7 and 5.6 take 15 HP, not 16.
            // Buffs of other types cost no HP here.
            if (type == 301 || type == 302 || type == 401 || type == 402)
                sum += static_cast<int>(std::floor(b.get("value").asNumber()));
        });
        return sum;
    };
    const auto& processes = record.get("warRecordList").asTable()->array();
    for (std::size_t i = 0; i < processes.size(); ++i) {
        const Value& p = processes[i];
        const std::string at = "record " + std::to_string(i + 1) + ": ";
        const bool attacker = p.get("attacker").truthy();
        const int type = static_cast<int>(p.get("type").asNumber());
        // Types 4 (summon) and 5 (transformation) change who stands in the slots and have no actor
        // or targets to check, so they are finished within this branch.
        if (type == 4 || type == 5) {
            std::string content;
            bool fits = true;
            p.get("map").asTable()->forEach([&](const platform::Key&, const Value& unit) {
                const int index = static_cast<int>(unit.get("index").asNumber());
                // The slot has to be looked up before enter fills it further down; afterwards a
                // summon would always find its slot taken.
                auto there = slots.find({attacker, index});
                // A summon takes a free slot, a transformation the slot of a standing unit.
                fits &= (there != slots.end() && there->second.alive()) == (type == 5);
                // Rebuilds the text form of the map in its own order: 4001 in slot 5 and 4002 in
                // slot 6 give "5&4001;6&4002", which must equal the content field.
                content += (content.empty() ? "" : ";") + std::to_string(index) + "&" +
                           unit.get("id").toText();
                enter(attacker, unit);
            });
            if (!fits || content != p.get("content").toText())
                return at + "the map does not fit its slots or its content";
            continue;
        }
        if (type != 0) return at + "a record of type " + std::to_string(type);
        auto actor = slots.find({attacker, static_cast<int>(p.get("index").asNumber())});
        if (actor == slots.end() || !actor->second.alive()) return at + "the actor is not there";
        Slot& a = actor->second;
        // The entry states HP and anger as they were before the buffs tick, so this comparison
        // comes ahead of the subtraction.
        if (p.get("hp").asNumber() != a.hp || p.get("maxHp").asNumber() != a.maxHp ||
            p.get("anger").asNumber() != a.anger)
            return at + "the actor's HP or anger is not what it had";
        const int skill = static_cast<int>(p.get("skillId").asNumber());
        // Skill 0 is an entry without a skill, as for a stunned unit; any other must be one of the
        // two the unit entered with.
        if (skill != 0 && skill != a.skill && skill != a.bigSkill)
            return at + "a skill that is not the actor's";
        // With 100 HP, ticks of 30 leave 70, while ticks of 130 leave 0 rather than -30.
        const int afterTicks = std::max(0, a.hp - ticks(p.get("buffList")));
        const auto& targets = p.get("targetList").asTable()->array();
        // An entry marked dead is a death by buffs before the action: the ticks must use up the
        // HP, and nobody may be hit.
        if (p.get("dead").truthy()) {
            if (afterTicks != 0 || !targets.empty() || p.get("nextHp").asNumber() != 0)
                return at + "a death without the buffs that cause it";
            a.hp = 0;
            continue;
        }
        a.hp = afterTicks;
        // Anger is taken over from the entry as it stands; the check comes with the unit's next
        // action, which must start from this value.
        a.anger = static_cast<int>(p.get("nextAnger").asNumber());
        for (const Value& t : targets) {
            // friend is relative to the actor. A defender (attacker false) hitting a non-friend
            // gives false == false, so true: the target is on the attackers' side. A defender
            // healing a friend gives false, its own side.
            const bool side = t.get("friend").truthy() == attacker;
            auto target = slots.find({side, static_cast<int>(t.get("index").asNumber())});
            if (target == slots.end() || !target->second.alive())
                return at + "a target that is not standing";
            Slot& s = target->second;
            const int pre = static_cast<int>(t.get("preHp").asNumber());
            const int desc = static_cast<int>(t.get("descHp").asNumber());
            const int add = static_cast<int>(t.get("addHp").asNumber());
            // Entries for one target chain: after a hit of 30 on 100 HP, the next entry for that
            // unit must start at 70, even within the same action.
            if (pre != s.hp)
                return at + "preHp " + std::to_string(pre) + " after " + std::to_string(s.hp);
            // A hit takes at most the HP that is there, and a heal never goes past the maximum, so
            // the running HP stays between 0 and maxHp.
            if (desc < 0 || add < 0 || desc > pre || pre + add > s.maxHp)
                return at + "an HP change out of range";
            s.hp = add > 0 ? pre + add : pre - desc;
            if (t.get("deaded").truthy() != !s.alive()) return at + "deaded does not follow the HP";
            // A target entry may leave nextAnger out; the unit then keeps the anger it had.
            if (!t.get("nextAnger").isNil())
                s.anger = static_cast<int>(t.get("nextAnger").asNumber());
        }
        // Compared only after the targets, because the actor can be one of them: when it heals
        // itself, s and a are the same Slot and a.hp has grown in the loop.
        if (p.get("nextHp").asNumber() != a.hp) return at + "nextHp is not the actor's HP after it";
    }
    for (bool attacker : {true, false}) {
        // Sets make the order of the end list irrelevant; slot and remaining HP must both match.
        std::set<std::pair<int, int>> standing, listed;
        for (const auto& [key, s] : slots)
            if (key.first == attacker && s.alive()) standing.insert({key.second, s.hp});
        record.get(attacker ? "endAttList" : "endDefList")
            .asTable()
            ->forEach([&](const platform::Key&, const Value& u) {
                listed.insert({static_cast<int>(u.get("index").asNumber()),
                               static_cast<int>(u.get("hp").asNumber())});
            });
        if (standing != listed) return std::string("the end list of a side is not who stands");
    }
    bool attackersStand = false, defendersStand = false;
    for (const auto& [key, s] : slots) (key.first ? attackersStand : defendersStand) |= s.alive();
    // The attackers win only by clearing the other side. If both sides still stand at the round
    // limit, or no attacker ever entered, the expected result is a loss.
    if (outcome.attackerWon != (attackersStand && !defendersStand))
        return "the result is not who stands";
    // The sign of the stars carries the result: above 0 for a win, and 0 or less for a loss.
    if (record.get("ret_result").asNumber() != (outcome.attackerWon ? 1 : 2) ||
        record.get("ret_star").asNumber() != outcome.stars ||
        (outcome.stars > 0) != outcome.attackerWon)
        return "ret_result or ret_star is not the outcome";
    // The reader has the last word. An entry it would skip counts as a fault just as a refusal of
    // the whole record does, and an empty string means that nothing was found.
    const qorble::WarRecordRead read = qorble::readWarRecord(record);
    if (!read.ok()) return read.refusal;
    if (!read.skipped.empty()) return read.skipped.front();
    return {};
}

// Gives the client the same skill and buff tables the fight was simulated with, so that the edited
// rows mean the same to both.
struct Replayer {
    explicit Replayer(const BattleTables& tables)
        : client({.assets = QORBLE_ASSETS "/",
                  .writable = dir.path() + "writable/",
                  .generated = QORBLE_GENERATED_DIR,
                  .tables = {{"SkillConfig", tables.skills}, {"BuffConfig", tables.buffs}}}) {}
    // Must stay declared before client: members are initialised in this order and the client's
    // writable path comes from dir. On destruction the client goes first, while its directory
    // still exists.
    testsupport::TempDir dir;
    ReplayClient client;
};

// The text the client reports at the end of a replay, such as "result 1 star 3" for a clean win or
// "result 2 star -3" for a complete defeat.
std::string expectedEnd(const FightOutcome& outcome) {
    return "result " + std::to_string(outcome.attackerWon ? 1 : 2) + " star " +
           std::to_string(outcome.stars);
}

// A thousand seeds over the shapes: every record adds up and passes the client's reader; ten
// of them (two of each shape) are played by a headless client to their end, with the result
// the battle decided (a replay plays a minute of battle frame by frame: under the sanitizers
// half a second each).
TEST(BattleSim, AThousandSeedsWriteRecordsThatPlayToTheirResult) {
    const std::vector<Shape> all = shapes();
    std::map<int, int> kinds;  // process type -> count, over every record
    std::set<int> states;
    int wins = 0;
    // The sample to play, by the tables it was fought with (one client runs at a time).
    std::vector<std::pair<const Shape*, FightOutcome>> sample[2];
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        // The remainder deals the seeds out evenly, 200 to each of the five shapes; seed 1 takes
        // the second shape and seed 5 the first.
        const Shape& shape = all[seed % all.size()];
        SCOPED_TRACE(std::string(shape.name) + ", seed " + std::to_string(seed));
        const FightOutcome outcome =
            simulateFight(shape.setup, seed, shape.skilful ? skilfulTables() : shipped());
        // Stops at the first bad record and prints it whole; the trace names the shape and seed
        // needed to fight it again.
        ASSERT_EQ(faultOf(outcome.record, outcome), "") << platform::toJson(outcome.record);
        wins += outcome.attackerWon;
        for (const Value& p : outcome.record.get("warRecordList").asTable()->array()) {
            ++kinds[static_cast<int>(p.get("type").asNumber())];
            if (p.get("type").asNumber() != 0) continue;
            p.get("targetList").asTable()->forEach([&](const platform::Key&, const Value& t) {
                states.insert(static_cast<int>(t.get("state").asNumber()));
            });
        }
        // Seeds 1 to 10 pass over the five shapes twice. Three shapes use the shipped tables and
        // two the skilful ones, so the samples hold 6 and 4 fights. The stored pointers lead into
        // all, which outlives the sample.
        if (seed <= 2 * all.size()) sample[shape.skilful].emplace_back(&shape, outcome);
    }
    // Both outcomes, summons and transformations, and every kind of hit occur.
    EXPECT_GT(wins, 100);
    // The bounds are wide on purpose of the sample: they rule out a battle that one side nearly
    // always wins, not a particular balance.
    EXPECT_LT(wins, 900);
    EXPECT_GT(kinds[4], 0);
    EXPECT_GT(kinds[5], 0);
    EXPECT_THAT(states, ::testing::IsSupersetOf({0, 1, 2, 3, 4}));

    EXPECT_EQ(sample[0].size() + sample[1].size(), 10u);
    for (bool skilled : {false, true}) {
        // Created inside the loop so that the first client is destroyed before the second one
        // starts with other tables.
        Replayer replayer(skilled ? skilfulTables() : shipped());
        for (const auto& [shape, outcome] : sample[skilled]) {
            const Outcome o = replayer.client.play(outcome.record);
            ASSERT_TRUE(o.ended()) << o.line(shape->name);
            EXPECT_EQ(o.played, o.total) << o.line(shape->name);
            // A fight of type 9 ends in a teardown instead of a result, so there is no result text
            // to compare.
            if (shape->setup.fightType == 9) {
                EXPECT_EQ(o.end, Outcome::End::Teardown) << o.line(shape->name);
            } else {
                EXPECT_EQ(o.detail, expectedEnd(outcome)) << o.line(shape->name);
            }
            EXPECT_THAT(o.errors, ::testing::IsEmpty()) << o.line(shape->name);
        }
    }
}

// Two even teams.
const FightSetup kDuel{.attackers = {{.monsterId = 3001, .level = 10, .pos = 1},
                                     {.monsterId = 3002, .level = 10, .pos = 2}},
                       .defenders = {{.monsterId = 3002, .level = 10, .pos = 1},
                                     {.monsterId = 3001, .level = 10, .pos = 3}}};

// The records are compared as JSON text, so any difference in a field counts. Twenty seeds need
// only give more than 15 distinct records, which leaves room for two seeds that happen to play out
// alike.
TEST(BattleSim, OneSeedGivesOneRecordAndSeedsDiffer) {
    const std::string first = platform::toJson(simulateFight(kDuel, 42, shipped()).record);
    EXPECT_EQ(platform::toJson(simulateFight(kDuel, 42, shipped()).record), first);
    std::set<std::string> records;
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
        records.insert(platform::toJson(simulateFight(kDuel, seed, shipped()).record));
    EXPECT_GT(records.size(), 15u);
}

TEST(BattleSim, TheStrongerTeamWinsAndTheGradeFollowsWhoStands) {
    const FightSetup strong{
        .attackers = {{.monsterId = 4003, .level = 80, .stage = 4, .pos = 1},
                      {.monsterId = 4003, .level = 80, .stage = 4, .pos = 2}},
        .defenders = {{.monsterId = 3001, .pos = 1}, {.monsterId = 3002, .pos = 2}}};
    FightSetup weak = strong;
    // Each unit keeps its slot and level when the lists change places, so the same match is fought
    // from the other side.
    std::swap(weak.attackers, weak.defenders);
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const FightOutcome won = simulateFight(strong, seed, shipped());
        EXPECT_TRUE(won.attackerWon);
        EXPECT_EQ(won.stars, 3);  // nobody of theirs fell
        EXPECT_EQ(won.record.get("ret_result").asNumber(), 1);
        const FightOutcome lost = simulateFight(weak, seed, shipped());
        EXPECT_FALSE(lost.attackerWon);
        EXPECT_EQ(lost.stars, -3);  // every defender still stands
        EXPECT_EQ(lost.record.get("ret_result").asNumber(), 2);
        // A beaten side has an empty end list, because only standing units are listed.
        EXPECT_EQ(lost.record.get("endAttList").length(), 0u);
    }
    // Between even teams either side wins, and narrowly: some of the winners fell.
    std::set<int> grades;
    for (std::uint32_t seed = 1; seed <= 200; ++seed)
        grades.insert(simulateFight(kDuel, seed, shipped()).stars);
    // A 2 is a win for the attackers and a -1 a win for the defenders, so finding both shows that
    // either side can win.
    EXPECT_THAT(grades, ::testing::IsSupersetOf({2, -1}));
}

TEST(BattleSim, UnitsTheTablesDoNotKnowOrInBadSlotsAreLeftOutAndAnEmptySideLoses) {
    const FightSetup odd{.attackers = {{.monsterId = 3001, .pos = 1},
                                       {.monsterId = 3002, .pos = 1},  // the slot is taken
                                       {.monsterId = 9999, .pos = 2},  // no such monster
                                       {.monsterId = 3002, .stage = 9, .pos = 3},  // no such stage
                                       {.monsterId = 3002, .pos = 7}},             // no such slot
                         .defenders = {{.monsterId = 4001, .pos = 2}}};
    const FightOutcome outcome = simulateFight(odd, 3, shipped());
    ASSERT_EQ(outcome.record.get("attList").length(), 1u);
    // 30011 is monster 3001 in its first stage: of the two units that claim slot 1, the one listed
    // first keeps it.
    EXPECT_EQ(outcome.record.path({"attList", 1, "monsterStageConfigId"}).asNumber(), 30011);
    EXPECT_EQ(faultOf(outcome.record, outcome), "");

    const FightOutcome empty =
        simulateFight({.defenders = {{.monsterId = 4001, .pos = 2}}}, 3, shipped());
    EXPECT_FALSE(empty.attackerWon);
    EXPECT_EQ(empty.record.get("warRecordList").length(), 0u);
    EXPECT_EQ(faultOf(empty.record, empty), "");
    Replayer replayer(shipped());
    // A record without a single action must still play through to the result.
    EXPECT_EQ(replayer.client.play(empty.record).detail, "result 2 star -3");

    // A fight that does not end (skills without buffs, next to no attack) stops at the round
    // limit, which the caller cannot raise past what the client's reader takes; the attackers
    // then lose.
    const FightSetup endless{
        .attackers = {{.monsterId = 3002, .pos = 1, .hp = 1000000000, .att = 1}},
        .defenders = {{.monsterId = 3002, .pos = 1, .hp = 1000000000, .att = 1}},
        .maxRounds = 1000000};
    const FightOutcome drawn = simulateFight(endless, 3, shipped());
    // A million rounds were asked for and 100 were fought. The faultOf call below also shows that
    // the reader takes a record of that length.
    EXPECT_EQ(drawn.rounds, 100);
    EXPECT_FALSE(drawn.attackerWon);
    EXPECT_EQ(drawn.stars, -3);
    EXPECT_EQ(faultOf(drawn.record, drawn), "");

    // Tables with absurd numbers still give a record that the reader takes.
    BattleTables absurd = shipped();
    // All three tables are edited, so all three are copied; a missed one would carry the absurd
    // numbers into the other tests through shipped().
    absurd.monsters = copyOf(absurd.monsters);
    absurd.skills = copyOf(absurd.skills);
    absurd.buffs = copyOf(absurd.buffs);
    absurd.monsters.get("3001").set("hp", 1e300);
    absurd.monsters.get("3001").set("att", -1e300);
    absurd.monsters.get("3002").set("att", 1e300);
    // Apart from the huge values, the row also lacks the id, text and effect fields that the other
    // buff rows have.
    absurd.buffs.set("2609003", Value::record({{"keyValues", "204:1e300;301:1e300;501:1e300"}}));
    absurd.skills.get("610022").set("fightBuffId", "2609003");
    // Three bad entries in one list: slot 9 where six is the highest, a monster id beyond the
    // range of a 32-bit int, and text in place of numbers.
    absurd.skills.get("610021").set("summon", "9&3001;3&99999999999;x&y");
    absurd.skills.get("610021").set("transform", 1e300);
    // kDuel has 3001 and 3002 on both sides, so the altered monsters fight in each of these twenty
    // battles.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const FightOutcome outcome = simulateFight(kDuel, seed, absurd);
        EXPECT_EQ(faultOf(outcome.record, outcome), "") << seed;
    }
}

// The attack records of one unit in the skilful fight, over thirty seeds.
std::vector<Value> recordsOf(bool attacker, int index) {
    // The thirty fights are simulated on the first call and kept, so the many calls below only
    // filter them. What is returned refers to those same records and is for reading only.
    static const std::vector<Value> fights = [] {
        std::vector<Value> records;
        for (std::uint32_t seed = 1; seed <= 30; ++seed)
            records.push_back(simulateFight(shapes()[3].setup, seed, skilfulTables()).record);
        return records;
    }();
    std::vector<Value> found;
    for (const Value& record : fights)
        for (const Value& p : record.get("warRecordList").asTable()->array())
            if (p.get("type").asNumber() == 0 && p.get("attacker").truthy() == attacker &&
                p.get("index").asNumber() == index)
                found.push_back(p);
    return found;
}

bool hasBuff(const Value& list, int buffId) {
    bool found = false;
    list.asTable()->forEach([&](const platform::Key&, const Value& b) {
        found |= b.get("buffId").asNumber() == buffId;
    });
    return found;
}

TEST(BattleSim, WhatASkillRowAsksForIsWhatTheRecordShows) {
    const FightSetup setup = shapes()[3].setup;  // the skilful three against four
    // 3001's ordinary skill stuns: a unit stunned before its action does nothing in it.
    bool stunnedSomeone = false, satOut = false;
    for (const Value& p : recordsOf(true, 1)) {
        if (p.get("skillId").asNumber() != 610011) continue;
        // Looks for a target that survived the hit, was not in state 1, and carries the stun
        // afterwards.
        for (const Value& t : p.get("targetList").asTable()->array())
            stunnedSomeone |= t.get("state").asNumber() != 1 && !t.get("deaded").truthy() &&
                              hasBuff(t.get("nextBuffList"), 2600103);
    }
    // These are the defenders' slots in the setup. buffList holds what a unit has as its action
    // begins, so a stun found there must leave the action empty: no skill, no targets and no
    // change of anger.
    for (int index : {1, 2, 4, 6})
        for (const Value& p : recordsOf(false, index))
            if (hasBuff(p.get("buffList"), 2600103) && !p.get("dead").truthy()) {
                // The flag shows that the expectations below were reached at least once; without
                // it the test would also pass if nobody was ever stunned.
                satOut = true;
                EXPECT_EQ(p.get("skillId").asNumber(), 0);
                EXPECT_EQ(p.get("targetList").length(), 0u);
                EXPECT_EQ(p.get("nextAnger").asNumber(), p.get("anger").asNumber());
            }
    EXPECT_TRUE(stunnedSomeone);
    EXPECT_TRUE(satOut);
    // 4001's hit-effect action plays no shares: each target first gets a stroke without numbers.
    const auto strokes = recordsOf(true, 3);
    ASSERT_FALSE(strokes.empty());
    for (const Value& p : strokes) {
        const auto& targets = p.get("targetList").asTable()->array();
        // Slot 3 also produces entries with another skill or without targets, and the stroke rule
        // is not asked of those.
        if (p.get("skillId").asNumber() != 610031 || targets.empty()) continue;
        // One enemy is hit, yet there are two entries: the first has state 0 and no loss, and the
        // second, for the same slot, follows it.
        ASSERT_EQ(targets.size(), 2u);
        EXPECT_EQ(targets[0].get("state").asNumber(), 0);
        EXPECT_EQ(targets[0].get("descHp").asNumber(), 0);
        EXPECT_EQ(targets[0].get("index").asNumber(), targets[1].get("index").asNumber());
    }
    // 4002 heals the most wounded of its own side and raises its attack.
    bool healed = false;
    for (const Value& p : recordsOf(false, 1))
        if (p.get("skillId").asNumber() == 610041)
            for (const Value& t : p.get("targetList").asTable()->array()) {
                EXPECT_TRUE(t.get("friend").truthy());
                EXPECT_TRUE(hasBuff(t.get("nextBuffList"), 2609001));
                // A single heal above 0 is enough, since a friend at full HP has nothing to gain.
                healed |= t.get("addHp").asNumber() > 0;
            }
    EXPECT_TRUE(healed);
    // 5001's ordinary skill reaches every standing enemy; 5002's burns for 5 % of the maximum HP.
    bool everyone = false;
    // One entry with three targets is enough: the number varies as attackers fall and helpers join
    // them.
    for (const Value& p : recordsOf(false, 2))
        everyone |= p.get("skillId").asNumber() == 610071 && p.get("targetList").length() == 3;
    EXPECT_TRUE(everyone);
    bool burnt = false;
    for (int index : {1, 2, 3})
        for (const Value& p : recordsOf(true, index))
            p.get("buffList").asTable()->forEach([&](const platform::Key&, const Value& b) {
                if (b.get("buffId").asNumber() != 2600102) return;
                burnt = true;
                // The share is rounded down: a maximum of 1230 HP gives 61.5, so 61.
                EXPECT_EQ(b.get("value").asNumber(), std::floor(p.get("maxHp").asNumber() * 0.05));
            });
    EXPECT_TRUE(burnt);
    // 3002 calls its two helpers into free slots after its attack; 3001 transforms once.
    const Value fight = simulateFight(setup, 5, skilfulTables()).record;
    const auto& processes = fight.get("warRecordList").asTable()->array();
    int summons = 0, transforms = 0;
    for (std::size_t i = 0; i < processes.size(); ++i) {
        const Value& p = processes[i];
        if (p.get("type").asNumber() == 4) {
            ++summons;
            // A summon cannot open a fight; the check also keeps i - 1 in range on the next line.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(processes[i - 1].get("skillId").asNumber(), 610021);
            EXPECT_EQ(p.get("content").toText(), "5&4001;6&4002");
        }
        if (p.get("type").asNumber() == 5) {
            ++transforms;
            // The map counts from 1, and 30013 is monster 3001 in its third stage, as the edited
            // skill row asks.
            EXPECT_EQ(p.path({"map", 1, "monsterStageConfigId"}).asNumber(), 30013);
        }
    }
    EXPECT_EQ(summons, 1);  // the slots are not free again while the helpers stand
    EXPECT_LE(transforms, 1);
}

}  // namespace
}  // namespace devserver
