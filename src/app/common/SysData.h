#pragma once

// The game rules that the screens ask about the configuration tables and the player's owned
// objects: which rows apply, what an operation costs, how a reward list is shown, what a chip or
// a piece of equipment is worth, what an attribute is called, who stands in the team and what
// may be combined. Stateless: every call reads the tables and the owned-object caches as they
// are at that moment. Rows and records are handed out shared, never copied and never changed.
//
// Ids may be numbers or their decimal texts wherever a row is looked up by id; scans over field
// values compare numbers. A search that finds nothing gives the fixed result named below (nil,
// 0, an empty list), never an error. Encoded texts (reward lists, attribute lists) are untrusted:
// a malformed piece yields nothing for that piece.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace qorble::SysData {

using platform::Value;

// ---- Rows by id (no default row) ----
Value getMonsterGiftBaseData(const Value& id);
Value getBuffConfigBaseData(const Value& id);
Value getAttributeTypeBaseData(const Value& id);
Value getChipBaseDataById(const Value& id);
Value getChipGainBaseData(const Value& id);
Value getFruitDataById(const Value& id);
Value getInfluenceResearchBaseData(const Value& id);
Value getHostBattleBaseData(const Value& id);
Value getMoneyBaseData(const Value& id);
// The MonsterConfig row with the accessor's default row and name fill-in.
Value getMonsterBaseData(const Value& baseMonsterId);
// The MonsterStageConfig row of a monster id and a stage (integers), or nil.
Value getMonsterStageBaseData(const Value& monsterId, const Value& stage);

// ---- First-match scans ----
Value getBreakCostBaseData(std::int64_t star, std::int64_t stage, std::int64_t reincarnation);
Value getMonsterReincarnationBaseData(std::int64_t monsterId, std::int64_t reincarnation);
struct Reincarnation {
    bool can = false;
    std::int64_t count = 0;  // reincarnations the row allows
    friend bool operator==(const Reincarnation&, const Reincarnation&) = default;
};
// The highest rebirth count the species's rows above 0 allow.
Reincarnation checkCanReincarnation(std::int64_t monsterId);
double getMonsterUpgradeNeedExp(std::int64_t level, std::int64_t starLevel);
double getStrengthenConsumeCoin(std::int64_t level, std::int64_t starLevel);
double getChipStrengthenNeedExp(std::int64_t level, std::int64_t starLevel);
Value getKingWarAwardBaseData(std::int64_t rankMin);
Value getWagerBaseData(std::int64_t plaryerNum);
// kind: 1 monsters, 2 equipment.
double getComposeConsumeCoin(std::int64_t kind, std::int64_t star);
double getDeComposeConsumeDiamond(std::int64_t kind, std::int64_t star);
std::optional<std::vector<Value>> getDeComposeOutfit(std::int64_t kind, std::int64_t star);
Value getCompoundBaseDataByCastItemId(std::int64_t castingItemId);

// ---- Costs kept in the global tunables ----
double getMonsterEvolveConsumeCoin(std::int64_t starLevel);
double getRefineConsumeCoin(std::int64_t star);
// The reward list (text) of the index-th guild research chest; nil without its row.
Value getResearchBox(std::int64_t index);

// ---- Row lists ----
// Map from the decimal text of each bond's `order` to its row.
Value getMonsterMatchList(std::int64_t baseMonsterId);
std::vector<Value> getEquipSuitByGroupId(std::int64_t baseGroupId);  // by `type`
std::vector<Value> getEquipGroupByGroupId(std::int64_t groupId);     // by `num`
std::vector<Value> getFruitConfig(std::int64_t fruitType);           // by `level`
std::vector<Value> getAllExchangeChip();
std::vector<Value> getInfluenceGoodsByType(std::int64_t type);
std::vector<Value> getDailyGiftBaseData();           // by `id`
std::vector<Value> getSingleRechargeBaseData();      // by `id`
std::vector<Value> getCumulativeRechargeBaseData();  // by `id`
std::vector<std::string> getAllFirstName();
std::vector<std::string> getAllLastNameBySex(std::int64_t sex);

// ---- Reward lists, attribute lists and formulas ----
// The whole table of a reward type 1-7; nil for any other type.
Value getConfigDataByType(const Value& type);
struct ComposeData {
    double type = 0;
    Value table;               // the type's table, nil when it has none
    std::optional<double> id;  // nothing when the id part is missing or not a number
    std::optional<double> count;
};
// One reward entry "type&id&count"; nothing when the first part is not a number.
std::optional<ComposeData> parseComposeData(std::string_view entry);
// Display records {data, tableId, id, star, icon, name, num} of a reward list, in text order.
std::vector<Value> getShowDataByComposeStr(std::string_view rewardList);
// The display records of a recipe's `needString`; empty without the table or the row.
std::vector<Value> getComposeDataById(const Value& composeId);
struct KeyValues {
    std::vector<std::string> ids;  // attribute ids, as texts
    std::vector<double> values;    // position i belongs to ids[i]
};
// "id:value;id:value"; a piece without both parts, or whose value is no number, is skipped.
KeyValues parseBuffkeyValue(std::string_view attributeList);
// p1·L⁴ + p2·L³ + p3·L² + p4·L + p5 of the chip row's param1..param5, unrounded.
double getChipParam(double level, const Value& chipRow);
double getChipFight(const Value& attributeId, double value);
double getEquipFight(double att, double hp);
std::string getEquipAttriNameByField(std::string_view field);
std::string getMonsterAttriNameByField(std::string_view field);
std::string getAttriNameByType(const Value& attributeId);
// The attribute-name image of an attribute id; nothing for ids without one.
std::optional<std::string> getAttriIconByType(const Value& attributeId);

// ---- Owned monsters (team slot `index`: 0 none, 1-6 battle, 7-12 partners) ----
std::vector<Value> getAllBattleMonsters();
std::vector<Value> getAllBattlePartners();
std::vector<Value> getAllRestMonsters();
std::vector<Value> getAllCanBattleMonsters();
Value getMonsterByBagId(const Value& id);
std::vector<Value> getComposeMonsterList();
std::vector<Value> getDeComposeMonsterList();
// Map from field name to value for the eight attributes above 0, in their fixed order.
Value getMonsterPositiveAttributes(const Value& monster);
std::vector<std::int64_t> getAllFightMonsterMatchList();
// Map from each battle monster's base id (a number) to its record's `matchList`.
Value getAllFightMonsterActiveMatch();

// ---- Owned equipment ----
std::vector<Value> getUnWearEquipList();
std::vector<Value> getAllWearEquips();
std::vector<Value> getComposeEquipList();
std::vector<Value> getDeComposeEquipList();
Value getEquipByBagId(const Value& id);
Value getEquipByBaseEquipMonsterId(std::int64_t baseEquipId, std::int64_t monsterId);
// Map from slot `type` (a number) to the equipment that monster object wears.
Value getEquipListByMonsterId(std::int64_t monsterId);
bool checkHasEquipByType(std::int64_t type);
Value getEquipPositiveAttributes(const Value& equipment);

// ---- Owned chips (`inBag` true: the main bag; anything else: the temporary bag) ----
Value getChipByBagId(const Value& id);
Value getChipById(std::int64_t id);
// Map from chip slot `index` (a number) to the main-bag chip that monster object carries.
Value getChipListByMonsterId(std::int64_t monsterId);
std::vector<Value> getAllChipInBag();
std::vector<Value> getAllChipInTempBag();
std::vector<Value> getAllWearChips();
std::vector<Value> getAllUnWearChips();

// ---- Owned items and ingredients ----
Value getItemById(const Value& id);
Value getItemByBaseOutfitId(std::int64_t baseOutfitId);
double getItemNumsByBaseOutfitId(std::int64_t baseOutfitId);
// The owned contract items (1162-1164, 1172-1174, 1182-1184).
std::vector<Value> getAllCrystal();
double getBagNumsOfFruitStuff(std::int64_t id);
bool isContractItem(std::int64_t baseOutfitId);

}  // namespace qorble::SysData
