/*
 * Draws one reward into the three nodes that carry a slot's number, and hides them when there is
 * no reward. showEntry turns a reward string into a display record and passes it to show, which
 * does all the drawing.
 */
#include "app/views/activity/RewardSlot.h"

#include <string>

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsView.h"
#include "app/common/SysData.h"

namespace qorble::RewardSlot {

using platform::Value;

void show(BaseUI& owner, const NodeSet& nodes, int k, const Value* entry, std::string_view sign) {
    const std::string n = std::to_string(k);
    // Visibility is set in both directions, so a slot hidden by an earlier call appears again when
    // it gets an entry.
    for (const char* part : {"Image_frame", "Image_icon", "Text_name"})
        nodes.show(part + n, entry != nullptr);
    if (!entry) return;
    nodes.picture("Image_icon" + n, entry->get("icon").textView());
    nodes.picture("Image_frame" + n, functions::getQualityIconByStar(entry->get("star")));
    nodes.text("Text_name" + n, entry->get("name").toText() + std::string(sign) + entry->get("num").toText());
    nodes.qualityName("Text_name" + n, entry->get("star"));
    if (auto frame = nodes("Image_frame" + n)) {
        // The listener keeps its own Values instead of the entry pointer, since the caller's
        // record may be gone by the time of a tap.
        const Value row = entry->get("data"), type = entry->get("tableId");
        owner.addTouchEventListener(frame, [row, type](BaseUI::Widget&, BaseUI::TouchEventType kind,
                                                       const platform::Args&) {
            if (kind == BaseUI::TouchEventType::Ended) functions::showItemInfo(row, type);
        });
    }
}

void showEntry(BaseUI& owner, const NodeSet& nodes, int k, std::string_view entry,
               std::string_view sign) {
    // The pointer passed on refers to this local list and is valid only during the call. Only the
    // first record is shown.
    const auto shown = SysData::getShowDataByComposeStr(entry);
    show(owner, nodes, k, shown.empty() ? nullptr : &shown.front(), sign);
}

}  // namespace qorble::RewardSlot
