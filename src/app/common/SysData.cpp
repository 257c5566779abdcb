/*
 * Turns the tables that Cache hands out into single rows, costs, sorted lists, display records and
 * names. A cost is read by finding one row with firstMatch and reducing it to a number with
 * numberOf, while lists are filtered and sorted as separate vectors. Reward texts take the longest
 * path: getShowDataByComposeStr cuts the text into entries, parseComposeData reads one entry, and
 * displayEntry joins it with its row, icon and name. Attribute names, images and chip weights come
 * from constant arrays; nothing here keeps state between calls.
 */
#include "app/common/SysData.h"

#include <array>
#include <cmath>
#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/common/FunctionsIcons.h"
#include "app/const/ImageConst.h"

namespace qorble::SysData {

namespace {

// Result of the name lookups for an id or field without an entry, so a screen still gets a text to
// print.
constexpr std::string_view kUnknown = "未知";

struct AttributeKind {
    std::string_view name;
    std::string_view imageKey;  // empty: no image
    // Factor that getChipFight puts on a value. Flat and per cent ids share it: 10 of id 104 and
    // 10 of id 204 both give 5.
    double chipWeight;
};

// Attribute ids 101-120, and 201-220 as the same attributes in per cent, by the last two digits.
constexpr std::array<AttributeKind, 20> kAttributeKinds{{
    {"伤害", "", 1},
    {"治疗", "", 1},
    {"伤害减免", "", 1},
    {"攻击", "att", 0.5},
    {"生命", "hp", 0.0625},
    {"防御", "defense", 0.5},
    {"暴击", "crit", 15},
    {"暴击伤害", "critHarm", 15},
    {"坚韧", "hard", 20},
    {"命中", "hitting", 20},
    {"闪避", "dodge", 15},
    {"格挡", "block", 15},
    {"破甲", "penetration", 0.5},
    {"怒气", "", 1},
    {"破击", "wreck", 20},
    {"暴击减免", "critDes", 20},
    {"怒气伤害", "angerHarm", 15},
    {"怒气减免", "angerDes", 20},
    {"破击伤害", "wreckHarm", 20},
    {"格挡减免", "blockDes", 15},
}};

// The kind of an attribute id, matched through its decimal text as the rows hold it.
const AttributeKind* attributeKind(const Value& attributeId) {
    // Values that are neither number nor text end here, before toText is asked for a decimal form.
    if (!attributeId.isNumber() && !attributeId.isText()) return nullptr;
    const auto id = rows::integer(attributeId.toText());
    if (!id) return nullptr;
    // The position in the array is the id: 101 reads entry 0, 120 entry 19, and 204 entry 3, just
    // as 104 does. Inserting or reordering entries would therefore rename and reweigh the ids
    // behind them.
    if (*id >= 101 && *id <= 120) return &kAttributeKinds[*id - 101];
    if (*id >= 201 && *id <= 220) return &kAttributeKinds[*id - 201];
    return nullptr;
}

struct FieldName {
    std::string_view field;
    std::string_view name;
};

// Looked up by field name, so the order is free. The size must match the number of entries: a
// spare slot would hold an empty field name, which an empty query would then match.
constexpr std::array<FieldName, 25> kEquipFieldNames{{
    {"fight", "战斗力"},
    {"att", "攻击力"},
    {"hp", "生命值"},
    {"defense", "防御"},
    {"crit", "暴击"},
    {"critHarm", "暴击伤害"},
    {"hard", "坚韧"},
    {"hitting", "命中"},
    {"dodge", "闪避"},
    {"attGrow", "攻击力成长"},
    {"hpGrow", "生命值成长"},
    {"defenseGrow", "防御成长"},
    {"critGrow", "暴击成长"},
    {"critHarmGrow", "暴击伤害成长"},
    {"hardGrow", "坚韧成长"},
    {"hittingGrow", "命中成长"},
    {"dodgeGrow", "闪避成长"},
    {"attRefine", "攻击力精炼"},
    {"hpRefine", "生命值精炼"},
    {"defenseRefine", "防御精炼"},
    {"critRefine", "暴击精炼"},
    {"critHarmRefine", "暴击伤害精炼"},
    {"hardRefine", "坚韧精炼"},
    {"hittingRefine", "命中精炼"},
    {"dodgeRefine", "闪避精炼"},
}};

// Kept apart from the equipment names because the wording differs for the same field: `att` is 攻击
// here and 攻击力 there.
constexpr std::array<FieldName, 10> kMonsterFieldNames{{
    {"att", "攻击"},
    {"hp", "生命"},
    {"defense", "防御"},
    {"crit", "暴击"},
    {"hard", "坚韧"},
    {"hitting", "命中"},
    {"dodge", "闪避"},
    {"penetration", "破甲"},
    {"block", "格挡"},
    {"critHarm", "暴击伤害"},
}};

// Compares whole names, case included, and stops at the first hit; N lets both field tables share
// the one search.
template <std::size_t N>
std::string nameOf(const std::array<FieldName, N>& names, std::string_view field) {
    for (const FieldName& entry : names) {
        if (entry.field == field) return std::string(entry.name);
    }
    return std::string(kUnknown);
}

// The row of a table whose fields equal all the given values; nil when none.
using rows::firstMatch;

// Makes a failed search read as 0. The cost functions built on it give the same 0 for a missing
// row and for a row without the field, so a caller cannot tell "free" from "not configured".
double numberOf(const Value& row, std::string_view field) {
    return row.isTable() ? rows::num(row, field) : 0;
}

// rowsOf returns a new vector, so sorting it leaves the table's own order alone.
std::vector<Value> sortedRows(const Value& table, std::string_view field) {
    std::vector<Value> list = rows::rowsOf(table);
    rows::sortByField(list, field);
    return list;
}

// The sort is stable: matching rows with equal sort fields stay in the table's iteration order.
std::vector<Value> sortedMatching(const Value& table, std::string_view matchField,
                                  std::int64_t value, std::string_view sortField) {
    std::vector<Value> list = rows::filterRows(table, [&](const Value& row) {
        return rows::fieldIs(row, matchField, static_cast<double>(value));
    });
    rows::sortByField(list, sortField);
    return list;
}

// The GameConfig row whose id equals the given one, found by a scan as the tunables' readers do.
Value gameConfigRow(std::int64_t id) {
    return firstMatch(Cache::getGameConfigBaseData(), {{"id", id}});
}

Value displayEntry(double type, double id, const std::optional<double>& count) {
    Value row;
    Value icon;
    Value name;
    if (type == 4) {
        // Uses the plain lookup, not getMonsterBaseData, whose default row would turn an unknown
        // monster id into a display entry.
        row = Cache::__getBaseDataById__("MonsterConfig", id);
        if (!row.isTable()) return {};
        // A monster is shown by its stage 1 row, which supplies both icon and name. Without that
        // row the entry is still built, with an empty name.
        const Value stage = getMonsterStageBaseData(row.get("id"), 1);
        icon = functions::getMonsterHeadIcon(rows::text(stage, "headIcon"));
        name = stage.isTable() ? stage.get("name") : Value("");
    } else {
        const Value table = getConfigDataByType(type);
        if (!table.isTable()) return {};
        // The id was parsed to a number from the reward text and becomes a text key again for this
        // lookup.
        row = Cache::lookup(table, Value(Value(id).toText()));  // a guarded table logs a miss
        if (!row.isTable()) return {};
        icon = functions::getItemIcon(rows::text(row, "icon"));
        name = row.get("name");
    }
    // `num` is nil when the entry named no count, which keeps "2&5" distinct from "2&5&0".
    return Value::record({{"data", row},
                          {"tableId", type},
                          {"id", row.get("id")},
                          {"star", row.get("star")},
                          {"icon", icon},
                          {"name", name},
                          {"num", count ? Value(*count) : Value()}});
}

}  // namespace

// ---- Rows by id ----

#define QORBLE_SYSDATA_ROW_BY_ID(name, table) \
    Value name(const Value& id) { return Cache::__getBaseDataById__(table, id); }
// Each line defines one public function that passes its id on unchanged with a fixed table name;
// the macro is undefined afterwards so that it stays local to this block.
QORBLE_SYSDATA_ROW_BY_ID(getMonsterGiftBaseData, "MonsterGiftConfig")
QORBLE_SYSDATA_ROW_BY_ID(getBuffConfigBaseData, "BuffConfig")
QORBLE_SYSDATA_ROW_BY_ID(getAttributeTypeBaseData, "AttributeTypeConfig")
QORBLE_SYSDATA_ROW_BY_ID(getChipBaseDataById, "ChipConfig")
QORBLE_SYSDATA_ROW_BY_ID(getChipGainBaseData, "ChipGainConfig")
QORBLE_SYSDATA_ROW_BY_ID(getFruitDataById, "FruitConfig")
QORBLE_SYSDATA_ROW_BY_ID(getInfluenceResearchBaseData, "InfluenceResearchConfig")
QORBLE_SYSDATA_ROW_BY_ID(getHostBattleBaseData, "HostBattleConfig")
QORBLE_SYSDATA_ROW_BY_ID(getMoneyBaseData, "MoneyConfig")
#undef QORBLE_SYSDATA_ROW_BY_ID

Value getMonsterBaseData(const Value& baseMonsterId) {
    return Cache::getMonsterDataById(baseMonsterId);
}

Value getMonsterStageBaseData(const Value& monsterId, const Value& stage) {
    return Cache::getMonsterStageDataBy2Id(monsterId, stage);
}

// ---- First-match scans ----

Value getBreakCostBaseData(std::int64_t star, std::int64_t stage, std::int64_t reincarnation) {
    return firstMatch(Cache::getBreakCostBaseData(),
                      {{"star", star}, {"stage", stage}, {"reincarnation", reincarnation}});
}

Value getMonsterReincarnationBaseData(std::int64_t monsterId, std::int64_t reincarnation) {
    return firstMatch(Cache::getMonsterReincarnationBaseData(),
                      {{"monsterId", monsterId}, {"reincarnation", reincarnation}});
}

Reincarnation checkCanReincarnation(std::int64_t monsterId) {
    // The limit is the species' highest rebirth row, whatever order the table keeps.
    Reincarnation best;
    // Starts from {false, 0} and keeps the larger count at each row that passes: rows 1, 3, 2 end
    // as {true, 3}. A species with only a 0 row, or none, stays at {false, 0}.
    for (const Value& row : rows::filterRows(Cache::getMonsterReincarnationBaseData(), [&](const Value& r) {
             return rows::fieldIs(r, "monsterId", monsterId) && rows::num(r, "reincarnation") > 0;
         }))
        best = {true, std::max(best.count, rows::toInt(rows::num(row, "reincarnation")))};
    return best;
}

// Both fields must match exactly, so a level past the end of the table needs 0 experience
// according to this function.
double getMonsterUpgradeNeedExp(std::int64_t level, std::int64_t starLevel) {
    return numberOf(firstMatch(Cache::getMonsterIntensifyBaseData(),
                               {{"level", level}, {"starLevel", starLevel}}),
                    "needExp");
}

double getStrengthenConsumeCoin(std::int64_t level, std::int64_t starLevel) {
    return numberOf(firstMatch(Cache::getEquipIntensifyBaseData(),
                               {{"level", level}, {"starLevel", starLevel}}),
                    "needCoin");
}

double getChipStrengthenNeedExp(std::int64_t level, std::int64_t starLevel) {
    return numberOf(
        firstMatch(Cache::getChipIntensifyBaseData(), {{"level", level}, {"starLevel", starLevel}}),
        "needExp");
}

// Matches the lower bound itself, not a range. With rows at 1 and 4, rank 3 finds nothing, so the
// caller has to pass the bound of the bracket.
Value getKingWarAwardBaseData(std::int64_t rankMin) {
    return firstMatch(Cache::getKingWarAwardBaseData(), {{"rankMin", rankMin}});
}

Value getWagerBaseData(std::int64_t plaryerNum) {
    return firstMatch(Cache::getWagerBaseData(), {{"type", 2}, {"plaryerNum", plaryerNum}});
}

// One table serves several operations, told apart by `compoundType`: 1 here, 2 for the two
// decompose readers, 3 for the casting item lookup. Without that condition, a row of another
// operation with the same type and star could supply the price.
double getComposeConsumeCoin(std::int64_t kind, std::int64_t star) {
    return numberOf(firstMatch(Cache::getCompoundConfigBaseData(),
                               {{"compoundType", 1}, {"type", kind}, {"star", star}}),
                    "needMoney");
}

double getDeComposeConsumeDiamond(std::int64_t kind, std::int64_t star) {
    return numberOf(firstMatch(Cache::getCompoundConfigBaseData(),
                               {{"compoundType", 2}, {"type", kind}, {"star", star}}),
                    "needMoney");
}

std::optional<std::vector<Value>> getDeComposeOutfit(std::int64_t kind, std::int64_t star) {
    const Value row = firstMatch(Cache::getCompoundConfigBaseData(),
                                 {{"compoundType", 2}, {"type", kind}, {"star", star}});
    // Nothing means there is no such row; an empty list means the row exists but its `getOutfit`
    // yields no display records.
    if (!row.isTable()) return std::nullopt;
    return getShowDataByComposeStr(rows::text(row, "getOutfit"));
}

Value getCompoundBaseDataByCastItemId(std::int64_t castingItemId) {
    return firstMatch(Cache::getCompoundConfigBaseData(),
                      {{"compoundType", 3}, {"castingItemId", castingItemId}});
}

// ---- Costs kept in the global tunables ----

double getMonsterEvolveConsumeCoin(std::int64_t starLevel) {
    // Stars 4 to 7 map to rows 1001 to 1004. The bounds keep other stars from reading neighbouring
    // tunables: star 8 would land on 1005.
    if (starLevel < 4 || starLevel > 7) return 0;
    return numberOf(gameConfigRow(1000 + starLevel - 3), "value");
}

double getRefineConsumeCoin(std::int64_t star) {
    // Star 3 reads row 1010. The sum is looked up without a range check, so the caller must pass a
    // star that has a refine cost.
    return numberOf(gameConfigRow(1007 + star), "value");
}

Value getResearchBox(std::int64_t index) {
    // Index 1 reads row 1111, and the result comes from `content`, not from `value` as in the
    // costs above.
    const Value row = gameConfigRow(1110 + index);
    return row.isTable() ? row.get("content") : Value();
}

// ---- Row lists ----

Value getMonsterMatchList(std::int64_t baseMonsterId) {
    Value byOrder = Value::table();
    for (const Value& row : rows::filterRows(Cache::getMonsterMatchBaseData(), [&](const Value& r) {
             return rows::fieldIs(r, "baseMonsterId", baseMonsterId);
         })) {
        // Keys are texts, so order 1 is found under "1". A row without an order has no key and is
        // left out; of two rows with the same order the later one stays.
        const std::string order = rows::text(row, "order");
        if (!order.empty()) byOrder.set(order, row);
    }
    return byOrder;
}

std::vector<Value> getEquipSuitByGroupId(std::int64_t baseGroupId) {
    return sortedMatching(Cache::getEquipBaseData(), "baseGroupId", baseGroupId, "type");
}

std::vector<Value> getEquipGroupByGroupId(std::int64_t groupId) {
    return sortedMatching(Cache::getEquipGroupBaseData(), "groupId", groupId, "num");
}

std::vector<Value> getFruitConfig(std::int64_t fruitType) {
    return sortedMatching(Cache::getFruitLevelBaseData(), "type", fruitType, "level");
}

std::vector<Value> getAllExchangeChip() {
    // An absent cost reads as 0, so chips without one are left out along with those priced at 0.
    return rows::filterRows(Cache::getChipBaseData(), [](const Value& row) {
        return rows::num(row, "costUniversalSoul") > 0;
    });
}

std::vector<Value> getInfluenceGoodsByType(std::int64_t type) {
    return rows::filterRows(Cache::getInfluenceShopBaseData(),
                            [&](const Value& row) { return rows::fieldIs(row, "type", type); });
}

// The Cache function of the same name returns the table; this one returns its rows as a list in id
// order.
std::vector<Value> getDailyGiftBaseData() {
    return sortedRows(Cache::getDailyGiftBaseData(), "id");
}
std::vector<Value> getSingleRechargeBaseData() {
    return sortedRows(Cache::getSingleRechargeBaseData(), "id");
}
std::vector<Value> getCumulativeRechargeBaseData() {
    return sortedRows(Cache::getCumulativeRechargeBaseData(), "id");
}

std::vector<std::string> getAllFirstName() {
    std::vector<std::string> names;
    for (const Value& row : rows::rowsOf(Cache::getRandomNameBaseData())) {
        // Rows whose name is not a text are skipped. Repeated names are kept, so a name appears as
        // often as it has rows.
        if (row.get("firstName").isText()) names.push_back(row.get("firstName").asText());
    }
    return names;
}

std::vector<std::string> getAllLastNameBySex(std::int64_t sex) {
    std::vector<std::string> names;
    for (const Value& row : rows::rowsOf(Cache::getRandomNameBaseData())) {
        if (rows::fieldIs(row, "sex", sex) && row.get("lastName").isText()) {
            names.push_back(row.get("lastName").asText());
        }
    }
    return names;
}

// ---- Reward lists, attribute lists and formulas ----

Value getConfigDataByType(const Value& type) {
    // The number is compared as it is, without rounding, so 2.5 matches no table.
    const auto kind = type.toNumber();
    if (!kind) return {};
    if (*kind == 1) return Cache::getMoneyBaseData();
    if (*kind == 2) return Cache::getOutfitBaseData();
    if (*kind == 3) return Cache::getEquipBaseData();
    if (*kind == 4) return Cache::getMonsterBaseData();
    if (*kind == 5) return Cache::getChipBaseData();
    if (*kind == 6) return Cache::getFruitBaseData();
    if (*kind == 7) return Cache::getFruitMaterialBaseData();
    return {};
}

std::optional<ComposeData> parseComposeData(std::string_view entry) {
    const std::vector<std::string_view> parts = rows::split(entry, '&');
    // split returns at least one piece even for an empty text, so parts[0] exists. "3&1205&2"
    // gives type 3, id 1205, count 2; "3&1205" leaves the count unset, and parts after the third
    // are ignored.
    const auto type = rows::number(parts[0]);
    if (!type) return std::nullopt;
    ComposeData data;
    data.type = *type;
    data.table = getConfigDataByType(*type);
    if (parts.size() > 1) data.id = rows::number(parts[1]);
    if (parts.size() > 2) data.count = rows::number(parts[2]);
    return data;
}

std::vector<Value> getShowDataByComposeStr(std::string_view rewardList) {
    std::vector<Value> entries;
    for (const std::string_view rawPiece : rows::split(rewardList, ';')) {
        const std::string_view piece = rows::trim(rawPiece);
        if (piece.empty()) continue;
        const auto data = parseComposeData(piece);
        if (!data || !data->id) continue;
        const double type = data->type;
        // parseComposeData accepts any number as type, so the range is enforced here; the floor
        // test drops fractions such as 2.5.
        if (type < 1 || type > 7 || std::floor(type) != type) continue;
        Value entry = displayEntry(type, *data->id, data->count);
        // An entry whose row is not found is dropped, so the result can be shorter than the text
        // and positions need not line up. In "1&5&100;;9&1&1" the blank piece and type 9 vanish,
        // leaving at most one record.
        if (entry.isTable()) entries.push_back(entry);
    }
    return entries;
}

std::vector<Value> getComposeDataById(const Value& composeId) {
    const Value row = Cache::__getBaseDataById__("ComposeConfig", composeId);
    if (!row.isTable()) return {};
    return getShowDataByComposeStr(rows::text(row, "needString"));
}

KeyValues parseBuffkeyValue(std::string_view attributeList) {
    KeyValues result;
    for (const std::string_view piece : rows::split(attributeList, ';')) {
        // Splits at the first colon: "104:50" gives id "104" and value 50, while "104:50:3" leaves
        // "50:3", which is no number, and is skipped. Repeated ids keep separate positions and are
        // not summed.
        const std::size_t colon = piece.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view id = rows::trim(piece.substr(0, colon));
        const auto value = rows::number(piece.substr(colon + 1));
        // Both lists are read by position: a piece whose value is not a number would shift them.
        if (id.empty() || !value) continue;
        result.ids.emplace_back(id);
        result.values.push_back(*value);
    }
    return result;
}

// An absent parameter counts as 0, which removes its term. With param3 = 2, param4 = 3, param5 =
// 10 and level 5 the result is 50 + 15 + 10 = 75.
double getChipParam(double level, const Value& chipRow) {
    const double p1 = rows::num(chipRow, "param1");
    const double p2 = rows::num(chipRow, "param2");
    const double p3 = rows::num(chipRow, "param3");
    const double p4 = rows::num(chipRow, "param4");
    const double p5 = rows::num(chipRow, "param5");
    const double l = level;
    return p1 * l * l * l * l + p2 * l * l * l + p3 * l * l + p4 * l + p5;
}

// A value of 2 for id 107 gives 30. An id without a kind has weight 1, so its value comes back
// unchanged.
double getChipFight(const Value& attributeId, double value) {
    const AttributeKind* kind = attributeKind(attributeId);
    return value * (kind ? kind->chipWeight : 1);
}

// Attack 100 and life 800 give 50 + 50 = 100. The factors equal the chip weights of `att` and `hp`
// but are written separately, so changing one place leaves the other as it was.
double getEquipFight(double att, double hp) { return att * 0.5 + hp * 0.0625; }

std::string getEquipAttriNameByField(std::string_view field) {
    return nameOf(kEquipFieldNames, field);
}

std::string getMonsterAttriNameByField(std::string_view field) {
    return nameOf(kMonsterFieldNames, field);
}

// Ids 104 and 204 give the same name; a caller that shows the per cent form has to mark it itself.
std::string getAttriNameByType(const Value& attributeId) {
    const AttributeKind* kind = attributeKind(attributeId);
    return std::string(kind ? kind->name : kUnknown);
}

std::optional<std::string> getAttriIconByType(const Value& attributeId) {
    const AttributeKind* kind = attributeKind(attributeId);
    // Ids such as 101 or 114 have a kind but no image key, so they stop before the image lookup. A
    // key that ImageConst does not know gives the same empty result.
    if (!kind || kind->imageKey.empty()) return std::nullopt;
    const auto image = ImageConst::get("PARAM_NAME", kind->imageKey);
    if (!image) return std::nullopt;
    return std::string(*image);
}

}  // namespace qorble::SysData
