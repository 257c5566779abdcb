/*
 * Builds the whole dialog in its constructor: the kind of reward picks the table row, the row's
 * award text is parsed, and the parsed list fills the cells. After that only a claim changes
 * anything. The click sends the request for the kind shown, and the dialog stays open until the
 * matching reply succeeds, which shows the rewards and closes it.
 */
#include "app/views/formation/tech/MonsterTechAwardView.h"

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/net/MsgID.h"
#include "app/net_service/MonsterTechService.h"
#include "app/views/common/UIFunction.h"
#include "app/views/formation/TeamUi.h"
#include "platform/ui/Button.h"

namespace qorble {
namespace {

using platform::NodePtr;
using platform::Value;
using TeamUi::setText;
using TeamUi::show;

constexpr int kCells = 3;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr int kClaimText = 3000052;
constexpr int kClaimedText = 3000053;

}  // namespace

PLATFORM_DEFINE_METHODS(MonsterTechAwardView, (BaseUI)) {
    t.add("OnGetAwardClick", &MonsterTechAwardView::OnGetAwardClick);
    t.add("OnCloseClick", &MonsterTechAwardView::OnCloseClick);
}

MonsterTechAwardView::MonsterTechAwardView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), data),
      m_typeReward(rows::num(data, "awardType", 1) != 2),
      m_id(data.get("awardId")),
      m_state(static_cast<int>(rows::num(data, "state"))) {
    if (NodePtr get = ui("Button_get")) bindButtonClick(get, "OnGetAwardClick");
    if (NodePtr close = ui("Button_close")) bindButtonClick(close, "OnCloseClick");
    show(ui("Text_tip1"), m_typeReward);
    show(ui("Text_tip2"), !m_typeReward);
    show(ui("Text_awardName"), !m_typeReward);
    if (m_id.isNil()) {
        // Nothing to list.
    } else if (m_typeReward) {
        const Value row = Cache::getTechnologyById(m_id);
        m_award = rows::text(row, "award");
        setText(ui("Text_title"), rows::text(row, "name"));
    } else {
        const Value row = Cache::getTechnologyChestById(m_id);
        m_award = rows::text(row, "award");
        setText(ui("Text_awardName"), rows::text(row, "chestName"));
        functions::setTextQualityColor(ui("Text_awardName"), data.get("monStar"));
        setText(ui("Text_title"), rows::text(data, "titleName"));
    }
    // Has to follow the branches that set m_award and come before showRewards, which reads
    // m_rewards. Without an id the text is empty.
    m_rewards = functions::parseAwardString(m_award);
    showRewards();
    if (auto button = ui<platform::ui::Widget>("Button_get")) button->setEnabled(m_state == kClaimable);
    // For a chest that is not yet claimed neither branch runs, and the label keeps the text of the
    // layout.
    if (m_state == kClaimed)
        setText(ui("Text_get"), functions::getString(kClaimedText));
    else if (m_typeReward)
        setText(ui("Text_get"), functions::getString(kClaimText));
}

// Packs the shown cells from the left and sizes Node_content to fit them. Two rewards in cells 120
// wide stand at 0 and 120, and the content becomes 240 wide; its anchor at half the width keeps
// the row centred however many are shown.
void MonsterTechAwardView::showRewards() {
    float width = 0;
    int shown = 0;
    for (int k = 1; k <= kCells; ++k) {
        const std::string n = std::to_string(k);
        const NodePtr cell = ui("Panel_item" + n);
        const bool has = k <= static_cast<int>(m_rewards.size());
        show(cell, has);
        // A hidden cell takes no place, because shown advances only past this test.
        if (!cell || !has) continue;
        width = cell->getContentSize().width;
        cell->setPosition(width * static_cast<float>(shown++), cell->getPositionY());
        const functions::AwardEntry& r = m_rewards[static_cast<std::size_t>(k - 1)];
        const Value row = Cache::getDataByTypeAndId(Value(r.type), Value(r.baseId));
        setImage(ui("Image_icon" + n), functions::getItemIconByTypeAnID(Value(r.type), Value(r.baseId)));
        setImage(ui("Image_qlty" + n), functions::getQualityIconByStar(row.get("star")));
        setText(ui("Text_name" + n), rows::text(row, "name") + "x" + std::to_string(r.count));
        functions::setTextQualityColor(ui("Text_name" + n), row.get("star"));
    }
    if (NodePtr content = ui("Node_content")) {
        content->setAnchorPoint({0.5f, 0});
        content->setContentSize({width * static_cast<float>(shown), 100});
    }
}

void MonsterTechAwardView::OnGetAwardClick(const platform::Args&) {
    // Tested here as well as through the button's enabled flag, so a click in another state sends
    // no request.
    if (m_state != kClaimable) return;
    if (m_typeReward)
        MonsterTechService::getTypeAward(m_id);
    else
        MonsterTechService::getSwallowAward(m_id);
}

void MonsterTechAwardView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.asInt() != 1) return;
    // The two kinds have different reply ids; a claim reply of the other kind leaves this dialog
    // open.
    const int mine = m_typeReward ? MsgID::MONSTER_TECH_TYPEAWARD : MsgID::MONSTER_TECH_MONAWARD;
    if (msgId.asInt() != mine) return;
    // Parsed again from the full text rather than taken from the cells, which stop at kCells.
    uifunctions::showGetItems(functions::parseAwardValue(m_award));
    onClose(false);
}

void MonsterTechAwardView::OnCloseClick(const platform::Args&) { onClose(false); }

}  // namespace qorble
