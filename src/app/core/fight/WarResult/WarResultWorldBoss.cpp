/*
 * Shows the damage as text and two currencies as a reward strip, on a win only; the loss hook
 * stays the base's empty one.
 */
#include "app/core/fight/WarResult/WarResultWorldBoss.h"

#include "app/common/FunctionsText.h"
#include "app/core/fight/WarRecordReader.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarResultWorldBoss, (WarResultBase)) {}

void WarResultWorldBoss::initWinUI() {
    showNode("Node_win");
    const Value damage = getWarData().get("damage");
    setText("Text_harm", checkedNumber(damage) ? functions::getFightAbility(damage) : "");
    // Shapes a record field as a reward entry: a `coin_num` of 500 becomes type 1, baseId 2, count
    // 500.
    auto currency = [&](int id, std::string_view field) {
        return Value::record({{"type", 1}, {"baseId", id}, {"count", getWarData().get(field)}});
    };
    initAwardItems(ui("Node_chapter_item"),
                   Value::list({currency(2, "coin_num"), currency(3, "badage")}));
}

}  // namespace qorble
