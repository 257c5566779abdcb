#include "app/core/fight/WarResult/WarResultWork.h"

#include "app/cache/Cache.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarResultWork, (WarResultBase)) {}

void WarResultWork::initWinUI() {
    showNode("Node_win");
    showNode("Node_lose", false);
    // A pass the table lacks has been reported by the table's accessor: no strip.
    const Value row = Cache::getCindervalePassDataById(getWarData().get("num"));
    if (row.isTable())
        initAwardItems(ui("Node_chapter_item"), uifunctions::toAwardRecords(row.get("award")));
}

void WarResultWork::initLostUI() {
    showNode("Node_lose");
    showNode("Node_win", false);
}

}  // namespace qorble
