// Costs of the order framework: orders dispatched through receivers' queues in one frame (each
// handler finishes its order at once; or only takes the record), the same with the orders'
// creation, a long sequence run inside one walk, and the per-frame cost of idle game objects
// with their order queue on.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Runtime.h"
#include "app/order/GameObject.h"
#include "app/order/Order.h"
#include "app/order/OrderManager.h"
#include "app/order/SequenceOrder.h"
#include "platform/Director.h"

namespace qorble {
namespace {

class Receiver : public GameObject {
    PLATFORM_METHODS(Receiver)
  public:
    void eventRunNormalAction(const platform::Args& args) { finishEvent(args[0]); }
    void eventTakeRecord(const platform::Args&) {}
};
PLATFORM_DEFINE_METHODS(Receiver, (GameObject)) {
    t.add("eventRunNormalAction", &Receiver::eventRunNormalAction);
    t.add("eventTakeRecord", &Receiver::eventTakeRecord);
}

constexpr int kOrders = 100000;

struct World {
    World(int receivers) : director(platform::Director::resetForTests()) {
        for (int i = 0; i < receivers; ++i) {
            auto r = std::make_shared<Receiver>();
            r->turnOnOrder();
            all.push_back(std::move(r));
        }
    }
    ~World() { platform::Director::shutdown(); }

    std::vector<std::shared_ptr<Order>> makeOrders(int count,
                                                   std::string_view name = "RunNormalAction") {
        std::vector<std::shared_ptr<Order>> orders;
        orders.reserve(static_cast<std::size_t>(count));
        const platform::Value data = platform::Value::record({{"speed", 1}});
        for (int i = 0; i < count; ++i)
            orders.push_back(Order::create(
                all[static_cast<std::size_t>(i) % all.size()]->getObjectID(), 0, name, data));
        return orders;
    }

    ScopedRuntime runtime;
    platform::Director& director;
    std::vector<std::shared_ptr<Receiver>> all;
};

// Delivery, queueing, handling and finishing of 100,000 ready orders in one frame.
void BM_DispatchOrdersInOneFrame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto orders = world.makeOrders(kOrders);
        state.ResumeTiming();
        for (const auto& order : orders) order->execute();
        world.director.drawFrame();
        state.PauseTiming();
        orders.clear();
        OrderManager::getInstance().removeUnActiveOrder();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}
BENCHMARK(BM_DispatchOrdersInOneFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// Delivery, queueing and handling only: the handler takes the record and leaves the order.
void BM_DeliverOrdersInOneFrame(benchmark::State& state) {
    World world(1);
    for (auto _ : state) {
        state.PauseTiming();
        auto orders = world.makeOrders(kOrders, "TakeRecord");
        state.ResumeTiming();
        for (const auto& order : orders) order->execute();
        world.director.drawFrame();
        state.PauseTiming();
        for (const auto& order : orders) order->myRelease();
        orders.clear();
        OrderManager::getInstance().removeUnActiveOrder();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}
BENCHMARK(BM_DeliverOrdersInOneFrame)->Unit(benchmark::kMillisecond);

// The same with each order's creation and the registry's purge.
void BM_OrderLifeInOneFrame(benchmark::State& state) {
    World world(100);
    for (auto _ : state) {
        auto orders = world.makeOrders(kOrders);
        for (const auto& order : orders) order->execute();
        world.director.drawFrame();
        orders.clear();
        OrderManager::getInstance().removeUnActiveOrder();
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}
BENCHMARK(BM_OrderLifeInOneFrame)->Unit(benchmark::kMillisecond);

// A sequence of 1,000 orders to one receiver: each finish queues the next into the same walk.
void BM_SequenceInOneWalk(benchmark::State& state) {
    World world(1);
    for (auto _ : state) {
        state.PauseTiming();
        auto orders = world.makeOrders(1000);
        auto sequence = SequenceOrder::create({orders.begin(), orders.end()});
        state.ResumeTiming();
        world.all[0]->runOrder(sequence);
        world.director.drawFrame();
        state.PauseTiming();
        orders.clear();
        sequence.reset();
        OrderManager::getInstance().removeUnActiveOrder();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SequenceInOneWalk)->Unit(benchmark::kMicrosecond);

// One frame with idle game objects (order queues on, nothing queued).
void BM_IdleGameObjectsFrame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.director.drawFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IdleGameObjectsFrame)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qorble

BENCHMARK_MAIN();
