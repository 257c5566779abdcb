/*
 * Switches between the win and loss nodes and, on a win, fills two number labels and a rich text
 * built on a plain label of the layout.
 */
#include "app/core/fight/WarResult/WarResultUltima.h"

#include "app/common/FunctionsText.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/views/common/RichText.h"
#include "platform/ui/Text.h"

namespace qorble {

using platform::Value;

PLATFORM_DEFINE_METHODS(WarResultUltima, (WarResultBase)) {}

namespace {
// Gives an empty text for a missing number, where the base's `numberText` gives "0".
std::string shownNumber(const Value& value) { return checkedNumber(value) ? value.toText() : ""; }
}  // namespace

void WarResultUltima::initWinUI() {
    showNode("Node_win");
    showNode("Node_lose", false);
    // The streak goes into the markup as a number only, through the safe formatter.
    const Value streak = getWarData().get("objContinueWin");
    m_Tips = RichText::create(ui<platform::ui::Text>("Text_tips1"));
    // A streak that is no number goes in as 0, so the message is still shown.
    m_Tips->setText(functions::formatPrintf(getString(3000074),
                                            {Value(checkedNumber(streak).value_or(0))}));
    setText("Text_wgold", shownNumber(getWarData().get("coin")));
    setText("Text_wexp", shownNumber(getWarData().get("badge")));
}

void WarResultUltima::initLostUI() {
    showNode("Node_lose");
    showNode("Node_win", false);
}

}  // namespace qorble
