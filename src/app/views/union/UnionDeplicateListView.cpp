/*
 * Shows the passes of the chapter given by chapterId and starts the fight on the guild's current
 * one. The ids are read once in the constructor and fix the order of the rows; fillPass then
 * decides each row's look from the guild record's passId and the claimable set. The fight and
 * reward replies write to that record first, then redraw the list, then raise the events that make
 * other views read it again.
 */
#include "app/views/union/UnionDeplicateListView.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/cache/Player.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/union/UnionDeplicateData.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::ui::TouchEventType;
using platform::ui::Widget;
namespace data = UnionDeplicateData;

namespace {

constexpr const char* kRowLayout = "UnionDeplicateListItemLayer.csb";

// A reply field the guild record takes; one the reply lacks keeps what the record holds.
void keep(const Value& reply, const char* field) {
    if (const Value value = reply.get(field); !value.isNil()) data::setGuildField(field, value);
}

}  // namespace

UnionDeplicateListView::UnionDeplicateListView(const CreateKey& key, ViewEntryPtr entry, Value vData)
    : BaseUI(key, std::move(entry), std::move(vData)) {
    m_passIds = data::passIdsOf(Cache::getInfluenceChapterDataById(getData().get("chapterId")));
    redraw(true);
}

void UnionDeplicateListView::redraw(bool placeAtCurrent) {
    if (!m_list) {
        auto scroll = ui<platform::ui::ScrollView>("ScrollView_pass");
        if (!scroll) return;
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& pass, int index) {
                                          fillPass(row, pass, index);
                                      });
        // Set once, right after creation, so it holds before the first data is laid out.
        m_list->setTopToBottomAdd(false);
    }
    Value passes = Value::table();
    for (std::int64_t id : m_passIds) {
        Value row = Cache::getInfluencePassDataById(Value(static_cast<double>(id)));
        // A pass without its row still shows (and can be fought): the id is the chapter's.
        passes.asTable()->push(row.isTable() ? row : Value::record({{"id", static_cast<double>(id)}}));
    }
    // Left empty for redraw(false), so the list stays where the player scrolled it. Otherwise the
    // position counts from 1: the third pass is found at offset 2 and gives 3, and a current pass
    // outside this chapter gives 1.
    std::optional<int> at;
    if (placeAtCurrent) {
        const auto current = std::find(m_passIds.begin(), m_passIds.end(), data::guildNumber("passId"));
        at = current == m_passIds.end() ? 1 : static_cast<int>(current - m_passIds.begin()) + 1;
    }
    m_list->setDataList(passes, at);
}

void UnionDeplicateListView::fillPass(const NodePtr& row, const Value& pass, int index) {
    const NodeSet cell(row);
    const std::int64_t id = rows::toInt(rows::num(pass, "id"));
    const std::int64_t current = data::guildNumber("passId");
    // Hidden on the last row only: with five passes, indexes 1 to 4 show the line and 5 does not.
    cell.show("Image_line", index < static_cast<int>(m_passIds.size()));

    // True for the current pass and for later ones too. Later passes stay bright and touchable so
    // that fight can answer the tap with its notice; cleared ones are dimmed and take no touches.
    const bool open = id >= current;
    cell.picture("btn_fight", functions::getMonsterCardIcon(rows::text(pass, "icon")));
    if (auto button = cell.as<Widget>("btn_fight")) {
        button->setBright(open);
        addTouchEventListener(button, [this, id](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended) fight(id);
        });
        button->setTouchEnabled(open);  // after the listener, which switches touches on
    }
    // With current pass 600103, pass 600101 is cleared: in the claimable set it glows and its
    // award button is bright, out of the set the button is dimmed. Pass 600104 is not cleared, so
    // its button is bright without the glow.
    const bool cleared = id < current;
    const bool waiting = cleared && data::passClaimable(id);
    cell.show("Image_glow", waiting);
    if (auto award = cell.as<Widget>("btn_award")) {
        award->setBright(!cleared || waiting);
        // The award button opens the popup in each of these states; the popup decides for itself
        // whether the reward can be claimed.
        addTouchEventListener(award, [id](Widget&, TouchEventType type, const Args&) {
            if (type == TouchEventType::Ended)
                ViewManager::getInstance().openView(ViewConst::UNIONDEPLICATEAWARD_VIEW(),
                                                    Value::record({{"passId", static_cast<double>(id)}}));
        });
    }
}

void UnionDeplicateListView::fight(std::int64_t passId) {
    // The record is read at the tap, not when the row was filled. This test comes first, so a tap
    // on another pass gets the notice and never the offer to buy a challenge.
    if (passId != data::guildNumber("passId")) {
        functions::showCommonTips(Value(kNotCurrentText));
        return;
    }
    if (data::guildNumber("pkCount") <= 0) {
        data::buyChallenges();
        return;
    }
    // The request names no pass, which is why the tapped one had to match the guild's current pass
    // above.
    UnionService::sendDeplicateFight();
}

void UnionDeplicateListView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::UNION_DEP_FIGHT) {
        for (const char* field : {"percent", "chapterId", "passId", "contribution"}) keep(msgData, field);
        // The count is not among the fields taken from the reply, so the fight is subtracted here:
        // 3 left becomes 2.
        data::setGuildField("pkCount", static_cast<double>(data::guildNumber("pkCount") - 1));
        Player::updatePlayerUnionGiftState(msgData);
        // Comes after the record's changes, because the position and the state of the rows both
        // depend on the new passId.
        redraw(true);
    } else if (id == MsgID::UNION_DEP_FIGHT_GIFT) {
        // Taken out of the set before the redraw, so the row loses its glow and its award button
        // dims.
        if (const auto pass = rows::optNum(msgData, "passId")) data::forgetClaimablePass(rows::toInt(*pass));
        keep(msgData, "contribution");
        redraw(false);
    } else {
        // Leaves before the events, so replies this view does not handle cause no redraw
        // elsewhere.
        return;
    }
    functions::dispatchGlobalEvent("global_union_dep_change");
    functions::dispatchGlobalEvent("global_union_info_change");
}

// No handler is registered by name, since the row buttons call their lambdas directly.
PLATFORM_DEFINE_METHODS(UnionDeplicateListView, (BaseUI)) {}

}  // namespace qorble
