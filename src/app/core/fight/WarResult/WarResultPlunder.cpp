#include "app/core/fight/WarResult/WarResultPlunder.h"

#include "app/core/fight/WarRecordReader.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarResultPlunder, (WarResultBase)) {}

void WarResultPlunder::initWinUI() {
    showNode("Node_warwin");
    showNode("Node_lose", false);
    // The kind of loot picks its icon: 1 the second, 2 the first, 3 the third.
    const auto kind = checkedWhole(getWarData().get("addType"));
    if (kind == 1) showNode("Image_icon2");
    if (kind == 2) showNode("Image_icon1");
    if (kind == 3) showNode("Image_icon3");
    const Value amount = getWarData().get("addValue");
    setText("Text_wexp", checkedNumber(amount) ? amount.toText() : "");
}

void WarResultPlunder::initLostUI() {
    showNode("Node_lose");
    showNode("Node_warwin", false);
}

}  // namespace qorble
