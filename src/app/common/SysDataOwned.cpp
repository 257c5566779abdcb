// The rules over the player's owned objects: team slots, combine and star-down candidates, worn
// and free equipment, the two chip bags and items.

#include <algorithm>
#include <array>
#include <set>

#include "app/cache/CacheExtend.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"

namespace qorble::SysData {

namespace {

// A stat missing from this list is left out of positiveAttributes even when its value is positive.
// The array size has to match the list, because a short list would leave empty names at the end.
constexpr std::array<std::string_view, 8> kPositiveFields{"att",      "hp",   "defense", "crit",
                                                          "critHarm", "hard", "hitting", "dodge"};

// isContractItem searches this from front to back, so the order is free. The size must match the
// list: a missing entry would be filled with 0, and id 0 would then count as a contract item.
constexpr std::array<std::int64_t, 9> kContractItems{1162, 1163, 1164, 1172, 1173,
                                                     1174, 1182, 1183, 1184};

// The index field places a monster: 0 is resting, 1 to 6 battle, 7 to 12 partner. The three tests
// below split on these ranges, so they must not overlap.
double slotOf(const Value& monster) { return rows::num(monster, "index"); }
bool inBattle(const Value& monster) { return slotOf(monster) >= 1 && slotOf(monster) <= 6; }
bool isPartner(const Value& monster) { return slotOf(monster) >= 7 && slotOf(monster) <= 12; }
bool isResting(const Value& monster) { return slotOf(monster) == 0; }

bool neverGrownMonster(const Value& m) {
    return rows::num(m, "level") == 1 && rows::num(m, "evolveLevel") == 0;
}
// Equipment counts as untouched at level 0, a monster at level 1, so the two tests cannot be
// merged.
bool neverGrownEquip(const Value& e) {
    return rows::num(e, "level") == 0 && rows::num(e, "refineLevel") == 0;
}
// monsterId names the wearer, and 0 means nobody wears the object. Equipment and chips share this
// test.
bool isWorn(const Value& owned) { return rows::num(owned, "monsterId") != 0; }
// Only a real boolean true counts. A chip whose flag is absent or is a number such as 1 goes to
// the temporary bag.
bool inMainBag(const Value& chip) {
    return chip.get("inBag").isBool() && chip.get("inBag").asBool();
}

// The map is searched by the id's text form, so number and text ids take one path. A map that is
// no table, an id of another kind or an entry that is no table gives an empty Value, which callers
// can tell by isTable().
Value recordById(const Value& map, const Value& id) {
    if (!map.isTable() || (!id.isNumber() && !id.isText())) return {};
    const Value record = map.get(id.toText());
    return record.isTable() ? record : Value();
}

// Absent, zero and negative stats are left out rather than stored as 0. A record with att 120, hp
// 0 and crit -5 gives a table holding just att = 120.
Value positiveAttributes(const Value& record) {
    Value attributes = Value::table();
    for (const std::string_view field : kPositiveFields) {
        const auto value = rows::optNum(record, field);
        if (value && *value > 0) attributes.set(field, *value);
    }
    return attributes;
}

// Re-keys a list by one of its number fields. Records without that field are dropped, and of two
// records in the same slot the later one stays.
Value slotMap(const std::vector<Value>& owned, std::string_view slotField) {
    Value map = Value::table();
    for (const Value& record : owned) {
        const auto slot = rows::optNum(record, slotField);
        if (slot) map.set(*slot, record);
    }
    return map;
}

}  // namespace

// ---- Monsters ----

std::vector<Value> getAllBattleMonsters() {
    return rows::filterRows(Cache::getMonsters(), inBattle);
}
std::vector<Value> getAllBattlePartners() {
    return rows::filterRows(Cache::getMonsters(), isPartner);
}
std::vector<Value> getAllRestMonsters() {
    return rows::filterRows(Cache::getMonsters(), isResting);
}

// Two passes are needed, since a resting copy may come before the placed one in the bag. With base
// 101 in slot 3 and another 101 resting, the resting one is held back; two resting copies of an
// unplaced 102 are both returned.
std::vector<Value> getAllCanBattleMonsters() {
    const Value monsters = Cache::getMonsters();
    std::set<double> placed;
    for (const Value& monster : rows::rowsOf(monsters)) {
        // Partner slots count as placed too, so a partner's resting copies are also excluded.
        if (slotOf(monster) > 0) placed.insert(rows::num(monster, "baseMonsterId"));
    }
    return rows::filterRows(monsters, [&](const Value& monster) {
        return isResting(monster) && !placed.count(rows::num(monster, "baseMonsterId"));
    });
}

Value getMonsterByBagId(const Value& id) { return recordById(Cache::getMonsters(), id); }

// The star ranges of this list and the next one overlap: an untouched resting monster of star 6
// appears in both, one of star 5 just here and one of star 7 just there.
std::vector<Value> getComposeMonsterList() {
    return rows::filterRows(Cache::getMonsters(), [](const Value& m) {
        return isResting(m) && rows::num(m, "star") < 7 && neverGrownMonster(m);
    });
}

std::vector<Value> getDeComposeMonsterList() {
    return rows::filterRows(Cache::getMonsters(), [](const Value& m) {
        return isResting(m) && rows::num(m, "star") >= 6 && neverGrownMonster(m);
    });
}

Value getMonsterPositiveAttributes(const Value& monster) { return positiveAttributes(monster); }

// Gives one entry per bond of each monster in slots 1 to 6, without removing repeats: two fighters
// bonded to the same target list it twice.
std::vector<std::int64_t> getAllFightMonsterMatchList() {
    std::vector<std::int64_t> targets;
    for (const Value& monster : getAllBattleMonsters()) {
        const std::int64_t base = rows::toInt(rows::num(monster, "baseMonsterId"));
        const Value bonds = getMonsterMatchList(base);
        for (const Value& bond : rows::rowsOf(bonds)) {
            targets.push_back(rows::toInt(rows::num(bond, "targetMonsterId")));
        }
    }
    return targets;
}

// Keyed by baseMonsterId, so fighters lacking that field are skipped and the matchList value is
// handed on as it stands.
Value getAllFightMonsterActiveMatch() {
    Value active = Value::table();
    for (const Value& monster : getAllBattleMonsters()) {
        const auto base = rows::optNum(monster, "baseMonsterId");
        if (base) active.set(*base, monster.get("matchList"));
    }
    return active;
}

// ---- Equipment ----

std::vector<Value> getUnWearEquipList() {
    return rows::filterRows(Cache::getEquips(), [](const Value& e) { return !isWorn(e); });
}

std::vector<Value> getAllWearEquips() { return rows::filterRows(Cache::getEquips(), isWorn); }

std::vector<Value> getComposeEquipList() {
    return rows::filterRows(Cache::getEquips(), [](const Value& e) {
        return !isWorn(e) && rows::num(e, "star") < 7 && neverGrownEquip(e);
    });
}

std::vector<Value> getDeComposeEquipList() {
    return rows::filterRows(Cache::getEquips(), [](const Value& e) {
        return !isWorn(e) && rows::num(e, "star") >= 6 && neverGrownEquip(e);
    });
}

Value getEquipByBagId(const Value& id) { return recordById(Cache::getEquips(), id); }

Value getEquipByBaseEquipMonsterId(std::int64_t baseEquipId, std::int64_t monsterId) {
    return rows::firstRow(Cache::getEquips(), [&](const Value& e) {
        return rows::fieldIs(e, "baseEquipId", baseEquipId) &&
               rows::fieldIs(e, "monsterId", monsterId);
    });
}

// The map is keyed by equipment type, which leaves at most one piece per type.
Value getEquipListByMonsterId(std::int64_t monsterId) {
    return slotMap(
        rows::filterRows(Cache::getEquips(),
                         [&](const Value& e) { return rows::fieldIs(e, "monsterId", monsterId); }),
        "type");
}

// Worn pieces do not count: the answer is true just when a free piece of this type exists.
bool checkHasEquipByType(std::int64_t type) {
    return rows::firstRow(
               Cache::getEquips(),
               [&](const Value& e) { return !isWorn(e) && rows::fieldIs(e, "type", type); })
        .isTable();
}

Value getEquipPositiveAttributes(const Value& equipment) { return positiveAttributes(equipment); }

// ---- Chips ----

Value getChipByBagId(const Value& id) { return recordById(Cache::getChips(), id); }

// Compares the chip's own id field within the main bag, whereas getChipByBagId looks up the map
// key and finds chips of both bags.
Value getChipById(std::int64_t id) {
    return rows::firstRow(Cache::getChips(), [&](const Value& c) {
        return inMainBag(c) && rows::fieldIs(c, "id", id);
    });
}

Value getChipListByMonsterId(std::int64_t monsterId) {
    return slotMap(rows::filterRows(Cache::getChips(),
                                    [&](const Value& c) {
                                        return inMainBag(c) &&
                                               rows::fieldIs(c, "monsterId", monsterId);
                                    }),
                   "index");
}

std::vector<Value> getAllChipInBag() { return rows::filterRows(Cache::getChips(), inMainBag); }

// The exact complement of getAllChipInBag, so every chip falls in one of the two lists.
std::vector<Value> getAllChipInTempBag() {
    return rows::filterRows(Cache::getChips(), [](const Value& c) { return !inMainBag(c); });
}

// A chip in the temporary bag is in neither the worn nor the unworn list, whatever its monsterId
// says.
std::vector<Value> getAllWearChips() {
    return rows::filterRows(Cache::getChips(),
                            [](const Value& c) { return inMainBag(c) && isWorn(c); });
}

std::vector<Value> getAllUnWearChips() {
    return rows::filterRows(Cache::getChips(),
                            [](const Value& c) { return inMainBag(c) && !isWorn(c); });
}

// ---- Items and ingredients ----

Value getItemById(const Value& id) { return recordById(Cache::getItems(), id); }

Value getItemByBaseOutfitId(std::int64_t baseOutfitId) {
    return rows::firstRow(Cache::getItems(), [&](const Value& item) {
        return rows::fieldIs(item, "baseOutfitId", baseOutfitId);
    });
}

// Reads the count of the first matching row and does not add up several rows. No row gives 0.
double getItemNumsByBaseOutfitId(std::int64_t baseOutfitId) {
    const Value item = getItemByBaseOutfitId(baseOutfitId);
    return item.isTable() ? rows::num(item, "count") : 0;
}

bool isContractItem(std::int64_t baseOutfitId) {
    return std::find(kContractItems.begin(), kContractItems.end(), baseOutfitId) !=
           kContractItems.end();
}

// The id must survive the trip through an integer before it is looked up. An id of 1162.5 cannot
// equal any whole number, so it is not mistaken for 1162.
std::vector<Value> getAllCrystal() {
    return rows::filterRows(Cache::getItems(), [](const Value& item) {
        const auto base = rows::optNum(item, "baseOutfitId");
        return base && static_cast<double>(rows::toInt(*base)) == *base &&
               isContractItem(rows::toInt(*base));
    });
}

double getBagNumsOfFruitStuff(std::int64_t id) {
    const Value stuff = rows::firstRow(Cache::getFruitStuff(), [&](const Value& s) {
        return rows::fieldIs(s, "baseConfigId", id);
    });
    return stuff.isTable() ? rows::num(stuff, "count") : 0;
}

}  // namespace qorble::SysData
