/*
 * Answers configuration lookups from state kept in the current runtime. A read by table name goes
 * through entryOf, which reads a table still pending and puts it in its place, and a read by row
 * id goes on through lookup, which reports keys a guarded table lacks. Three derived indexes sit
 * in the store beside their source tables and leave with it on a reset; the chapter, sound, star
 * award, shop and dialogue indexes sit in their own state fields, built on first use. Rows are
 * shared, not copied, so a field added while an index is built shows to later readers of that row.
 */
#include "app/cache/Cache.h"

#include <algorithm>
#include <cmath>

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/cache/CacheExtend.h"
#include "app/cache/CacheState.h"
#include "app/cache/PendingTable.h"
#include "app/cache/TableModule.h"
#include "app/utils/Misc.h"
#include "app/utils/Print.h"
#include "app/utils/ToString.h"

namespace qorble {

namespace cache_detail {

CacheState& state() { return Runtime::current().slot<CacheState>(); }

// The qualified name matters: an unqualified call would find this function itself and recurse
// without end.
std::optional<std::string> idText(const platform::Value& id) { return qorble::idText(id); }

// Empty pieces are kept, so positions stay meaningful: "a;;b" gives "a", "", "b". Text without a
// separator comes back as one piece, so the result holds at least one element and callers may read
// piece 0 unchecked.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace cache_detail

namespace Cache {

using cache_detail::idText;
using cache_detail::split;
using cache_detail::state;
using platform::Key;
using platform::Table;
using platform::TablePtr;

namespace {

// A field value as an index key: the value as the row holds it.
std::optional<Key> keyOf(const Value& row, std::string_view field) {
    // A row whose field gives no key is passed over by the index builders below, not filed under a
    // substitute key.
    return row.get(std::string(field)).toKey();
}

// The sub-table under a key, made when missing.
Value subTable(const Value& parent, const Key& key) {
    // The child returned is the very table the parent holds, so callers fill the index by writing
    // to the result. A value under the key that is no table is replaced.
    Value child = parent.get(key);
    if (!child.isTable()) {
        child = Value::table();
        parent.set(key, child);
    }
    return child;
}

// Sorts a list in place by a numeric field, ascending, a missing value counting as 0.
void sortByField(const Value& list, std::string_view field) {
    const TablePtr& table = list.asTable();
    if (!table) return;
    // The items are sorted in a copy and written back afterwards, so the table is not rearranged
    // while it is being read.
    std::vector<Value> items(table->array().begin(), table->array().end());
    const Key key{std::string(field)};
    // The stable sort keeps rows with equal values in their former order. With the values 3,
    // missing, 1 the result is missing, 1, 3.
    std::stable_sort(items.begin(), items.end(), [&](const Value& a, const Value& b) {
        return a.get(key).toNumber().value_or(0) < b.get(key).toNumber().value_or(0);
    });
    // List positions start at 1, so item i goes to key i + 1. The same keys are overwritten, which
    // leaves the length unchanged.
    for (std::size_t i = 0; i < items.size(); ++i) table->set(static_cast<double>(i + 1), items[i]);
}

// For indexes shaped group -> list. Only the inner lists are written to; the outer table being
// walked keeps its keys.
void sortEveryList(const Value& lists, std::string_view field) {
    if (const TablePtr& table = lists.asTable()) {
        table->forEach([&](const Key&, const Value& list) { sortByField(list, field); });
    }
}

// The store's entry of that name; a table not read yet is read now, in its place.
Value entryOf(cache_detail::CacheState& s, const std::string& name) {
    // Without a store there is nothing to read into, so pending entries stay untouched.
    if (!s.baseData.isTable()) return Value();
    if (!s.pending.empty()) {
        if (auto found = s.pending.find(name); found != s.pending.end()) {
            // The pending entry is moved out and erased before take() runs. A lookup of the same
            // name during that read would meet the placeholder in the store instead of starting a
            // second read, and no iterator is held across the call.
            const std::shared_ptr<PendingTable> table = std::move(found->second);
            s.pending.erase(found);
            s.baseData.set(name, table->take());
        }
    }
    return s.baseData.get(name);
}

// Gives the entry as stored and never builds a derived index, which lets buildDerived fetch its
// source tables through it.
Value storeEntry(std::string_view name) { return entryOf(state(), std::string(name)); }

// The rows of a table in iteration order (a snapshot: callers may store into them).
std::vector<Value> rowsOf(const Value& table) {
    // A value that is no table gives an empty vector, so loops over a table that is absent simply
    // do nothing.
    std::vector<Value> rows;
    if (const TablePtr& t = table.asTable()) {
        rows.reserve(t->size());
        t->forEach([&](const Key&, const Value& row) { rows.push_back(row); });
    }
    return rows;
}

// Builds one of the three derived indexes kept in the store.
Value buildDerived(std::string_view name) {
    Value index = Value::table();
    if (name == "MonsterStageConfig2" || name == "DuplicateConfig2") {
        const bool stages = name == "MonsterStageConfig2";
        for (const Value& row :
             rowsOf(storeEntry(stages ? "MonsterStageConfig" : "DuplicateConfig"))) {
            auto outer = keyOf(row, stages ? "monsterId" : "baseDuplicateId");
            auto inner = keyOf(row, stages ? "stage" : "difficulty");
            // A row with monsterId 70 and stage 2 ends up at index[70][2]. If two rows share both
            // keys, the one met later replaces the earlier.
            if (outer && inner) subTable(index, *outer).set(*inner, row);
        }
    } else {
        for (const Value& row : rowsOf(storeEntry("CindervaleProfitConfig"))) {
            if (auto type = keyOf(row, "type")) subTable(index, *type).asTable()->push(row);
        }
    }
    return index;
}

// Must agree with buildDerived, whose last branch builds the profit index for whatever other name
// it is given. A new derived index needs its name here and its own branch there.
bool isDerivedName(std::string_view name) {
    return name == "MonsterStageConfig2" || name == "DuplicateConfig2" ||
           name == "CindervaleProfitConfig2";
}

Value field(const Value& row, const char* name) { return row.get(name); }

}  // namespace

// ---- The store ---------------------------------------------------------------------------

Value baseData() {
    auto& s = state();
    // The loop ends because entryOf erases each entry it reads. That relies on the store being a
    // table whenever something is pending, which storePendingTable ensures; otherwise entryOf
    // would return early and the map would never shrink. begin() is fetched anew each round
    // because the erase invalidates the old iterator.
    while (!s.pending.empty()) {
        const std::string name = s.pending.begin()->first;  // the entry goes as it is read
        entryOf(s, name);
    }
    return s.baseData;
}

Value heldBaseData() { return state().baseData; }

void resetBaseData() {
    auto& s = state();
    // Pending tables go too, or a table of the old store would later be read into the new one.
    s.pending.clear();
    s.baseData = Value::table();
}

void storeTable(std::string_view name, Value table) {
    auto& s = state();
    if (!s.baseData.isTable()) s.baseData = Value::table();
    // Drops a pending read of the same name; left in place, it would overwrite the table stored
    // here at the next lookup.
    s.pending.erase(std::string(name));
    s.baseData.set(std::string(name), std::move(table));
}

void storePendingTable(std::string_view name, std::shared_ptr<PendingTable> table) {
    // The order counts: storeTable erases any pending entry of this name, so the new one is added
    // afterwards. The value false holds the place: it is not nil, yet not a table either.
    storeTable(name, Value(false));
    state().pending[std::string(name)] = std::move(table);
}

// The guard belongs to the table object, not to its name: another table stored later under that
// name starts without one. Guarding the same table again replaces its prefix.
void guardTable(const Value& table, std::string prefix) {
    if (const TablePtr& t = table.asTable())
        state().guards[t.get()] = cache_detail::Guard{t, std::move(prefix)};
}

bool isGuarded(const Value& table) {
    const TablePtr& t = table.asTable();
    return t && state().guards.count(t.get()) > 0;
}

// A key value that cannot serve as a key counts as missing and is reported like one. The guard
// affects only the printing; the result is nil with or without it.
Value lookup(const Value& table, const Value& key) {
    const TablePtr& t = table.asTable();
    if (!t) return Value();
    auto k = key.toKey();
    Value found = k ? t->get(*k) : Value();
    if (found.isNil()) {
        auto& guards = state().guards;
        if (auto guard = guards.find(t.get()); guard != guards.end())
            gprint(guard->second.prefix + key.toText());
    }
    return found;
}

// ---- Core lookups ------------------------------------------------------------------------

Value __getBaseData__(std::string_view name) {
    auto& s = state();
    if (!s.baseData.isTable()) return Value();
    Value entry = entryOf(s, std::string(name));
    // An entry already stored under the derived name wins. Otherwise the index is built once and
    // stored under that name, so the next call finds it in entryOf.
    if (entry.isNil() && isDerivedName(name)) {
        entry = buildDerived(name);
        s.baseData.set(std::string(name), entry);
    }
    return entry;
}

// Rows are keyed by text, so the id 7 is looked up as "7". In getSkillConfig a missing "7" is
// followed by a try at "601006". Both tries go through lookup, so a guarded table lacking both
// prints two lines.
Value __getBaseDataById__(std::string_view name, const Value& id, const Value& defaultId) {
    Value table = storeEntry(name);
    if (!table.isTable()) return Value();
    Value row;
    if (auto key = idText(id)) row = lookup(table, Value(*key));
    if (row.isNil() && !defaultId.isNil()) {
        if (auto key = idText(defaultId)) row = lookup(table, Value(*key));
    }
    return row;
}

// The accessor lists in the header drive both the declarations and these definitions, so a new
// plain accessor needs only a new entry there.
#define QORBLE_DEFINE_WHOLE_TABLE(name, table) \
    Value name() { return __getBaseData__(table); }
// A nil fallback switches the second try off, so an unknown id then gives nil.
#define QORBLE_DEFINE_ROW_BY_ID(name, table, fallback) \
    Value name(const Value& id) { return __getBaseDataById__(table, id, fallback); }
QORBLE_CACHE_WHOLE_TABLES(QORBLE_DEFINE_WHOLE_TABLE)
QORBLE_CACHE_ROWS_BY_ID(QORBLE_DEFINE_ROW_BY_ID)
#undef QORBLE_DEFINE_WHOLE_TABLE
#undef QORBLE_DEFINE_ROW_BY_ID

Value getMonsterDataById(const Value& id) {
    Value row = __getBaseDataById__("MonsterConfig", id, 4003);
    if (row.isTable() && field(row, "name").isNil()) {
        // Uses the id of the row found, not the id asked for: when row 4003 stands in, the name
        // and icons come from the first stage of that row's monster. The copy goes into the shared
        // row, so once a name is there this step is skipped.
        Value stage = getMonsterStageDataBy2Id(field(row, "id"), 1);
        if (stage.isTable()) {
            for (const char* copied : {"name", "icon", "headIcon"})
                row.set(copied, field(stage, copied));
        }
    }
    return row;
}

// ---- Composite accessors -----------------------------------------------------------------

Value getDataByTypeAndId(const Value& rewardType, const Value& id) {
    Value type = getTypeDataById(rewardType);
    if (!type.isTable()) return Value();
    std::string link(field(type, "linkConfig").textView());
    // Monsters take their own path to get the default row and the copied name and icons. An
    // unknown id in other linked tables gives nil.
    if (link == "MonsterConfig") return getMonsterDataById(id);
    if (link.empty()) return Value();
    Value table = __getBaseData__(link);
    auto key = idText(id);
    if (!table.isTable() || !key) return Value();
    return lookup(table, Value(*key));
}

Value getMonsterStageDataBy2Id(const Value& monsterId, const Value& stage) {
    auto outer = monsterId.toKey();
    auto inner = stage.toKey();
    if (!outer || !inner) return Value();
    return __getBaseData__("MonsterStageConfig2").get(*outer).get(*inner);
}

Value getCindervaleProfitDatasByType(const Value& type) {
    auto key = type.toKey();
    if (!key) return Value();
    Value list = __getBaseData__("CindervaleProfitConfig2").get(*key);
    if (!list.isTable()) return Value();
    // Sorts the list the index itself holds, and the caller receives that same list, not a copy.
    sortByField(list, "id");
    return list;
}

Value getDuplicateConfigByBaseId(const Value& baseDuplicateId) {
    auto key = baseDuplicateId.toKey();
    return key ? __getBaseData__("DuplicateConfig2").get(*key) : Value();
}

Value getBagShowTypeList() {
    Value list = Value::table();
    for (const Value& row : rowsOf(__getBaseData__("TypeConfig"))) {
        Value order = field(row, "showOrder");
        // A missing showOrder passes, while 0 or less keeps the row out. Orders 2, 0, missing, 1
        // give missing, 1, 2, since the sort counts a missing value as 0.
        if (order.isNil() || order.toNumber().value_or(0) > 0) list.asTable()->push(row);
    }
    sortByField(list, "showOrder");
    return list;
}

Value getEffectPath(const Value& id) { return field(getEffectData(id), "path"); }

Value getEffectProjectName(const Value& id) { return field(getEffectData(id), "projectName"); }

// ---- Chapters ----------------------------------------------------------------------------

void __initChapterData() {
    auto& s = state();
    if (s.chapterBuilt) return;
    Value chapters = storeEntry("ChapterConfig");
    if (!chapters.isTable()) return;  // tried again on the next call
    s.chapterData = Value::table();
    for (const Value& row : rowsOf(chapters)) {
        // awardData and passIDs are written into the shared ChapterConfig rows, which is why
        // getChapterDataByID builds first: a row fetched before that lacks both fields.
        row.set("awardData", getTableByConfigStr(field(row, "commonFullStarAwardId")));
        Value passes = field(row, "commonStr");
        // "101;102" becomes a list of the texts "101" and "102", not numbers; a missing field
        // becomes an empty list.
        row.set("passIDs", passes.isNil() ? Value::table() : textList(split(passes.toText(), ';')));
        auto type = keyOf(row, "type");
        auto index = keyOf(row, "chapterIndex");
        // A row without a type or chapterIndex is left out of this index but can still be fetched
        // by id, with its added fields.
        if (type && index) subTable(s.chapterData, *type).set(*index, row);
    }
    s.chapterBuilt = true;
}

Value getChapterDataByID(const Value& id) {
    __initChapterData();
    return __getBaseDataById__("ChapterConfig", id);
}

Value getChapterData(const Value& type, const Value& chapterIndex) {
    __initChapterData();
    auto& s = state();
    // Returns silently while the chapter table is not there yet, so the messages below report only
    // gaps in a built index.
    if (!s.chapterBuilt) return Value();
    auto typeKey = type.toKey();
    Value chapters = typeKey ? s.chapterData.get(*typeKey) : Value();
    if (!chapters.isTable()) {
        if (debugEnabled()) Misc::print(PRINT_ERROR, "找不到章节难度数据 itype=", type);
        return Value();
    }
    auto indexKey = chapterIndex.toKey();
    Value row = indexKey ? chapters.get(*indexKey) : Value();
    if (row.isNil() && debugEnabled())
        Misc::print(PRINT_ERROR, "找不到章节数据itype=", type, "chapterIndex=", chapterIndex);
    return row;
}

Value getChapterAwardData(const Value& chapterId) {
    return field(getChapterDataByID(chapterId), "awardData");
}

Value getChapterPassIDs(const Value& chapterId) {
    return field(getChapterDataByID(chapterId), "passIDs");
}

Value getChapterID(const Value& type, const Value& chapterIndex) {
    return field(getChapterData(type, chapterIndex), "id");
}

// ---- Sounds ------------------------------------------------------------------------------

void initSoundData() {
    auto& s = state();
    if (!s.soundConfig.isNil()) return;
    Value sounds = storeEntry("SoundConfig");
    if (!sounds.isTable()) return;  // tried again on the next call
    // Filled locally and assigned at the end, so the nil test above keeps meaning "not built".
    Value index = Value::table();
    for (const Value& row : rowsOf(sounds)) {
        auto window = keyOf(row, "window");
        if (!window) continue;
        Value perWindow = subTable(index, *window);
        // Type 1 puts the row itself under the window's key 1, one per window. Other types nest
        // one level deeper by button: a type 2 row for button "buy" lands at [window][2]["buy"].
        if (field(row, "type").toNumber() == 1.0) {
            perWindow.set(1, row);
        } else if (auto type = keyOf(row, "type")) {
            if (auto button = keyOf(row, "button")) subTable(perWindow, *type).set(*button, row);
        }
    }
    s.soundConfig = index;
}

Value getMusicDataByViewKey(const Value& viewKey) {
    initSoundData();
    const Value& index = state().soundConfig;
    auto key = viewKey.toKey();
    if (!index.isTable() || index.asTable()->empty() || !key) return Value();
    return index.get(*key).get(1);
}

Value getSoundDataByViewKey(const Value& viewKey, const Value& buttonName) {
    initSoundData();
    auto window = viewKey.toKey();
    auto button = buttonName.toKey();
    if (!window || !button) return Value();
    // Key 2 is the type whose rows are looked up by button; rows of further types are indexed but
    // not read here.
    return state().soundConfig.get(*window).get(2).get(*button);
}

// ---- Endless tower -----------------------------------------------------------------------

Value getAbyssChapter(const Value& difficulty, const Value& pass) {
    // The order of the field names sets the nesting: difficulty outside, pass inside. Both steps
    // go through lookup, so a missing key in a guarded level is printed.
    Value index = analysisDataWithKeys("AbyssChapterConfig", {"difficulty", "pass"});
    Value passes = lookup(index, difficulty);
    return passes.isTable() ? lookup(passes, pass) : Value();
}

void initAbyssStarAwardConfig() {
    auto& s = state();
    if (!s.abyssStarAward.isNil()) return;
    s.abyssStarAward = Value::table();
    for (const Value& row : rowsOf(storeEntry("AbyssStarAwardConfig"))) {
        row.set("awardData", getTableByConfigStr(field(row, "award")));
        if (auto difficulty = keyOf(row, "difficulty"))
            subTable(s.abyssStarAward, *difficulty).asTable()->push(row);
    }
    // Sorted once when built, so getAbyssStarAward can hand out a list already ascending by
    // totalStars.
    sortEveryList(s.abyssStarAward, "totalStars");
}

Value getAbyssStarAward(const Value& difficulty) {
    initAbyssStarAwardConfig();
    auto key = difficulty.toKey();
    return key ? state().abyssStarAward.get(*key) : Value();
}

Value getAbyssRankAward(const Value& difficulty, const Value& rank) {
    for (const Value& row : rowsOf(storeEntry("AbyssRankAwardConfig"))) {
        if (field(row, "difficulty") == difficulty && field(row, "rank") == rank)
            return field(row, "awardMoney");
    }
    // Means that no row matched. A matching row without awardMoney gives nil instead.
    return Value(-1);
}

Value getAbyssStar(const Value& difficulty) {
    for (const Value& row : rowsOf(storeEntry("AbyssStarConfig"))) {
        if (field(row, "difficulty") == difficulty) return row;
    }
    return Value();
}

Value getAbyssStarChestNeedMoney(const Value& difficulty, const Value& index) {
    Value row = getAbyssStar(difficulty);
    auto at = index.toInt();
    if (!row.isTable() || !at) return Value();
    Value prices = field(row, "chestNeedMoney");
    if (prices.isNil()) return Value();
    auto pieces = split(prices.toText(), ';');
    // Positions count from 1: with "10;20;30", index 2 gives the text "20", while 0 and 4 give
    // nil. Testing for values below 1 first keeps a negative number from turning into a huge one
    // in the cast.
    if (*at < 1 || static_cast<std::size_t>(*at) > pieces.size()) return Value();
    return Value(pieces[static_cast<std::size_t>(*at - 1)]);
}

// ---- Tournament shop ---------------------------------------------------------------------

void initMasterShopConfig() {
    auto& s = state();
    if (!s.masterShop.isNil()) return;
    s.masterShop = Value::table();
    for (const Value& shop : rowsOf(storeEntry("MasterShopConfig"))) {
        // The text is type&id: "3&1005" means reward type 3, row 1005. Fewer than two pieces skips
        // the shop row; further pieces are ignored.
        auto goods = split(field(shop, "goods").toText(), '&');
        if (goods.size() < 2) continue;
        Value item = getDataByTypeAndId(Value(goods[0]), Value(goods[1]));
        auto group = keyOf(shop, "groupId");
        if (!item.isTable() || !group) continue;  // goods that name no row are left out
        double badge = field(item, "badge").toNumber().value_or(0);
        double discount = field(shop, "discount").toNumber().value_or(0);
        Value record = Value::table();
        record.set("name", field(item, "name"));
        record.set("org_prise", field(item, "badge"));
        record.set("star", field(item, "star"));
        record.set("pos", field(shop, "order"));
        record.set("is_off", true);
        record.set("subtype", goods[0]);
        record.set("base_id", goods[1]);
        // The discount counts in tenths and the result is rounded down: badge 55 at discount 7
        // gives 38.5, so 38. A missing badge or discount counts as 0 and makes the price 0, while
        // org_prise keeps the raw field.
        record.set("prise", std::floor(badge * discount / 10));
        record.set("is_buy", false);
        record.set("icon", field(item, "icon"));
        record.set("id", field(shop, "id"));
        record.set("discount", field(shop, "discount"));
        subTable(s.masterShop, *group).asTable()->push(record);
    }
    sortEveryList(s.masterShop, "pos");
}

Value getMasterShopConfig() {
    initMasterShopConfig();
    return state().masterShop;
}

// ---- Dialogues ---------------------------------------------------------------------------

void initDialogConfig() {
    auto& s = state();
    if (!s.dialog.isNil()) return;
    s.dialog = Value::table();
    for (const Value& row : rowsOf(storeEntry("DialogConfig"))) {
        if (auto dialog = keyOf(row, "dialogId")) subTable(s.dialog, *dialog).asTable()->push(row);
    }
    // Rows are collected in iteration order, so this sort is what puts the lines of each dialogue
    // in sequence.
    sortEveryList(s.dialog, "order");
}

Value getDialogData(const Value& dialogId) {
    initDialogConfig();
    auto key = dialogId.toKey();
    // A dialogue with no rows gives nil, not an empty list, because a list is made only when its
    // first row is met.
    return key ? state().dialog.get(*key) : Value();
}

}  // namespace Cache
}  // namespace qorble
