/*
 * Builds the scroll list of a player view and fills the row parts that its lists have in common. A
 * view attaches its list in its constructor, takes the server time from a reply before handing
 * over the rows, and passes that time back from its row callback, so a row's age is measured from
 * the reply and not from the device clock.
 */
#include "app/views/venture/work/WorkPlayerRow.h"

#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsTime.h"
#include "app/common/FunctionsView.h"
#include "app/common/RowUtils.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"

namespace qorble::WorkPlayerRow {

using platform::NodePtr;
using platform::Value;

std::shared_ptr<CommonScroll> attach(BaseUI& view, std::string_view scrollName, std::string_view rowLayout,
                                     CommonScroll::ItemHandler fill) {
    auto scroll = view.ui<platform::ui::ScrollView>(scrollName);
    // Without the scroll view there is no list, so callers must test the result before using it.
    if (!scroll) return nullptr;
    return CommonScroll::create(scroll, std::string(rowLayout), std::move(fill));
}

NodePtr node(const NodePtr& row, std::string_view name) { return functions::getBoundNode(*row, name); }

void fill(const NodePtr& row, const Value& record, std::string_view nameField, std::string_view timeField,
          std::optional<double> serverMs) {
    uifunctions::setLabel(node(row, "Text_name"), rows::text(record, std::string(nameField)));
    uifunctions::setLabel(node(row, "Text_level"), rows::text(record, "level"));
    BaseUI::setImage(node(row, "Image_head"), functions::getRoleIcon(record.get("icon")));
    BaseUI::setImage(node(row, "Image_vip"), functions::getVipIconbyVip(record.get("vipLevel")));
    const auto eventMs = record.get(std::string(timeField)).toNumber();
    // The server time goes in as seconds rounded up (10500 ms becomes 11), the event time as the
    // record has it. If either is missing the label is emptied.
    uifunctions::setLabel(node(row, "Text_time"),
                          serverMs && eventMs ? functions::showTimeStringAt(std::ceil(*serverMs / 1000), *eventMs) : "");
}

std::optional<double> serverTime(const Value& reply) {
    auto ms = reply.get("__system_time__").toNumber();
    // NaN and infinity are dropped here, so fill needs to test for presence alone before it
    // rounds.
    if (ms && !std::isfinite(*ms)) ms.reset();
    return ms;
}

}  // namespace qorble::WorkPlayerRow
