/*
 * Keeps a record on a list cell as user data and wires nodes of the cell to handlers that receive
 * it.
 */
#include "app/views/common/CellRecord.h"

#include "app/common/FunctionsView.h"

namespace qorble::CellRecord {

using platform::NodePtr;
using platform::Value;

namespace {
constexpr const char* kRecord = "__cell_record__";
constexpr const char* kWired = "__cell_wired__";
}  // namespace

void set(const NodePtr& cell, const Value& record) {
    if (cell) cell->setUserData(kRecord, record);
}

Value get(const platform::Node& cell) { return cell.getUserData(kRecord); }

void wire(BaseUI& view, const NodePtr& cell, std::string_view nodeName,
          std::function<void(const Value& record)> handler, std::optional<float> pressedScale) {
    if (!cell || !handler) return;
    NodePtr node = nodeName.empty() ? cell : functions::getBoundNode(*cell, nodeName);
    // The mark allows one wiring per node: a reused cell keeps its first handler, and later calls
    // do nothing.
    if (!node || node->hasUserData(kWired)) return;
    node->setUserData(kWired, true);
    // Held weakly because the node may be the cell itself, which would otherwise keep itself alive
    // through its listener.
    std::weak_ptr<platform::Node> weakCell = cell;
    view.addTouchEventListener(
        node, [weakCell, handler = std::move(handler), pressedScale](
                  platform::ui::Widget& sender, platform::ui::TouchEventType type, const auto&) {
            if (pressedScale) BaseUI::initateButtonClick(sender, type, pressedScale);
            if (type != platform::ui::TouchEventType::Ended) return;
            // The record is read at the tap, so after a new set the handler gets the new one
            // without rewiring.
            if (auto c = weakCell.lock()) handler(get(*c));
        });
}

}  // namespace qorble::CellRecord
