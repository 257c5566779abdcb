/*
 * Fills the win side from two record numbers; the loss hook stays the base's empty one.
 */
#include "app/core/fight/WarResult/WarResultSociety.h"

#include "app/common/FunctionsText.h"
#include "app/core/fight/WarRecordReader.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarResultSociety, (WarResultBase)) {}

void WarResultSociety::initWinUI() {
    showNode("Node_society");
    showNode("Text_stips2", false);
    const Value contribution = getWarData().get("addContribution");
    setText("Text_contribute2", checkedNumber(contribution) ? contribution.toText() : "");
    const Value hurt = getWarData().get("hurt");
    // A value that is no number clears the label, while a real 0 is still formatted.
    setText("Text_hurt1", checkedNumber(hurt) ? functions::getFightAbility(hurt) : "");
}

}  // namespace qorble
