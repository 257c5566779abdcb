/*
 * Turns GuideConfig rows into a sequence of orders and drives the player through them. An order
 * arriving in handleEvents is pushed on m_stack and then dispatched to its handler, which points a
 * finger, shows a dialogue or opens a view. A press, a reply, a battle record or an opened view
 * then calls finishEvent, and the order's finished callback pops the record before the next step
 * starts. The top of m_stack is therefore the current step, and the checks compare against it.
 * Jump chains take the same path, with m_isJumpRun set so that they report no progress.
 */
#include "app/core/guide/PlayerGuide.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/RowUtils.h"
#include "app/common/tables/GuideTables.h"
#include "app/core/BaseUI.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarController.h"
#include "app/core/guide/ClickLayer.h"
#include "app/core/guide/DialogueLayer.h"
#include "app/core/guide/GotoManager.h"
#include "app/manager/ViewManager.h"
#include "app/net_service/GuideService.h"
#include "app/order/Order.h"
#include "app/order/OrderFactory.h"
#include "app/order/SequenceOrder.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Misc.h"
#include "app/utils/Singleton.h"
#include "platform/ui/PageView.h"

namespace qorble {

using platform::Args;
using platform::NodePtr;
using platform::Value;

PLATFORM_DEFINE_METHODS(PlayerGuide, (GameObject)) {
    t.add("eventGuideNormalButton", &PlayerGuide::eventGuideNormalButton);
    t.add("eventGuideScrollButton", &PlayerGuide::eventGuideScrollButton);
    t.add("eventGuideDialogue", &PlayerGuide::eventGuideDialogue);
    t.add("eventGuidePage", &PlayerGuide::eventGuidePage);
    t.add("eventGuideOpenView", &PlayerGuide::eventGuideOpenView);
    t.add("eventButtonClick", &PlayerGuide::eventButtonClick);
    t.add("eventCancelClick", &PlayerGuide::eventCancelClick);
    t.add("eventWarEnd", &PlayerGuide::eventWarEnd);
    t.add("eventViewOpened", &PlayerGuide::eventViewOpened);
    t.add("onSingleGuideFinished", &PlayerGuide::onSingleGuideFinished);
    t.add("onGuideFinished", &PlayerGuide::onGuideFinished);
}

namespace {

Value eventOf(const Args& args) { return args.empty() ? Value() : args[0]; }

std::int64_t idOf(const Value& row) { return rows::toInt(rows::num(row, "id")); }

// A whole number carried as a number or as its text; nothing otherwise.
std::optional<double> guideNumber(const Value& value) {
    // NaN and infinity are turned away as well, so callers can compare and convert the result
    // freely.
    const auto number = value.toNumber();
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

std::optional<double> replyGuideId(const Value& data) {
    return data.isTable() ? guideNumber(data.get("__guide_id__")) : std::nullopt;
}

// Null both when the step names a view ViewConst does not know and when getView has none for it;
// waitForView tells the two apart.
BaseUIPtr openViewOf(const Value& step) {
    const ViewEntryPtr entry = ViewConst::get(rows::text(step, "ui"));
    return entry ? ViewManager::getInstance().getView(entry) : nullptr;
}

// Type 2: the last child tagged with the index, else the child at that place (from 1).
NodePtr listItem(const NodePtr& list, double index) {
    // The loop has no break, so of several children with the same tag the last one wins. Without a
    // tag, index 3 means children[2]; 0 or an index past the end gives null.
    NodePtr tagged;
    for (const NodePtr& child : list->getChildren())
        if (child->getUserData("__scroll_index__").toNumber() == index) tagged = child;
    if (tagged) return tagged;
    const auto& children = list->getChildren();
    if (index >= 1 && index <= static_cast<double>(children.size()))
        return children[static_cast<std::size_t>(index) - 1];
    return nullptr;
}

}  // namespace

PlayerGuide& PlayerGuide::getInstance() { return runtimeSingleton<PlayerGuide>(); }

PlayerGuide::PlayerGuide() {
    // Read once: a later table synchronisation does not change a tutorial in progress.
    m_steps = GuideTables::tutorialSteps(Cache::getGuideConfig());
    // Rows keep the order of m_steps inside their group, so front() is the group's first step.
    // createGuideOrder relies on that when it resumes.
    for (const Value& row : m_steps)
        m_groups[rows::toInt(rows::num(row, "group"))].push_back(row);
    turnOnOrder();
    // Guide orders are addressed to a receiver kind, and this lookup resolves that kind to the
    // engine of the current runtime.
    mmo::setReceiverLookup(mmo::Receiver::PlayerGuide,
                           [] { return getInstance().sharedAs<GameObject>(); });
}

PlayerGuide::~PlayerGuide() {
    // Stops the polls still pending for views; their callbacks also hold only a weak pointer to
    // the engine.
    for (auto& [id, wait] : m_viewWaits)
        if (wait) wait->Stop();
}

// --- the step lists and the run -------------------------------------------------------------

Value PlayerGuide::rowOf(std::int64_t id) const {
    for (const Value& row : m_steps)
        if (idOf(row) == id) return row;
    return {};
}

// The order of the tests matters: 0 means no progress yet and must be caught before the row
// lookup, which would count an id without a row as finished. Unreadable and negative values,
// 99999999 and above, and ids missing from the steps all count as done. A known step is done only
// when its jumpId is -1.
bool PlayerGuide::checkGuideFinished(const Value& savedId) const {
    const auto id = guideNumber(savedId);
    if (!id) return true;
    if (*id == 0) return false;
    if (*id < 0 || *id >= GUIDE_OVER_ID) return true;
    const Value row = rowOf(rows::toInt(*id));
    // The lookup uses the integer form, so a fraction such as 12.5 could still find a row;
    // comparing with the row's own number rules that out.
    if (!row.isTable() || rows::num(row, "id") != *id) return true;
    return rows::trim(rows::text(row, "jumpId")) == "-1";
}

std::shared_ptr<ClientEvent> PlayerGuide::createSingleOrder(const Value& row) const {
    // A row without an order name gives no order, and the caller receives null.
    const auto name = GuideTables::orderNameOfStep(row);
    if (!name) return nullptr;
    auto order = mmo::createGuideOrder(*name, row);
    // Ahead of the sequence's own callback: the stack is popped before the next step starts.
    order->addFinishedCallback(getObjectID(), "onSingleGuideFinished", {row});
    return order;
}

std::shared_ptr<SequenceOrder> PlayerGuide::createGuideOrder(const Value& savedId) const {
    // Null means there is nothing to resume, and startGuide answers it by ending the tutorial. An
    // empty run is a different result, returned when the saved step is the last one and has no
    // replay list.
    if (m_isOver || m_steps.empty()) return nullptr;
    const auto saved = guideNumber(savedId);
    if (!saved) return nullptr;
    // Resumption goes by position in m_steps, not by the size of the ids, so "next" means the next
    // row of the list.
    const auto indexOf = [&](std::int64_t id) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < m_steps.size(); ++i)
            if (idOf(m_steps[i]) == id) return i;
        return std::nullopt;
    };
    auto run = SequenceOrder::create({}, "guide");
    const auto appendFrom = [&](std::size_t from) {
        for (std::size_t i = from; i < m_steps.size(); ++i) run->addOrder(createSingleOrder(m_steps[i]));
    };
    // Before any progress the whole tutorial runs, whatever group its first step is in.
    if (*saved == 0) {
        appendFrom(0);
        return run;
    }
    const auto at = indexOf(rows::toInt(*saved));
    if (!at) return nullptr;

    // With steps 1 to 9 in order, a jumpId of "7;3" queues 7, then 3, then goes on from 4 to 9.
    // The last usable id of the list decides where the run continues, not the saved step. Pieces
    // that are no integer or name no step are skipped, and if none is usable the group rule below
    // applies.
    std::optional<std::int64_t> replayEnd;
    const std::string jump(rows::trim(rows::text(m_steps[*at], "jumpId")));
    if (!jump.empty() && jump != "-1") {
        for (std::string_view piece : rows::split(jump, ';')) {
            const auto id = rows::integer(piece);
            if (!id || !indexOf(*id)) continue;
            run->addOrder(createSingleOrder(m_steps[*indexOf(*id)]));
            replayEnd = *id;
        }
    }
    if (replayEnd) {
        const std::size_t next = *indexOf(*replayEnd) + 1;
        if (next < m_steps.size()) appendFrom(next);
        return run;
    }
    // Suppose steps 1, 2, 3 form group 1 and 4, 5 form group 2. Saved 2 is followed by 3, which is
    // in group 1, so the run restarts at 1. Saved 3 is followed by 4, so the run starts at 4 and
    // group 1 is not repeated.
    const std::size_t next = *at + 1;
    if (next >= m_steps.size()) return run;
    // A group is the unit of resumption: from the first step of the following step's group.
    const auto group = m_groups.find(rows::toInt(rows::num(m_steps[next], "group")));
    std::size_t from = next;
    if (group != m_groups.end() && !group->second.empty())
        from = indexOf(idOf(group->second.front())).value_or(next);
    appendFrom(from);
    return run;
}

void PlayerGuide::runMain(const std::shared_ptr<SequenceOrder>& run) {
    m_mainRun = run;
    // Registered before the run starts, so even a run that ends at once is reported. Tutorial and
    // chains share this callback.
    run->addFinishedCallback(getObjectID(), "onGuideFinished", {run->getObjectID()});
    runOrder(run);
}

void PlayerGuide::subscribe() {
    // The press and cancel events belong to the finger layer, so without that layer only the two
    // global events are heard.
    if (auto finger = ClickLayer::getInstance()) {
        listenEvent(finger->getObjectID(), "ButtonClick", "eventButtonClick");
        listenEvent(finger->getObjectID(), "CancelClick", "eventCancelClick");
    }
    listenGlobalEvent("global_war_end", "eventWarEnd");
    listenGlobalEvent("global_view_opened", "eventViewOpened");
}

void PlayerGuide::startGuide(const Value& savedId) {
    // Each start may report the end once more. m_isOver is not cleared here: after an ended
    // tutorial createGuideOrder returns null and the call ends in guideOver again.
    m_overReported = false;
    if (checkGuideFinished(savedId)) {
        guideOver();
        return;
    }
    // The lock goes up only once the saved id is known to be unfinished. It stays until guideOver
    // hides it, which is why a missing run below must also pass through guideOver.
    lockScreen();
    m_isJumpRun = false;
    showGuideSkipUI();
    subscribe();
    auto run = createGuideOrder(savedId);
    if (!run) {
        guideOver();
        return;
    }
    runMain(run);
}

bool PlayerGuide::startGuideByGoto(const Value& gotoId) {
    // Set before the first exit, because guideOver is called on the failure paths too and must not
    // send progress for a jump.
    m_isJumpRun = true;
    const Value jump = Cache::getGotoDataById(gotoId);
    if (!jump.isTable()) {
        guideOver();
        return false;
    }
    // The chain is all or nothing. For a gotoLogic of "3;5", both rows are looked up and checked
    // before any step runs; if 5 is refused, the order already made for 3 is dropped too. The rows
    // come from the config table by key, so a chain may use steps that are not in m_steps. An
    // empty gotoLogic ends at the same isEmpty test.
    auto chain = SequenceOrder::create({}, "goto");
    const std::string logic = rows::text(jump, "gotoLogic");
    if (!logic.empty()) {
        const Value table = Cache::getGuideConfig();
        for (std::string_view piece : rows::split(logic, ';')) {
            const Value row = table.isTable() ? table.get(std::string(rows::trim(piece))) : Value();
            // A missing row ends the building silently; a refusing check has shown its tip.
            if (!row.isTable() || !GotoManager::check(row)) {
                chain->clearOrders();
                break;
            }
            chain->addOrder(createSingleOrder(row));
        }
    }
    if (chain->isEmpty()) {
        // This sequence was never handed to runMain, so it is released here instead of ending
        // through a run.
        chain->myRelease();
        guideOver();
        return false;
    }
    subscribe();
    runMain(chain);
    return true;
}

void PlayerGuide::starGuideWar() {
    // Two flags with different lives: m_isGuideWar stays set and blocks a second request, while
    // m_guideWarPending is cleared when the battle's end is seen. Listening begins before the
    // request is sent, so that end is not missed.
    if (m_isGuideWar) return;
    m_isGuideWar = true;
    m_guideWarPending = true;
    subscribe();
    GuideService::guideWar();
}

// --- layers ---------------------------------------------------------------------------------

void PlayerGuide::lockScreen() { ViewManager::getInstance().openView(ViewConst::GUIDE_LOCK()); }

void PlayerGuide::unlockScreen() {
    // The lock is only made invisible; the view itself is not closed here.
    if (auto lock = ViewManager::getInstance().getView(ViewConst::GUIDE_LOCK()))
        lock->setVisible(false);
}

void PlayerGuide::showGuideSkipUI() {
    ViewManager::getInstance().openView(ViewConst::GUIDE_SKIP_VIEW());
}

// --- progress -------------------------------------------------------------------------------

Value PlayerGuide::getGuideIDToServer() const {
    // The over flag outranks the stack. A jump chain that runs after the tutorial therefore still
    // yields 99999999 instead of its own step's id.
    if (m_isOver) return Value(static_cast<double>(GUIDE_OVER_ID));
    if (m_stack.empty()) return {};
    return m_stack.back().get("id");
}

Value PlayerGuide::currentStep() const { return m_stack.empty() ? Value() : m_stack.back(); }

void PlayerGuide::updateGuideProcess() {
    // Chains borrow tutorial rows, and reporting one of those would overwrite the role's real
    // progress.
    if (m_isJumpRun) return;
    GuideService::guideVerify();
}

void PlayerGuide::guideOver() {
    // Set before the report below, so that getGuideIDToServer already answers 99999999 by then.
    m_isOver = true;
    unlockScreen();
    // Once per start of a run: replies that keep carrying 99999999 would ask again each time.
    if (m_overReported) return;
    // A chain's end leaves the flag false, so it does not use up the one report of the tutorial.
    m_overReported = !m_isJumpRun;
    updateGuideProcess();
}

void PlayerGuide::finishCurrentGuide() {
    if (m_stack.empty()) return;
    if (auto finger = ViewManager::getInstance().getViewAs<ClickLayer>(ViewConst::GUIDE_CLICK_VIEW()))
        finger->hide();
    // The record is not popped here; that happens in onSingleGuideFinished when the order reports
    // back.
    finishEvent(m_stack.back());
}

void PlayerGuide::onSingleGuideFinished(const Args& args) {
    // The arguments are the finished flag and the row given in createSingleOrder. A step that did
    // not finish, or one that is not on top, leaves the stack unchanged.
    if (args.size() < 2 || !args[0].asBool()) return;
    const Value& row = args[1];
    if (m_stack.empty() || idOf(m_stack.back()) != idOf(row)) return;
    // Progress is reported before the pop, because the id for the server is read from the top of
    // the stack; afterwards it would be the step below, or nothing.
    if (rows::fieldIs(row, "verifyType", 1)) updateGuideProcess();
    const double orderId = m_stack.back().get("orderID").toNumber().value_or(0);
    m_stack.pop_back();
    // Waits are keyed by order id, so a view poll of this step is stopped without touching other
    // steps' polls.
    if (auto wait = m_viewWaits.find(orderId); wait != m_viewWaits.end()) {
        if (wait->second) wait->second->Stop();
        m_viewWaits.erase(wait);
    }
}

void PlayerGuide::onGuideFinished(const Args& args) {
    // Only a completed run ends the tutorial. For a chain the same call hides the lock and sets
    // the over flag but sends nothing.
    if (!args.empty() && args[0].asBool()) guideOver();
}

// --- receiving steps ------------------------------------------------------------------------

bool PlayerGuide::onStack(const Value& event) const {
    // Compared by order, not by step id: a jumpId list such as "7;3" queues step 7 once for the
    // replay and again among the steps after 3, as two separate orders.
    const Value id = event.get("orderID");
    return std::any_of(m_stack.begin(), m_stack.end(),
                       [&](const Value& held) { return held.get("orderID") == id; });
}

void PlayerGuide::handleEvents(const Value& event) {
    if (event.isTable()) {
        auto order = functions::getObjectByIDAs<Order>(
            static_cast<ObjectId>(event.get("orderID").toNumber().value_or(0)));
        // The push comes before the dispatch below, because the handlers treat the top of the
        // stack as the current step. Orders whose event name does not start with "Guide" pass
        // through without a record, and an order delivered twice is recorded once.
        if (order && order->getEventName().starts_with("Guide") && !onStack(event))
            m_stack.push_back(event);
    }
    GameObject::handleEvents(event);
}

// The three pointing types share one wait; pointAt separates them again by the row's type.
void PlayerGuide::eventGuideNormalButton(const Args& args) { waitForView(eventOf(args)); }
void PlayerGuide::eventGuideScrollButton(const Args& args) { waitForView(eventOf(args)); }
void PlayerGuide::eventGuidePage(const Args& args) { waitForView(eventOf(args)); }

void PlayerGuide::eventGuideDialogue(const Args& args) {
    const Value event = eventOf(args);
    auto layer = DialogueLayer::getInstance();
    // Without a dialogue layer nobody could close the step, so it is finished at once and the run
    // goes on.
    if (!layer) {
        finishEvent(event);
        return;
    }
    layer->setDialogue(rows::num(event, "dialogId"), event);
}

// Only opens the view; the step is completed by eventViewOpened when the matching view reports
// itself.
void PlayerGuide::eventGuideOpenView(const Args& args) { GotoManager::openView(eventOf(args)); }

void PlayerGuide::waitForView(const Value& event) {
    // A pointing step that names no view has nothing to wait for and completes immediately.
    if (rows::text(event, "ui").empty()) {
        finishEvent(event);
        return;
    }
    const double orderId = event.get("orderID").toNumber().value_or(0);
    // The timer calls this method again, so the entry found may be the timer that has just fired.
    // Removing it first keeps one wait per order.
    if (auto old = m_viewWaits.find(orderId); old != m_viewWaits.end()) {
        if (old->second) old->second->Stop();
        m_viewWaits.erase(old);
    }
    // A step that is done, or a tutorial that is over, no longer waits: a late view would
    // show a stale finger. Chains run after the end, so their steps go on waiting.
    if (!onStack(event) || (m_isOver && !m_isJumpRun)) return;
    // An unknown name can never turn into an open view, so polling stops here instead of repeating
    // every half second.
    if (!ViewConst::get(rows::text(event, "ui"))) {
        Misc::print(PRINT_GUIDE, "PlayerGuide: no such view", event.get("ui"));
        return;
    }
    // Both conditions are needed: if the view is open but another step lies on top, this one keeps
    // polling until it is the current step.
    if (openViewOf(event) && currentStep().get("orderID") == event.get("orderID")) {
        pointAt(event);
        return;
    }
    // The timer holds the engine weakly, so a pending poll neither keeps it alive nor calls into a
    // destroyed one.
    std::weak_ptr<PlayerGuide> self = sharedAs<PlayerGuide>();
    m_viewWaits[orderId] = delayCallOnce(kViewWaitSeconds, [self, event] {
        if (auto guide = self.lock()) guide->waitForView(event);
    });
}

void PlayerGuide::pointAt(const Value& event) {
    const BaseUIPtr view = openViewOf(event);
    if (!view) return;
    const std::string button = rows::text(event, "buttonName");
    NodePtr target;
    switch (rows::toInt(rows::num(event, "type"))) {
        case GuideTables::kNormalButton:
            target = view->ui(button);
            break;
        case GuideTables::kScrollButton: {
            const NodePtr list = view->ui(rows::text(event, "scrollName"));
            const NodePtr item = list ? listItem(list, rows::num(event, "scrollIndex")) : nullptr;
            // Without a button name the list item itself is the target. Otherwise a cell that is a
            // BaseUI is asked through its own ui() lookup, and a plain node is searched by name.
            if (!item || button.empty()) {
                target = item;
            } else if (auto cell = std::dynamic_pointer_cast<BaseUI>(item)) {
                target = cell->ui(button);
            } else {
                target = item->seekByName(button);
            }
            break;
        }
        case GuideTables::kPage: {
            auto pages = view->ui<platform::ui::PageView>(rows::text(event, "scrollName"));
            // Pages accept index 0 and pass it straight to getItem, whereas listItem counts places
            // from 1.
            const double index = rows::num(event, "scrollIndex");
            NodePtr page = pages && index >= 0
                               ? pages->getItem(static_cast<std::size_t>(index))
                               : nullptr;
            target = page && !button.empty() ? page->seekByName(button) : page;
            break;
        }
        default:
            break;
    }
    // A missing node leaves the step current without a finger; the skip button is the way on.
    if (!target) {
        Misc::print(PRINT_GUIDE, "PlayerGuide: no target for step", event.get("id"));
        return;
    }
    // The record travels with the finger, so that a press can be matched to its step by id in
    // verifyGuideByClient.
    if (auto finger = ClickLayer::getInstance()) finger->setClick(target, event);
}

// --- completion -----------------------------------------------------------------------------

void PlayerGuide::verifyGuideByClient(const Value& event) {
    const Value top = currentStep();
    // A press completes only a verifyType 1 step with the same id. Steps of type 2 and 3 stay
    // current after it, until a reply or a battle record confirms them.
    if (!top.isTable() || !rows::fieldIs(top, "verifyType", 1) || idOf(top) != idOf(event)) return;
    finishCurrentGuide();
}

void PlayerGuide::eventButtonClick(const Args& args) { verifyGuideByClient(eventOf(args)); }

void PlayerGuide::eventCancelClick(const Args&) {
    if (auto finger = ViewManager::getInstance().getViewAs<ClickLayer>(ViewConst::GUIDE_CLICK_VIEW()))
        finger->hide();
    clearEvent();
}

void PlayerGuide::eventViewOpened(const Args& args) {
    const Value top = currentStep();
    if (!top.isTable() || !rows::fieldIs(top, "type", GuideTables::kOpenView)) return;
    // The event's first argument is compared with the step's ui text, so opening some other view
    // does not complete the step.
    if (args.empty() || rows::text(top, "ui") != args[0].toText()) return;
    finishEvent(top);
}

void PlayerGuide::verifyGuideByNet(const Value& msgId, const Value&, const Value& msgData) {
    const auto id = replyGuideId(msgData);
    auto& views = ViewManager::getInstance();
    // The reply to a progress report never completes a step. If it carries 99999999 the end is
    // confirmed and the layers go away, including the skip button that may have asked for it.
    if (msgId.toNumber() == static_cast<double>(MsgID::GUIDE_VERIFY)) {
        if (id && *id >= GUIDE_OVER_ID) {
            if (auto finger = views.getViewAs<ClickLayer>(ViewConst::GUIDE_CLICK_VIEW()))
                finger->hide();
            if (auto dialogue = views.getViewAs<DialogueLayer>(ViewConst::GUIDE_DIALOGUE_VIEW()))
                dialogue->hide();
            if (auto skip = views.getView(ViewConst::GUIDE_SKIP_VIEW())) skip->removeView();
        }
        return;
    }
    // An over id in another reply ends the tutorial from the server's side; guideOver then reports
    // it, at most once per start.
    if (id && *id >= GUIDE_OVER_ID) {
        guideOver();
        return;
    }
    const Value top = currentStep();
    if (!top.isTable() || !id) return;
    // For a battle step the matching reply only takes the finger away. The step remains current
    // until verifyGuideByWar sees the battle's record.
    if (rows::fieldIs(top, "verifyType", 3) && *id == rows::num(top, "id")) {
        if (auto finger = views.getViewAs<ClickLayer>(ViewConst::GUIDE_CLICK_VIEW()))
            finger->hide();
        return;
    }
    if (!rows::fieldIs(top, "verifyType", 2) || *id != rows::num(top, "id")) return;
    finishCurrentGuide();
}

void PlayerGuide::verifyGuideByWar(const Value& warData) {
    const Value top = currentStep();
    if (!top.isTable() || !rows::fieldIs(top, "verifyType", 3)) return;
    const auto id = replyGuideId(warData);
    if (m_isOver || (id && *id >= GUIDE_OVER_ID)) {
        guideOver();
        return;
    }
    // A record with another id, or with none, leaves the step current.
    if (id && *id == rows::num(top, "id")) finishCurrentGuide();
}

void PlayerGuide::eventWarEnd(const Args& args) {
    const Value warData = eventOf(args);
    verifyGuideByWar(warData);
    // Only the battle this engine asked for leads to role creation.
    if (!m_guideWarPending || !warData.isTable() ||
        rows::num(warData, "fightType") != WAR_TYPE::GUIDE_WAR)
        return;
    // Cleared so that a later battle of this type does not open role creation again. Battles of
    // another type have returned above and leave the flag set.
    m_guideWarPending = false;
    auto& views = ViewManager::getInstance();
    views.closeView(ViewConst::LOGIN_VIEW());
    views.openView(ViewConst::SELECTROLE_VIEW());
}

}  // namespace qorble
