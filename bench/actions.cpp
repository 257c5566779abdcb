// One frame of the action manager with 10,000 running actions on 1,000 nodes in a scene, a mix
// of what views and battles run: moves, jumps, scales, rotations, fades, tints, eases,
// sequences, spawns and speed wrappers, all endless so that the count stays put.

#include <benchmark/benchmark.h>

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

class ActionsFixture : public benchmark::Fixture {
  public:
    void SetUp(const benchmark::State&) override {
        Director& director = Director::resetForTests();
        scene_ = Scene::create();
        director.runWithScene(scene_);
        director.drawFrame();
        for (int i = 0; i < kNodes; ++i) {
            auto node = Node::create();
            scene_->addChild(node);
            for (const ActionPtr& action : actionsForOneNode(i)) node->runAction(action);
        }
        director.stepFrames(5);  // past every first step
    }
    void TearDown(const benchmark::State&) override {
        scene_.reset();
        Director::shutdown();
    }

  protected:
    std::shared_ptr<Scene> scene_;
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

}  // namespace

BENCHMARK_MAIN();
