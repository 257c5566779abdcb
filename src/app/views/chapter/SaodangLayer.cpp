/*
 * Fills one result row once, in the constructor, from the record's count, two amounts and items.
 */
#include "app/views/chapter/SaodangLayer.h"

#include "app/views/common/UIFunction.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Value;

namespace {
// Only nil becomes 1; an amount of 0 present in the record is shown as it is.
std::string shownOr1(const Value& value) { return value.isNil() ? "1" : value.toText(); }
}  // namespace

SaodangLayer::SaodangLayer(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    const Value record = getData();
    for (auto [node, field] :
         {std::pair{"Text_num", "count"}, {"Text_gold", "text1"}, {"Text_exp", "text2"}})
        if (auto text = ui<platform::ui::Text>(node)) text->setString(shownOr1(record.get(field)));

    const Value items = record.get("items");
    for (int i = 1; i <= kItemSlots; ++i) {
        const std::string n = std::to_string(i);
        // Items count from 1, like the node names. With two items, slots 3 and 4 have their panels
        // hidden; entries past the fourth are not shown.
        const Value item = items.get(i);
        if (item.isNil()) {
            if (auto panel = ui("Panel_item_" + n)) panel->setVisible(false);
            continue;
        }
        uifunctions::loadItemByData(item, ui("Image_item_" + n), ui("Image_frame_" + n),
                                    ui("Text_name_" + n));
    }
}

PLATFORM_DEFINE_METHODS(SaodangLayer, (BaseUI)) {}

}  // namespace qorble
