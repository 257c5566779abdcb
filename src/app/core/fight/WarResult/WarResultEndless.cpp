/*
 * Shows the same two record numbers after a win or a loss, with a reward strip only for a win, and
 * may open a further page on the closing tap.
 */
#include "app/core/fight/WarResult/WarResultEndless.h"

#include "app/common/FunctionsSettings.h"
#include "app/const/ViewConst.h"
#include "app/manager/ViewManager.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarResultEndless, (WarResultBase)) {}

void WarResultEndless::initWinUI() {
    showNode("Node_win");
    setText("Text_wgold", numberText("addNerve"));
    setText("Text_wexp", numberText("addStar"));
    initAwardItems(ui("Node_chapter_item"), getAwardData());
}

void WarResultEndless::initLostUI() {
    showNode("Node_lose");
    setText("Text_lgold", numberText("addNerve"));
    setText("Text_lexp", numberText("addStar"));
}

bool WarResultEndless::destroyCallback() {
    // A loss opens the page without asking `isShowInspireTips`; a win opens it only when that
    // returns false.
    if (!(isWin() && functions::isShowInspireTips()))
        ViewManager::getInstance().openView(ViewConst::INSPIRE_VIEW(),
                                            Value::record({{"nerve", getWarData().get("nerve")}}));
    return false;
}

}  // namespace qorble
