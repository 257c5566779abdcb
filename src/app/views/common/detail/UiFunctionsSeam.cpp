/*
 * Brings reward entries written as config text, triples or records to one shape, {type, baseId,
 * count}, and opens dialogs or fills item cells from it. The two dialog openers pack their
 * arguments into one data record for the view manager. The reward dialog first runs its list
 * through the conversion and stays closed when nothing comes out. The item cell converts its
 * single entry by a separate path, then looks up the icon, quality frame and name for that type
 * and id.
 */
#include "app/views/common/detail/UiFunctionsSeam.h"

#include "app/cache/Cache.h"
#include "app/cache/CacheExtend.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/manager/ViewManager.h"
#include "platform/ui/Text.h"

namespace qorble::uifunctions {

using platform::Value;

namespace {

// A value with no integer form becomes 0, so the converted fields are numbers and not nil.
Value wholeNumber(const Value& v) {
    auto n = v.toInt();
    return n ? Value(*n) : Value(0);
}

Value recordOf(const Value& type, const Value& baseId, const Value& count) {
    return Value::record(
        {{"type", wholeNumber(type)}, {"baseId", wholeNumber(baseId)}, {"count", wholeNumber(count)}});
}

// One entry as {type, baseId, count}; nil when it is none of the three shapes.
Value entryOf(const Value& data) {
    if (data.isText()) {
        // Takes the first group of the text: "2&1051&2" gives type 2, baseId 1051, count 2.
        Value parts = Cache::getTableByConfigStr(data).get(1);
        if (parts.length() < 3) return {};
        return recordOf(parts.get(1), parts.get(2), parts.get(3));
    }
    if (!data.isTable()) return {};
    // No element at position 1 means the table is already a record, which passes through with its
    // fields unconverted.
    if (data.get(1).isNil()) return data;
    return recordOf(data.get(1), data.get(2), data.get(3));
}

}  // namespace

BaseUIPtr showConfirmTip(const Value& content, const Value& sureFunc, const Value& sureText,
                         const Value& cancelFunc, const Value& cancelText) {
    return ViewManager::getInstance().openView(ViewConst::CONFIRMTIPVIEW(),
                                               Value::record({{"content", content},
                                                              {"sureFunc", sureFunc},
                                                              {"sureText", sureText},
                                                              {"cancelFunc", cancelFunc},
                                                              {"cancelText", cancelText}}));
}

Value toRewardRecords(const Value& itemList) {
    if (itemList.isText()) return functions::parseAwardValue(itemList.textView());
    Value records = Value::table();
    const auto& list = itemList.asTable();
    if (!list || list->length() == 0) return records;
    // The first entry decides for the whole list, so a list must not mix records with triples.
    if (!list->at(1).get("type").isNil()) return itemList;
    for (const Value& triple : list->array())
        records.asTable()->push(recordOf(triple.get(1), triple.get(2), triple.get(3)));
    return records;
}

BaseUIPtr showGetItems(const Value& itemList, const Value& event) {
    Value records = toRewardRecords(itemList);
    if (records.length() == 0) return nullptr;
    return ViewManager::getInstance().openView(
        ViewConst::GETITEM_VIEW(), Value::record({{"list", records}, {"__event__", event}}));
}

void loadItemByData(const Value& data, const platform::NodePtr& imageNode,
                    const platform::NodePtr& frameNode, const platform::NodePtr& textNode) {
    const Value entry = entryOf(data);
    const Value type = entry.get("type");
    const Value baseId = entry.get("baseId");
    if (frameNode) frameNode->setVisible(true);
    if (imageNode) BaseUI::setImage(imageNode, functions::getItemIconByTypeAnID(type, baseId));
    const Value row = Cache::getDataByTypeAndId(type, baseId);
    // The frame is shown and the icon set before this point, so an entry without a starred row
    // still gets both; its quality frame and text are left untouched.
    if (!row.isTable() || row.get("star").isNil()) return;
    if (frameNode) BaseUI::setImage(frameNode, functions::getQualityIconByStar(row.get("star")));
    if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(textNode))
        text->setString(row.get("name").toText() + "X" + entry.get("count").toText());
}

}  // namespace qorble::uifunctions
