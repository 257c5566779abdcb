/*
 * Switches between the win and loss nodes and, on a win, turns one config row's awards into the
 * reward strip.
 */
#include "app/core/fight/WarResult/WarResultNewLand.h"

#include "app/cache/Cache.h"
#include "app/views/common/UIFunction.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarResultNewLand, (WarResultBase)) {}

void WarResultNewLand::initWinUI() {
    showNode("Node_win");
    showNode("Node_lose", false);
    const Value cid = getWarData().get("cid");
    // Only a nil `cid` falls back to 1; an id that yields no table leaves the panel without a
    // strip.
    const Value row = Cache::getDuplicateConfigById(cid.isNil() ? Value(1) : cid);
    if (row.isTable())
        initAwardItems(ui("Node_chapter_item"), uifunctions::toAwardRecords(row.get("award")));
}

void WarResultNewLand::initLostUI() {
    showNode("Node_lose");
    showNode("Node_win", false);
}

}  // namespace qorble
