/*
 * Keeps two record lists, running and finished achievements, and shows one of them at a time. An
 * info reply replaces both lists, sorts them and opens the first tab; an award reply changes one
 * finished record and rebuilds the second. Data always goes the same way: OnNetMessage updates the
 * vectors, rebuildDone restores the order and the badge, selectTab hands the visible vector to its
 * scroll list, and fillRow draws each cell. Tapping a claim button only sends a request, so the
 * row changes when the reply comes.
 */
#include "app/views/task/AchievementView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/common/FunctionsText.h"
#include "app/common/RowUtils.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/TaskService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "platform/FileUtils.h"
#include "platform/ui/LoadingBar.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr const char* kRowLayout = "AchItemLayer.csb";
constexpr const char* kLists[] = {"ScrollView_doing", "ScrollView_done"};
constexpr int kClaimedToast = 5000067;

// Keys start at 1, as in a Lua-style array, so records[0] is stored under 1.
Value listOf(const std::vector<Value>& records) {
    Value list = Value::table();
    for (std::size_t i = 0; i < records.size(); ++i) list.set(static_cast<double>(i + 1), records[i]);
    return list;
}

// A record without a usable `state` counts as -1, which is neither claimable nor claimed.
int stateOf(const Value& record) { return static_cast<int>(rows::num(record, "state", -1)); }

}  // namespace

AchievementView::AchievementView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    // The row callback looks the view up by id each time, so a list that outlives the view does
    // not reach a dangling pointer.
    const ObjectId self = getObjectID();
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        auto scroll = ui<platform::ui::ScrollView>(kLists[i]);
        if (!scroll) continue;
        m_lists[i] = CommonScroll::create(scroll, std::string(kRowLayout),
                                          [self](const NodePtr& cell, const Value& record, int) {
                                              if (auto view = functions::getObjectByIDAs<AchievementView>(self))
                                                  view->fillRow(cell, record);
                                          });
    }
    NodeSet(*this).show("Image_red_done", false);
}

AchievementView::~AchievementView() = default;

double AchievementView::progressOf(const Value& record) {
    const double target = rows::num(record, "maxValue");
    const double value = rows::num(record, "value");
    // Written as !(target > 0) so that a NaN target is caught too; `target <= 0` would let it
    // through.
    if (!(target > 0) || !std::isfinite(value)) return 0;
    const double progress = value / target;
    // Two finite numbers can still overflow when divided, such as 1e300 / 1e-300. The result is
    // not capped: 5 of 4 gives 1.25, which fillRow clamps for the bar.
    return std::isfinite(progress) ? progress : 0;
}

void AchievementView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    if (msgFlag.toNumber() != 1.0) return;
    switch (msgId.asInt()) {
        case MsgID::GET_ACHIEVEMENT_INFO:
            m_doing = rows::rowsOf(msgData.get("unFinishList"));
            // progressOf returns finite numbers only, which the comparison needs: a NaN would
            // break the strict ordering the sort relies on. Equal progress keeps the server's
            // order.
            std::stable_sort(m_doing.begin(), m_doing.end(), [](const Value& a, const Value& b) {
                return progressOf(a) > progressOf(b);
            });
            m_done = rows::rowsOf(msgData.get("finishList"));
            rebuildDone();
            // An info reply leads back to the first tab, whichever one was open.
            selectTab(kDoing);
            break;
        case MsgID::GET_ACHIEVEMENT_AWARD:
            onClaimed(msgData.get("id"));
            break;
        default:
            break;
    }
}

// Collects the finished records in two passes, state 1 and then state 2, each keeping its incoming
// order. States 2, 1, 0, 1 become 1, 1, 2: a record in any other state is dropped from m_done for
// good. It does not touch the scroll list, so callers follow it with selectTab.
void AchievementView::rebuildDone() {
    std::vector<Value> kept;
    for (int state : {1, 2})
        for (const Value& record : m_done)
            if (stateOf(record) == state) kept.push_back(record);
    m_done = std::move(kept);
    const auto claimable = std::count_if(m_done.begin(), m_done.end(),
                                         [](const Value& record) { return stateOf(record) == 1; });
    uifunctions::refreshRedPoint(ui("Image_red_done"), ui("Text_red_done"),
                                 static_cast<double>(claimable));
}

void AchievementView::selectTab(int tab) {
    m_tab = tab;
    const Tab tabs[] = {kDoing, kDone};
    const char* buttons[] = {"Button_doing", "Button_done"};
    for (std::size_t i = 0; i < 2; ++i) {
        // The open tab's button is dimmed and its list shown. Only that list gets data; the hidden
        // one is filled when its tab is selected, so a change to m_doing or m_done needs a
        // selectTab call to become visible.
        const bool on = tabs[i] == tab;
        if (auto button = ui<Widget>(buttons[i])) button->setBright(!on);
        if (!m_lists[i]) continue;
        m_lists[i]->setVisible(on);
        if (on) m_lists[i]->setDataList(listOf(records(tab)), 1);
    }
}

void AchievementView::fillRow(const NodePtr& cell, const Value& record) {
    const NodeSet nodes(cell);
    const std::string icon = rows::text(record, "icon");
    if (platform::FileUtils::isSafeRelativeName(icon)) setImage(nodes("Image_icon"), icon);
    nodes.text("Text_intro", rows::text(record, "intro"));
    nodes.text("Text_progress", Value(rows::num(record, "value")).toText() + "/" +
                                    Value(rows::num(record, "maxValue")).toText());
    // 3 of 4 fills the bar to 75; 5 of 4 would be 125 and is held at 100, while the text above
    // still shows the raw numbers.
    if (auto bar = nodes.as<platform::ui::LoadingBar>("LoadingBar_progress"))
        bar->setPercent(static_cast<float>(std::clamp(progressOf(record) * 100, 0.0, 100.0)));
    nodes.text("Text_money", Value(rows::num(record, "awardMoney")).toText());
    nodes.show("btn_get", stateOf(record) == 1);
    nodes.show("Image_got", stateOf(record) == 2);
    CellRecord::set(cell, record);
    // The handler takes the id from the record it is handed rather than capturing one here.
    CellRecord::wire(*this, cell, "btn_get", [](const Value& shown) {
        TaskService::getAchievementAward(shown.get("configid"));
    });
}

void AchievementView::onClaimed(const Value& id) {
    const auto wanted = id.toNumber();
    auto it = std::find_if(m_done.begin(), m_done.end(), [&](const Value& record) {
        // `wanted` is tested first because two empty optionals compare equal: a reply without a
        // numeric id would otherwise match a record without a `configid`.
        return wanted && record.get("configid").toNumber() == wanted;
    });
    if (it == m_done.end()) return;
    // Held separately because rebuildDone replaces m_done and invalidates `it`, while the toast
    // below still needs the record.
    const Value record = *it;
    record.set("state", 2);
    rebuildDone();
    selectTab(kDone);
    functions::showCommonTips(functions::getString(kClaimedToast, rows::text(record, "intro"),
                                                   rows::num(record, "awardMoney")));
}

void AchievementView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

void AchievementView::OnClick_ui_Button_doing(const Args& args) {
    if (uifunctions::touchEnded(args)) selectTab(kDoing);
}

void AchievementView::OnClick_ui_Button_done(const Args& args) {
    if (uifunctions::touchEnded(args)) selectTab(kDone);
}

// The rows' claim buttons are absent here because fillRow wires them cell by cell.
PLATFORM_DEFINE_METHODS(AchievementView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &AchievementView::OnClick_ui_btn_close);
    t.add("OnClick_ui_Button_doing", &AchievementView::OnClick_ui_Button_doing);
    t.add("OnClick_ui_Button_done", &AchievementView::OnClick_ui_Button_done);
}

}  // namespace qorble
