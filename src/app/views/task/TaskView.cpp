/*
 * Runs a two-tab screen: daily tasks with a row of activity boxes, and a shop with a refresh
 * countdown. The constructor reads the box thresholds before any reply is handled, because
 * applyActive compares the activity value with them. Replies enter through OnNetMessage, which
 * updates m_tasks, m_boxStates or the shop nodes and redraws the part concerned. Buttons only send
 * requests or open views; task and box states change when the answer arrives. The countdown is a
 * repeating action that asks for the shop again when it runs out, and the reply can start the next
 * one.
 */
#include "app/views/task/TaskView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/cache/Cache.h"
#include "app/common/FunctionsIcons.h"
#include "app/common/FunctionsText.h"
#include "app/common/FunctionsTime.h"
#include "app/common/RowUtils.h"
#include "app/core/guide/PlayerGuide.h"
#include "app/manager/ViewManager.h"
#include "app/net/MsgID.h"
#include "app/net_service/TaskService.h"
#include "app/utils/FunctionsObjects.h"
#include "app/views/common/CellRecord.h"
#include "app/views/common/CommonScroll.h"
#include "app/views/common/NodeSet.h"
#include "app/views/common/ShowCommonTips.h"
#include "app/views/common/UIFunction.h"
#include "app/views/shop/ShopItemNode.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/LoadingBar.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

namespace {

constexpr const char* kTaskRow = "TaskItemLayer.csb";
constexpr int kShopType = 3;  // the slot node's active shop
constexpr int kBoughtText = 5000058;
constexpr int kLivenessText = 5000059;

enum Tab { kDaily = 1, kShop = 2 };

// Sort rank of a task: claimable (1) first, running (0) second, everything else last, including
// claimed tasks and records without a usable state.
int rankOf(const Value& task) {
    switch (static_cast<int>(rows::num(task, "state", -1))) {
        case 1: return 1;
        case 0: return 2;
        default: return 3;
    }
}

// Box widgets are numbered from 1: boxName("Text_box", 2) gives "Text_box2".
std::string boxName(const char* stem, int box) { return stem + std::to_string(box); }

}  // namespace

TaskView::TaskView(const CreateKey& key, ViewEntryPtr entry, Value data)
    : BaseUI(key, std::move(entry), std::move(data)) {
    selectTab(kDaily);
    layOutBoxes();
    NodeSet(*this).show("Image_red_shop", false);
    // The list callback holds the view's id instead of `this`, so a late call finds nothing rather
    // than a destroyed view.
    const ObjectId self = getObjectID();
    if (auto scroll = ui<platform::ui::ScrollView>("ScrollView_task"))
        m_list = CommonScroll::create(scroll, std::string(kTaskRow),
                                      [self](const NodePtr& cell, const Value& record, int) {
                                          if (auto view = functions::getObjectByIDAs<TaskView>(self))
                                              view->fillTask(cell, record);
                                      });
}

TaskView::~TaskView() = default;

// Only switches panels and buttons; it neither requests nor redraws data, which is why the shop
// button sends its own request.
void TaskView::selectTab(int tab) {
    m_tab = tab;
    const NodeSet nodes(*this);
    if (auto daily = ui<Widget>("Button_daily")) daily->setBright(tab != kDaily);
    if (auto shop = ui<Widget>("Button_shop")) shop->setBright(tab != kShop);
    nodes.show("Panel_task", tab == kDaily);
    nodes.show("Panel_shop", tab == kShop);
}

void TaskView::layOutBoxes() {
    const Value row = Cache::getGameConfigDataById(kThresholdRow);
    const std::string content = rows::text(row, "content");
    const auto pieces = rows::split(content, ';');
    auto bar = ui("LoadingBar_active");
    const NodeSet nodes(*this);
    for (int box = 1; box <= kBoxes; ++box) {
        const auto slot = static_cast<std::size_t>(box - 1);
        // With fewer pieces than boxes the remaining thresholds stay unset. The number serves
        // comparison and placement; the trimmed text is what the label and the box's detail view
        // show.
        if (slot < pieces.size()) {
            m_thresholds[slot] = rows::number(pieces[slot]);
            m_limits[slot] = std::string(rows::trim(pieces[slot]));
        }
        auto label = ui(boxName("Text_box", box));
        // A box without a numeric threshold loses its label and gets no touch listener, and
        // applyActive cannot make it claimable.
        if (!m_thresholds[slot]) {
            nodes.show(boxName("Text_box", box), false);
            continue;
        }
        const ObjectId self = getObjectID();
        addTouchEventListener(ui(boxName("Button_box", box)),
                              [self, box](Widget&, TouchEventType type, const Args&) {
                                  if (type != TouchEventType::Ended) return;
                                  if (auto view = functions::getObjectByIDAs<TaskView>(self))
                                      view->onBoxClick(box);
                              });
        // Tested only after the listener is added, so a box without a label can still be tapped.
        if (!label) continue;
        uifunctions::setLabel(label, m_limits[slot]);
        if (bar) {
            // Finds the bar's left edge from its anchor, then goes along it by the threshold as a
            // percentage. A bar 400 wide at x 300 with anchor 0.5 starts at 100, so threshold 50
            // gives 100 + 200 = 300, plus kLabelOffset. This matches the 0 to 100 scale of the bar
            // in applyActive.
            const float width = bar->getContentSize().width * bar->getScaleX();
            const float left = bar->getPositionX() - width * bar->getAnchorPoint().x;
            label->setPositionX(left + width * static_cast<float>(*m_thresholds[slot]) / 100 +
                                kLabelOffset);
        }
    }
}

void TaskView::OnNetMessage(const Value& msgId, const Value& msgFlag, const Value& msgData) {
    BaseUI::OnNetMessage(msgId, msgFlag, msgData);
    // Replies with another flag change nothing here, so tasks, boxes and shop keep their last
    // state.
    if (msgFlag.toNumber() != 1.0) return;
    switch (msgId.asInt()) {
        case MsgID::GET_TASK_INFO:
            m_tasks = rows::rowsOf(msgData.get("list"));
            showTasks();
            applyActive(msgData);
            break;
        case MsgID::GET_TASK_AWARD: {
            const auto id = msgData.get("id").toNumber();
            // The empty-id test matters because two empty optionals are equal: without it, a reply
            // lacking an id would mark tasks lacking a `baseTaskId` as claimed. Every task with
            // the id is marked, and showTasks then moves it behind the open ones.
            for (const Value& task : m_tasks)
                if (id && task.get("baseTaskId").toNumber() == id) task.set("state", 2);
            showTasks();
            applyActive(msgData);
            break;
        }
        case MsgID::GET_ACTIVE_AWARD:
            applyActive(msgData);
            break;
        case MsgID::GET_ACTIVESHOP_INFO:
        case MsgID::REFRESH_ACTIVESHOP:
            onShop(msgData);
            break;
        case MsgID::BUY_ACTIVESHOP_GOODS:
            onBought(msgData);
            break;
        default:
            break;
    }
}

// --- daily tasks ----------------------------------------------------------------------------

void TaskView::showTasks() {
    // Stable, so tasks of equal rank keep their relative order and rows do not jump about when one
    // task is claimed.
    std::stable_sort(m_tasks.begin(), m_tasks.end(),
                     [](const Value& a, const Value& b) { return rankOf(a) < rankOf(b); });
    Value list = Value::table();
    int claimable = 0;
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        // List keys count from 1, while m_tasks counts from 0.
        list.set(static_cast<double>(i + 1), m_tasks[i]);
        if (rows::fieldIs(m_tasks[i], "state", 1)) ++claimable;
    }
    if (m_list) m_list->setDataList(list);
    uifunctions::refreshRedPoint(ui("Image_red_daily"), ui("Text_red_daily"), claimable);
}

void TaskView::fillTask(const NodePtr& cell, const Value& record) {
    const NodeSet nodes(cell);
    // Texts, icon and target come from the cached config; progress, state, coin and experience
    // come from the server's record.
    const Value config = Cache::getTaskDataById(record.get("baseTaskId"));
    setImage(nodes("Image_icon"), rows::text(config, "icon"));
    setImage(nodes("Image_frame"), functions::getQualityIconByStar(config.get("star")));
    nodes.text("Text_intro", rows::text(config, "intro"));
    nodes.text("Text_coin", Value(rows::num(record, "awardCoin")).toText());
    nodes.text("Text_exp", Value(rows::num(record, "awardExp")).toText());
    nodes.text("Text_progress", Value(rows::num(record, "value")).toText() + "/" +
                                    Value(rows::num(config, "num")).toText());
    nodes.text("Text_liveness", functions::getString(kLivenessText, rows::num(config, "awardLiveness")));
    // At most one of the three widgets below is shown; a record without a state gets -1 and shows
    // none of them.
    const int state = static_cast<int>(rows::num(record, "state", -1));
    nodes.show("btn_goto", state == 0);
    nodes.show("btn_get", state == 1);
    nodes.show("Image_got", state == 2);
    CellRecord::set(cell, record);
    CellRecord::wire(*this, cell, "btn_goto", [](const Value& task) {
        PlayerGuide::getInstance().startGuideByGoto(
            Cache::getTaskDataById(task.get("baseTaskId")).get("gotoId"));
    });
    // Sends the id only. The row keeps its claim button until the GET_TASK_AWARD reply sets the
    // state to 2.
    CellRecord::wire(*this, cell, "btn_get", [](const Value& task) {
        TaskService::getTaskAward(task.get("baseTaskId"));
    });
}

// --- activity boxes -------------------------------------------------------------------------

void TaskView::applyActive(const Value& data) {
    // Rebuilds the box states from scratch, claimed boxes first and then those reached. With
    // thresholds 20, 50, 80, an activity value of 60 and box 1 on record, the states become 2, 1,
    // 0. All three replies that lead here must therefore carry both the value and the full claim
    // record.
    const double active = rows::num(data, "activeValue");
    const NodeSet nodes(*this);
    nodes.text("Text_active", Value(active).toText());
    // NaN is replaced before the clamp because std::clamp would pass it through. Further down, a
    // NaN value fails the >= test, so it makes no box claimable.
    if (auto bar = ui<platform::ui::LoadingBar>("LoadingBar_active"))
        bar->setPercent(static_cast<float>(std::clamp(std::isnan(active) ? 0.0 : active, 0.0, 100.0)));
    m_boxStates.fill(0);
    // Box numbers outside 1 to kBoxes are ignored, which keeps the index within m_boxStates.
    for (std::int64_t claimed : rows::integerList(rows::text(data, "ActiveAwardRecord")))
        if (claimed >= 1 && claimed <= kBoxes) m_boxStates[static_cast<std::size_t>(claimed - 1)] = 2;
    for (int box = 1; box <= kBoxes; ++box) {
        const auto slot = static_cast<std::size_t>(box - 1);
        // The == 0 test keeps a claimed box at 2 although its threshold is still reached.
        if (m_thresholds[slot] && m_boxStates[slot] == 0 && active >= *m_thresholds[slot])
            m_boxStates[slot] = 1;
        if (auto glow = ui(boxName("Image_glow", box))) {
            glow->setVisible(m_boxStates[slot] == 1);
            if (m_boxStates[slot] == 1) uifunctions::playBlinkAction(glow);
        }
        if (auto button = ui<Widget>(boxName("Button_box", box))) button->setBright(m_boxStates[slot] != 2);
    }
}

// Opens the detail view in every state, even for a box not reached yet. The state passed on is the
// one from the last applyActive; the detail view decides from it whether claiming is possible.
void TaskView::onBoxClick(int box) {
    const auto slot = static_cast<std::size_t>(box - 1);
    ViewManager::getInstance().openView(
        ViewConst::ACTIVEAWARD_VIEW(),
        Value::record({{"index", box}, {"state", m_boxStates[slot]}, {"limit", m_limits[slot]}}));
}

// --- active shop ----------------------------------------------------------------------------

void TaskView::onShop(const Value& data) {
    // Serves both the plain info reply and the refresh reply, as each brings the full item list.
    uifunctions::createShopItems(ui("Node_shop"), data.get("RoleShopItem"), kShopType);
    const NodeSet nodes(*this);
    nodes.text("Text_activeMoney", Value(rows::num(data, "activeMoney")).toText());
    nodes.text("Text_refreshCost", Value(rows::num(data, "refreshCost")).toText());
    // A running countdown is left alone, so a refresh halfway through does not restart it. Only
    // after tick has cleared m_countdown can a reply set a new time.
    if (!m_countdown) startCountdown(rows::num(data, "next_refresh_time"));
}

void TaskView::onBought(const Value& data) {
    functions::showCommonTips(functions::getString(kBoughtText));
    // `itempos` counts from 1, so position 3 is cells[2]. A missing or out-of-range position, or a
    // cell of another type, skips the disabling, but the toast and the new balance still appear.
    const auto slot = data.get("itempos").toInt();
    const NodePtr shop = ui("Node_shop");
    const auto cells = shop ? uifunctions::getShopItems(*shop) : std::vector<NodePtr>{};
    if (slot && *slot >= 1 && static_cast<std::size_t>(*slot) <= cells.size())
        if (auto cell = std::dynamic_pointer_cast<ShopItemNode>(cells[static_cast<std::size_t>(*slot - 1)]))
            NodeSet(*cell).enable("btn_buy", false);
    NodeSet(*this).text("Text_activeMoney", Value(rows::num(data, "activeMoney")).toText());
}

void TaskView::startCountdown(double seconds) {
    // Without a usable time no action starts and m_countdown stays empty, so the next shop reply
    // gets another chance.
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // Whole seconds only: 3.7 becomes 3. A value such as 0.5 passes the test above and becomes 0,
    // so the first tick brings it to -1 and asks for the shop after one second.
    m_left = std::floor(seconds);
    NodeSet(*this).text("Text_refreshTime",
                        functions::formatTimeToHourMinSec(static_cast<std::int64_t>(m_left)));
    const ObjectId self = getObjectID();
    m_countdown = runAction(platform::RepeatForever::create(platform::Sequence::create({
        platform::DelayTime::create(1),
        platform::CallFunc::create([self] {
            if (auto view = functions::getObjectByIDAs<TaskView>(self)) view->tick();
        }),
    })));
}

void TaskView::tick() {
    // Starting from 3, the ticks show 2 and 1; the third reaches 0 and falls through to the
    // request.
    m_left -= 1;
    if (m_left > 0) {
        NodeSet(*this).text("Text_refreshTime",
                            functions::formatTimeToHourMinSec(static_cast<std::int64_t>(m_left)));
        return;
    }
    // The action repeats forever, so it has to be stopped here, and before the reset drops the
    // handle. Clearing m_countdown ahead of the request lets onShop start the next countdown from
    // the reply.
    stopAction(m_countdown);
    m_countdown.reset();
    // The shop has refreshed itself by now: ask for it, not for a paid refresh.
    TaskService::GetActiveShopInfo();
}

// --- buttons --------------------------------------------------------------------------------

void TaskView::OnClick_ui_btn_close(const Args& args) {
    if (uifunctions::touchEnded(args)) ViewManager::getInstance().openView(ViewConst::MAIN_VIEW());
}

void TaskView::OnClick_ui_Button_daily(const Args& args) {
    if (uifunctions::touchEnded(args)) selectTab(kDaily);
}

void TaskView::OnClick_ui_Button_shop(const Args& args) {
    if (!uifunctions::touchEnded(args)) return;
    selectTab(kShop);
    // Sent on every tap of the tab, even when it is already open, so the shop is brought up to
    // date each time.
    TaskService::GetActiveShopInfo();
}

void TaskView::OnClick_ui_btn_refresh(const Args& args) {
    if (uifunctions::touchEnded(args)) TaskService::RefreshActiveShop();
}

// The box buttons are not listed because layOutBoxes attaches their listeners itself, each with
// its box number.
PLATFORM_DEFINE_METHODS(TaskView, (BaseUI)) {
    t.add("OnClick_ui_btn_close", &TaskView::OnClick_ui_btn_close);
    t.add("OnClick_ui_Button_daily", &TaskView::OnClick_ui_Button_daily);
    t.add("OnClick_ui_Button_shop", &TaskView::OnClick_ui_Button_shop);
    t.add("OnClick_ui_btn_refresh", &TaskView::OnClick_ui_btn_refresh);
}

}  // namespace qorble
