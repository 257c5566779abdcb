/*
 * Runs the guild's bottom bar: it opens pages, sends guild requests, shows and hides the
 * management panel and handles the replies. The constructor starts with the panel and the limit
 * button hidden, and the touch listener made in OnCreate hides the panel again after use. News and
 * leaving take two steps, since the click only sends a request and OnNetMessage acts on the
 * successful reply. The guild-info reply refreshes the stored record, may reveal the limit entry
 * and tells the other views through a global event.
 */
#include "app/views/union/UnionDownMenuView.h"

#include <cmath>

#include "app/cache/Player.h"
#include "app/cache/RedCache.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UnionService.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/UIFunction.h"
#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "platform/Touch.h"
#include "platform/ui/Widget.h"

namespace qorble {

using platform::Args;
using platform::Touch;
using platform::Value;

namespace {

// Only positions 3 and 4 count as managers; a position that is no number equals neither and gives
// false.
bool isManager(const Value& position) {
    const auto p = position.toNumber();
    return p == 3.0 || p == 4.0;
}

}  // namespace

UnionDownMenuView::UnionDownMenuView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("btn_rank"), "OnRankClick");
    bindButtonClick(ui("btn_world_rank"), "OnWorldRankClick");
    bindButtonClick(ui("btn_manage"), "OnManageClick");
    bindButtonClick(ui("btn_member"), "OnMemberClick");
    bindButtonClick(ui("btn_news"), "OnNewsClick");
    bindButtonClick(ui("btn_return"), "OnReturnClick");
    bindButtonClick(ui("btn_limit"), "OnLimitClick");
    bindButtonClick(ui("btn_notice"), "OnNoticeClick");
    bindButtonClick(ui("btn_applicants"), "OnApplicantsClick");
    bindButtonClick(ui("btn_leave"), "OnLeaveClick");
    if (auto panel = ui("Panel_manage")) panel->setVisible(false);
    if (auto limit = ui("btn_limit")) limit->setVisible(false);
    // Called once directly, because the event only tells of later changes; without it the badge
    // would keep the layout's state until the next event.
    OnRedUnion({});
    listenGlobalEvent("global_red_union", "OnRedUnion");
}

UnionDownMenuView::~UnionDownMenuView() = default;

// The pass-through layer needs the view owned: every touch goes on to what lies below, and
// the end of any touch but one begun on Manage hides the panel.
void UnionDownMenuView::OnCreate() {
    m_touch = platform::TouchListener::create();
    m_touch->setSwallowTouches(false);
    // The callbacks keep the object's id and look the view up each time, so a touch that arrives
    // after the view is gone finds nothing and is ignored.
    const ObjectId self = getObjectID();
    auto view = [self] { return functions::getObjectByIDAs<UnionDownMenuView>(self); };
    m_touch->onTouchBegan = [view](Touch& touch) {
        auto v = view();
        if (!v) return false;
        auto manage = v->ui<platform::ui::Widget>("btn_manage");
        // A touch counts as begun on Manage only while the button is visible and under the finger;
        // the result is kept for the end of the same touch.
        v->m_beganOnManage = manage && manage->isVisible() && manage->hitTest(touch.getLocation());
        // The touch has to be claimed here for its end to be reported to this listener; as
        // swallowing is off, the page below still receives it.
        return true;
    };
    m_touch->onTouchEnded = [view](Touch&) {
        auto v = view();
        // Without this check the release that clicks Manage could hide the very panel
        // OnManageClick shows.
        if (!v || v->m_beganOnManage) return;
        if (auto panel = v->ui("Panel_manage")) panel->setVisible(false);
    };
    platform::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(m_touch, *this);
}

void UnionDownMenuView::returnAction() {
    auto& views = ViewManager::getInstance();
    auto top = views.getCurrView();
    // Only a top page that has a view constant and is not the hall gets closed. With no top page,
    // no constant, or the hall on top, the call falls through to the main view.
    if (top && top->getViewConst() && top->getViewConst() != ViewConst::UNIONMAIN_VIEW()) {
        views.closeView(top->getViewConst());
        return;
    }
    views.openView(ViewConst::MAIN_VIEW());
}

void UnionDownMenuView::bringBack() {
    auto& views = ViewManager::getInstance();
    if (!views.getView(ViewConst::UNIONDOWNMENU_VIEW()) && !views.isWaitingFor(Value(MsgID::UNION_INFO)))
        views.openView(ViewConst::UNIONDOWNMENU_VIEW());
}

void UnionDownMenuView::OnRedUnion(const Args&) {
    if (auto dot = ui("Image_red_member"))
        dot->setVisible(RedCache::getInstance().getUnionNewValue() > 0);
}

void UnionDownMenuView::showLimitEntry() {
    // Each run makes the panel taller, so a second guild-info reply must not get past this point.
    if (m_limitShown) return;
    m_limitShown = true;
    if (auto limit = ui("btn_limit")) limit->setVisible(true);
    auto panel = ui("Panel_manage");
    auto notice = ui("btn_notice");
    auto applicants = ui("btn_applicants");
    if (!panel || !notice || !applicants) return;
    auto size = panel->getContentSize();
    // The distance between two neighbouring buttons serves as the height of one more row: notice
    // at 120 and applicants at 70 add 50. The absolute value makes it indifferent which of them is
    // higher.
    size.height += std::fabs(notice->getPosition().y - applicants->getPosition().y);
    panel->setContentSize(size);
}

void UnionDownMenuView::OnRankClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::UNIONRANK_VIEW(), Value::record({{"index", 1}}));
}

void UnionDownMenuView::OnWorldRankClick(const Args&) {}

void UnionDownMenuView::OnManageClick(const Args&) {
    if (auto panel = ui("Panel_manage")) panel->setVisible(true);
}

void UnionDownMenuView::OnMemberClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::UNIONMEMBER_VIEW(), Value::record({{"index", 1}}));
}

void UnionDownMenuView::OnNewsClick(const Args&) { UnionService::GetUnionNews(); }

void UnionDownMenuView::OnReturnClick(const Args&) { returnAction(); }

void UnionDownMenuView::OnLimitClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::UNIONLIMIT_VIEW());
}

void UnionDownMenuView::OnNoticeClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::UNIONNOTICE_VIEW());
}

void UnionDownMenuView::OnApplicantsClick(const Args&) {
    // The same page as for the members button, opened with index 2 instead of 1.
    ViewManager::getInstance().openView(ViewConst::UNIONMEMBER_VIEW(), Value::record({{"index", 2}}));
}

void UnionDownMenuView::OnLeaveClick(const Args&) { UnionService::quitUnion(); }

void UnionDownMenuView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Failed replies stop here, so a refused request to leave keeps the guild id and the current
    // page.
    if (msgFlag.toNumber() != 1.0) return;
    const auto id = msgId.toNumber();
    if (id == MsgID::UNION_INFO) {
        const Value influence = msgData.get("influence");
        // A reply without a guild table is dropped before it can touch the stored record.
        if (!influence.isTable()) return;
        // The record is stored before the event is raised, so listeners that read it in their
        // handlers get the new data.
        Player::initPlayerUnioinData(msgData);
        if (isManager(influence.get("position"))) showLimitEntry();
        functions::dispatchGlobalEvent("global_union_info_change");
        uifunctions::setLabel(ui("Text_rank"), influence.get("place").toText());
    } else if (id == MsgID::GET_UNION_NEWS) {
        ViewManager::getInstance().openView(ViewConst::UNIONNEWS_VIEW(), msgData);
    } else if (id == MsgID::QUIT_UNION) {
        // The guild id is cleared before the page changes, so whatever comes up next already finds
        // the player without a guild.
        Player::setInfluenceId(Value(0));
        returnAction();
    }
}

PLATFORM_DEFINE_METHODS(UnionDownMenuView, (BaseUI)) {
    // These names are the strings given to bindButtonClick and listenGlobalEvent above; rename
    // both sides together.
    t.add("OnRankClick", &UnionDownMenuView::OnRankClick);
    t.add("OnWorldRankClick", &UnionDownMenuView::OnWorldRankClick);
    t.add("OnManageClick", &UnionDownMenuView::OnManageClick);
    t.add("OnMemberClick", &UnionDownMenuView::OnMemberClick);
    t.add("OnNewsClick", &UnionDownMenuView::OnNewsClick);
    t.add("OnReturnClick", &UnionDownMenuView::OnReturnClick);
    t.add("OnLimitClick", &UnionDownMenuView::OnLimitClick);
    t.add("OnNoticeClick", &UnionDownMenuView::OnNoticeClick);
    t.add("OnApplicantsClick", &UnionDownMenuView::OnApplicantsClick);
    t.add("OnLeaveClick", &UnionDownMenuView::OnLeaveClick);
    t.add("OnRedUnion", &UnionDownMenuView::OnRedUnion);
}

}  // namespace qorble
