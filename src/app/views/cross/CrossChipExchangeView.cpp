/*
 * Fills a scroll list with a row for each chip from SysData and turns a press on a row's button
 * into an exchange request. The constructor draws the header and gives CommonScroll the list
 * together with fillRow as its row callback. Results come back through OnNetMessage: flag 1 shows
 * a tip, flag 2 offers the team screen, and a role info push redraws the header count.
 */
#include "app/views/cross/CrossChipExchangeView.h"

#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/common/SysData.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/CrossService.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/NodeSet.h"
#include "app/views/cross/CrossChipView.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {
constexpr int kHeaderText = 2000057, kExchanged = 2000058;
}  // namespace

CrossChipExchangeView::CrossChipExchangeView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("Image_close"), "OnCloseClick");
    drawHeader();
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        // The callback holds a bare this, so it must not run once the view is gone.
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& chip, int) { fillRow(row, chip); });
        m_list->setDataList(rows::toList(SysData::getAllExchangeChip()));
    }
}

void CrossChipExchangeView::drawHeader() {
    const Value count = Player::getChipCount();
    // A nil count is drawn as 0.
    NodeSet(*this).text("Text_count", functions::getString(kHeaderText, count.isNil() ? Value(0) : count));
}

void CrossChipExchangeView::fillRow(const NodePtr& row, const Value& chip) {
    CellRecord::set(row, chip);
    const NodeSet cell(row);
    const Value star = chip.get("star");
    cell.text("Text_name", rows::text(chip, "name"));
    cell.qualityName("Text_name", star);
    cell.picture("Image_frame", functions::getQualityIconByStar(star));
    if (const Value icon = chip.get("icon"); icon.isText()) cell.picture("Image_icon", icon.asText());
    cell.text("Text_price", rows::text(chip, "costUniversalSoul"));
    cell.stars(star);
    // The handler captures nothing and takes its chip from the shown argument, so it does not
    // depend on this call's local variables. A record with a nil id sends no request.
    CellRecord::wire(*this, row, "btn_exchange", [](const Value& shown) {
        const Value id = shown.get("id");
        if (!id.isNil()) CrossService::exchangeChip(id);
    });
}

// Flag 2 of an exchange says the chip bag is full: the handler offers the team screen.
bool CrossChipExchangeView::actsOnFlag(const Value& msgId, const Value& msgFlag) const {
    // A message id or flag that is not a number fails the comparison, and the base class then
    // decides.
    if (msgId.toNumber() == MsgID::EXCHANGE_CHIP && msgFlag.toNumber() == 2.0) return true;
    return BaseUI::actsOnFlag(msgId, msgFlag);
}

void CrossChipExchangeView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A missing flag becomes 0, which matches neither exchange branch.
    const double flag = msgFlag.toNumber().value_or(0);
    switch (msgId.asInt()) {
        case MsgID::EXCHANGE_CHIP:
            if (flag == 1)
                showTips(Value(functions::getString(kExchanged)));
            else if (flag == 2)
                CrossChipView::offerChipPanel();
            break;
        case MsgID::PUSH_ROLEINFO_CHANGE:
            // The count is read again from Player, not from the message.
            drawHeader();
            break;
        default:
            break;
    }
}

void CrossChipExchangeView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::CROSSSCHIPEXCHANGE_VIEW());
}

PLATFORM_DEFINE_METHODS(CrossChipExchangeView, (BaseUI)) {
    t.add("OnCloseClick", &CrossChipExchangeView::OnCloseClick);
}

}  // namespace qorble
