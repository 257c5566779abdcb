/*
 * Reads chest and entry rows, parses their packed texts once and writes the results back into the
 * rows, and picks out and counts the monsters fit to put in. speciesOf builds on chainOf, and
 * freshCounts on isFresh and countKey, so a change to the freshness test or the key form reaches
 * the counts and the chooser alike.
 */
#include "app/views/formation/tech/TechData.h"

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "platform/ui/Button.h"

namespace qorble::TechData {
namespace {

using platform::Value;

}  // namespace

std::vector<std::int64_t> chainOf(const Value& chestRow) {
    if (!chestRow.isTable()) return {};
    Value cached = chestRow.get("technologyAttributeList");
    // An empty chain is stored as an empty table too, so a chest without entries is not parsed
    // again.
    if (!cached.isTable()) {
        cached = Value::table();
        for (std::int64_t id : rows::integerList(rows::text(chestRow, "technologyAttribute")))
            cached.asTable()->push(Value(id));
        chestRow.set("technologyAttributeList", cached);
    }
    std::vector<std::int64_t> chain;
    for (const Value& id : cached.asTable()->array()) chain.push_back(rows::toInt(id.toNumber().value_or(0)));
    return chain;
}

std::int64_t speciesOf(const Value& chestRow) {
    if (!chestRow.isTable()) return 0;
    // A stored species is returned first. The misses below return 0 without storing it, so the
    // lookup is tried again on the next call.
    if (auto known = rows::optNum(chestRow, "techMonsterId")) return rows::toInt(*known);
    const auto chain = chainOf(chestRow);
    if (chain.empty()) return 0;
    const Value first = Cache::getTechnologyAttributeById(Value(chain.front()));
    if (!first.isTable()) return 0;
    const std::int64_t species = rows::toInt(rows::num(first, "monsterId"));
    chestRow.set("techMonsterId", species);
    return species;
}

std::vector<Bonus> bonusesOf(const Value& entryRow) {
    if (!entryRow.isTable()) return {};
    Value cached = entryRow.get("keyValuesList");
    if (!cached.isTable()) {
        cached = Value::table();
        const auto pairs = SysData::parseBuffkeyValue(rows::text(entryRow, "keyValues"));
        // Ids and values run in parallel: the id at position i belongs to the value at position i,
        // and the order of the text is kept.
        for (std::size_t i = 0; i < pairs.ids.size(); ++i) {
            const Value type = SysData::getAttributeTypeBaseData(Value(pairs.ids[i]));
            cached.asTable()->push(Value::record(
                {{"key", pairs.ids[i]}, {"value", pairs.values[i]}, {"name", rows::text(type, "name")}}));
        }
        entryRow.set("keyValuesList", cached);
    }
    std::vector<Bonus> list;
    for (const Value& b : cached.asTable()->array())
        list.push_back({b.get("key").toText(), rows::num(b, "value"), rows::text(b, "name")});
    return list;
}

bool isFresh(const Value& monster) {
    // A missing index, evolveLevel or reincarnationNum reads as -1, not 0, so an incomplete record
    // does not pass as fresh.
    return rows::num(monster, "index", -1) == 0 && rows::num(monster, "level") == 1 &&
           rows::num(monster, "evolveLevel", -1) == 0 && rows::num(monster, "reincarnationNum", -1) == 0;
}

std::string countKey(const Value& speciesId, const Value& stage) {
    // Both parts are cut to whole numbers, and a part that is no number becomes 0: species 5001
    // without a stage gives "5001_0".
    return Value(rows::toInt(speciesId.toNumber().value_or(0))).toText() + "_" +
           Value(rows::toInt(stage.toNumber().value_or(0))).toText();
}

std::map<std::string, int> freshCounts() {
    std::map<std::string, int> counts;
    for (const Value& m : rows::rowsOf(Cache::getMonsters()))
        if (isFresh(m)) ++counts[countKey(m.get("baseMonsterId"), m.get("stage"))];
    return counts;
}

void setAwardBoxImages(const platform::NodePtr& button, int type) {
    auto box = std::dynamic_pointer_cast<platform::ui::Button>(button);
    if (!box) return;
    const std::string n = std::to_string(type);
    // Type 3 uses union_bx3.png for normal and pressed, and union_bxk3.png for disabled.
    box->loadTextures("resource/union/union_bx" + n + ".png", "resource/union/union_bx" + n + ".png",
                      "resource/union/union_bxk" + n + ".png");
}

}  // namespace qorble::TechData
