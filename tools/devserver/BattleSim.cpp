#include "BattleSim.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "app/common/TableModule.h"

namespace devserver {

using platform::Value;

namespace {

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

Value row(const Value& table, long long id) { return table.get(std::to_string(id)); }

int number(const Value& row, const char* field, int fallback = 0) {
    const auto n = row.get(field).toNumber();
    return n ? static_cast<int>(*n) : fallback;
}

struct Unit {
    bool attacker = false;
    int pos = 0;
    int monsterId = 0;
    int stageId = 0;
    int skill = 0;
    int bigSkill = 0;
    int hp = 0;
    int maxHp = 0;
    int att = 0;
    int defense = 0;
    int anger = 0;
    bool alive() const { return hp > 0; }
};

Value unitEntry(const Unit& u) {
    return Value::record({{"index", u.pos},
                          {"monsterStageConfigId", u.stageId},
                          {"hp", u.hp},
                          {"maxHp", u.maxHp},
                          {"anger", u.anger},
                          {"id", u.monsterId},
                          {"type", 1},
                          {"skill", u.skill},
                          {"bigSkill", u.bigSkill}});
}

std::vector<Unit> side(const std::vector<Fighter>& fighters, bool attacker,
                       const BattleTables& tables) {
    std::vector<Unit> units;
    for (const Fighter& f : fighters) {
        const Value monster = row(tables.monsters, f.monsterId);
        const int stageId = f.monsterId * 10 + f.stage;
        const Value stage = row(tables.stages, stageId);
        if (!monster.isTable() || !stage.isTable() || f.pos < 1 || f.pos > 6) continue;
        if (std::any_of(units.begin(), units.end(), [&](const Unit& u) { return u.pos == f.pos; }))
            continue;
        Unit u;
        u.attacker = attacker;
        u.pos = f.pos;
        u.monsterId = f.monsterId;
        u.stageId = stageId;
        const Value skills = row(tables.reincarnation, f.monsterId * 10);
        u.skill = number(skills, "skill");
        u.bigSkill = number(skills, "bigSkill");
        const int level = std::max(1, f.level) - 1;
        u.maxHp = f.hp.value_or(number(monster, "hp") + number(monster, "hpGrow") * level +
                                number(stage, "hpBreak"));
        u.att = f.att.value_or(number(monster, "att") + number(monster, "attGrow") * level +
                               number(stage, "attBreak"));
        u.defense = f.defense.value_or(number(monster, "defense"));
        u.maxHp = std::max(1, u.maxHp);
        u.hp = u.maxHp;
        units.push_back(u);
    }
    std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.pos < b.pos; });
    return units;
}

Value unitList(const std::vector<Unit>& units, bool standingOnly) {
    Value list = Value::table();
    for (const Unit& u : units)
        if (!standingOnly || u.alive()) list.asTable()->push(unitEntry(u));
    return list;
}

bool anyStanding(const std::vector<Unit>& units) {
    return std::any_of(units.begin(), units.end(), [](const Unit& u) { return u.alive(); });
}

}  // namespace

BattleTables BattleTables::load(const std::string& assetsFolder) {
    std::string folder = assetsFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    BattleTables t;
    t.monsters = readTable(folder, "MonsterConfig");
    t.stages = readTable(folder, "MonsterStageConfig");
    t.reincarnation = readTable(folder, "MonsterReincarnationConfig");
    t.skills = readTable(folder, "SkillConfig");
    t.buffs = readTable(folder, "BuffConfig");
    return t;
}

FightOutcome simulateFight(const FightSetup& setup, std::uint32_t seed,
                           const BattleTables& tables) {
    std::mt19937 random(seed);
    std::vector<Unit> att = side(setup.attackers, true, tables);
    std::vector<Unit> def = side(setup.defenders, false, tables);
    FightOutcome outcome;
    Value record = Value::record({{"fightType", setup.fightType},
                                  {"mapId", setup.mapId},
                                  {"attList", unitList(att, false)},
                                  {"defList", unitList(def, false)}});
    Value processes = Value::table();
    int round = 0;
    while (anyStanding(att) && anyStanding(def) && round < setup.maxRounds) {
        ++round;
        for (int pos = 1; pos <= 6; ++pos) {
            for (int s = 0; s < 2; ++s) {
                std::vector<Unit>& own = s == 0 ? att : def;
                std::vector<Unit>& foes = s == 0 ? def : att;
                auto actor = std::find_if(own.begin(), own.end(),
                                          [&](const Unit& u) { return u.pos == pos && u.alive(); });
                if (actor == own.end() || !anyStanding(foes)) continue;
                auto target = std::find_if(foes.begin(), foes.end(),
                                           [](const Unit& u) { return u.alive(); });
                const int preHp = target->hp;
                const int base = std::max(1, actor->att - target->defense / 2);
                const int damage = std::min(
                    preHp, static_cast<int>(base * std::uniform_real_distribution<>(0.9, 1.1)(random)));
                target->hp -= damage;
                const int anger = actor->anger;
                actor->anger = std::min(4, anger + 2);
                Value hit = Value::record({{"index", target->pos},
                                           {"friend", false},
                                           {"preHp", preHp},
                                           {"descHp", damage},
                                           {"addHp", 0},
                                           {"state", 4},
                                           {"deaded", !target->alive()},
                                           {"crited", false},
                                           {"dodgeed", false},
                                           {"buffList", Value::table()},
                                           {"nextBuffList", Value::table()},
                                           {"anger", target->anger},
                                           {"nextAnger", target->anger}});
                processes.asTable()->push(Value::record({{"type", 0},
                                                         {"round", round},
                                                         {"attacker", actor->attacker},
                                                         {"index", actor->pos},
                                                         {"skillId", actor->skill},
                                                         {"dead", false},
                                                         {"hp", actor->hp},
                                                         {"nextHp", actor->hp},
                                                         {"maxHp", actor->maxHp},
                                                         {"anger", anger},
                                                         {"nextAnger", actor->anger},
                                                         {"buffList", Value::table()},
                                                         {"nextBuffList", Value::table()},
                                                         {"targetList", Value::list({hit})},
                                                         {"content", ""},
                                                         {"id", 0}}));
            }
        }
    }
    outcome.rounds = round;
    outcome.attackerWon = anyStanding(att) && !anyStanding(def);
    const int standing = static_cast<int>(
        std::count_if(att.begin(), att.end(), [](const Unit& u) { return u.alive(); }));
    const int total = static_cast<int>(att.size());
    outcome.stars = !outcome.attackerWon ? 0 : standing == total ? 3 : standing * 2 >= total ? 2 : 1;
    record.set("warRecordList", processes);
    record.set("endAttList", unitList(att, true));
    record.set("endDefList", unitList(def, true));
    record.set("ret_result", outcome.attackerWon ? 1 : 2);
    record.set("ret_star", outcome.attackerWon ? outcome.stars : -2);
    outcome.record = record;
    return outcome;
}

}  // namespace devserver
