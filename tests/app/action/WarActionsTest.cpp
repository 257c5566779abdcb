/*
 * Plays the numbered war actions inside a running battle and checks how long they last, where they
 * move a node, what they show and how they split a hit. ActionBench starts the battle through
 * WarFixture; a config list of id, actor, targets and extra data becomes an order for one node,
 * which the war runs while the test steps time. Base times are divided by the battle speed, so the
 * expected seconds depend on the speed given to the bench. The speech bubble action runs straight
 * on its node and ignores that speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../core/fight/WarFixture.h"
#include "app/action/ActionDefine.h"
#include "app/action/WarActions.h"
#include "app/cache/Cache.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorData.h"
#include "app/core/fight/WarriorHitText.h"
#include "app/order/OrderFactory.h"
#include "app/order/SequenceOrder.h"
#include "platform/ui/ImageView.h"

namespace qorble {
namespace {

using platform::Value;
using platform::Vec2;
using testsupport::WarFixture;

// A battle standing on its result screen at the given speed: attackers in slots 1 and 2,
// defenders in 1 and 3, every unit shown and at rest; and a plain node on the unit layer for
// builders that move an effect.
struct ActionBench {
    // The speed is pushed before the battle reply, and the 3.5 seconds then bring the battle to
    // its result screen.
    explicit ActionBench(int speed) {
        f.pushMaxSpeed(speed);
        f.reply("FIGHT_CHAPTER", 1, WarFixture::battle({}));
        f.h.stepSeconds(3.5);
        spare = platform::Node::create();
        f.map()->ui("Node_fight")->addChild(spare);
        ClientObjectID::extends(spare);
    }
    Value unit(bool isAttack, int slot) {
        return f.war().getWarriorByIndex(isAttack, slot)->getObjectID();
    }
    Value layer(bool isAttack, int slot) {
        return f.war().getWarriorByIndex(isAttack, slot)->getWarriorLayerID();
    }
    // Runs the action config on the node of that id; the seconds until its order finished.
    double run(const Value& config, const Value& nodeID) {
        // Both sides are reset before the order is built, so idle motion or leftovers of the
        // previous run don't mix with the action.
        for (bool isAttack : {true, false})
            for (const auto& [slot, unit] : f.map()->getWarriorList(isAttack)) unit->reset();
        auto order = mmo::createWarActionOrderByTarget("RunNormalAction", config, nodeID);
        f.war().runOrder(order);
        int frames = 0;
        // The cap of 1000 frames, about 16.7 seconds, ends the loop for an order that never
        // finishes; the length then misses its expected value instead of hanging the test.
        while (order->isActive() && frames < 1000) {
            f.h.stepFrames(1);
            ++frames;
        }
        // One step counts as a sixtieth of a second: 24 frames give 0.4.
        return frames / 60.0;
    }

    WarFixture f;
    platform::NodePtr spare;
};

struct Length {
    const char* id;
    int targets;   // first targets of [def 1, def 3, def 1, def 3]
    double base;   // length in base seconds at speed 1
    bool onSpare;  // run on a node of the unit layer rather than the actor's visual layer
};

TEST(WarActions, EveryBuilderLastsItsBaseTimeOverTheBattleSpeed) {
    const std::vector<Length> cases = {
        {"101", 1, 0.8, false},  {"102", 1, 0.5, false}, {"103", 1, 1.5, false},
        {"104", 1, 2.0, false},  {"105", 4, 1.3, false}, {"106", 1, 2.0, false},
        {"107", 1, 0.5, false},  {"108", 2, 0.9, false}, {"1001", 1, 0.3, false},
        {"1003", 1, 0.2, false}, {"201", 1, 1.0, false}, {"202", 1, 1.8, false},
        {"203", 1, 1.8, false},  {"204", 1, 2.4, false}, {"205", 1, 2.2, false},
        {"206", 1, 1.8, false},  {"301", 1, 1.8, true},  {"302", 1, 1.8, true},
        {"303", 1, 0.8, true},   {"304", 1, 2.1, true},  {"305", 1, 1.7, true},
        {"306", 1, 1.5, true},   {"307", 1, 1.5, true},  {"308", 1, 2.5, true},
        {"309", 3, 0.6, true},   {"310", 1, 1.8, true},  {"311", 1, 2.5, true},
        {"401", 1, 1.6, true},   {"402", 1, 1.0, true},  {"403", 1, 1.5, true},
        {"404", 1, 0.6, true},  // index 3
    };
    // Speed 2 halves each length: action 101 with base 0.8 should take 0.4 seconds, give or take
    // two and a half frames.
    ActionBench b(2);
    for (const auto& c : cases) {
        Value targets = Value::table();
        for (int i = 0; i < c.targets; ++i) targets.asTable()->push(b.unit(false, i % 2 ? 3 : 1));
        const Value actor = b.unit(true, 1);
        const Value config =
            Value::list({c.id, actor, targets, Value::record({{"index", 3}, {"soundID", 0}})});
        // Built once directly, so that an id that yields no action stops the test here and isn't
        // timed as a very short order.
        ASSERT_TRUE(mma::create(config)) << c.id;
        const double took =
            b.run(config, c.onSpare ? Value(ClientObjectID::extends(b.spare)) : b.layer(true, 1));
        EXPECT_NEAR(took, c.base / 2, 2.5 / 60) << c.id << " at speed 2";
    }
    EXPECT_NEAR(b.run(Value::list({"DelayTime", 0.4}), b.layer(true, 1)), 0.2, 2.5 / 60);
}

TEST(WarActions, BuildersThatNeedATargetBuildNothingWithoutOne) {
    ActionBench b(1);
    for (const char* id : {"301", "302", "303", "304", "305", "307", "308", "309"})
        EXPECT_FALSE(
            mma::create(Value::list({id, b.unit(true, 1), Value::table(), Value::table()})))
            << id;
    // A jump at a unit that is gone aims at (0, 0) and still plays.
    EXPECT_TRUE(mma::create(Value::list({"201", b.unit(true, 1), Value::list({99999}), Value()})));
    EXPECT_FALSE(mma::create(Value::list({"999", b.unit(true, 1), Value(), Value()})));
}

TEST(WarActions, ActionsAreMirroredForADefendingActor) {
    ActionBench b(1);
    const Vec2 centre = mma::getWarNodePosByWarrior(b.unit(true, 1), "Node_war_effect");
    const Vec2 world = mma::getWarEffectNodeWorldPos();
    struct Case {
        const char* id;
        bool attacker;
        double at;  // base seconds after the start
        bool onSpare;
        float x, y;
    };
    // Mirroring flips the sign of part of the Y offset. For 202 the offset is -45, minus 35 for an
    // attacker and plus 35 for a defender; for 306 it is 75 with 50 treated alike; for 310 it is 0
    // with 150 the other way round.
    const std::vector<Case> cases = {
        {"202", true, 0.8, false, centre.x, centre.y - 80},
        {"202", false, 0.8, false, centre.x, centre.y - 10},
        {"310", true, 0.8, true, world.x, world.y + 150},
        {"310", false, 0.8, true, world.x, world.y - 150},
        {"306", true, 0.8, true, world.x, world.y + 25},
        {"306", false, 0.8, true, world.x, world.y + 125},
    };
    for (const auto& c : cases) {
        const Value actor = b.unit(c.attacker, 1);
        // The target is on the other side, in a slot the bench has filled: defender 3 for an
        // attacker, attacker 2 for a defender.
        const Value target = b.unit(!c.attacker, c.attacker ? 3 : 2);
        auto unit = b.f.war().getWarriorByIndex(c.attacker, 1);
        unit->reset();  // as an attack begins: the idle bob stops
        // The cast gives both branches one pointer type, which the conditional needs.
        auto node =
            c.onSpare ? b.spare : std::static_pointer_cast<platform::Node>(unit->getWarriorLayer());
        auto order = mmo::createWarActionOrderByTarget(
            "RunNormalAction", Value::list({c.id, actor, Value::list({target}), Value::table()}),
            ClientObjectID::extends(node));
        b.f.war().runOrder(order);
        b.f.h.stepSeconds(c.at);
        EXPECT_NEAR(node->getPositionX(), c.x, 0.5) << c.id << " attacker " << c.attacker;
        EXPECT_NEAR(node->getPositionY(), c.y, 0.5) << c.id << " attacker " << c.attacker;
        // The longest of these actions lasts 1.8 at speed 1, so three more seconds let it finish
        // before the next case uses the same node.
        b.f.h.stepSeconds(3);
    }
    EXPECT_EQ(mma::__addByTarget(b.unit(true, 2), 10, 5), 15);
    EXPECT_EQ(mma::__addByTarget(b.unit(false, 3), 10, 5), 5);
    EXPECT_EQ(mma::__addByTarget(Value(), 10, 5), 5) << "a unit that is gone is no attacker";
}

TEST(WarActions, TheAimAngleCountsTheDistancePlusOne) {
    // The expected angles fit the arc cosine of y / (distance + 1) in degrees, taken from 360 when
    // x is negative. For (-3, 4) that is acos(4 / 6) = 48.1897, so 311.8103; for (0, 100) it is
    // acos(100 / 101) = 8.07, not 0. With the added one, (0, 0) divides by 1 and gives 90.
    const std::vector<std::pair<Vec2, double>> cases = {
        {{100, 0}, 90},        {{-100, 0}, 270}, {{0, 100}, 8.0700},       {{0, 300}, 4.6717},
        {{0, -100}, 171.9300}, {{0, 0}, 90},     {{-3, 4}, 360 - 48.1897},
    };
    for (const auto& [delta, angle] : cases)
        EXPECT_NEAR(mma::adjustAngle(delta), angle, 1e-3) << delta.x << "," << delta.y;
}

TEST(WarActions, TheBigSkillPopsUpTheSkillNameAndPortraitOfTheActorsStage) {
    ActionBench b(1);
    Cache::storeTable(
        "MonsterStageConfig",
        Value::record({{"50051", Value::record({{"id", 50051},
                                                {"icon", "resource/war/war_x1.png"},
                                                {"skillNamePath", "resource/war/war_x2.png"}})},
                       {"50052", Value::record({{"id", 50052},
                                                {"icon", "resource/war/war_x3.png"},
                                                {"skillNamePath", ""}})}}));
    auto head = b.f.map()->ui("Node_effect_head");
    auto popUps = [&] {
        std::vector<std::pair<std::string, int>> shown;
        for (const auto& child : head->getChildren())
            if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(child))
                shown.emplace_back(image->getPicture().name, image->getLocalZOrder());
        return shown;
    };
    b.run(Value::list({"106", b.unit(true, 1), Value::table(), Value::table()}),
          b.f.map()->getObjectID());
    using Shown = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(popUps(), (Shown{{"resource/war/war_x1.png", 10}, {"resource/war/war_x2.png", 11}}))
        << "children in depth order: the name above the portrait";
    // The images stay attached after the action, only hidden, which is why the head is emptied
    // before the second run.
    for (const auto& child : head->getChildren())
        EXPECT_FALSE(child->isVisible()) << "each hides again after 1.5";

    head->removeAllChildren();
    // The stage row is found through the WarriorID attribute, so changing it is enough to give
    // this unit another portrait.
    b.f.war().getWarriorByIndex(true, 2)->getWarriorData()->setBaseAttribute("WarriorID", 50052);
    EXPECT_NEAR(b.run(Value::list({"106", b.unit(true, 2), Value::table(), Value::table()}),
                      b.f.map()->getObjectID()),
                2.0, 2.5 / 60)
        << "the pause stays";
    EXPECT_EQ(popUps(), (Shown{{"resource/war/war_x3.png", 10}})) << "no skill name to show";
}

// Records the share each delivery of a packed hit shows.
class HitProbe : public GameObject {
    PLATFORM_METHODS(HitProbe)
  public:
    std::vector<double> shares;
    void eventRefreshAttackPerform(const platform::Args& args) {
        shares.push_back(args[0].get("__play_percent__").asNumber(-1));
        finishEvent(args[0]);
    }
};
PLATFORM_DEFINE_METHODS(HitProbe, (GameObject)) {
    // The order names the event RefreshAttackPerform; it reaches the handler registered under that
    // name with event in front.
    t.add("eventRefreshAttackPerform", &HitProbe::eventRefreshAttackPerform);
}

TEST(WarActions, AMultiHitShowsItsSharesOfTheHitOneStrikeAfterAnother) {
    struct Case {
        const char* id;
        std::vector<double> shares;
        double gap;  // base seconds between strikes
    };
    for (const auto& c : {Case{"401", {0.45, 0.55}, 0.8}, Case{"403", {0.25, 0.35, 0.4}, 0.5}}) {
        ActionBench b(2);
        auto probe = std::make_shared<HitProbe>();
        probe->turnOnOrder();
        auto hit =
            SequenceOrder::create({Order::create(probe->getObjectID(), 0, "RefreshAttackPerform")});
        // The same order is delivered once for every strike, up to three times, so it must be
        // repeatable.
        hit->setRepeat(true);
        // The action receives the hit order by id in its extra data; the target list can stay
        // empty.
        const Value extra = Value::record({{"hitOrderID", hit->getObjectID()}});
        b.f.war().runOrder(mmo::createWarActionOrderByTarget(
            "RunNormalAction", Value::list({c.id, b.unit(true, 1), Value::table(), extra}),
            ClientObjectID::extends(b.spare)));
        for (std::size_t strike = 1; strike <= c.shares.size(); ++strike) {
            // Each check falls just before the next strike is due. For 401 at speed 2 the gap is
            // 0.4: at 0.37 one share has arrived, at 0.77 two. A strike that came a gap early or
            // late would change the count.
            b.f.h.stepSeconds(c.gap / 2 - 0.03);  // at speed 2
            EXPECT_EQ(probe->shares.size(), strike) << c.id;
            b.f.h.stepSeconds(0.03);
        }
        EXPECT_EQ(probe->shares, c.shares) << c.id;
    }
}

TEST(WarActions, TheSpeechBubblePopsEveryThreePlainSecondsAndKeepsItsSide) {
    ActionBench b(3);  // a battle at speed 3 changes nothing
    for (float side : {1.f, -1.f}) {
        auto bubble = platform::Node::create();
        bubble->setScaleX(side);
        b.f.map()->addChild(bubble);
        bubble->runAction(mma::getPassSpeakAction(*bubble));
        b.f.h.stepSeconds(2.95);
        EXPECT_EQ(bubble->getScaleX(), side);
        b.f.h.stepSeconds(0.15);  // 3.1: popped to 1.2, settling
        b.f.h.stepSeconds(0.1);
        EXPECT_NEAR(bubble->getScaleX(), side, 1e-4);
        EXPECT_NEAR(bubble->getScaleY(), 1, 1e-4);
        // The steps so far add up to 3.2, so this one reaches 6.05, just past the second pop.
        b.f.h.stepSeconds(2.85);  // 6.05: just popped again
        EXPECT_LT(std::abs(bubble->getScaleX()), 1.2f);
        EXPECT_EQ(bubble->getScaleX() * side >= 0, true) << "never flips to the other side";
    }
}

}  // namespace
}  // namespace qorble
