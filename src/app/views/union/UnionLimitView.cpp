/*
 * Takes a number from the edit box and sends it as the guild's least fight power. readNumber
 * filters the text first, so OnOkClick sends only finite numbers, and the popup closes on the
 * successful reply rather than on the click, which leaves the typed text in place after a failure.
 */
#include "app/views/union/UnionLimitView.h"

#include <charconv>
#include <cmath>

#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"

namespace qorble {

using platform::Args;
using platform::Value;

UnionLimitView::UnionLimitView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    m_text = editBoxFor("TextField_fight");
    if (m_text) m_text->setInputMode(platform::ui::EditBox::InputMode::Numeric);
    bindButtonClick(ui("btn_ok"), "OnOkClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
}

std::optional<double> UnionLimitView::readNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    double number = 0;
    // The number must use up the whole trimmed text: \" 12000 \" gives 12000, while \"12a\" stops
    // at the letter and gives nothing. The finite check is needed because from_chars also accepts
    // \"inf\" and \"nan\".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

void UnionLimitView::OnOkClick(const Args&) {
    // A missing edit box counts as empty text and so ends in the tip.
    const auto fight = readNumber(m_text ? m_text->getText() : std::string());
    if (!fight) {
        showTips(Value(5000030));
        return;
    }
    UnionService::setUnionMinFight(*fight);
}

void UnionLimitView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::UNIONLIMIT_VIEW());
}

void UnionLimitView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() == 1.0 && msgId.toNumber() == MsgID::SET_UNION_MINFIGHT)
        ViewManager::getInstance().closeView(ViewConst::UNIONLIMIT_VIEW());
}

PLATFORM_DEFINE_METHODS(UnionLimitView, (BaseUI)) {
    t.add("OnOkClick", &UnionLimitView::OnOkClick);
    t.add("OnCloseClick", &UnionLimitView::OnCloseClick);
}

}  // namespace qorble
