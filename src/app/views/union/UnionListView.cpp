/*
 * Shows the guilds page by page, with a search by name and buttons to apply or to cancel an
 * application. search empties the list and restarts m_pages, which sends the requests through the
 * callback given in the constructor; as the player scrolls, the list asks for more through
 * GetUnionList. Replies and refusals are first classified by m_pages and then applied to the list
 * by onListAnswer. Replies to an application load nothing again but change the state in the rows
 * already held.
 */
#include "app/views/union/UnionListView.h"

#include "app/common/FunctionsData.h"
#include "app/common/FunctionsView.h"
#include "app/const/ImageConst.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net/NetEvent.h"
#include "app/net_service/UnionService.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/UIFunction.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr float kPressedScale = 1.1f;

}  // namespace

UnionListView::UnionListView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)),
      m_pages(MsgID::GET_UNIONLIST, [this](int page) {
          // The name is read at the time of each request, so later pages are asked with the same
          // name as the first.
          UnionService::getUnionList(kListType, listPageCount, page, m_searchName);
      }) {
    m_name = editBoxFor("TextField_name");
    bindButtonClick(ui("btn_search"), "OnSearchClick");
    bindButtonClick(ui("btn_create"), "OnCreateClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_list")) {
        m_list = CommonScroll::create(scroll, std::string(kRowLayout),
                                      [this](const NodePtr& row, const Value& guild, int) { fillRow(row, guild); });
        m_list->setDataPagingInfo(listPageCount, [this](int page) { GetUnionList(page); });
    }
    // Listening starts before search sends the first request, so a refusal of that one is heard
    // too.
    listenGlobalEvent(NetEvent::kRequestRefused, "OnListRefused");
    search("");
}

void UnionListView::GetUnionList(int pageIndex) {
    // The page number serves only as a check; m_pages keeps its own count of which page comes
    // next.
    if (pageIndex >= 1) m_pages.askNext();
}

void UnionListView::search(const std::string& name) {
    // The name must be stored before the restart, because the request callback reads it from the
    // member. The list is emptied in between, so rows of the previous search do not stay up while
    // the reply is awaited.
    m_searchName = name;
    if (m_list) m_list->setDataList(Value::table(), 1);
    m_pages.restart();
}

void UnionListView::OnSearchClick(const Args&) { search(m_name ? m_name->getText() : std::string()); }

void UnionListView::OnCreateClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::UNIONCREATE_VIEW());
}

void UnionListView::OnCloseClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

void UnionListView::onListAnswer(PagedList::Answer answer, const Value& msgData) {
    if (!m_list) return;
    const Value rows = msgData.get("list");
    const auto total = msgData.get("maxSize").toInt();
    // The total stays unset when the reply carries no usable maxSize, and the list is then given
    // no count instead of a false zero.
    std::optional<int> count;
    if (total) count = static_cast<int>(*total);
    switch (answer) {
        case PagedList::Answer::Refused:
            // A refused later page ends the paging rather than leaving the list waiting for it.
            if (m_pages.filled()) m_list->appendDataList(Value::table());
            break;
        case PagedList::Answer::FirstPage:
            // The first page replaces the rows, and a reply without a table gives an empty list;
            // the next page is added to what is there.
            m_list->setDataList(rows.isTable() ? rows : Value::table(), 1, count);
            break;
        case PagedList::Answer::NextPage:
            m_list->appendDataList(rows, count);
            break;
        default:
            break;
    }
}

// A refusal brings no rows, so an empty value takes the place of the message.
void UnionListView::OnListRefused(const Args& args) { onListAnswer(m_pages.refused(args), Value()); }

void UnionListView::setApplied(const Value& guildId, bool state) {
    if (!m_list) return;
    bool changed = false;
    // The new state is written into the list's own row data, so it holds when the row is filled
    // again. A guild that is not among the loaded pages changes nothing and causes no refresh.
    const Value rows = m_list->getDataList();
    if (const auto& table = rows.asTable())
        for (const Value& guild : table->array())
            if (functions::sameId(guild.get("id"), guildId)) {
                guild.set("state", state);
                changed = true;
            }
    if (changed) m_list->refreshShow();
}

void UnionListView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    const auto id = msgId.toNumber();
    // List replies are handled before the success check, because m_pages must learn of failed ones
    // as well to settle the page it is waiting for.
    if (id == MsgID::GET_UNIONLIST) {
        onListAnswer(m_pages.answer(msgId, msgFlag), msgData);
        return;
    }
    if (msgFlag.toNumber() != 1.0) return;
    if (id == MsgID::UNION_APPLY)
        setApplied(msgData.get("influenceId"), true);
    else if (id == MsgID::UNION_CANCELAPPLY)
        setApplied(msgData.get("influenceId"), false);
}

void UnionListView::fillRow(const NodePtr& row, const Value& guild) {
    // Ties the guild to the row. The click handlers below are handed the record of the row rather
    // than capturing this guild, so a row filled anew acts on the guild it shows.
    CellRecord::set(row, guild);
    auto node = [&](std::string_view name) { return functions::getBoundNode(*row, name); };
    using uifunctions::setLabel;
    setLabel(node("Text_leader"), guild.get("leaderName").toText());
    setLabel(node("Text_name"), guild.get("name").toText());
    setLabel(node("Text_level"), guild.get("level").toText());
    setLabel(node("Text_fight"), guild.get("fight").toText());
    setLabel(node("Text_progress"), guild.get("chapterName").toText() + guild.get("percent").toText() + "%");
    setLabel(node("Text_count"), guild.get("roleCount").toText() + "/" + guild.get("maxCount").toText());
    const double minFight = guild.get("minFight").toNumber().value_or(0);
    // The limit label appears only for a least fight power above zero; a missing or zero value
    // empties it, which also clears text from an earlier fill.
    setLabel(node("Text_limit"), minFight > 0 ? "战力要求:" + guild.get("minFight").toText() : std::string());
    if (const auto icon = ImageConst::get("UNION_ICON", guild.get("icon").toNumber().value_or(0)))
        setImage(node("Image_icon"), *icon);
    const Value state = guild.get("state");
    // Only a boolean true counts as applied, the kind setApplied writes; a missing state or a
    // number does not. The two buttons take opposite visibilities, so a row offers either apply or
    // cancel.
    const bool applied = state.isBool() && state.truthy();
    if (auto apply = node("btn_apply")) apply->setVisible(!applied);
    if (auto cancel = node("btn_cancel")) cancel->setVisible(applied);
    CellRecord::wire(*this, row, "btn_apply", [](const Value& shown) {
        UnionService::applyUnion(shown.get("id"));
    }, kPressedScale);
    CellRecord::wire(*this, row, "btn_cancel", [](const Value& shown) {
        UnionService::cancelApplyUnion(shown.get("id"));
    }, kPressedScale);
}

PLATFORM_DEFINE_METHODS(UnionListView, (BaseUI)) {
    t.add("OnSearchClick", &UnionListView::OnSearchClick);
    t.add("OnCreateClick", &UnionListView::OnCreateClick);
    t.add("OnCloseClick", &UnionListView::OnCloseClick);
    t.add("OnListRefused", &UnionListView::OnListRefused);
}

}  // namespace qorble
