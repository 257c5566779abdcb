/*
 * Plays the win or loss animations and writes one bonus text to both labels, all from the
 * constructor, so the view data must already hold the result.
 */
#include "app/views/venture/work/WorkFingerResultView.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/views/common/UIFunction.h"
#include "platform/Armature.h"

namespace qorble {

using platform::Args;
using platform::Value;

WorkFingerResultView::WorkFingerResultView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    if (auto back = ui("Panel_clickback")) bindButtonClick(back, "OnCloseClick");
    ShowResult();
}

void WorkFingerResultView::ShowResult() {
    // Only a number above 0 counts as won; -1, 0 and data that is not a number all show the loss.
    const bool won = getData().toNumber().value_or(0) > 0;
    const Value bonus = Cache::getGameConfigDataById(won ? kWonBonusRow : kLostBonusRow).get("value");
    if (auto a = ui<platform::Armature>("ArmatureNode_jiesuan")) a->getAnimation().play(won ? "jiesuan_wansheng" : "jiesuan_xibai");
    if (auto a = ui<platform::Armature>("ArmatureNode_2")) a->getAnimation().play(won ? "light_win" : "light_lost");
    // A row value of 15 reads "+15%". Without a value the label reads "+0%" instead of showing an
    // empty number. The friend and the player get the same text because the bonus is the same for
    // both.
    const std::string text = "+" + (bonus.isNil() ? std::string("0") : bonus.toText()) + "%";
    uifunctions::setLabel(ui("Text_haoyou"), text);
    uifunctions::setLabel(ui("Text_wode"), text);
}

void WorkFingerResultView::OnCloseClick(const Args&) { onClose(false); }

PLATFORM_DEFINE_METHODS(WorkFingerResultView, (BaseUI)) {
    t.add("OnCloseClick", &WorkFingerResultView::OnCloseClick);
}

}  // namespace qorble
