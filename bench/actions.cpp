// One frame of the action manager with 10,000 running actions on 1,000 nodes in a scene, a mix
// of what views and battles run: moves, jumps, scales, rotations, fades, tints, eases,
// sequences, spawns and speed wrappers, all endless so that the count stays put.
//
// First the goal figures: the heap bytes one running action costs (everything the manager and
// the actions hold, measured from malloc's own count), and the thread CPU time of a frame,
// medians over several rounds beside a bare loop over 10,000 float tweens and one read of as
// much memory as the actions hold, timed in the same rounds (the second shows how busy the
// machine's caches are). Then the usual benchmark runs.
//
//   bench_actions [--rounds N] [--frames N] [--goals-only]

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/Action.h"
#include "platform/ActionEase.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ActionManager.h"
#include "platform/Director.h"
#include "platform/Node.h"
#include "platform/Scene.h"

namespace {

using namespace platform;

constexpr int kNodes = 1000;
constexpr int kActionsPerNode = 10;
constexpr int kActions = kNodes * kActionsPerNode;

std::vector<ActionPtr> actionsForOneNode(int i) {
    const float d = 0.2f + 0.01f * static_cast<float>(i % 17);
    auto forever = [](std::vector<ActionPtr> steps) {
        return RepeatForever::create(Sequence::create(std::move(steps)));
    };
    return {
        forever({MoveBy::create(d, {10, 0}), MoveBy::create(d, {-10, 0})}),
        forever({JumpBy::create(d * 2, {0, 0}, 20, 2)}),
        forever({ScaleTo::create(d, 1.2f), ScaleTo::create(d, 1.0f)}),
        RepeatForever::create(RotateBy::create(d * 3, 360)),
        forever({FadeTo::create(d, 128), FadeTo::create(d, 255)}),
        forever({TintTo::create(d, {255, 0, 0}), TintTo::create(d, {255, 255, 255})}),
        Speed::create(forever({EaseInOut::create(MoveBy::create(0.4f, {0, 5}), 2),
                               EaseInOut::create(MoveBy::create(0.4f, {0, -5}), 2)}),
                      1.5f),
        forever({Spawn::create(
                     {EaseBackOut::create(ScaleBy::create(d, 1.1f)), RotateBy::create(d, 10)}),
                 Spawn::create({ScaleBy::create(d, 1 / 1.1f), RotateBy::create(d, -10)})}),
        forever({DelayTime::create(d), CallFunc::create([] {}), Show::create()}),
        forever({EaseSineInOut::create(MoveBy::create(d, {3, 3})),
                 EaseExponentialOut::create(MoveBy::create(d, {-3, -3}))}),
    };
}

// The scene with its nodes; runActions() starts the actions on them.
struct World {
    std::shared_ptr<Scene> scene;
    std::vector<std::shared_ptr<Node>> nodes;

    World() {
        Director& director = Director::resetForTests();
        scene = Scene::create();
        director.runWithScene(scene);
        director.drawFrame();
        for (int i = 0; i < kNodes; ++i) {
            nodes.push_back(Node::create());
            scene->addChild(nodes.back());
        }
    }
    void runActions() {
        for (int i = 0; i < kNodes; ++i) {
            for (const ActionPtr& action : actionsForOneNode(i)) nodes[i]->runAction(action);
        }
        Director::getInstance().stepFrames(5);  // past every first step
    }
    ~World() {
        nodes.clear();
        scene.reset();
        Director::shutdown();
    }
};

class ActionsFixture : public benchmark::Fixture {
  public:
    void SetUp(const benchmark::State&) override {
        world_ = std::make_unique<World>();
        world_->runActions();
    }
    void TearDown(const benchmark::State&) override { world_.reset(); }

  protected:
    std::unique_ptr<World> world_;
};

BENCHMARK_F(ActionsFixture, ActionManagerFrame)(benchmark::State& state) {
    ActionManager& manager = Director::getInstance().getActionManager();
    const float dt = Director::getInstance().getDeltaTime();
    for (auto _ : state) manager.update(dt);
    state.counters["actions"] = static_cast<double>(manager.getNumberOfRunningActions());
}

BENCHMARK_F(ActionsFixture, DirectorFrame)(benchmark::State& state) {
    Director& director = Director::getInstance();
    for (auto _ : state) director.drawFrame();
    state.counters["actions"] =
        static_cast<double>(director.getActionManager().getNumberOfRunningActions());
}

// --- goal figures ---------------------------------------------------------------------------

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The floor any action system pays: per action, a time added up, a progress and one float of
// a node written. Same count, same frame time, endless as the actions are.
struct FloatTweens {
    struct Tween {
        float* value;
        float from, delta, duration;
        double elapsed;
    };
    std::vector<float> values = std::vector<float>(kActions, 0.0f);
    std::vector<Tween> tweens;

    FloatTweens() {
        for (int i = 0; i < kActions; ++i) {
            const float d = 0.2f + 0.01f * static_cast<float>(i % 17);
            tweens.push_back({&values[static_cast<std::size_t>(i)], 0, 10, d, 0});
        }
    }
    void update(float dt) {
        for (Tween& tween : tweens) {
            tween.elapsed += dt;
            if (tween.elapsed >= tween.duration) tween.elapsed -= tween.duration;
            *tween.value = tween.from + tween.delta * static_cast<float>(tween.elapsed / tween.duration);
        }
    }
};

// How fast the machine reads memory right now: one load per cache line over as many bytes as
// the running actions hold, read in order.
struct MemoryWalk {
    std::vector<std::uint64_t> words;
    explicit MemoryWalk(std::size_t bytes) : words(bytes / sizeof(std::uint64_t) + 1, 1) {}
    std::uint64_t walk() const {
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < words.size(); i += 64 / sizeof(std::uint64_t)) sum += words[i];
        return sum;
    }
};

// Kept out of line so that callgrind can count just these frames (--toggle-collect).
__attribute__((noinline)) void runActionFrames(ActionManager& manager, float dt, int frames) {
    for (int f = 0; f < frames; ++f) manager.update(dt);
}

__attribute__((noinline)) void runMemoryWalks(const MemoryWalk& memory, int frames) {
    for (int f = 0; f < frames; ++f) benchmark::DoNotOptimize(memory.walk());
}

__attribute__((noinline)) void runTweenFrames(FloatTweens& tweens, float dt, int frames) {
    for (int f = 0; f < frames; ++f) tweens.update(dt);
    benchmark::DoNotOptimize(tweens.values.data());
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double bytesPerRunningAction() {
    World world;
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    world.runActions();
    const std::size_t after = mallinfo2().uordblks;
    const std::size_t running =
        Director::getInstance().getActionManager().getNumberOfRunningActions();
    return static_cast<double>(after - before) / static_cast<double>(running);
}

void printGoals(int rounds, int frames) {
    const double bytes = bytesPerRunningAction();

    World world;
    world.runActions();
    ActionManager& manager = Director::getInstance().getActionManager();
    const float dt = Director::getInstance().getDeltaTime();
    FloatTweens tweens;
    const MemoryWalk memory(static_cast<std::size_t>(bytes * kActions));
    runActionFrames(manager, dt, frames);  // warm
    runTweenFrames(tweens, dt, frames);
    runMemoryWalks(memory, frames);
    std::vector<double> actionMs, tweenMs, memoryMs;
    for (int r = 0; r < rounds; ++r) {
        double start = threadCpuSeconds();
        runActionFrames(manager, dt, frames);
        actionMs.push_back((threadCpuSeconds() - start) * 1e3 / frames);
        start = threadCpuSeconds();
        runTweenFrames(tweens, dt, frames);
        tweenMs.push_back((threadCpuSeconds() - start) * 1e3 / frames);
        start = threadCpuSeconds();
        runMemoryWalks(memory, frames);
        memoryMs.push_back((threadCpuSeconds() - start) * 1e3 / frames);
    }
    const auto [lowA, highA] = std::minmax_element(actionMs.begin(), actionMs.end());
    const auto [lowT, highT] = std::minmax_element(tweenMs.begin(), tweenMs.end());
    const auto [lowM, highM] = std::minmax_element(memoryMs.begin(), memoryMs.end());
    const double a = median(actionMs), t = median(tweenMs), m = median(memoryMs);
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);

    std::printf("%zu running actions on %d nodes; %d rounds of %d frames; load %.1f %.1f %.1f\n",
                manager.getNumberOfRunningActions(), kNodes, rounds, frames, load[0], load[1],
                load[2]);
    std::printf("frame, thread CPU ms: actions %.3f [%.3f .. %.3f], bare float tweens %.3f "
                "[%.3f .. %.3f], ratio %.1f\n",
                a, *lowA, *highA, t, *lowT, *highT, a / t);
    std::printf("reading the actions' %.1f MB once, line by line: %.3f ms [%.3f .. %.3f]\n",
                bytes * kActions / 1e6, m, *lowM, *highM);
    std::printf("goal frame <= 1 ms: %.3f ms (%s)\n", a, a <= 1.0 ? "met" : "NOT met");
    std::printf("goal memory <= 300 bytes a running action: %.0f bytes (%s)\n", bytes,
                bytes <= 300 ? "met" : "NOT met");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 7;
    int frames = 100;
    bool goalsOnly = false;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--goals-only") == 0) {
            goalsOnly = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    printGoals(rounds, frames);
    if (goalsOnly) return 0;
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
