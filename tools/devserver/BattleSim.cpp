/*
 * Fights a whole battle between two teams and writes it down as a record for the client to replay.
 * simulateFight() builds a one-use Fight from a setup, a seed and the tables read by
 * BattleTables::load(). Its run() lets the units act slot by slot until a side has fallen or the
 * rounds are used up, and each action appends an entry with the state before and after it. One
 * random generator feeds all draws, so the same input repeats the same fight, and a draw added or
 * moved in the code changes what follows it.
 */
#include "BattleSim.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/cache/TableModule.h"

namespace devserver {

using platform::Value;

namespace {

constexpr int kFullAnger = 4;  // the anger skill's cost and threshold
constexpr int kMaxAnger = 8;
constexpr int kBuffActions = 2;  // a buff lasts this many of its carrier's actions
constexpr std::size_t kMaxBuffs = 8;
constexpr int kFrontRow = 3;  // slots 1-3 stand in front
// A fight's rounds at most, so that its records stay within what the client's reader takes.
constexpr int kMostRounds = 100;

// Attribute codes of buffs: 100 + n changes attribute n by an amount, 200 + n by a share.
enum Attribute {
    // The codes index Unit::base, which has kPenetration + 1 entries, so kPenetration must stay
    // the highest. Damage and guard have no base value and come from buffs alone, through added();
    // readSkill() turns the heal codes into healing, so they are not laid as buffs. Example: 104
    // adds to attack, 204 scales it.
    kDamage = 1,
    kHeal = 2,
    kGuard = 3,
    kAtt = 4,
    kDefense = 6,
    kCrit = 7,
    kCritHarm = 8,
    kHard = 9,
    kHitting = 10,
    kDodge = 11,
    kBlock = 12,
    kPenetration = 13
};
// A stun's value is the number of actions it costs. The lifting code is not carried by a unit:
// lay() removes the stuns and keeps nothing.
constexpr int kStun = 501;
constexpr int kLiftStun = 601;

bool isHpBuff(int type) { return type == 301 || type == 302 || type == 401 || type == 402; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("devserver: cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Value readTable(const std::string& folder, const char* name) {
    const std::string path = folder + "src/basedata/" + name + ".lua";
    try {
        return qorble::readTableModule(readFile(path), path).table;
    } catch (const qorble::TableModuleError& error) {
        throw std::runtime_error(std::string("devserver: ") + error.what());
    }
}

// A number of the tables or of a fight as a whole number, kept where arithmetic on it stays
// defined (a table may hold any number).
int whole(double n) {
    // The clamp has to come before the cast, which is undefined for a number outside int. 12.9
    // becomes 12, 5e12 becomes 1,000,000,000, NaN and infinity become 0. The sum of two results
    // still fits an int.
    constexpr double kBound = 1e9;
    return std::isfinite(n) ? static_cast<int>(std::clamp(n, -kBound, kBound)) : 0;
}

Value row(const Value& table, long long id) { return table.get(std::to_string(id)); }

double number(const Value& row, const char* field, double fallback = 0) {
    const auto n = row.get(field).toNumber();
    return n && std::isfinite(*n) ? *n : fallback;
}

// "a;b;c" (or with commas) into its parts, blanks dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The last part sets start to size + 1, which ends the loop. "1; 2;;3" split at ";" gives 1, 2
    // and 3; empty parts are dropped, so ":5" split at ":" has one part and fails the callers'
    // test for two.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

std::optional<double> parseNumber(const std::string& text) {
    const auto n = platform::textToNumber(text);
    if (!n || !std::isfinite(*n)) return std::nullopt;
    return n;
}

struct Buff {
    int buffId = 0;
    int type = 0;
    double value = 0;
    int left = 0;  // actions of the carrier it still lasts
};

// What the battle reads of a skill row.
struct Skill {
    int id = 0;
    std::vector<Buff> buffs;  // laid on whoever the skill reaches
    double heal = 0, healShare = 0;
    // Kept apart from the amounts: a skill whose heal values add up to 0 still turns to its own
    // side, and heal() then uses the attack instead.
    bool heals = false;
    bool everyEnemy = false;
    bool silentFirstStroke = false;
    std::vector<std::pair<int, int>> summons;  // (slot, monster id)
    int transform = 0;
};

Skill readSkill(int id, const BattleTables& tables) {
    Skill skill;
    skill.id = id;
    const Value r = row(tables.skills, id);
    // An id without a row still gives a usable skill: a plain strike at one enemy, without buffs.
    if (!r.isTable()) return skill;
    for (const std::string& buffText : split(r.get("fightBuffId").toText(), ";,")) {
        const auto buffId = parseNumber(buffText);
        if (!buffId) continue;
        const Value buffRow = row(tables.buffs, whole(*buffId));
        // The pairs are type:value. "104:50;501:1" gives an attack buff of 50 for two actions and
        // a stun for one. "202:1.2" lays no buff but makes this a healing skill with a share of
        // 1.2. A pair that does not parse is passed over.
        for (const std::string& pair : split(buffRow.get("keyValues").toText(), ";,")) {
            const auto parts = split(pair, ":");
            if (parts.size() != 2) continue;
            const auto type = parseNumber(parts[0]);
            const auto value = parseNumber(parts[1]);
            if (!type || !value) continue;
            const int t = whole(*type);
            if (t == 100 + kHeal) {
                skill.heals = true, skill.heal += *value;
            } else if (t == 200 + kHeal) {
                skill.heals = true, skill.healShare += *value;
            } else {
                const int left = t == kStun ? std::max(1, whole(*value)) : kBuffActions;
                skill.buffs.push_back(Buff{whole(*buffId), t, *value, left});
            }
        }
    }
    const std::string action = r.get("hitEffectAction").toText();
    skill.everyEnemy = action == "404";
    // The share actions replay the hit; any other leaves its first stroke unplayed.
    static const char* const kShares[] = {"401", "402", "403", "404", "1003"};
    // The action is compared as text: with a hit effect, "1003" gives false and an action outside
    // the list gives true. act() then writes an empty entry ahead of the real one for a target.
    skill.silentFirstStroke = !action.empty() && !r.get("hitEffect").toText().empty() &&
                              std::none_of(std::begin(kShares), std::end(kShares),
                                           [&](const char* s) { return action == s; });
    // "2&1001;5&1002" calls monster 1001 into slot 2 and 1002 into slot 5. The slot is not tested
    // here; makeUnit() turns down one outside 1 to 6.
    for (const std::string& entry : split(r.get("summon").toText(), ";")) {
        const auto parts = split(entry, "&");
        if (parts.size() != 2) continue;
        const auto slot = parseNumber(parts[0]);
        const auto monster = parseNumber(parts[1]);
        if (slot && monster) skill.summons.emplace_back(whole(*slot), whole(*monster));
    }
    skill.transform = whole(number(r, "transform"));
    return skill;
}

// One fighter as the battle changes it. A fallen unit stays in its side's list with 0 HP, and a
// summoned one may take over its slot.
struct Unit {
    bool attacker = false;
    bool original = true;
    bool transformed = false;
    int pos = 0;
    int monsterId = 0;
    int stage = 1;
    int level = 1;
    int skill = 0;
    int bigSkill = 0;
    int hp = 0;
    int maxHp = 0;
    int anger = 0;
    double base[kPenetration + 1] = {};  // by attribute code
    std::vector<Buff> buffs;
    bool alive() const { return hp > 0; }
    // Monster 1001 in stage 2 has stage row 10012. The last digit is the stage, so stages must
    // stay below 10 to keep the ids apart.
    int stageId() const { return monsterId * 10 + stage; }

    // What the buffs it carries add to an attribute: an amount (100 + code), a share (200 +).
    double added(int code, int kind) const {
        double sum = 0;
        for (const Buff& b : buffs)
            if (b.type == kind + code) sum += b.value;
        return sum;
    }
    double stat(int code) const {
        // Amounts come first, then the sum of the shares: attack 200 with 104:50 and 204:-0.3 is
        // 250 * 0.7 = 175. Shares below -1 stop at a factor of 0.
        return (base[code] + added(code, 100)) * std::max(0.0, 1 + added(code, 200));
    }
    int tick(const Buff& b) const {
        // The 300s are shares of maximum HP, so 0.1 of 1200 takes 120, and a tiny share still
        // takes 1. The 400s are amounts; a negative one takes nothing and does not heal.
        if (b.type == 301 || b.type == 302) return std::max(1, whole(b.value * maxHp));
        return std::max(0, whole(b.value));
    }
};

// Builds a unit from the tables; nothing for a monster they do not know.
std::optional<Unit> makeUnit(int monsterId, int stage, int level, int reincarnation, int pos,
                             bool attacker, const BattleTables& tables) {
    const Value monster = row(tables.monsters, monsterId);
    const Value stageRow = row(tables.stages, monsterId * 10LL + stage);
    if (!monster.isTable() || !stageRow.isTable() || pos < 1 || pos > 6) return std::nullopt;
    Unit u;
    u.attacker = attacker;
    u.pos = pos;
    u.monsterId = monsterId;
    u.stage = stage;
    u.level = std::max(1, level);
    // Without a row both skills are 0, and act() reads a bigSkill of 0 as having no anger skill.
    const Value skills = row(tables.reincarnation, monsterId * 10LL + reincarnation);
    u.skill = whole(number(skills, "skill"));
    u.bigSkill = whole(number(skills, "bigSkill"));
    // Growth counts from level 1: hp 500, hpGrow 40 and hpBreak 100 make 500 + 40 * 9 + 100 = 960
    // HP at level 10.
    const int grown = u.level - 1;
    u.maxHp = std::max(1, whole(number(monster, "hp") + number(monster, "hpGrow") * grown +
                                number(stageRow, "hpBreak")));
    u.hp = u.maxHp;
    u.base[kAtt] =
        number(monster, "att") + number(monster, "attGrow") * grown + number(stageRow, "attBreak");
    // Defence gains 2% of its base per level instead of using a growth column: 100 becomes 120 at
    // level 11.
    u.base[kDefense] = number(monster, "defense") * (1 + 0.02 * grown);
    u.base[kCrit] = number(monster, "crit");
    // In percent: the default of 150 makes a critical hit 1.5 times as strong.
    u.base[kCritHarm] = number(monster, "critHarm", 150);
    u.base[kHard] = number(monster, "hard");
    u.base[kHitting] = number(monster, "hitting");
    u.base[kDodge] = number(monster, "dodge");
    u.base[kBlock] = number(monster, "block");
    u.base[kPenetration] = number(monster, "penetration");
    return u;
}

// The entries of a record, by kind: entries of one kind share their keys, so that the
// thousands a fight writes cost little more than their values.
enum class Kind { Unit, Buff, Process, Target, Count };

Value build(Kind kind, std::initializer_list<std::pair<std::string_view, Value>> fields) {
    // The builders are shared by all fights on a thread. A caller's arguments, nested buff lists
    // included, are finished before build() is entered, so no entry starts in the middle of
    // another of its kind. Count must stay last, as it sizes the array.
    thread_local platform::RecordBuilder builders[static_cast<int>(Kind::Count)];
    platform::RecordBuilder& builder = builders[static_cast<int>(kind)];
    for (const auto& [key, value] : fields) {
        // Entries with the same keys in the same order take the quick way; a key that differs, as
        // in a target entry without anger, goes through add().
        if (const auto expected = builder.expectedKey(); expected && *expected == key)
            builder.addExpected(value);
        else
            builder.add(key, value);
    }
    return builder.buildValue();
}

Value unitEntry(const Unit& u) {
    return build(Kind::Unit, {{"index", u.pos},
                              {"monsterStageConfigId", u.stageId()},
                              {"hp", u.hp},
                              {"maxHp", u.maxHp},
                              {"anger", u.anger},
                              {"id", u.monsterId},
                              {"baseMonsterId", u.monsterId},
                              {"stage", u.stage},
                              {"type", u.attacker ? 1 : 2},
                              {"skill", u.skill},
                              {"bigSkill", u.bigSkill}});
}

Value buffList(const Unit& u) {
    // A new list per call, so that one taken before a change keeps the old state. HP buffs are
    // written as the HP they take per action: a share of 0.1 on 1200 maximum HP appears as 120.
    Value list = Value::table();
    for (const Buff& b : u.buffs)
        list.asTable()->push(build(
            Kind::Buff, {{"buffId", b.buffId},
                         {"type", b.type},
                         {"value", isHpBuff(b.type) ? Value(u.tick(b))
                                                    : Value(std::clamp(b.value, -1e9, 1e9))}}));
    return list;
}

void lay(Unit& u, const Buff& buff) {
    if (buff.type == kLiftStun) {
        std::erase_if(u.buffs, [](const Buff& b) { return b.type == kStun; });
        return;
    }
    // A buff laid again does not stack: it keeps its value and its place in the list and takes the
    // longer duration, so 1 action left and 2 new ones make 2.
    auto same = std::find_if(u.buffs.begin(), u.buffs.end(), [&](const Buff& b) {
        return b.buffId == buff.buffId && b.type == buff.type;
    });
    if (same != u.buffs.end()) {
        same->left = std::max(same->left, buff.left);
        return;
    }
    // New buffs join at the back, so the front is the oldest; a ninth buff pushes it out.
    if (u.buffs.size() >= kMaxBuffs) u.buffs.erase(u.buffs.begin());
    u.buffs.push_back(buff);
}

// The fight itself: the two sides by slot, the record it writes.
class Fight {
  public:
    Fight(const FightSetup& setup, std::uint32_t seed, const BattleTables& tables)
        : setup_(setup), tables_(tables), random_(seed) {
        side(setup.attackers, true);
        side(setup.defenders, false);
    }

    // Meant for one call per Fight, since it uses up the units' HP and adds to the same list of
    // entries.
    FightOutcome run() {
        FightOutcome outcome;
        Value record = Value::record({{"fightType", setup_.fightType},
                                      {"mapId", setup_.mapId},
                                      {"attList", units(true, false)},
                                      {"defList", units(false, false)}});
        int round = 0;
        // The limit is held between 1 and 100: a setting of 0 gives one round, 500 gives 100. With
        // a side empty from the start no round is fought.
        while (standing(true) > 0 && standing(false) > 0 &&
               round < std::clamp(setup_.maxRounds, 1, kMostRounds)) {
            ++round;
            // Slot 1 of the attackers acts, then slot 1 of the defenders, then slot 2 and so on.
            // The enemy is counted again before each turn, so nobody acts once the last opponent
            // has fallen. A unit called into a later slot still gets its turn in this round.
            for (int pos = 1; pos <= 6; ++pos)
                for (bool attacker : {true, false})
                    if (Unit* u = at(attacker, pos); u && u->alive() && standing(!attacker) > 0)
                        act(*u, round);
        }
        outcome.rounds = round;
        // Winning takes the fall of all defenders; if both sides stand at the round limit, the
        // attackers have lost.
        outcome.attackerWon = standing(true) > 0 && standing(false) == 0;
        outcome.stars = grade(outcome.attackerWon);
        record.set("warRecordList", processes_);
        record.set("endAttList", units(true, true));
        record.set("endDefList", units(false, true));
        record.set("ret_result", outcome.attackerWon ? 1 : 2);
        record.set("ret_star", outcome.stars);
        outcome.record = record;
        return outcome;
    }

  private:
    void side(const std::vector<Fighter>& fighters, bool attacker) {
        for (const Fighter& f : fighters) {
            // The first fighter named for a slot keeps it; a later one for that slot is dropped.
            if (at(attacker, f.pos)) continue;
            auto u =
                makeUnit(f.monsterId, f.stage, f.level, f.reincarnation, f.pos, attacker, tables_);
            if (!u) continue;
            // A given HP is the maximum as well, so the unit starts unhurt. 0 or less becomes 1,
            // because a unit with 0 HP counts as fallen.
            if (f.hp) u->maxHp = u->hp = std::max(1, *f.hp);
            if (f.att) u->base[kAtt] = *f.att;
            if (f.defense) u->base[kDefense] = *f.defense;
            u->anger = std::clamp(f.anger, 0, kMaxAnger);
            units_[attacker].push_back(*u);
        }
        std::sort(units_[attacker].begin(), units_[attacker].end(),
                  [](const Unit& a, const Unit& b) { return a.pos < b.pos; });
    }

    Unit* at(bool attacker, int pos) {
        for (Unit& u : units_[attacker])
            if (u.pos == pos) return &u;
        return nullptr;
    }
    int standing(bool attacker, bool originalsOnly = false) const {
        return static_cast<int>(std::count_if(
            units_[attacker].begin(), units_[attacker].end(),
            [&](const Unit& u) { return u.alive() && (u.original || !originalsOnly); }));
    }
    int originals(bool attacker) const {
        return static_cast<int>(std::count_if(units_[attacker].begin(), units_[attacker].end(),
                                              [](const Unit& u) { return u.original; }));
    }
    Value units(bool attacker, bool standingOnly) const {
        Value list = Value::table();
        for (const Unit& u : units_[attacker])
            if (!standingOnly || u.alive()) list.asTable()->push(unitEntry(u));
        return list;
    }

    int grade(bool won) const {
        // Half or more left is enough for 2 stars: 3 of 5 gives 2, since 6 >= 5, and 2 of 5 gives
        // 1.
        if (won) {
            const int total = std::max(1, originals(true));
            const int left = standing(true, true);
            return left >= total ? 3 : left * 2 >= total ? 2 : 1;
        }
        // A lost fight is graded by the defenders left: all give -3, more than half -2, otherwise
        // -1. Exactly half, such as 2 of 4, gives -1 here, where a win would give 2.
        const int total = originals(false);
        const int left = standing(false, true);
        return total > 0 && left >= total ? -3 : left * 2 > total ? -2 : -1;
    }

    const Skill& skillOf(int id) {
        // A skill is parsed once per fight. A std::map does not move its elements as it grows, so
        // the reference handed out stays valid while other skills are added.
        auto known = skills_.find(id);
        if (known == skills_.end()) known = skills_.emplace(id, readSkill(id, tables_)).first;
        return known->second;
    }

    double draw(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    bool chance(double p) { return draw(0, 1) < p; }

    std::vector<Unit*> reach(Unit& actor, const Skill& skill, bool big) {
        std::vector<Unit*> targets;
        std::vector<Unit*> candidates;
        for (Unit& u : units_[skill.heals ? actor.attacker : !actor.attacker])
            if (u.alive()) candidates.push_back(&u);
        if (candidates.empty()) return targets;
        // An anger skill reaches the whole side, even if its hit action is not 404.
        if (big || skill.everyEnemy) return candidates;
        if (skill.heals) {
            // The lowest share counts, not the lowest HP: 200 of 1000 goes before 30 of 100.
            // Without the cast, whole-number division would give 0 for anyone hurt. On a tie the
            // lower slot wins, as min_element keeps the first.
            return {*std::min_element(candidates.begin(), candidates.end(), [](Unit* a, Unit* b) {
                return static_cast<double>(a->hp) / a->maxHp <
                       static_cast<double>(b->hp) / b->maxHp;
            })};
        }
        std::vector<Unit*> front;
        for (Unit* u : candidates)
            if (u->pos <= kFrontRow) front.push_back(u);
        const std::vector<Unit*>& pool = front.empty() ? candidates : front;
        return {pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random_)]};
    }

    Value process(const Unit& actor, int round, int skillId, bool dead, int hp, int anger,
                  const Value& buffsBefore, Value targets) {
        // The values before the action come from the caller, those after it are read from the
        // actor here, so this has to be called when the action is complete. The ids count from 1;
        // entries of summons and transformations carry 0 and use up no number.
        return build(Kind::Process, {{"type", 0},
                                     {"round", round},
                                     {"attacker", actor.attacker},
                                     {"index", actor.pos},
                                     {"skillId", skillId},
                                     {"dead", dead},
                                     {"hp", hp},
                                     {"nextHp", actor.hp},
                                     {"maxHp", actor.maxHp},
                                     {"anger", anger},
                                     {"nextAnger", actor.anger},
                                     {"buffList", buffsBefore},
                                     {"nextBuffList", buffList(actor)},
                                     {"targetList", targets},
                                     {"content", ""},
                                     {"id", ++attacks_},
                                     {"monsterStageConfigId", actor.stageId()},
                                     {"baseMonsterId", actor.monsterId}});
    }

    void act(Unit& actor, int round) {
        const int hp = actor.hp;
        const int anger = actor.anger;
        const Value before = buffList(actor);
        // HP buffs take their part first, even from a stunned unit. One that falls by them writes
        // an entry without skill or targets and loses its turn.
        for (const Buff& b : actor.buffs)
            if (isHpBuff(b.type)) actor.hp = std::max(0, actor.hp - actor.tick(b));
        if (!actor.alive()) {
            actor.buffs.clear();
            processes_.asTable()->push(
                process(actor, round, 0, true, hp, anger, before, Value::table()));
            return;
        }
        // Looked up before the buffs wear off, so a stun with one action left still costs this
        // one.
        const bool stunned = std::any_of(actor.buffs.begin(), actor.buffs.end(),
                                         [](const Buff& b) { return b.type == kStun; });
        const bool big = !stunned && actor.bigSkill != 0 && actor.anger >= kFullAnger;
        const Skill& skill = skillOf(big ? actor.bigSkill : actor.skill);
        // The actor strikes with what it carried at the start; its buffs then wear off by one.
        const Unit striker = actor;
        // Done before the skill is played, so a buff the actor lays on itself in this action keeps
        // its full length.
        for (Buff& b : actor.buffs) --b.left;
        std::erase_if(actor.buffs, [](const Buff& b) { return b.left <= 0; });
        if (stunned) {
            processes_.asTable()->push(
                process(actor, round, 0, false, hp, anger, before, Value::table()));
            return;
        }
        // The anger skill spends 4, so 6 becomes 2; a normal one gains 2 up to 8, so 7 becomes 8.
        // A stunned unit has returned by now and gains nothing.
        actor.anger = big ? actor.anger - kFullAnger : std::min(kMaxAnger, actor.anger + 2);
        Value targets = Value::table();
        int entries = 0;
        for (Unit* target : reach(actor, skill, big)) {
            const bool friendly = target->attacker == actor.attacker;
            if (skill.silentFirstStroke) {
                // One list serves as before and after, since this entry changes nothing. It takes
                // an id of its own, so two targets use the ids 1 to 4.
                const Value buffs = buffList(*target);
                targets.asTable()->push(build(Kind::Target, {{"index", target->pos},
                                                             {"friend", friendly},
                                                             {"preHp", target->hp},
                                                             {"descHp", 0},
                                                             {"addHp", 0},
                                                             {"state", 0},
                                                             {"deaded", false},
                                                             {"crited", false},
                                                             {"dodgeed", false},
                                                             {"buffList", buffs},
                                                             {"nextBuffList", buffs},
                                                             {"id", ++entries}}));
            }
            targets.asTable()->push(friendly ? heal(striker, *target, skill, ++entries)
                                             : strike(striker, *target, skill, big, ++entries));
        }
        // Written after the targets are done, so that nextHp and nextBuffList include what a
        // healer did to itself.
        processes_.asTable()->push(
            process(actor, round, skill.id, false, hp, anger, before, targets));
        summon(actor, skill, round);
        transform(actor, skill, round);
    }

    Value strike(const Unit& actor, Unit& target, const Skill& skill, bool big, int id) {
        const int preHp = target.hp;
        const int preAnger = target.anger;
        const Value buffsBefore = buffList(target);
        // 1 is a dodge, 2 a block, 3 a critical hit and 4 a plain hit.
        int state = 4;
        int damage = 0;
        // Dodge 60 against hitting 100 gives 0.05 + (60 - 30) / 400 = 0.125; the clamp allows 0 to
        // 0.3. A dodged strike leaves the target as it was, without damage, anger or buffs.
        const double dodge = 0.05 + (target.stat(kDodge) - actor.stat(kHitting) * 0.3) / 400;
        if (chance(std::clamp(dodge, 0.0, 0.3))) {
            state = 1;
        } else {
            const double att = actor.stat(kAtt);
            // Attack 200 against defence 100 starts at 500 - 50 = 450 for a normal strike and at
            // 320 - 50 = 270 for an anger skill, which hits the whole side. High defence cannot
            // push it below a fifth of the attack, here 40.
            double raw = std::max(att * (big ? 1.6 : 2.5) - target.stat(kDefense) * 0.5, att * 0.2);
            raw *= draw(0.9, 1.1);
            raw = (raw + actor.added(kDamage, 100)) * std::max(0.0, 1 + actor.added(kDamage, 200));
            const double crit = 0.05 + (actor.stat(kCrit) - target.stat(kHard) * 0.5) / 1000;
            const double block =
                0.03 + (target.stat(kBlock) - actor.stat(kPenetration) * 0.5) / 400;
            // A block is drawn when the critical hit has failed, so a strike is one or the other,
            // and the number of draws differs from strike to strike.
            if (chance(std::clamp(crit, 0.0, 0.5))) {
                state = 3;
                raw *= std::max(1.0, actor.stat(kCritHarm) / 100);
            } else if (chance(std::clamp(block, 0.0, 0.3))) {
                state = 2;
                raw *= 0.5;
            }
            // Guard takes its amount first, then its share of at most 80%: 450 with 103:50 and
            // 203:0.25 leaves 400 * 0.75 = 300.
            raw = (raw - target.added(kGuard, 100)) *
                  (1 - std::clamp(target.added(kGuard, 200), 0.0, 0.8));
            // A strike that lands takes at least 1 HP and no more than the target has, so HP stays
            // at 0 or above and descHp is the real loss.
            damage = std::min(preHp, std::max(1, whole(raw)));
            target.hp -= damage;
            target.anger = std::min(kMaxAnger, target.anger + 1);
            // Buffs are laid after the damage, so a lowered defence counts from the next strike
            // on. A fallen target loses its buffs instead.
            if (target.alive())
                for (const Buff& b : skill.buffs) lay(target, b);
            else
                target.buffs.clear();
        }
        return build(Kind::Target, {{"index", target.pos},
                                    {"friend", false},
                                    {"preHp", preHp},
                                    {"descHp", damage},
                                    {"addHp", 0},
                                    {"state", state},
                                    {"deaded", !target.alive()},
                                    {"crited", state == 3},
                                    {"dodgeed", state == 1},
                                    {"buffList", buffsBefore},
                                    {"nextBuffList", buffList(target)},
                                    {"anger", preAnger},
                                    {"nextAnger", target.anger},
                                    {"id", id},
                                    {"monsterStageConfigId", target.stageId()},
                                    {"baseMonsterId", target.monsterId}});
    }

    Value heal(const Unit& actor, Unit& target, const Skill& skill, int id) {
        const int preHp = target.hp;
        const Value buffsBefore = buffList(target);
        // Heal 50 and share 1.2 with attack 200 make 50 + 240 = 290. If the skill gives no
        // positive amount, the attack value itself is used.
        double amount = skill.heal + skill.healShare * actor.stat(kAtt);
        if (amount <= 0) amount = actor.stat(kAtt);
        // Capped at the HP that is missing, so a unit at full HP gains 0 but still gets the buffs
        // and an entry.
        const int added = std::clamp(whole(amount * draw(0.9, 1.1)), 0, target.maxHp - preHp);
        target.hp += added;
        for (const Buff& b : skill.buffs) lay(target, b);
        return build(Kind::Target, {{"index", target.pos},
                                    {"friend", true},
                                    {"preHp", preHp},
                                    {"descHp", 0},
                                    {"addHp", added},
                                    {"state", 4},
                                    {"deaded", false},
                                    {"crited", false},
                                    {"dodgeed", false},
                                    {"buffList", buffsBefore},
                                    {"nextBuffList", buffList(target)},
                                    {"id", id},
                                    {"monsterStageConfigId", target.stageId()},
                                    {"baseMonsterId", target.monsterId}});
    }

    // The units a skill calls join in free slots (empty, or of a fallen unit).
    void summon(const Unit& actor, const Skill& skill, int round) {
        Value map = Value::table();
        std::string content;
        const bool side = actor.attacker;
        const int level = actor.level;
        for (const auto& [pos, monsterId] : skill.summons) {
            Unit* there = at(side, pos);
            // A living unit keeps its slot and this summon lapses; the skill's other summons still
            // go ahead.
            if (there && there->alive()) continue;
            auto u = makeUnit(monsterId, 1, level, 0, pos, side, tables_);
            if (!u) continue;
            u->original = false;
            if (there) {
                *there = *u;
            } else {
                units_[side].push_back(*u);
                std::sort(units_[side].begin(), units_[side].end(),
                          [](const Unit& a, const Unit& b) { return a.pos < b.pos; });
            }
            map.asTable()->push(unitEntry(*u));
            // Names the units that really joined, in the form the skill table uses, such as
            // "2&1001;5&1002".
            content += (content.empty() ? "" : ";") + std::to_string(pos) + "&" +
                       std::to_string(monsterId);
        }
        if (map.length() == 0) return;
        processes_.asTable()->push(build(Kind::Process, {{"type", 4},
                                                         {"round", round},
                                                         {"attacker", side},
                                                         {"map", map},
                                                         {"content", content},
                                                         {"id", 0}}));
    }

    // The actor turns into a later stage of itself, once, at full HP and without its buffs.
    void transform(Unit& actor, const Skill& skill, int round) {
        if (skill.transform <= 0 || actor.transformed || skill.transform == actor.stage) return;
        auto u = makeUnit(actor.monsterId, skill.transform, actor.level, 0, actor.pos,
                          actor.attacker, tables_);
        if (!u) return;
        // makeUnit() was asked for reincarnation 0, whose skills may differ from the actor's, so
        // the actor's own are put back, along with its anger and whether it counts for the stars.
        u->skill = actor.skill;
        u->bigSkill = actor.bigSkill;
        u->anger = actor.anger;
        u->original = actor.original;
        u->transformed = true;
        actor = *u;
        processes_.asTable()->push(
            build(Kind::Process,
                  {{"type", 5},
                   {"round", round},
                   {"attacker", actor.attacker},
                   {"map", Value::list({unitEntry(actor)})},
                   {"content", std::to_string(actor.pos) + "&" + std::to_string(actor.monsterId)},
                   {"id", 0}}));
    }

    const FightSetup& setup_;
    const BattleTables& tables_;
    std::mt19937 random_;
    std::vector<Unit> units_[2];  // [attacker]
    std::map<int, Skill> skills_;
    Value processes_ = Value::table();
    int attacks_ = 0;
};

}  // namespace

BattleTables BattleTables::load(const std::string& assetsFolder) {
    std::string folder = assetsFolder;
    // readTable() appends src/basedata/ directly, so the folder needs its slash; an empty one
    // stays relative to the working folder.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    BattleTables t;
    // The first table that cannot be read or parsed ends the load with a std::runtime_error, so no
    // half-filled set is returned.
    t.monsters = readTable(folder, "MonsterConfig");
    t.stages = readTable(folder, "MonsterStageConfig");
    t.reincarnation = readTable(folder, "MonsterReincarnationConfig");
    t.skills = readTable(folder, "SkillConfig");
    t.buffs = readTable(folder, "BuffConfig");
    return t;
}

FightOutcome simulateFight(const FightSetup& setup, std::uint32_t seed,
                           const BattleTables& tables) {
    // The Fight keeps references to setup and tables, which is enough here because it ends with
    // this call.
    return Fight(setup, seed, tables).run();
}

}  // namespace devserver
