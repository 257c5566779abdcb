/*
 * Shows one research box from the progress and opened list handed over when the dialog is opened.
 * The constructor fills the name, threshold and reward once, while showState works out the state
 * label and the open button from the current fields. A press on the button only sends the request;
 * the box turns to opened when the GET_RESEARCHBOX reply arrives with flag 1, which replaces the
 * opened list, redraws the state and raises the reward pop-up.
 */
#include "app/views/union/UnionResearchBoxView.h"

#include <string>
#include <vector>

#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/SysData.h"
#include "app/common/tables/GuildTables.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

constexpr int kThresholdText = 2000032;
constexpr int kOpenedText = 2000033;
// Looked up by box number minus one, so the order is the box order and the length must stay equal
// to kBoxes.
constexpr const char* kBoxNames[] = {"TONG", "TIE", "YIN", "JIN"};
constexpr int kBoxes = 4;

}  // namespace

UnionResearchBoxView::UnionResearchBoxView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    const Value given = getData();
    const auto index = given.get("index").toInt().value_or(0);
    // A missing index or one outside 1-4 becomes 0 here, before it can reach the name table as
    // index - 1.
    m_index = index >= 1 && index <= kBoxes ? static_cast<int>(index) : 0;
    m_point = given.get("point").toNumber().value_or(0);
    if (const Value opened = given.get("box"); opened.isTable()) m_opened = opened;
    bindButtonClick(ui("btn_open"), "OnOpenClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");

    // With no box the state is still drawn once, which hides the state label and turns the open
    // button off; the lookups below need a real box number.
    if (m_index == 0) {
        showState();
        return;
    }
    if (const auto name = ImageConst::get("BOXNAME", kBoxNames[m_index - 1])) setImage(ui("Image_name"), *name);
    const double maxCount = Player::getUnionMaxRoleCount().toNumber().value_or(0);
    // With a member limit of 25, box 2 shows a threshold of 50.
    uifunctions::setLabel(ui("Text_tips"), functions::getString(kThresholdText, maxCount * m_index));
    const Value reward = SysData::getResearchBox(m_index);
    if (reward.isText()) {
        const std::vector<Value> shown = SysData::getShowDataByComposeStr(reward.asText());
        if (!shown.empty()) m_reward = shown.front();
    }
    // Icon, frame and name go together: without a reward record all three are hidden instead of
    // showing what the layout holds.
    for (const char* node : {"Image_item", "Image_frame", "Text_name"})
        if (auto n = ui(node)) n->setVisible(!m_reward.isNil());
    if (!m_reward.isNil()) {
        setImage(ui("Image_item"), m_reward.get("icon").toText());
        setImage(ui("Image_frame"), functions::getQualityIconByStar(m_reward.get("star")));
        uifunctions::setLabel(ui("Text_name"),
                              GuildTables::goodsLabel(m_reward.get("name").toText(),
                                                      m_reward.get("num").toNumber().value_or(1)));
    }
    showState();
}

bool UnionResearchBoxView::opened() const { return GuildTables::researchBoxOpened(m_opened, m_index); }

void UnionResearchBoxView::showState() {
    const bool done = m_index != 0 && opened();
    if (auto state = ui("Text_state")) {
        state->setVisible(done);
        if (done) uifunctions::setLabel(state, functions::getString(kOpenedText));
    }
    const double maxCount = Player::getUnionMaxRoleCount().toNumber().value_or(0);
    // A member limit of 0 would make every box reached at once: no threshold, no opening.
    const bool reached = m_index != 0 && maxCount > 0 && m_point >= maxCount * m_index;
    // With a limit of 25, box 2 and 75 points, 75 >= 50 turns the button on, unless box 2 is in
    // the opened list.
    if (auto button = ui<platform::ui::Widget>("btn_open")) button->setEnabled(reached && !done);
}

void UnionResearchBoxView::OnOpenClick(const Args&) {
    auto button = ui<platform::ui::Widget>("btn_open");
    // The enabled state set by showState is the gate, so the threshold is not worked out again
    // here.
    if (m_index == 0 || (button && !button->isEnabled())) return;
    UnionService::getResearchBoxPrice(m_index);
}

void UnionResearchBoxView::OnCloseClick(const Args&) {
    ViewManager::getInstance().closeView(ViewConst::UNIONRESEARCHBOX_VIEW());
}

void UnionResearchBoxView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // A flag that is no number compares unequal to 1 and is dropped like a refusal.
    if (msgFlag.toNumber() != 1.0 || msgId.toNumber() != MsgID::GET_RESEARCHBOX) return;
    if (const Value boxes = msgData.get("influenceResearchBox"); boxes.isTable()) m_opened = boxes;
    showState();
    // Turned off whatever showState decided: a reply without a box list leaves m_opened as it was,
    // and the button would otherwise come back on.
    if (auto button = ui<platform::ui::Widget>("btn_open")) button->setEnabled(false);
    if (m_reward.isNil()) return;
    Value award = Value::table();
    // The pop-up takes its own field names, so the display record's tableId, id and num become
    // type, baseId and count; a missing num counts as 1.
    award.asTable()->push(Value::record({{"type", m_reward.get("tableId")},
                                         {"baseId", m_reward.get("id")},
                                         {"count", m_reward.get("num").toNumber().value_or(1)}}));
    uifunctions::showGetItems(award);
}

PLATFORM_DEFINE_METHODS(UnionResearchBoxView, (BaseUI)) {
    t.add("OnOpenClick", &UnionResearchBoxView::OnOpenClick);
    t.add("OnCloseClick", &UnionResearchBoxView::OnCloseClick);
}

}  // namespace qorble
