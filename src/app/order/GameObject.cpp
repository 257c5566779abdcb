#include "app/order/GameObject.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "app/Config.h"
#include "app/Runtime.h"
#include "app/order/ClientEvent.h"
#include "app/order/OrderManager.h"
#include "app/order/OrderRecord.h"
#include "app/utils/Misc.h"
#include "app/utils/Print.h"
#include "app/utils/ScratchArgs.h"
#include "app/utils/Timers.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"

namespace qorble {

using platform::Args;
using platform::Value;

PLATFORM_DEFINE_METHODS(GameObject, (ClientMessage)) {
    t.add("update", &GameObject::update);
    t.add("turnOnOrder", &GameObject::turnOnOrder);
    t.add("turnOffOrder", &GameObject::turnOffOrder);
    t.add("lockEvent", &GameObject::lockEvent);
    t.add("unlockEvent", &GameObject::unlockEvent);
    t.add("clearEvent", &GameObject::clearEvent);
    t.add("pause", &GameObject::pause);
    t.add("resume", &GameObject::resume);
    t.add("isPause", &GameObject::isPause);
    t.add("getCurrentSpeed", &GameObject::getCurrentSpeed);
    t.add("eventGlobalPause", &GameObject::eventGlobalPause);
    t.add("eventGlobalResume", &GameObject::eventGlobalResume);
    t.add("eventGlobalSpeed", &GameObject::eventGlobalSpeed);
}

namespace {

// Queues keep their storage between frames up to this many records. Storage that a burst made
// larger is kept while bursts go on and given back after a second without one: giving it back
// every frame cost a battle's frames more than handling their orders (the allocator merges
// every small block freed since, on each return of a large one).
constexpr std::size_t kKeptQueueCapacity = 1024;
constexpr int kQuietFramesBeforeTrim = 60;

// The per-frame entry of a game object: a global per-frame call of the timers. The scheduler
// is kept so that an entry of an earlier start, or of a scheduler since replaced, is removed
// from the scheduler it is on.
platform::Scheduler::Handle scheduleFrameUpdate(std::weak_ptr<platform::Scheduler>& where,
                                                GameObject* object) {
    where = timerScheduler();
    return scheduleUpdateGlobal([](void* self) { static_cast<GameObject*>(self)->update(); },
                                object);
}

void unscheduleFrameUpdate(const std::weak_ptr<platform::Scheduler>& where,
                           platform::Scheduler::Handle handle) {
    auto scheduler = where.lock();
    if (!scheduler) return;
    if (Runtime::hasCurrent() && timerScheduler() == scheduler) {
        unscheduleGlobal(handle);
    } else {
        scheduler->unschedule(handle);
    }
}

namespace keys = order_record;

std::string orderFields(const Value& event) {
    return " event=" + keys::field(event, keys::orderID()).toText() +
           " order_name=" + keys::field(event, keys::name()).toText();
}

void finishOrderOf(const Value& event) {
    const Value& orderID = keys::fieldRef(event, keys::orderID(), keys::kOrderIdSlots);
    if (orderID.isNil()) {
        if (debugEnabled()) Misc::print(PRINT_ERROR, "event错误 event=", event);
        return;
    }
    // Registered orders are found without a cast (finish holds the order while it runs);
    // others (forgotten, still held) by the object registry.
    if (orderID.isNumber() && orderID.asNumber() == static_cast<double>(orderID.asInt())) {
        if (ClientEvent* order = OrderManager::getInstance().findOrderPtr(orderID.asInt())) {
            order->finish();
            return;
        }
    }
    auto object = functions::getObjectByID(orderID);
    auto order = platform::objectCast<ClientEvent>(object);
    if (!order) {
        if (object && debugEnabled())
            Misc::print(PRINT_ERROR, "order错误 type=", object->className());
        return;
    }
    order->finish();
}

// The id of the order a record names; 0 when it names none.
ObjectId orderIdOf(const Value& record) {
    const Value& id = keys::fieldRef(record, keys::orderID(), keys::kOrderIdSlots);
    return id.isNumber() ? id.asInt() : 0;
}

// Whether two records lie more than a page apart. Records made one after another lie
// together, and so do their orders: the processor's own prefetching follows those, and asking
// ahead for their orders would only cost.
bool farApart(const Value& a, const Value& b) {
    const auto x = reinterpret_cast<std::uintptr_t>(a.asTable().get());
    const auto y = reinterpret_cast<std::uintptr_t>(b.asTable().get());
    return (x > y ? x - y : y - x) > 4096;
}

// Records of orders to many objects lie far apart, and so do their orders, each a few cache
// misses: each step of a walk asks ahead for the box of a later record, for the table of a
// nearer one whose box it asked for before, then for the registry slot of a nearer one's order
// and, nearer still, for the order that slot holds (most handlers finish their order).
void prefetchAhead(const std::vector<Value>& queue, std::size_t next) {
    constexpr std::size_t kSteps = 3;
    const std::size_t size = queue.size();
    if (next + 4 * kSteps < size) queue[next + 4 * kSteps].prefetchBox();
    if (next + 3 * kSteps < size) queue[next + 3 * kSteps].prefetchTable();
    if (next + kSteps >= size || !farApart(queue[next + kSteps], queue[next + kSteps - 1]) ||
        !Runtime::hasCurrent())
        return;
    // Looked up at each step: a handler may have ended the runtime, registry and all.
    const OrderManager* orders = OrderManager::existingInstance();
    if (!orders) return;
    if (next + 2 * kSteps < size) orders->prefetchSlot(orderIdOf(queue[next + 2 * kSteps]));
    if (next + kSteps < size) orders->prefetchOrder(orderIdOf(queue[next + kSteps]));
}

// The handler of an order name. Records of one name often come in a row (a battle's actions),
// so the last lookup is kept; method tables live as long as the program, and the name is only
// used for the lookup, before the handler runs, so nested dispatches may reuse the cache.
// Orders of one name share its text: the kept lookup also holds that text, so that a name
// whose bytes are the very same is the same name without comparing them (held, they cannot
// become another text's).
const platform::MethodTable::Thunk* findHandler(const platform::MethodTable& table,
                                                const Value& name, std::string_view orderName) {
    struct Last {
        const platform::MethodTable* table = nullptr;
        Value name;  // nil, or a text of orderName
        std::string orderName;
        std::string handlerName;
        const platform::MethodTable::Thunk* thunk = nullptr;
    };
    thread_local Last last;
    if (last.table == &table) {
        if (name.isText() && orderName.data() == last.name.textView().data()) return last.thunk;
        if (last.orderName == orderName) {
            if (name.isText()) last.name = name;
            return last.thunk;
        }
    }
    last.handlerName.assign("event").append(orderName);
    last.table = &table;
    last.orderName.assign(orderName);
    last.name = name.isText() ? name : Value();
    last.thunk = table.find(last.handlerName);
    return last.thunk;
}

// The name a handler is registered under, for the report of its failure: the record's own
// name may have changed, or gone, while the handler ran.
std::string handlerNameOf(const platform::MethodTable& table,
                          const platform::MethodTable::Thunk* handler) {
    for (const std::string& name : table.names())
        if (table.find(name) == handler) return name;
    return "event";
}

// The argument list a walk leased for the record it hands to handleEvents: the base step calls
// the handler with it rather than copying the record into a list of its own. Null once used.
thread_local const Args* walkArgs = nullptr;

}  // namespace

GameObject::~GameObject() { turnOffOrder(); }

GameObject::Queues& GameObject::queues() {
    if (!queues_) queues_ = std::make_unique<Queues>();
    return *queues_;
}

void GameObject::runOrder(const std::shared_ptr<ClientEvent>& order) {
    if (!order) {
        Misc::print(PRINT_ERROR, getPrintTitle() + "runOrder 失败:order = nil");
        Misc::PrintTrack();
        return;
    }
    order->setSender(getObjectID());
    order->execute();
}

void GameObject::turnOnOrder() {
    if (isRelease() || isOrderOn()) return;
    FrameEntry& entry = queues().m_UpdateScheduler;
    entry.handle = scheduleFrameUpdate(entry.scheduler, this);  // the destructor removes it
}

void GameObject::turnOffOrder() {
    if (!queues_ || queues_->m_UpdateScheduler.handle == 0) return;
    FrameEntry& entry = queues_->m_UpdateScheduler;
    unscheduleFrameUpdate(entry.scheduler, entry.handle);
    entry = {};
}

bool GameObject::isOrderOn() const {
    if (!queues_) return false;
    const FrameEntry& entry = queues_->m_UpdateScheduler;
    auto scheduler = entry.scheduler.lock();
    return scheduler && entry.handle != 0 && scheduler->isScheduled(entry.handle);
}

void GameObject::update() {
    if (isRelease()) {
        turnOffOrder();
        return;
    }
    if (!queues_) return;  // no record ever came
    Queues& q = *queues_;
    if (q.updating) return;
    if (q.m_ForceExecuteOrder.empty() && (m_IsPause || q.m_OrderEvents.empty())) {
        trimQueues(q);
        return;
    }
    auto keepAlive = weak_from_this().lock();  // a handler may drop the last owner
    q.updating = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{q.updating};
    walk(q, q.m_ForceExecuteOrder);
    if (m_IsPause || isRelease()) return;
    walk(q, q.m_OrderEvents);
    trimQueues(q);
}

void GameObject::trimQueues(Queues& q) {
    if (q.m_OrderEvents.capacity() <= kKeptQueueCapacity &&
        q.m_ForceExecuteOrder.capacity() <= kKeptQueueCapacity)
        return;
    if (q.burst) {
        q.burst = false;
        q.quietFrames = 0;
        return;
    }
    if (++q.quietFrames < kQuietFramesBeforeTrim) return;
    q.quietFrames = 0;
    for (auto* queue : {&q.m_OrderEvents, &q.m_ForceExecuteOrder})
        if (queue->empty() && queue->capacity() > kKeptQueueCapacity)
            std::vector<Value>().swap(*queue);
}

void GameObject::walk(Queues& q, std::vector<Value>& queue) {
    std::size_t next = 0;
    std::uint64_t serial = q.clearSerial;
    // One lease for the whole walk, emptied after each record as a lease of its own would be.
    ScratchArgs args;
    try {
        while (next < queue.size() && !isRelease()) {
            prefetchAhead(queue, next);
            struct Empty {
                Args& args;
                ~Empty() { args.clear(); }
            } empty{*args};
            args->push_back(std::move(queue[next++]));
            struct Lease {
                const Args* outer;
                ~Lease() { walkArgs = outer; }
            } lease{std::exchange(walkArgs, &*args)};
            handleEvents(args->front());
            if (q.clearSerial != serial) {  // emptied: go on with what arrived since
                serial = q.clearSerial;
                next = 0;
            }
        }
    } catch (...) {
        // The records not handled yet wait for the next frame.
        const std::size_t handled = q.clearSerial != serial ? 0 : next;
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(handled));
        throw;
    }
    if (queue.size() > kKeptQueueCapacity) q.burst = true;
    queue.clear();
}

void GameObject::getEvent(const Value& event) {
    if (m_LockEvent) {
        if (Misc::willPrint(PRINT_ORDER))
            Misc::print(PRINT_ORDER, getPrintTitle() + " 抛弃接受事件 event=",
                        keys::field(event, keys::orderID()),
                        "order_name=", keys::field(event, keys::name()));
        return;
    }
    if (Misc::willPrint(PRINT_ORDER))
        Misc::print(PRINT_ORDER,
                    getPrintTitle() + " 接受事件 event=", keys::field(event, keys::orderID()),
                    "order_name=", keys::field(event, keys::name()));
    const Value& force = keys::fieldRef(event, keys::forceExecute());
    if (force.isBool() && force.asBool()) {
        queues().m_ForceExecuteOrder.push_back(event);
    } else {
        queues().m_OrderEvents.push_back(event);
    }
}

void GameObject::handleEvents(const Value& event) {
    // Read where it lies: the name is only used before the handler runs.
    const Value& name = keys::fieldRef(event, keys::name(), keys::kNameSlots);
    std::string numberText;
    std::string_view nameText;
    if (name.isText()) {
        nameText = name.textView();
    } else if (name.isNumber()) {
        numberText = name.toText();
        nameText = numberText;
    }
    if (nameText.empty()) {
        if (debugEnabled()) Misc::print(PRINT_ORDER, getPrintTitle() + "order没有名字", event);
        finishEvent(event);
        return;
    }
    const auto* handler = findHandler(methodTable(), name, nameText);
    if (handler == nullptr) {
        if (debugEnabled())
            Misc::print(PRINT_ORDER, getPrintTitle() +
                                         "处理order事件失败：找不到对应的事件名 name=event" +
                                         std::string(nameText));
        finishEvent(event);
        return;
    }
    // The walk's list when it holds this very record; otherwise a list of its own.
    const Args* args = nullptr;
    if (walkArgs && &walkArgs->front() == &event) args = std::exchange(walkArgs, nullptr);
    std::optional<ScratchArgs> own;
    if (!args) {
        own.emplace();
        (*own)->push_back(event);
        args = &**own;
    }
    if (config().debug > 0) {
        (*handler)(*this, *args);
        return;
    }
    try {
        (*handler)(*this, *args);
    } catch (const std::exception& e) {
        Misc::print(PRINT_ERROR, getPrintTitle() + handlerNameOf(methodTable(), handler) +
                                     " failed: " + e.what());
        finishEvent(event);
    } catch (...) {
        Misc::print(PRINT_ERROR,
                    getPrintTitle() + handlerNameOf(methodTable(), handler) + " failed");
        finishEvent(event);
    }
}

void GameObject::finishEvent(const Value& event) { finishOrderOf(event); }

void GameObject::clearEvent() {
    if (!queues_) return;  // nothing queued, no walk to tell
    queues_->m_OrderEvents.clear();
    queues_->m_ForceExecuteOrder.clear();
    ++queues_->clearSerial;
}

namespace {
// The run of an order's action. When it is stopped before its end (its node left the stage and
// was cleaned up, or the node's actions were stopped) it finishes the order then: a tree must
// not wait for an action that will never end.
class OrderActionRun : public platform::Speed {
  public:
    OrderActionRun(platform::ActionPtr inner, float speed, Value event, std::shared_ptr<bool> done)
        : Speed(std::move(inner), speed), event_(std::move(event)), done_(std::move(done)) {}
    void stop() override {
        Speed::stop();
        if (*done_) return;
        *done_ = true;
        // Stopped as the engine goes down after the client's logic ended: no order is left.
        if (!Runtime::hasCurrent()) return;
        finishOrderOf(event_);
    }

  private:
    Value event_;
    std::shared_ptr<bool> done_;
};
}  // namespace

void GameObject::runWithTargetAndFinish(const platform::NodePtr& target,
                                        const platform::ActionPtr& action, const Value& event) {
    if (!target) {
        if (debugEnabled())
            Misc::print(PRINT_ORDER, getPrintTitle() + "没有对应的处理函数 event=", event);
        finishOrderOf(event);
        return;
    }
    if (action && !action->isFinite()) {
        ccerr(getPrintTitle() + "runWithTargetAndFinish: an action without an end cannot finish" +
              orderFields(event));
        finishOrderOf(event);
        return;
    }
    auto done = std::make_shared<bool>(false);
    std::vector<platform::ActionPtr> steps;
    if (action) steps.push_back(action);
    steps.push_back(platform::CallFunc::create([event, done] {
        *done = true;
        finishOrderOf(event);
    }));
    const Value autoRemove = keys::field(event, keys::autoRemove());
    if (autoRemove.isBool() && autoRemove.asBool())
        steps.push_back(platform::CallFunc::createWithNode([](const platform::NodePtr& node) {
            if (node && node->hasMethod("destroy")) node->callMethod("destroy");
        }));
    float rate = 1;
    const Value speed = keys::field(event, keys::speed());
    if (speed.isNumber()) {
        if (std::isfinite(speed.asNumber()) && speed.asNumber() >= 0) {
            rate = static_cast<float>(speed.asNumber());
        } else if (debugEnabled()) {
            Misc::print(PRINT_ERROR, getPrintTitle() + "bad speed", speed);
        }
    }
    try {
        target->runAction(platform::makeAction<OrderActionRun>(
            platform::Sequence::create(std::move(steps)), rate, event, done));
    } catch (const std::exception& e) {
        ccerr(getPrintTitle() + "runWithTargetAndFinish: " + e.what() + orderFields(event));
        if (!*done) finishOrderOf(event);
    }
}

void GameObject::runActionWithFinish(const platform::ActionPtr& action, const Value& event) {
    runWithTargetAndFinish(std::dynamic_pointer_cast<platform::Node>(weak_from_this().lock()),
                           action, event);
}

void GameObject::initGlobalBaseEvent() {
    listenGlobalEvent("global_pause", "eventGlobalPause");
    listenGlobalEvent("global_resume", "eventGlobalResume");
    listenGlobalEvent("global_speed", "eventGlobalSpeed");
}

void GameObject::eventGlobalPause(const Args&) { pause(); }

void GameObject::eventGlobalResume(const Args&) { resume(); }

void GameObject::eventGlobalSpeed(const Args& args) {
    const Value data = args.empty() ? Value() : args[0];
    if (auto sender = data.get("objectID").toInt(); sender && *sender == getObjectID()) return;
    if (auto speed = data.get("speed").toNumber()) changeSpeed(*speed);
}

void GameObject::myRelease() {
    if (isRelease()) return;
    clearEvent();
    turnOffOrder();
    ClientMessage::myRelease();
}

}  // namespace qorble
