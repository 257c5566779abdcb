/*
 * Plays out a whole fight in one call and returns it as a record the caller can hand on. Both
 * lists are turned into working units, which trade basic blows slot by slot until a side has
 * nobody standing or the rounds run out. Each blow changes the units and adds one entry to the
 * process list, so the record and the final state come from the same pass. The entry tables passed
 * in are copied before fields are set on them. One generator, seeded by the caller, supplies all
 * the randomness.
 */
#include "Fight.h"

#include <algorithm>
#include <random>
#include <vector>

namespace devserver {

using platform::Value;

namespace {

// A fight still undecided after this many rounds counts as not won by the attackers.
constexpr int kRounds = 15;

struct Unit {
    // The caller's own table, kept so that fields the fight does not use still reach the output
    // lists.
    Value entry;
    bool attacker = false;
    int index = 0;
    // Kept as doubles so that fractions survive between steps; the record gets truncated integers.
    double hp = 0, maxHp = 0, att = 0, defense = 0, crit = 0;
    int anger = 0;
};

// Both hit point values are raised to at least 1 and hp is capped at maxHp, so every unit enters
// alive: an entry with hp 0 and maxHp 50 starts at 1.
std::vector<Unit> unitsOf(const Value& list, bool attacker) {
    std::vector<Unit> units;
    for (std::size_t i = 1; i <= list.length(); ++i) {
        const Value entry = list.get(static_cast<double>(i));
        Unit u;
        u.entry = entry;
        u.attacker = attacker;
        u.index = static_cast<int>(entry.get("index").asInt());
        u.maxHp = std::max(1.0, entry.get("maxHp").asNumber(entry.get("hp").asNumber()));
        u.hp = std::min(u.maxHp, std::max(1.0, entry.get("hp").asNumber(u.maxHp)));
        u.att = entry.get("att").asNumber(100);
        u.defense = entry.get("defense").asNumber();
        u.crit = entry.get("crit").asNumber();
        u.anger = static_cast<int>(entry.get("anger").asInt());
        units.push_back(u);
    }
    // The order matters beyond turn taking, because targets are picked from the front of this
    // list.
    std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.index < b.index; });
    return units;
}

// Survivors only, with what they have left; a side that was wiped out gives an empty table.
Value endList(const std::vector<Unit>& units) {
    Value list = Value::table();
    for (const Unit& u : units) {
        if (u.hp <= 0) continue;
        // The copy is shallow: setting hp and anger leaves the caller's entry alone, but nested
        // tables are still shared.
        Value entry(u.entry.asTable()->shallowCopy());
        entry.set("hp", static_cast<std::int64_t>(u.hp));
        entry.set("anger", u.anger);
        list.asTable()->push(entry);
    }
    return list;
}

Value startList(const std::vector<Unit>& units) {
    Value list = Value::table();
    for (const Unit& u : units) {
        Value entry(u.entry.asTable()->shallowCopy());
        entry.set("hp", static_cast<std::int64_t>(u.hp));
        entry.set("maxHp", static_cast<std::int64_t>(u.maxHp));
        entry.set("anger", u.anger);
        list.asTable()->push(entry);
    }
    return list;
}

bool alive(const std::vector<Unit>& side) {
    return std::any_of(side.begin(), side.end(), [](const Unit& u) { return u.hp > 0; });
}

}  // namespace

Value decideFight(const Value& attList, const Value& defList, std::uint64_t seed, int fightType) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> spread(0.9, 1.1), chance(0, 1000);
    std::vector<Unit> att = unitsOf(attList, true), def = unitsOf(defList, false);
    // The start lists must be built here, before the loop lowers hp and raises anger in the same
    // units.
    Value record = Value::record({{"fightType", fightType},
                                  {"attList", startList(att)},
                                  {"defList", startList(def)},
                                  {"jump", 1}});
    Value processes = Value::table();
    std::int64_t number = 0;
    int round = 1;
    for (; round <= kRounds && alive(att) && alive(def); ++round) {
        // Slot by slot, the attacking side's unit first.
        for (int slot = 1; slot <= 6; ++slot) {
            for (int side = 0; side < 2; ++side) {
                auto& mine = side == 0 ? att : def;
                auto& theirs = side == 0 ? def : att;
                for (Unit& actor : mine) {
                    // A unit felled earlier in the round loses its turn. Units whose index lies
                    // outside 1 to 6 never act, yet can be hit. The last check also guarantees
                    // that a target is found below.
                    if (actor.index != slot || actor.hp <= 0 || !alive(theirs)) continue;
                    Unit* target = nullptr;
                    for (Unit& u : theirs)
                        if (u.hp > 0) {
                            target = &u;
                            break;
                        }
                    // Crit is in thousandths: 250 gives a quarter of the blows, 0 gives none. This
                    // draw comes before the damage draw, and swapping them would change the
                    // outcome for a given seed.
                    const bool critical = chance(random) < actor.crit;
                    // With att 100 and defense 40 the base is 80, so a blow lands between 72 and
                    // 88, or 108 and 132 when critical.
                    double damage = std::max(1.0, actor.att - target->defense / 2) * spread(random);
                    if (critical) damage *= 1.5;
                    const double preHp = target->hp;
                    const auto lost = static_cast<std::int64_t>(std::min(preHp, damage));
                    target->hp = preHp - static_cast<double>(lost);
                    // Whole points are taken off, so a fraction can remain: 50.5 hp hit for 80
                    // loses 50 and keeps 0.5. Without this the unit would fight on while being
                    // shown with 0 hp.
                    if (target->hp < 1) target->hp = 0;
                    const int anger = actor.anger;
                    // Anger grows by 2 per action up to 100 and is only reported; it does not
                    // affect damage.
                    actor.anger = std::min(anger + 2, 100);
                    Value hit = Value::record(
                        {{"id", 1},
                         {"index", target->index},
                         {"friend", false},
                         {"preHp", static_cast<std::int64_t>(preHp)},
                         {"descHp", lost},
                         {"addHp", 0},
                         {"state", critical ? 3 : 4},
                         {"crited", critical},
                         {"dodgeed", false},
                         {"deaded", target->hp <= 0},
                         {"buffList", Value::table()},
                         {"nextBuffList", Value::table()},
                         {"baseMonsterId", target->entry.get("baseMonsterId")},
                         {"monsterStageConfigId", target->entry.get("monsterStageConfigId")}});
                    processes.asTable()->push(Value::record(
                        {{"type", 0},
                         {"id", ++number},
                         {"round", round},
                         {"attacker", actor.attacker},
                         {"index", actor.index},
                         {"skillId", 0},
                         {"dead", false},
                         {"hp", static_cast<std::int64_t>(actor.hp)},
                         {"nextHp", static_cast<std::int64_t>(actor.hp)},
                         {"maxHp", static_cast<std::int64_t>(actor.maxHp)},
                         {"anger", anger},
                         {"nextAnger", actor.anger},
                         {"buffList", Value::table()},
                         {"nextBuffList", Value::table()},
                         {"targetList", Value::list({hit})},
                         {"content", ""},
                         {"baseMonsterId", actor.entry.get("baseMonsterId")},
                         {"monsterStageConfigId", actor.entry.get("monsterStageConfigId")}}));
                }
            }
        }
    }
    // Running out of rounds leaves both sides alive, which is not a win. An empty defending side
    // is beaten at once, with no blows recorded.
    const bool won = alive(att) && !alive(def);
    const auto lostUnits = std::count_if(att.begin(), att.end(), [](const Unit& u) { return u.hp <= 0; });
    int star = 0;
    if (won)
        star = lostUnits == 0 ? 3 : lostUnits == 1 ? 2 : 1;
    else
        star = alive(att) ? -1 : -3;
    record.set("warRecordList", processes);
    record.set("endAttList", endList(att));
    record.set("endDefList", endList(def));
    record.set("ret_result", won ? 1 : 2);
    record.set("ret_star", star);
    return record;
}

}  // namespace devserver
