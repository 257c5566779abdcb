/*
 * Draws the matching page from its data and keeps both in step with the server. setData paints all
 * parts once; later replies and pushes arrive through OnNetMessage, write their fields into the
 * same data tables and redraw the parts concerned. The search, auto-match and buff controls send
 * requests and leave the page data as it is until the reply comes. A one-second named action steps
 * `nextMatchTime` according to the own record's `state`, and ShowStateCDTime turns that state into
 * widgets, so a change of state has to be followed by a call to it. News lives apart from the page
 * data, in two bounded lists.
 */
#include "app/views/venture/ultimafight/UltimaFightFindPlayerView.h"

#include <algorithm>
#include <cmath>

#include "app/cache/Player.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsWord.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/UltimaFightService.h"
#include "app/utils/GameUtils.h"
#include "app/views/common/UIFunction.h"
#include "app/views/venture/ultimafight/UltimaFightView.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ScrollView.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// The start and the stop of the counter share this slot name; with differing names the stop would
// miss the running action.
constexpr const char* kStateCounterSlot = "fightStateCD";
constexpr float kScrollSeconds = 0.5f;

// Nil or a value that isn't a number reads as 0, which for `state` means idle and for `camp` means
// neither side.
double numberOf(const Value& v) { return v.toNumber().value_or(0); }
// Flags may come as a boolean or as a number, so both true and 1 count as on, while nil, false and
// 0 are off.
bool isOn(const Value& v) { return v.isBool() ? v.asBool() : numberOf(v) != 0; }

void show(const platform::NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}
// A missing node and a node that isn't a widget both fail the cast and are passed over.
void enable(const platform::NodePtr& node, bool enabled) {
    if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(node)) widget->setEnabled(enabled);
}

// The entries of a news list as the server sent them, the newest `kept` only.
std::deque<Value> newest(const Value& list, std::size_t kept) {
    std::deque<Value> out;
    if (!list.isTable()) return out;
    // Server lists are indexed from 1. With 25 entries and `kept` 20, the front is dropped from
    // the 21st on, which leaves entries 6 to 25, oldest first.
    for (std::size_t i = 1; i <= list.length(); ++i) {
        out.push_back(list.get(static_cast<double>(i)));
        if (out.size() > kept) out.pop_front();
    }
    return out;
}

}  // namespace

// The buttons are bound by method name, so these strings have to match the names registered at the
// end of the file.
UltimaFightFindPlayerView::UltimaFightFindPlayerView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    bindButtonClick(ui("Button_close"), "OnCloseClick");
    bindButtonClick(ui("Button_rule"), "OnRuleClick");
    bindButtonClick(ui("Button_lockTeam"), "OnLockTeamClick");
    bindButtonClick(ui("Button_search"), "OnSearchClick");
    // After the box has toggled itself, so that the handler can set it back to the server's value.
    if (auto box = ui<platform::ui::CheckBox>("CheckBox_autoFind"))
        box->addEventListener([this](platform::ui::CheckBox&, platform::ui::CheckBox::EventType) { OnAutoFindClick({}); });
    bindButtonClick(ui("Button_guwu"), "OnGuwuClick");
    bindButtonClick(ui("Button_zhanji"), "OnFightLogClick");
}

// Gives the player's table inside the page data, so a `set` on the result changes the page's own
// state. Without such a table the result is a fresh empty one: its fields read as nil, and what is
// written to it is not kept in the page data.
Value UltimaFightFindPlayerView::ownRecord() const {
    const Value own = getData().get("EndFightObject");
    return own.isTable() ? own : Value::table();
}

void UltimaFightFindPlayerView::setData(const Value& vData) {
    BaseUI::setData(vData);
    const Value data = getData();
    // The flag must be down before ShowStateCDTime runs below; otherwise that call would take the
    // old counter for a running one and not start a new count for the new data.
    stopStateCounter();
    m_logLists[kLogOwn - 1] = newest(data.get("noticeList"), kLogKept);
    m_logLists[kLogAll - 1] = newest(data.get("allNoticeList"), kLogKept);
    // Has to come before the redraw, since UpdateLogListShow returns at once for a list that isn't
    // the selected one.
    m_selLogIndex = kLogAll;
    UpdateLogListShow(kLogAll);
    showEndCountdown();
    showOwnRecord();
    ShowStateCDTime();
    UltimaFightView::ShowTop3ContinueWin(*this, data.get("topList"));
    showCamps();
    showBuff();
}

// --- news -----------------------------------------------------------------------------------

std::string UltimaFightFindPlayerView::newsText(const Value& entry) {
    Args params;
    // The parameters come as one string parted by semicolons: "Ann;7" fills the template with
    // "Ann" and "7".
    for (const std::string& p : GameUtils::split(entry.get("params").toText(), ";")) params.emplace_back(p);
    // Plain text throughout: the filled template, values included, is escaped as a whole.
    const std::string line = functions::getWordContent(entry.get("wordId"), params);
    // The time and the line are escaped separately from the font tag and the spaces, as escaping
    // the finished string would turn the tag itself into visible text.
    return "<font color=\"0,128,0\">" +
           functions::outsideMarkup(entry.get("timeStr").toText(), functions::kOutsideNameChars) +
           "</font>  " +
           functions::outsideMarkup(line);
}

// Takes one pushed entry into its list and, if that list is on show, appends a single row instead
// of rebuilding the log. The list number is checked first because `list - 1` is used as an array
// index.
void UltimaFightFindPlayerView::AddLogListShow(int list, const Value& entry) {
    if (list != kLogAll && list != kLogOwn) return;
    auto& kept = m_logLists[list - 1];
    kept.push_back(entry);
    if (kept.size() > kLogKept) kept.pop_front();
    // The entry is already kept at this point, so news for the hidden tab appears when the player
    // switches to it.
    if (list != m_selLogIndex) return;
    // A size of 1 means the list was empty until now and the log shows the placeholder row, which
    // has to go before the first real entry.
    if (kept.size() == 1) clearLog();
    addLogRow(newsText(entry));
    layoutLogRows();
    if (auto log = ui<platform::ui::ScrollView>("ScrollView_log")) log->scrollToBottom(kScrollSeconds, true);
}

// Rebuilds the log from the kept entries. They become one rich text joined by line breaks, whereas
// entries pushed later get rows of their own, so the number of rows is not the number of entries.
void UltimaFightFindPlayerView::UpdateLogListShow(int list) {
    if (list != m_selLogIndex) return;
    clearLog();
    const auto& kept = m_logLists[list - 1];
    if (kept.empty()) {
        addLogRow(kEmptyLog);
    } else {
        std::string markup;
        for (const Value& entry : kept) {
            if (!markup.empty()) markup += "<br/>";
            markup += newsText(entry);
        }
        addLogRow(markup);
    }
    layoutLogRows();
}

// The nodes and `m_logRows` are cleared together; rows left in the vector would still be measured
// and take up space in the next layout.
void UltimaFightFindPlayerView::clearLog() {
    if (auto log = ui<platform::ui::ScrollView>("ScrollView_log")) log->getInnerContainer()->removeAllChildren();
    m_logRows.clear();
}

void UltimaFightFindPlayerView::addLogRow(const std::string& markup) {
    auto log = ui<platform::ui::ScrollView>("ScrollView_log");
    if (!log) return;
    // The row takes the width of the visible area, so its height after `setText` is what
    // layoutLogRows adds up.
    auto row = RichText::create(nullptr, log->getContentSize().width);
    // Anchored at the top left, so that a row's position is its upper edge and the layout can work
    // downwards.
    row->setAnchorPoint({0, 1});
    row->setText(markup);
    row->addTo(*log->getInnerContainer());
    m_logRows.push_back(row);
}

// Places the rows from the top down in a container whose y axis points up. It must run after rows
// are added, because a change in the total height moves the upper edge that the positions start
// from.
void UltimaFightFindPlayerView::layoutLogRows() {
    auto log = ui<platform::ui::ScrollView>("ScrollView_log");
    if (!log) return;
    const platform::Size area = log->getContentSize();
    float total = 0;
    for (const auto& row : m_logRows) total += row->getContentSize().height;
    // The container is at least as high as the visible area, which keeps a short log at the top.
    // Rows of 30 and 50 in an area of 200 give height 200 and upper edges at 200 and 170; in an
    // area of 60 they give height 80 and upper edges at 80 and 50.
    const float height = std::max(total, area.height);
    log->setInnerContainerSize({area.width, height});
    float top = height;
    for (const auto& row : m_logRows) {
        row->setPosition({0, top});
        top -= row->getContentSize().height;
    }
}

void UltimaFightFindPlayerView::OnFightLogClick(const Args&) {
    // The selection changes first, since both the label and UpdateLogListShow below go by it.
    m_selLogIndex = m_selLogIndex == kLogAll ? kLogOwn : kLogAll;
    uifunctions::setLabel(ui("Text_zhanji"), functions::getString(m_selLogIndex == kLogOwn ? kOwnTabText : kAllTabText));
    UpdateLogListShow(m_selLogIndex);
}

// --- countdowns and the state counter -----------------------------------------------------

void UltimaFightFindPlayerView::showEndCountdown() {
    show(ui("Node_fighting"), true);
    show(ui("Text_overTime"), false);
    // The time left is worked out from `nowTime` in the page data, not from the device clock.
    const std::int64_t left = UltimaFightView::GetFightEndTime(UltimaFightView::secondsOfDayOf(getData().get("nowTime")));
    // When the timer ends, showOver swaps the fighting node for the text that the fight is over.
    uifunctions::creatCoolTimer(static_cast<double>(left), 1, ui("Text_cdTime"), nullptr, [this] { showOver(); });
}

void UltimaFightFindPlayerView::showOver() {
    show(ui("Node_fighting"), false);
    show(ui("Text_overTime"), true);
}

// Sets the widgets for the current state and makes sure that states 1 and 2 have a running
// counter. It can be called repeatedly: a counter that already runs goes on undisturbed. A state
// other than 0, 1 or 2 changes nothing.
void UltimaFightFindPlayerView::ShowStateCDTime() {
    const double state = numberOf(ownRecord().get("state"));
    if (state == 0) {
        // Idle: a counter left running would show again and re-enter matching under auto.
        stopStateCounter();
        // The counter's background is hidden here but not shown in the branch below; the first
        // step of the counter shows it, one second after the start.
        show(ui("Image_cdbg"), false);
        enable(ui("Button_search"), true);
        show(ui("ArmatureNode_huo"), true);
        show(ui("Text_cdDesc"), false);
    } else if (state == 1 || state == 2) {
        enable(ui("Button_search"), false);
        show(ui("ArmatureNode_huo"), false);
        show(ui("Text_cdDesc"), true);
        uifunctions::setLabel(ui("Text_cdDesc"), state == 1 ? kMatching : kReviving);
        if (!m_fightStateCDAction) StartFightStateCDTime();
    }
}

// Starts the endless one-second step. The delay comes first in the sequence, so the number changes
// a full second after the start.
void UltimaFightFindPlayerView::StartFightStateCDTime() {
    if (m_fightStateCDAction) return;
    m_fightStateCDAction = true;
    runActionByName(kStateCounterSlot,
                    platform::RepeatForever::create(platform::Sequence::create({
                        platform::DelayTime::create(1),
                        platform::CallFunc::create([this] { stepStateCounter(); }),
                    })));
}

void UltimaFightFindPlayerView::stopStateCounter() {
    // The flag and the action go together: a flag left set would keep StartFightStateCDTime from
    // ever starting the counter again.
    m_fightStateCDAction = false;
    stopActionByName(kStateCounterSlot);
}

// Moves the count by one second and handles the end of reviving. The number is written back to the
// page data, so the next step and other readers see it. With state 2 and `nextMatchTime` 3, the
// steps show 2, 1 and 0, and the third one goes on to the change of state.
void UltimaFightFindPlayerView::stepStateCounter() {
    const Value data = getData();
    const Value own = ownRecord();
    const double state = numberOf(own.get("state"));
    double number = numberOf(data.get("nextMatchTime"));
    if (state == 1) number += 1;
    else if (state == 2) number -= 1;
    data.set("nextMatchTime", number);
    show(ui("Image_cdbg"), true);
    uifunctions::setLabel(ui("AtlasLabel_time"), platform::numberToText(number));
    // Matching starts at 0 and is raised to 1 before this test, so it leaves here at each step;
    // reviving gets past it on reaching 0.
    if (number > 0) return;
    show(ui("Image_cdbg"), false);
    // Must precede ShowStateCDTime, which starts a new counter for matching only when the flag is
    // down.
    stopStateCounter();
    if (isOn(own.get("autoMatch"))) {
        own.set("state", 1);
        // Matching counts up from 0, so a leftover from the countdown must not carry over.
        data.set("nextMatchTime", 0);
    } else {
        own.set("state", 0);
    }
    ShowStateCDTime();
}

// The local move to matching after a server reply. The callers check for idle first, so that a
// wait already under way is not set back to 0.
void UltimaFightFindPlayerView::enterMatching() {
    ownRecord().set("state", 1);
    getData().set("nextMatchTime", 0);
    ShowStateCDTime();
}

// --- record, camps, buff --------------------------------------------------------------------

void UltimaFightFindPlayerView::showOwnRecord() {
    const Value own = ownRecord();
    uifunctions::setLabel(ui("Text_highWin"), functions::getString(kStreakText, {own.get("topContinueWin")}));
    uifunctions::setLabel(ui("Text_nowWin"), functions::getString(kStreakText, {own.get("continueWin")}));
    uifunctions::setLabel(ui("Text_winCount"), functions::getString(kWinsText, {own.get("totalWin")}));
    uifunctions::setLabel(ui("Text_lostCount"), functions::getString(kLossesText, {own.get("totalLost")}));
    uifunctions::setLabel(ui("Text_jinbi"), functions::getString(kGoldText, {own.get("coin")}));
    uifunctions::setLabel(ui("Text_huizhang"), functions::getString(kBadgeText, {own.get("badge")}));
    // The box follows the record, not the player's last tap.
    if (auto box = ui<platform::ui::CheckBox>("CheckBox_autoFind")) box->setSelected(isOn(own.get("autoMatch")));
}

void UltimaFightFindPlayerView::showCamps() {
    const Value data = getData();
    const double camp = numberOf(ownRecord().get("camp"));
    for (int side = 1; side <= 2; ++side) {
        std::string name = UltimaFightView::campName(side);
        // The own-camp mark is added to the matching side's name; a record without a camp reads as
        // 0 and marks neither.
        if (camp == side) name += functions::getString(kOwnCampText);
        uifunctions::setLabel(ui("Text_team" + std::to_string(side)), name);
    }
    const Value justice = data.get("justicePoint"), evil = data.get("evilPoint");
    uifunctions::setLabel(ui("Text_jifen1"), functions::getString(kPointsText, {justice}));
    uifunctions::setLabel(ui("Text_renshu1"), functions::getString(kHeadsText, {data.get("justiceNum")}));
    uifunctions::setLabel(ui("Text_jifen2"), functions::getString(kPointsText, {evil}));
    uifunctions::setLabel(ui("Text_renshu2"), functions::getString(kHeadsText, {data.get("evilNum")}));
    // Both tests are strict, so at equal points, say 120 to 120, neither side carries the lead
    // mark.
    show(ui("Image_lingxian1"), numberOf(justice) > numberOf(evil));
    show(ui("Image_lingxian2"), numberOf(evil) > numberOf(justice));
}

void UltimaFightFindPlayerView::showBuff() {
    const Value data = getData();
    uifunctions::setLabel(ui("Text_guwuzhi"), functions::getString(kBuffText, {data.get("addPercent")}));
    // With no price in the data the label is emptied.
    uifunctions::setLabel(ui("Text_guwujiage"), data.get("needMoney").isNil() ? "" : data.get("needMoney").toText());
    enable(ui("Button_guwu"), isOn(data.get("show")));
}

// --- replies and pushes ---------------------------------------------------------------------

void UltimaFightFindPlayerView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // `toNumber` may yield no value, which also differs from 1, so a message without a numeric
    // flag is dropped here too.
    if (msgFlag.toNumber() != 1) return;
    const Value own = ownRecord();
    switch (static_cast<int>(msgId.toNumber().value_or(0))) {
        case MsgID::ULTIMAFIGHT_FIND:
            // A reply that arrives while the page is already matching or reviving leaves the
            // counter alone.
            if (numberOf(own.get("state")) == 0) enterMatching();
            break;
        case MsgID::ULTIMAFIGHT_AUTOFIND:
            own.set("autoMatch", msgData.get("autoMatch"));
            if (auto box = ui<platform::ui::CheckBox>("CheckBox_autoFind")) box->setSelected(isOn(own.get("autoMatch")));
            if (numberOf(own.get("state")) == 0) enterMatching();
            break;
        case MsgID::ULTIMAFIGHT_BUYBUFF:
            showTips(Value(functions::getString(kBuffBoughtText, {msgData.get("percent")})));
            // These go into the page data first because showBuff reads the price and the button's
            // switch from there.
            getData().set("needMoney", msgData.get("needMoney"));
            getData().set("show", msgData.get("show"));
            showBuff();
            break;
        case MsgID::PUSH_ULTIMAFIGHT:
            onPush(msgData);
            break;
        default:
            break;
    }
}

// Applies a push by its type. Fields are stored before the drawing call, since the show methods
// read the page data and not the push. A missing type reads as 0 and is handled as own news.
void UltimaFightFindPlayerView::onPush(const Value& push) {
    const Value data = getData();
    switch (static_cast<int>(numberOf(push.get("pushType")))) {
        case 0:
            AddLogListShow(kLogOwn, push.get("notice"));
            break;
        case 1:
            AddLogListShow(kLogAll, push.get("notice"));
            break;
        case 2:
            data.set("topList", push.get("topList"));
            UltimaFightView::ShowTop3ContinueWin(*this, data.get("topList"));
            break;
        case 3:
            data.set("justicePoint", push.get("justicePoint"));
            data.set("evilPoint", push.get("evilPoint"));
            data.set("topList", push.get("topList"));
            showCamps();
            break;
        case 4:
            data.set("justiceNum", push.get("justiceNum"));
            data.set("evilNum", push.get("evilNum"));
            showCamps();
            break;
        case 5: {
            const Value own = push.get("EndFightObject");
            // Without a record table the push is ignored, and the current record and count stay as
            // they are.
            if (!own.isTable()) break;
            data.set("EndFightObject", own);
            // A record in state 1 starts its count at 0 whatever time the push carries; for other
            // states the pushed time is taken, so state 2 with 30 counts down from 30.
            data.set("nextMatchTime", numberOf(own.get("state")) == 1 ? Value(0) : push.get("nextMatchTime"));
            showOwnRecord();
            // This doesn't stop a running counter: it goes on in its rhythm and reads the new
            // state and number at its next step. Idle is the state that stops it.
            ShowStateCDTime();
            break;
        }
        case 6:
            // The whole push serves as the result page's data.
            ViewManager::getInstance().openView(ViewConst::ULTIMAFIGHTRESULT_VIEW(), push);
            break;
        default:
            break;
    }
}

// --- controls -------------------------------------------------------------------------------

void UltimaFightFindPlayerView::OnCloseClick(const Args&) { onClose(false); }

void UltimaFightFindPlayerView::OnRuleClick(const Args&) {
    ViewManager::getInstance().openView(ViewConst::RULETIP_VIEW(),
                                        Value(functions::getString(UltimaFightView::kRulesText)));
}

void UltimaFightFindPlayerView::OnLockTeamClick(const Args&) {
    // The team page receives this page's data and takes the points and head counts from it.
    ViewManager::getInstance().openView(ViewConst::ULTIMAFIGHTTEAM_VIEW(), getData());
}

// Changes nothing locally; the successful reply moves an idle page to matching.
void UltimaFightFindPlayerView::OnSearchClick(const Args&) { UltimaFightService::findPlayer(); }

void UltimaFightFindPlayerView::OnAutoFindClick(const Args&) {
    // The box shows the server's setting; a tap only asks for the switch.
    if (auto box = ui<platform::ui::CheckBox>("CheckBox_autoFind")) box->setSelected(isOn(ownRecord().get("autoMatch")));
    // The level has to reach kAutoMatchVip: level 2 gets the tip and sends nothing, level 3 sends
    // the request. The box has been set back by then, so it is right in both cases.
    if (numberOf(Player::getVipLevel()) < kAutoMatchVip) {
        showTips(Value(kVipTooLow));
        return;
    }
    UltimaFightService::autoFindPlayer();
}

void UltimaFightFindPlayerView::OnGuwuClick(const Args&) { UltimaFightService::buyBuff(); }

// Registers the handlers under the names the constructor binds; a handler that is renamed has to
// change in both places.
PLATFORM_DEFINE_METHODS(UltimaFightFindPlayerView, (BaseUI)) {
    t.add("OnCloseClick", &UltimaFightFindPlayerView::OnCloseClick);
    t.add("OnRuleClick", &UltimaFightFindPlayerView::OnRuleClick);
    t.add("OnLockTeamClick", &UltimaFightFindPlayerView::OnLockTeamClick);
    t.add("OnSearchClick", &UltimaFightFindPlayerView::OnSearchClick);
    t.add("OnAutoFindClick", &UltimaFightFindPlayerView::OnAutoFindClick);
    t.add("OnGuwuClick", &UltimaFightFindPlayerView::OnGuwuClick);
    t.add("OnFightLogClick", &UltimaFightFindPlayerView::OnFightLogClick);
}

}  // namespace qorble
