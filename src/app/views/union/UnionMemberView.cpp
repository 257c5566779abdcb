/*
 * Keeps the member list and the applicant list of one page and follows the server's replies to
 * them. Showing a side sends a request; the reply lands in OnNetMessage, which stores the list
 * and, if that side is in view, passes it through selectSort() and show() to the scroll. Row
 * buttons and the clear button send requests without touching the lists, so a row changes or goes
 * when the reply confirms it. Replies update the stored list even while the other side is in view;
 * the redraw is skipped then.
 */
#include "app/views/union/UnionMemberView.h"

#include <functional>

#include "app/cache/Player.h"
#include "app/common/FunctionsData.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/FunctionsView.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/UIFunction.h"
#include "app/views/union/UnionDownMenuView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr float kPressedScale = 1.1f;
// Also the length of both key tables in sortKey(), which index by tab - 1 without a check; a
// fourth tab needs a key in each.
constexpr int kSortTabs = 3;
constexpr int kPositionLabel = 5000030;  // + position: 5000031 member .. 5000034 chairman

// Sort keys by side and tab: members by absence, total pay, fight; applicants by application
// time, level, fight.
functions::SortKey sortKey(int side, int tab) {
    // Tabs count from 1: side members with tab 2 picks entry 1, totalPay, and the applicants' side
    // picks level. That second tab is the one whose caption showSide() swaps.
    static const functions::SortKey member[] = {{"exitTime", false}, {"totalPay", true}, {"fight", true}};
    static const functions::SortKey applicant[] = {{"time", false}, {"level", true}, {"fight", true}};
    return (side == UnionMemberView::kMembers ? member : applicant)[tab - 1];
}

// The list without the records the test picks.
Value without(const Value& list, const std::function<bool(const Value&)>& drop) {
    // Collects the kept records in a new table, in their old order, so nothing is removed from the
    // list being walked. A value that is no table yields an empty table, never nil.
    Value kept = Value::table();
    if (const auto& table = list.asTable())
        for (const Value& record : table->array())
            if (!drop(record)) kept.asTable()->push(record);
    return kept;
}

// True for positions 3 and 4. A nil position, as for a record not loaded, compares unequal to both
// and gives no rights.
bool isManager(const Value& position) {
    const auto p = position.toNumber();
    return p == 3.0 || p == 4.0;
}

}  // namespace

UnionMemberView::UnionMemberView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    ViewManager::getInstance().closeView(ViewConst::UNIONDOWNMENU_VIEW());
    for (int side = 1; side <= 2; ++side)
        if (auto button = ui("btn_side" + std::to_string(side))) bindButtonClick(button, "OnSideClick");
    for (int tab = 1; tab <= kSortTabs; ++tab)
        if (auto button = ui("btn_sort" + std::to_string(tab))) bindButtonClick(button, "OnSortClick");
    bindButtonClick(ui("btn_clear_all"), "OnClearAllClick");
    bindButtonClick(ui("btn_close"), "OnCloseClick");
    // The row filler holds a bare pointer to the view, so the list must not be handed to anything
    // that outlives the page.
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_member"))
        m_memberList = CommonScroll::create(scroll, std::string(kMemberRow),
                                            [this](const NodePtr& row, const Value& m, int) { fillMember(row, m); });
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_verify"))
        m_applicantList = CommonScroll::create(
            scroll, std::string(kApplicantRow),
            [this](const NodePtr& row, const Value& a, int) { fillApplicant(row, a); });
    // Comes last because it sends the first request and needs the scrolls in place. An index that
    // is absent or not 2 opens the members.
    showSide(getData().get("index").toNumber() == 2.0 ? kApplicants : kMembers);
}

// Switches what is visible and asks for the side's list. It does not fill the scroll or reset the
// sort: the reply does both through selectSort(1), and until then the scroll keeps the rows it had
// from an earlier showing.
void UnionMemberView::showSide(int side) {
    m_side = side;
    for (int other = 1; other <= 2; ++other)
        if (auto button = ui<platform::ui::Widget>("btn_side" + std::to_string(other)))
            button->setBright(other != side);
    if (auto scroll = ui("ScrollView_member")) scroll->setVisible(side == kMembers);
    if (auto scroll = ui("ScrollView_verify")) scroll->setVisible(side == kApplicants);
    if (auto footer = ui("Panel_footer")) footer->setVisible(side == kApplicants);
    uifunctions::setLabel(ui("Text_sort2"), functions::getString(side == kMembers ? 5000035 : 5000036));
    if (side == kMembers)
        UnionService::getUnionMemberInfo();
    else
        UnionService::getUnionVerifyInfo();
}

// Marks the tab, sorts the shown side's list and redraws. m_sort is stored before the list is
// checked, so it follows the tab even when there is nothing to sort.
void UnionMemberView::selectSort(int tab) {
    m_sort = tab;
    for (int other = 1; other <= kSortTabs; ++other)
        if (auto button = ui<platform::ui::Widget>("btn_sort" + std::to_string(other)))
            button->setBright(other != tab);
    const Value& list = shownList();
    if (!list.isTable()) return;
    // The sort's result is not taken back: it reorders the stored table itself, and show() then
    // hands that same table to the scroll.
    functions::sortData(list, {sortKey(m_side, tab)});
    show();
}

// Hands the shown side's list to its scroll as it stands, without sorting. Members that never
// arrived leave the scroll alone, while applicants fall back to an empty table so the count reads
// 0.
void UnionMemberView::show() {
    if (m_side == kMembers) {
        if (m_memberList && m_members.isTable()) m_memberList->setDataList(m_members);
        return;
    }
    const Value list = m_applicants.isTable() ? m_applicants : Value::table();
    if (m_applicantList) m_applicantList->setDataList(list);
    uifunctions::setLabel(ui("Text_verify_count"), std::to_string(list.length()));
}

void UnionMemberView::OnSideClick(const Args& args) {
    auto sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    // The button's tag carries the side number, and other tags are ignored. A tap on the side
    // already shown is let through and so works as a reload.
    if (sender && (sender->getTag() == kMembers || sender->getTag() == kApplicants)) showSide(sender->getTag());
}

void UnionMemberView::OnSortClick(const Args& args) {
    auto sender = args.empty() ? nullptr : args[0].asObjectOf<platform::Node>();
    if (!sender || sender->getTag() < 1 || sender->getTag() > kSortTabs) return;
    if (!shownList().isTable()) return;  // nothing to sort before the side's list came
    selectSort(sender->getTag());
}

void UnionMemberView::OnClearAllClick(const Args&) { UnionService::OneKeyCleanVerify(); }

// Nothing after closeView touches a member of this object, and bringBack() is static, so the last
// step does not depend on the view still being there.
void UnionMemberView::OnCloseClick(const Args&) {
    auto& views = ViewManager::getInstance();
    views.closeView(ViewConst::UNIONMEMBER_VIEW());
    UnionDownMenuView::bringBack();
}

// Applies a successful reply to the stored lists. Replies that replace or reduce a list put a
// table in its place even if the data is missing, so from then on that side counts as loaded.
void UnionMemberView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    const auto listOf = [](const Value& v) { return v.isTable() ? v : Value::table(); };
    if (id == MsgID::GET_UNION_MEMBERINFO || id == MsgID::GET_UNION_VERIFYINFO) {
        const int side = id == MsgID::GET_UNION_MEMBERINFO ? kMembers : kApplicants;
        (side == kMembers ? m_members : m_applicants) = listOf(msgData.get("list"));
        // A freshly loaded list starts on the first tab, whatever tab was chosen before.
        if (side == m_side) selectSort(1);
    } else if (id == MsgID::AGREE_JOIN_UNION || id == MsgID::REFUSE_JOIN_UNION) {
        const Value roleId = msgData.get("roleId");
        // The key is `roleid` in an applicant record but `roleId` in the reply; with the wrong
        // spelling nothing would match and the applicant would stay in the list.
        m_applicants = without(listOf(m_applicants),
                               [&](const Value& a) { return functions::sameId(a.get("roleid"), roleId); });
        // Uses m_sort, not 1, so answering one applicant does not throw away the order the player
        // chose.
        if (m_side == kApplicants) selectSort(m_sort);
    } else if (id == MsgID::ONEKEY_CLEAN_VERIFY) {
        m_applicants = Value::table();
        if (m_side == kApplicants) show();
    } else if (id == MsgID::ACCUSE_UNION_CHAIRMAN) {
        // This reply brings a whole new member list in the server's order, so the chosen sort has
        // to be applied again.
        m_members = listOf(msgData.get("memberList"));
        if (m_side == kMembers) selectSort(m_sort);
    } else if (id == MsgID::APPOINT_UNION_MEMBER) {
        const Value roleId = msgData.get("roleId");
        // Writes the new position into the stored record, where fillMember() reads it. No sort key
        // uses the position, so the order still holds and show() is enough.
        if (const auto& table = m_members.asTable())
            for (const Value& member : table->array())
                if (functions::sameId(member.get("id"), roleId)) member.set("position", msgData.get("position"));
        if (m_side == kMembers) show();
    } else if (id == MsgID::DELETE_UNION_MEMBER) {
        const Value roleId = msgData.get("roleId");
        m_members = without(listOf(m_members), [&](const Value& m) { return functions::sameId(m.get("id"), roleId); });
        // Dropping one record leaves the rest in order, so this needs no sort either.
        if (m_side == kMembers) show();
    }
}

void UnionMemberView::fillMember(const NodePtr& row, const Value& member) {
    // The button handlers below take their record as `shown` and capture nothing from this call,
    // so none of them stays tied to the member of an earlier fill.
    CellRecord::set(row, member);
    auto node = [&](std::string_view name) { return functions::getBoundNode(*row, name); };
    using uifunctions::setLabel;
    setLabel(node("Text_name"), member.get("name").toText());
    const double position = member.get("position").toNumber().value_or(0);
    // Position 4 gives text 5000034; 0, 5 or a missing position leaves the label blank instead of
    // asking for an unrelated text.
    setLabel(node("Text_position"),
             position >= 1 && position <= 4 ? functions::getString(kPositionLabel + static_cast<int>(position))
                                            : std::string());
    setLabel(node("Text_fight"), member.get("fight").toText());
    setLabel(node("Text_today"), member.get("todayPay").toText());
    setLabel(node("Text_total"), member.get("totalPay").toText());
    setLabel(node("Text_level"), member.get("level").toText());
    // The head is mapped through the avatar table: a server text never becomes a path.
    setImage(node("Image_head"), functions::getRoleIcon(member.get("icon")));
    setImage(node("Image_vip"), functions::getVipIconbyVip(member.get("vipLevel")));
    // An elapsed time in seconds, not a point in time, which is why it can be compared with
    // kImpeachSeconds below. Missing counts as 0 and shows the plain state text without a
    // duration.
    const auto away = member.get("exitTime").toInt().value_or(0);
    setLabel(node("Text_state"), away == 0 ? functions::getString(5000023)
                                           : functions::getString(5000024) + functions::getTimeFormat(away));

    // Rights are read from Player on each fill, so a row already drawn keeps its buttons until it
    // is filled again.
    const Value own = Player::getUnionPosition();
    const bool ownRow = functions::sameId(member.get("roleId"), Player::getRoleId());
    // Shown on the chairman's row to everyone who is not chairman, however short the absence; the
    // tap tests the time.
    if (auto impeach = node("btn_impeach")) impeach->setVisible(position == 4.0 && own.toNumber() != 4.0);
    const bool manage = isManager(own) && !ownRow;
    if (auto appoint = node("btn_appoint")) appoint->setVisible(manage);
    if (auto remove = node("btn_remove")) remove->setVisible(manage);

    CellRecord::wire(*this, row, "btn_impeach", [](const Value& shown) {
        // At 604799 seconds the tip appears, at 604800 the request goes out. A missing time counts
        // as 0 and gets the tip.
        if (shown.get("exitTime").toInt().value_or(0) >= kImpeachSeconds)
            UnionService::AccuseUnionChairman();
        else
            showTips(Value(5000037));
    }, kPressedScale);
    CellRecord::wire(*this, row, "btn_appoint", [](const Value& shown) {
        ViewManager::getInstance().openView(ViewConst::UNIONAPPOINT_VIEW(), shown);
    }, kPressedScale);
    CellRecord::wire(*this, row, "btn_remove", [](const Value& shown) {
        // Copied out by value because the confirm callback runs later, when the reference `shown`
        // may no longer be valid.
        const Value roleId = shown.get("roleId");
        uifunctions::showConfirmTip(functions::getString(5000073, shown.get("name").toText()),
                                    Value(platform::Function([roleId](const Args&) {
                                        UnionService::DeleteUnionMember(roleId);
                                        return Value();
                                    })));
    }, kPressedScale);
    CellRecord::wire(*this, row, "btn_head", [](const Value& shown) {
        // A tap on the player's own head does nothing.
        if (functions::sameId(shown.get("roleId"), Player::getRoleId())) return;
        ViewManager::getInstance().openView(ViewConst::PLAYERINFO_VIEW(), shown.get("roleId"));
    }, kPressedScale);
}

// Fills an applicant's row and wires its two answers. Both send the record's `roleid`, and the row
// stays until OnNetMessage drops the applicant on the reply.
void UnionMemberView::fillApplicant(const NodePtr& row, const Value& applicant) {
    CellRecord::set(row, applicant);
    auto node = [&](std::string_view name) { return functions::getBoundNode(*row, name); };
    uifunctions::setLabel(node("Text_name"), applicant.get("name").toText());
    uifunctions::setLabel(node("Text_level"), applicant.get("level").toText());
    uifunctions::setLabel(node("Text_fight"), applicant.get("fight").toText());
    setImage(node("Image_vip"), functions::getVipIconbyVip(applicant.get("vipLevel")));
    CellRecord::wire(*this, row, "btn_agree", [](const Value& shown) {
        UnionService::AgreeJoinUnion(shown.get("roleid"));
    }, kPressedScale);
    CellRecord::wire(*this, row, "btn_refuse", [](const Value& shown) {
        UnionService::RefuseJoinUnion(shown.get("roleid"));
    }, kPressedScale);
}

PLATFORM_DEFINE_METHODS(UnionMemberView, (BaseUI)) {
    t.add("OnSideClick", &UnionMemberView::OnSideClick);
    t.add("OnSortClick", &UnionMemberView::OnSortClick);
    t.add("OnClearAllClick", &UnionMemberView::OnClearAllClick);
    t.add("OnCloseClick", &UnionMemberView::OnCloseClick);
}

}  // namespace qorble
