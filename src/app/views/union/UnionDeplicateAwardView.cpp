/*
 * Shows the reward of the pass named by passId in the view's data and sends the claim for it. The
 * constructor draws everything once from the pass table and the claimable set, and nothing is
 * redrawn later because a successful claim reply closes the popup.
 */
#include "app/views/union/UnionDeplicateAwardView.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/views/common/NodeSet.h"
#include "app/views/union/UnionDeplicateData.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {
constexpr int kClaimText = 5000011;
}  // namespace

UnionDeplicateAwardView::UnionDeplicateAwardView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_get"), "OnClaimClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    const Value pass = Cache::getInfluencePassDataById(getData().get("passId"));
    UnionDeplicateData::showAwardEntry(rows::text(pass, "award"), ui("Image_icon"), ui("Image_frame"),
                                       ui("Text_name"));
    const auto id = rows::optNum(getData(), "passId");
    // Without a passId the optional is empty, the button stays off and passClaimable is not asked.
    const bool claimable = id && UnionDeplicateData::passClaimable(rows::toInt(*id));
    const NodeSet nodes(*this);
    nodes.enable("btn_get", claimable);
    if (auto claim = nodes.as<platform::ui::Widget>("btn_get")) claim->setBright(claimable);
    nodes.text("btn_get", functions::getString(kClaimText));
    nodes.show("Text_limit", false);
}

void UnionDeplicateAwardView::OnClaimClick(const Args&) {
    // The popup is not closed here: it waits for the reply, so a refused claim leaves it on
    // screen.
    if (const auto id = rows::optNum(getData(), "passId")) UnionService::getDeplicateAward(*id);
}

void UnionDeplicateAwardView::OnCloseClick(const Args&) { onClose(false); }

void UnionDeplicateAwardView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A flag that is not 1, or is no number, keeps the popup open.
    if (msgId.toNumber() == MsgID::UNION_DEP_FIGHT_GIFT && msgFlag.toNumber() == 1.0) onClose(false);
}

PLATFORM_DEFINE_METHODS(UnionDeplicateAwardView, (BaseUI)) {
    t.add("OnClaimClick", &UnionDeplicateAwardView::OnClaimClick);
    t.add("OnCloseClick", &UnionDeplicateAwardView::OnCloseClick);
}

}  // namespace qorble
