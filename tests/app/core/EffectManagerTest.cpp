/*
 * Runs effects, orders and actions frame by frame against a small armature file and three effect
 * rows. A play order is queued on delivery and handled on the manager's next frame, which creates
 * the effect under the parent named by object ID. The order then finishes at once, when the
 * movement completes, or together with an action passed on to the action manager. The
 * configuration, the armature cache and the sprite frame cache are shared by the whole process, so
 * the fixture resets the caches and tests put changed settings back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Config.h"
#include "app/GameInit.h"
#include "app/action/ActionDefine.h"
#include "app/action/ActionManager.h"
#include "app/core/EffectManager.h"
#include "app/core/FrameAnimation.h"
#include "app/manager/ImageManager.h"
#include "app/manager/LoopManager.h"
#include "app/order/Order.h"
#include "app/order/OrderFactory.h"
#include "app/utils/FunctionsEvents.h"
#include "app/utils/Print.h"
#include "platform/ArmatureDataManager.h"
#include "platform/SpriteFrameCache.h"
#include "support/ConfigTables.h"
#include "support/ImageFiles.h"
#include "support/ProbeObject.h"
#include "support/ViewHarness.h"

namespace qorble {
namespace {

using platform::Value;

// "boom": "hit" plays 10 frames once, "spin" loops every 6 frames.
constexpr const char* kBoom = R"({"frameRate": 60, "armatures": [{"name": "boom", "size": [40, 40],
    "movements": [{"name": "hit", "duration": 10}, {"name": "spin", "duration": 6, "loop": true}]}]})";

// Holds its own effect and action managers, so tests can pause, clear or count them without going
// through the shared instances.
class EffectManagerTest : public ::testing::Test {
  protected:
    EffectManagerTest() {
        // Earlier tests may leave armature files loaded; the purge tests count every loaded one.
        platform::ArmatureDataManager::resetShared();
        setPrintSink([this](std::string_view line) { printed.emplace_back(line); });
        // The file has to be in place before an effect is created, because creation is what loads
        // the armature.
        h.media.write("effect/boom.ExportJson", kBoom);
        // Row 3001 plays once at speed 1 and 3002 loops at 0.4. Row 3003 names a file that is not
        // written here, which gives an effect without an armature.
        testsupport::putTable("Effect", {Value::record({{"id", 3001},
                                                        {"path", "effect/boom.ExportJson"},
                                                        {"projectName", "boom"},
                                                        {"scaleX", 2},
                                                        {"scaleY", 3},
                                                        {"speed", 1},
                                                        {"isLoop", 0}}),
                                         Value::record({{"id", 3002},
                                                        {"path", "effect/boom.ExportJson"},
                                                        {"projectName", "boom"},
                                                        {"scaleX", 1},
                                                        {"scaleY", 1},
                                                        {"speed", 0.4},
                                                        {"isLoop", 1}}),
                                         Value::record({{"id", 3003},
                                                        {"path", "effect/missing.ExportJson"},
                                                        {"projectName", "boom"},
                                                        {"speed", 1},
                                                        {"isLoop", 0}})});
        parent = platform::Node::create();
        h.root->addChild(parent);
        // Orders name their parent by number, so the plain node needs an object ID before any
        // order can refer to it.
        parentId = ClientObjectID::extends(parent);
        // Effects with an actionConfig send a second order to this receiver. Pointing it at
        // `actions` lets a test hold that order back by pausing the manager.
        mmo::setReceiverLookup(mmo::Receiver::WarActionManager, [this] { return actions; });
    }
    // Loaded armatures and sprite frames outlive the fixture, and would otherwise be counted by
    // the next test.
    ~EffectManagerTest() override {
        platform::ArmatureDataManager::resetShared();
        platform::SpriteFrameCache::resetShared();
    }

    // An order to the receiver, delivered now (handled on its next frame).
    std::shared_ptr<Order> send(const GameObject& to, std::string_view name, Value data) {
        auto order = Order::create(to.getObjectID(), 0, name, data);
        order->execute();
        return order;
    }
    // Extra pairs are set after the defaults and so replace them: {"effectID", 3002} overrides
    // 3001, and a nil value takes the default away.
    Value playRecord(std::initializer_list<std::pair<platform::Key, Value>> extra) {
        Value record = Value::record({{"effectID", 3001}, {"effectParentID", parentId}});
        for (const auto& [key, value] : extra) record.set(key, value);
        return record;
    }
    // The one effect under the parent; null when there is none.
    std::shared_ptr<FrameAnimation> onlyEffect() const {
        // Returns the first effect found, so a test that plays several has to empty the parent in
        // between.
        for (const auto& child : parent->getChildren())
            if (auto effect = std::dynamic_pointer_cast<FrameAnimation>(child)) return effect;
        return nullptr;
    }
    bool printedLine(std::string_view part) const {
        for (const auto& line : printed)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared first so that it is built before the managers below and destroyed after them.
    testsupport::ViewHarness h;
    std::vector<std::string> printed;
    platform::NodePtr parent;
    ObjectId parentId = 0;
    EffectManagerPtr effects = EffectManager::create();
    ActionManagerPtr actions = ActionManager::create();
};

TEST_F(EffectManagerTest, AnEffectTakesItsRow) {
    auto effect = effects->createEffect(3002);
    ASSERT_NE(effect->getArmature(), nullptr);
    EXPECT_EQ(effect->getArmature()->getParent(), effect.get());
    EXPECT_FLOAT_EQ(effect->getArmature()->getScaleX(), 1);
    EXPECT_FLOAT_EQ(effect->getBaseSpeed(), 0.4);
    EXPECT_EQ(effect->isLoop(), 1);
    EXPECT_EQ(effect->getEffectID().asInt(), 3002);
    EXPECT_TRUE(platform::ArmatureDataManager::shared().isArmatureFileLoaded(
        h.media.dir.path() + "res/effect/boom.ExportJson"));
    // The live effects are keyed by object ID, while the created ones are remembered by row ID as
    // text.
    EXPECT_EQ(effects->getEffects().count(effect->getObjectID()), 1u);
    EXPECT_EQ(effects->getCreatedEffectIds().count("3002"), 1u);

    // Row 3003 exists but its file does not, and 4444 has no row at all. Both give an effect
    // object, not null, so callers can go on using it: it has no armature, a nil effect ID, loop
    // -1, and refuses to play.
    for (int id : {3003, 4444}) {
        auto none = effects->createEffect(id);
        EXPECT_EQ(none->getArmature(), nullptr) << id;
        EXPECT_TRUE(none->getEffectID().isNil());
        EXPECT_EQ(none->isLoop(), -1);
        EXPECT_FALSE(none->playWithConfig(Value::table()));
    }
}

TEST_F(EffectManagerTest, SpeedIsTheSpeedTimesTheBaseOverBaseTime) {
    auto effect = effects->createEffect(3002);
    auto other = effects->createEffect(3001);
    auto speedOf = [](const FrameAnimationPtr& e) {
        return e->getArmatureAnimation()->getSpeedScale();
    };
    EXPECT_FLOAT_EQ(speedOf(effect), 0.4f);
    // With a base time of 2, speed 3 on a row speed of 0.4 gives 3 * 0.4 / 2 = 0.6.
    // getCurrentSpeed still reports the plain 3.
    config().baseTime = 2;
    effect->changeSpeed(3);
    EXPECT_FLOAT_EQ(speedOf(effect), 3 * 0.4f / 2);
    EXPECT_DOUBLE_EQ(effect->getCurrentSpeed(), 3);
    // Back to 1 before the event, so the next results are simply 2 * 0.4 = 0.8 and 2 * 1 = 2.
    config().baseTime = 1;
    functions::dispatchGlobalEvent("global_speed",
                                   {Value::record({{"speed", 2}, {"objectID", 999999}})});
    EXPECT_FLOAT_EQ(speedOf(effect), 0.8f) << "every live effect follows the battle's speed";
    EXPECT_FLOAT_EQ(speedOf(other), 2.0f);
    // An event carrying the effect's own object ID is ignored by that effect. Had it been applied,
    // the speed would have dropped to 0.4.
    functions::dispatchGlobalEvent(
        "global_speed", {Value::record({{"speed", 1}, {"objectID", effect->getObjectID()}})});
    EXPECT_FLOAT_EQ(speedOf(effect), 0.8f) << "not its own";
}

// One row of the table below: which effect to play, how long to step, and whether it should still
// be there.
struct TimeCase {
    const char* name;
    int effectID;
    const char* config;  // "time" of the play configuration; "" for none
    double time;
    // Frames stepped before looking, at 60 to the second.
    int frames;
    bool alive;
};

class EffectTimeTest : public EffectManagerTest, public ::testing::WithParamInterface<TimeCase> {};

// createEffectWithConfig creates, attaches and plays in one call, so the removal clock runs from
// there. Being removed means both released and taken off the parent.
TEST_P(EffectTimeTest, TheTimeDecidesTheRemoval) {
    const TimeCase& c = GetParam();
    Value config = Value::record({{"effectID", c.effectID}, {"parent", Value(parent)}});
    // Time is set only when the case asks for it, so an explicit 0 (remove at once) stays distinct
    // from no time at all, which acts as -1.
    if (std::string(c.config) == "time") config.set("time", c.time);
    auto effect = effects->createEffectWithConfig(config);
    h.stepFrames(c.frames);
    EXPECT_EQ(!effect->isRelease(), c.alive);
    EXPECT_EQ(effect->getParent() != nullptr, c.alive);
}

// The frame counts sit on either side of the expected moment. Half a second is 30 frames, checked
// at 25 and 35; "hit" lasts 10 frames, checked at 8 and 12. The looping row does not complete, so
// it is still there after 200 frames, and -2 keeps even a finished movement in place.
INSTANTIATE_TEST_SUITE_P(Cases, EffectTimeTest,
                         ::testing::Values(TimeCase{"ZeroGoesAtOnce", 3001, "time", 0, 2, false},
                                           TimeCase{"SecondsLater", 3001, "time", 0.5, 25, true},
                                           TimeCase{"SecondsGone", 3001, "time", 0.5, 35, false},
                                           TimeCase{"MinusOneAtCompletion", 3001, "", 0, 12, false},
                                           TimeCase{"MinusOneBeforeCompletion", 3001, "", 0, 8,
                                                    true},
                                           TimeCase{"MinusOneLoopingStays", 3002, "", 0, 200, true},
                                           TimeCase{"MinusTwoNever", 3001, "time", -2, 60, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectManagerTest, AMissingMovementNamePlaysTheIndex) {
    auto effect = effects->createEffect(3002);
    parent->addChild(effect);
    // The index is used only when the name is not found: 1 selects "spin", and a missing index
    // counts as 0, "hit".
    effect->playWithConfig(Value::record({{"name", "nope"}, {"index", 1}, {"time", -2}}));
    EXPECT_EQ(effect->getArmatureAnimation()->getCurrentMovementID(), "spin");
    effect->playWithConfig(Value::record({{"name", "nope"}, {"time", -2}}));
    EXPECT_EQ(effect->getArmatureAnimation()->getCurrentMovementID(), "hit") << "index 0";
    // The armature has two movements, so index 7 selects nothing and playing reports false.
    EXPECT_FALSE(effect->playWithConfig(Value::record({{"index", 7}, {"time", -2}})));
}

TEST_F(EffectManagerTest, AWaitedEffectPlaysOnceAndFinishesBeforeItGoes) {
    auto journal = std::make_shared<testsupport::Journal>();
    auto watch = testsupport::ProbeObject::make(journal, "watch");
    std::vector<bool> aliveAtFinish;
    // Notes whether the effect is still under the parent at the moment the order finishes, which
    // fixes the order of finishing and destroying.
    watch->onCall("onA", [&](auto&, auto&) { aliveAtFinish.push_back(onlyEffect() != nullptr); });
    // Row 3002 loops: waiting plays it once all the same.
    auto order = send(
        *effects, "PlayNormalEffect",
        playRecord({{"effectID", 3002}, {"isWait", true}, {"isAutoRemove", true}, {"time", -1}}));
    // Adding the callback after delivery is early enough, since the order is not handled until the
    // next frame.
    order->addFinishedCallback(watch->getObjectID(), "onA");
    h.stepFrames(1);
    auto effect = onlyEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->getArmatureAnimation()->isLooping());
    EXPECT_FALSE(order->isFinished());
    // Six frames at speed 0.4 take 15 real frames, so 40 leaves ample room for the completion and
    // the removal.
    h.stepFrames(40);  // 6 frames at 0.4
    EXPECT_TRUE(order->isFinished());
    // A single entry also shows that the callback ran exactly once.
    EXPECT_EQ(aliveAtFinish, std::vector<bool>{true}) << "finished while the effect lived";
    EXPECT_EQ(onlyEffect(), nullptr) << "then destroyed";
    EXPECT_TRUE(effects->getEffects().empty());
}

TEST_F(EffectManagerTest, OrdersWhoseEffectCannotPlayFinishAtOnce) {
    struct Case {
        const char* what;
        Value record;
        bool created;
    };
    // `created` tells whether an effect is left under the parent. A movement or armature that is
    // missing still leaves an effect object, whereas a missing ID or parent stops the order before
    // one is made. The last case can play, but finishes at once because nobody waits for it.
    const Case cases[] = {
        {"no movement at the index", playRecord({{"isWait", true}, {"index", 9}}), true},
        {"no armature", playRecord({{"effectID", 3003}, {"isWait", true}}), true},
        {"no effect id", playRecord({{"effectID", Value()}, {"isWait", true}}), false},
        {"parent gone", playRecord({{"effectParentID", 987654}, {"isWait", true}}), false},
        {"not waited for", playRecord({{"isWait", false}}), true},
    };
    for (const Case& c : cases) {
        // Removes the effect of the previous case, which onlyEffect would otherwise find first.
        parent->removeAllChildren();
        auto order = send(*effects, "PlayNormalEffect", c.record);
        h.stepFrames(1);
        EXPECT_TRUE(order->isFinished()) << c.what;
        EXPECT_EQ(onlyEffect() != nullptr, c.created) << c.what;
    }
}

TEST_F(EffectManagerTest, AnActionDrivenEffectWaitsHiddenForItsFirstStep) {
    for (bool autoRemove : {true, false}) {
        parent->removeAllChildren();
        // Index 1 is the looping "spin" and time -2 rules out removal by time, so only the action
        // and isAutoRemove can end this effect.
        auto order = send(*effects, "PlayNormalEffect",
                          playRecord({{"actionConfig", Value::list({"DelayTime", 0.2})},
                                      {"isWait", true},
                                      {"isAutoRemove", autoRemove},
                                      {"time", -2},
                                      {"index", 1}}));
        actions->pause();  // holds the action's order in its queue
        h.stepFrames(1);   // the effect manager makes the effect and sends the action on
        auto effect = onlyEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->isVisible());
        EXPECT_TRUE(effect->isPause());
        h.stepFrames(3);
        // Three frames at normal speed would have moved the animation on, so index 0 shows that
        // the pause holds.
        const int frame = effect->getArmatureAnimation()->getCurrentFrameIndex();
        EXPECT_EQ(frame, 0) << "it waits without moving";
        actions->resume();
        h.stepFrames(1);  // the action manager runs the first step
        EXPECT_TRUE(effect->isVisible());
        EXPECT_FALSE(effect->isPause());
        // "spin" repeats every 6 frames; after three more steps it is partway through, not back at
        // 0.
        h.stepFrames(3);
        EXPECT_NE(effect->getArmatureAnimation()->getCurrentFrameIndex(), frame) << "it moves";
        EXPECT_FALSE(order->isFinished());
        // The delay lasts 0.2 seconds and a few frames of it have passed, so another 0.25 carries
        // it past its end.
        h.stepSeconds(0.25);
        EXPECT_TRUE(order->isFinished()) << "with the action's order";
        EXPECT_EQ(onlyEffect() != nullptr, !autoRemove);
        if (!autoRemove) {
            EXPECT_TRUE(effect->isVisible()) << "left where the action left it";
        }
    }
}

// A delay of 0.5 at speed 2 should take 0.25 seconds. The tolerance of one and a half frames is
// needed because time advances in whole frames.
TEST_F(EffectManagerTest, DelayTimeRunsAtTheOrdersSpeed) {
    auto target = platform::Node::create();
    h.root->addChild(target);
    auto order = send(*actions, "RunNormalAction",
                      Value::record({{"actionConfig", Value::list({"DelayTime", 0.5})},
                                     {"actionTargetID", ClientObjectID::extends(target)},
                                     {"speed", 2}}));
    h.stepFrames(1);
    // Timed from after the frame that handles the order, so the wait in the queue is not counted.
    // The loop gives up after one second, so an order that does not finish fails the check instead
    // of hanging the test.
    const double start = h.director->getTotalTime();
    while (!order->isFinished() && h.director->getTotalTime() - start < 1) h.stepFrames(1);
    EXPECT_NEAR(h.director->getTotalTime() - start, 0.25, 1.5 / 60);
}

TEST_F(EffectManagerTest, RunNormalActionOnTheSceneAndWithoutAnAction) {
    // The text "scene" stands in for an object ID and selects the running scene.
    auto sceneOrder = send(*actions, "RunNormalAction",
                           Value::record({{"actionConfig", Value::list({"DelayTime", 0.1})},
                                          {"actionTargetID", "scene"}}));
    h.stepFrames(1);
    EXPECT_EQ(h.scene->getNumberOfRunningActions(), 1u) << "runs on the running scene";
    h.stepSeconds(0.2);
    EXPECT_TRUE(sceneOrder->isFinished());

    // An unknown name and a failing factory: no action, the target shown, the order finished,
    // the target destroyed as asked.
    config().debug = 2;
    // An action name is looked up with "get" in front, so "Broken" in the configuration reaches
    // this factory.
    mma::registerFactory("getBroken", [](const platform::Args&) -> platform::ActionPtr {
        throw std::runtime_error("broken");
    });
    for (const char* name : {"NoSuchAction", "Broken"}) {
        auto effect = effects->createEffect(3001);
        parent->addChild(effect);
        // Hidden first, so that being visible afterwards proves the manager showed it even though
        // no action ran.
        effect->setVisible(false);
        auto order = send(*actions, "RunNormalAction",
                          Value::record({{"actionConfig", Value::list({name, 1})},
                                         {"actionTargetID", effect->getObjectID()},
                                         {"autoRemove", true}}));
        // The factory's exception has to be caught inside the frame; if it escaped, it would break
        // the loop for everything else being updated.
        EXPECT_NO_THROW(h.stepFrames(2)) << name;
        EXPECT_TRUE(order->isFinished()) << name;
        EXPECT_TRUE(effect->isVisible()) << name;
        EXPECT_TRUE(effect->isRelease()) << name;
    }
    EXPECT_TRUE(printedLine("创建action失败 actionConfig="));
    config().debug = 0;

    // The delay would take a second, so finishing after one frame shows that the missing target
    // ended the order, not the action.
    auto gone = send(*actions, "RunNormalAction",
                     Value::record({{"actionConfig", Value::list({"DelayTime", 1})},
                                    {"actionTargetID", 123456}}));
    h.stepFrames(1);
    EXPECT_TRUE(gone->isFinished()) << "no target: at once";
}

TEST_F(EffectManagerTest, ClearAndUnEnableDropsOrdersAndEffects) {
    auto live = effects->createEffect(3002);
    parent->addChild(live);
    // Delivered but not yet handled: no frame runs before the clear, so this order is still in the
    // queue.
    auto waiting = send(*effects, "PlayNormalEffect", playRecord({{"isWait", true}}));
    // Does three things at once: destroys the live effects and unloads their files, empties the
    // queue, and refuses new orders until unlockEvent. Whoever waits on a dropped order gets no
    // finish from it.
    effects->clearAndUnEnable();
    EXPECT_TRUE(live->isRelease());
    EXPECT_FALSE(platform::ArmatureDataManager::shared().isArmatureFileLoaded(
        h.media.dir.path() + "res/effect/boom.ExportJson"))
        << "the files of its effects unloaded";
    auto later = send(*effects, "PlayNormalEffect", playRecord({{"isWait", true}}));
    h.stepFrames(5);
    EXPECT_FALSE(waiting->isFinished()) << "dropped, never finished";
    EXPECT_FALSE(later->isFinished());
    EXPECT_EQ(onlyEffect(), nullptr);
    effects->unlockEvent();
    // Sent without isWait, so it finishes in the frame that handles it, which is enough to show
    // that orders are accepted again.
    auto again = send(*effects, "PlayNormalEffect", playRecord({}));
    h.stepFrames(1);
    EXPECT_TRUE(again->isFinished());
}

// An effect may outlive the manager that made it. Its lookup then falls back to the shared
// instance, so destroy still has a manager to report to.
TEST_F(EffectManagerTest, AnEffectOfAGoneManagerLeavesTheSharedOne) {
    auto mine = EffectManager::create();
    auto effect = mine->createEffect(3001);
    mine->myRelease();
    mine.reset();
    EXPECT_EQ(&effect->getEffectManager(), &EffectManager::getInstance());
    EXPECT_NO_THROW(effect->destroy());
    EXPECT_TRUE(effect->isRelease());
}

TEST_F(EffectManagerTest, TheImageManagerLoadsTheEmoticonsAndPurges) {
    // Both files are written before the image manager is first asked for, since it loads the
    // emoticon sheet when it is made.
    h.media.write("resource/emotion.plist",
                  R"({"frames": [{"name": "resource/emotion/01.png", "rect": [0, 0, 32, 32]}]})");
    h.media.write("resource/emotion.png", testsupport::pngFile(32, 32));
    ImageManager::getInstance();
    EXPECT_NE(platform::SpriteFrameCache::shared().getSpriteFrameByName("resource/emotion/01.png"),
              nullptr)
        << "made with the emoticon sheet";
    auto effect = effects->createEffect(3001);
    // The purge unloads the armature file although an effect made from it still exists, so the
    // next createEffect has to load it again.
    ImageManager::getInstance().removeUnusedTextures();
    EXPECT_TRUE(platform::ArmatureDataManager::shared().loadedFiles().empty());
    auto next = effects->createEffect(3001);
    EXPECT_NE(next->getArmature(), nullptr) << "registered again when needed";
}

TEST_F(EffectManagerTest, TheLoopsPeriodicPurgeGoesThroughTheImageManager) {
    GameInit::load();
    auto effect = effects->createEffect(3001);
    // Makes sure something is loaded, or the empty list after the purge would prove nothing.
    ASSERT_FALSE(platform::ArmatureDataManager::shared().loadedFiles().empty());
    LoopManager::getInstance().onRemoveUnUsedCache();
    EXPECT_TRUE(platform::ArmatureDataManager::shared().loadedFiles().empty());
}

TEST_F(EffectManagerTest, OtherModulesAddNamedFactories) {
    int made = 0;
    // The factory receives the list without its leading name, so the four entries below arrive as
    // three arguments.
    mma::registerFactory("get101", [&](const platform::Args& args) {
        made = static_cast<int>(args.size());
        return mma::getDelayTime(0.1);
    });
    EXPECT_NE(mma::create(Value::list({"101", 7, Value::list({8, 9}), Value::table()})), nullptr);
    EXPECT_EQ(made, 3);
    // An empty description gives no action, and no exception either.
    EXPECT_EQ(mma::create(Value::table()), nullptr);
    // Durations are multiplied by the base time: 0.5 * 2 = 1 second. It is put back to 1 below
    // because the configuration is shared.
    config().baseTime = 2;
    auto delay = std::dynamic_pointer_cast<platform::FiniteTimeAction>(mma::getDelayTime(0.5));
    ASSERT_NE(delay, nullptr);
    EXPECT_FLOAT_EQ(delay->getDuration(), 1.0f);
    config().baseTime = 1;
}

}  // namespace
}  // namespace qorble
