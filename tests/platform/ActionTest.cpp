/*
 * Runs the kinds of action on real nodes and checks where they end, how many frames they take and,
 * for curves, jumps and speed changes, where they stand on the way. A test attaches an action with
 * runAction, steps the director by frames or until the node is idle, and reads the node back. At
 * 60 frames a second 0.5 s is 30 frames, unless a test sets another interval. Further tests cover
 * reversing and cloning, refused arguments, and what becomes of tags and handles when actions are
 * freed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Action.h"
#include "platform/ActionEase.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ActionProgress.h"
#include "platform/OrbitCamera.h"
#include "platform/ProgressTarget.h"
#include "support/FreshDirector.h"

namespace platform {
namespace {

// A node that also takes a percentage, so it can stand in the scene and be driven by the progress
// actions. The value is public for the tests to set and read directly.
class Bar : public Node, public ProgressTarget {
  public:
    float getPercentage() const override { return percentage; }
    void setPercentage(float p) override { percentage = p; }
    float percentage = 0;
};

// What the tests read off a node after an action.
struct Look {
    // The defaults are the look of an untouched node: expected values are built by changing only
    // the fields an action should change, and Look{} alone means a node in its default state.
    Vec2 position;
    float scaleX = 1, scaleY = 1, rotation = 0;
    int opacity = 255;
    Color3B color;
    bool visible = true;
    float zenith = 0;
};

// The list is positional: its order must follow the fields of Look.
Look lookOf(const Node& n) {
    return {n.getPosition(), n.getScaleX(), n.getScaleY(), n.getRotation(),
            n.getOpacity(),  n.getColor(),  n.isVisible(), n.getOrbitView().zenith};
}

// Positions, scales and angles are reached by float arithmetic and get a tolerance; opacity,
// colour and visibility must match exactly.
void expectLook(const Look& got, const Look& want) {
    EXPECT_NEAR(got.position.x, want.position.x, 1e-3);
    EXPECT_NEAR(got.position.y, want.position.y, 1e-3);
    EXPECT_NEAR(got.scaleX, want.scaleX, 1e-5);
    EXPECT_NEAR(got.scaleY, want.scaleY, 1e-5);
    EXPECT_NEAR(got.rotation, want.rotation, 1e-4);
    EXPECT_EQ(got.opacity, want.opacity);
    EXPECT_EQ(got.color, want.color);
    EXPECT_EQ(got.visible, want.visible);
    EXPECT_NEAR(got.zenith, want.zenith, 1e-4);
}

class ActionTest : public testsupport::FreshDirector {};

TEST_F(ActionTest, EachKindEndsOnItsValueInItsNumberOfFrames) {
    struct Case {
        const char* what;
        std::function<void(Node&)> prepare;
        ActionPtr action;
        int frames;  // at 60 frames a second
        Look end;
    };
    auto at = [](Vec2 p) {
        Look l;
        l.position = p;
        return l;
    };
    auto with = [](std::function<void(Look&)> f) {
        Look l;
        f(l);
        return l;
    };
    auto none = [](Node&) {};
    // Durations turn into frames at 60 a second, so 0.1 s is 6, and an instant still needs the 1
    // frame in which it runs. RotateTo starts from 10 and aims at 270: going up is 260 degrees,
    // going down only 100, so it ends at -90, the same direction. ScaleBy multiplies the prepared
    // scale, 1.5 * 2 = 3. Three toggles within one frame leave a visible node hidden.
    const Case cases[] = {
        {"MoveBy", none, MoveBy::create(0.5f, {30, 40}), 30, at({30, 40})},
        {"MoveTo", [](Node& n) { n.setPosition(5, 5); }, MoveTo::create(1, {100, -20}), 60,
         at({100, -20})},
        {"JumpBy", none, JumpBy::create(0.5f, {60, 0}, 50, 2), 30, at({60, 0})},
        {"JumpTo", [](Node& n) { n.setPosition(-10, 0); }, JumpTo::create(0.25f, {10, 10}, 30, 1),
         15, at({10, 10})},
        {"BezierBy", none, BezierBy::create(1, {{0, 100}, {100, 100}, {100, 0}}), 60, at({100, 0})},
        {"BezierTo", [](Node& n) { n.setPosition(50, 50); },
         BezierTo::create(0.5f, {{0, 100}, {100, 100}, {7, 8}}), 30, at({7, 8})},
        {"ScaleTo", none, ScaleTo::create(0.2f, 2, 3), 12, with([](Look& l) {
             l.scaleX = 2;
             l.scaleY = 3;
         })},
        {"ScaleBy", [](Node& n) { n.setScale(1.5f); }, ScaleBy::create(0.2f, 2), 12,
         with([](Look& l) { l.scaleX = l.scaleY = 3; })},
        {"RotateTo the short way", [](Node& n) { n.setRotation(10); }, RotateTo::create(0.1f, 270),
         6, with([](Look& l) { l.rotation = -90; })},
        {"RotateBy", none, RotateBy::create(0.1f, 450), 6, with([](Look& l) { l.rotation = 450; })},
        {"FadeTo", none, FadeTo::create(0.3f, 100), 18, with([](Look& l) { l.opacity = 100; })},
        {"FadeOut", none, FadeOut::create(0.3f), 18, with([](Look& l) { l.opacity = 0; })},
        {"FadeIn", [](Node& n) { n.setOpacity(0); }, FadeIn::create(1.0f / 6), 10, Look{}},
        {"TintTo", none, TintTo::create(0.5f, {10, 20, 30}), 30, with([](Look& l) {
             l.color = {10, 20, 30};
         })},
        {"TintBy (clamped)",
         [](Node& n) {
             n.setColor({200, 200, 200});
         },
         TintBy::create(0.5f, -100, 0, 90), 30, with([](Look& l) {
             // Per channel: 200 - 100 = 100, 200 + 0 = 200, and 200 + 90 = 290, which is held at
             // 255.
             l.color = {100, 200, 255};
         })},
        {"Hide", none, Hide::create(), 1, with([](Look& l) { l.visible = false; })},
        {"Show", [](Node& n) { n.setVisible(false); }, Show::create(), 1, Look{}},
        {"ToggleVisibility", none, ToggleVisibility::create(), 1,
         with([](Look& l) { l.visible = false; })},
        {"Place", none, Place::create({3, 4}), 1, at({3, 4})},
        {"DelayTime", none, DelayTime::create(0.5f), 30, Look{}},
        // 241/60 as a float is a hair above the sum of 241 float frame times.
        {"DelayTime of 241 frames", none, DelayTime::create(241.0f / 60), 241, Look{}},
        {"Sequence", none,
         Sequence::create(
             {MoveBy::create(0.25f, {10, 0}), Hide::create(), MoveBy::create(0.25f, {0, 10})}),
         30, with([](Look& l) {
             l.position = {10, 10};
             l.visible = false;
         })},
        {"Sequence of instants", none, Sequence::create({Hide::create(), Place::create({1, 2})}), 1,
         with([](Look& l) {
             l.position = {1, 2};
             l.visible = false;
         })},
        {"Spawn", none, Spawn::create({MoveBy::create(0.5f, {10, 0}), RotateBy::create(0.25f, 90)}),
         30, with([](Look& l) {
             // The turn is done after 15 frames, but a Spawn lasts as long as its longest child:
             // 30.
             l.position = {10, 0};
             l.rotation = 90;
         })},
        {"Repeat", none, Repeat::create(MoveBy::create(0.1f, {5, 0}), 3), 18, at({15, 0})},
        {"Repeat of an instant", none, Repeat::create(ToggleVisibility::create(), 3), 1,
         with([](Look& l) { l.visible = false; })},
        {"EaseBackOut", none, EaseBackOut::create(MoveTo::create(0.5f, {100, 0})), 30,
         at({100, 0})},
        {"EaseElasticIn", none, EaseElasticIn::create(MoveBy::create(0.5f, {100, 0})), 30,
         at({100, 0})},
        {"EaseBackIn over a Spawn", none,
         EaseBackIn::create(
             Spawn::create({JumpTo::create(0.5f, {40, 0}, 50, 1), ScaleTo::create(0.5f, 2)})),
         30, with([](Look& l) {
             // The curve goes below 0 on the way but ends at 1, so both children reach their own
             // end values.
             l.position = {40, 0};
             l.scaleX = l.scaleY = 2;
         })},
        {"Speed", none, Speed::create(MoveBy::create(1, {60, 0}), 2), 30, at({60, 0})},
        {"OrbitCamera", none, OrbitCamera::create(0.5f, 1, 0, 0, 180, 0, 0), 30,
         with([](Look& l) { l.zenith = 180; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = addNode();
        // The start values must be set before the action starts, as the relative kinds and
        // RotateTo work from what the node has then.
        c.prepare(*node);
        node->runAction(c.action);
        EXPECT_EQ(framesUntilIdle(*node), c.frames);
        expectLook(lookOf(*node), c.end);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, ProgressActionsDriveAProgressTargetOnly) {
    auto bar = std::make_shared<Bar>();
    bar->percentage = 20;
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(0.5f, 80));
    director->stepFrames(15);
    EXPECT_NEAR(bar->percentage, 50, 1e-3);
    EXPECT_EQ(framesUntilIdle(*bar), 15);
    EXPECT_FLOAT_EQ(bar->percentage, 80);

    // Reversed, the action runs from 90 down to 10, by 80 / 30 a frame. Its start value comes from
    // the action and not from the bar, which stands at 80.
    bar->runAction(ProgressFromTo::create(0.5f, 10, 90)->reverse());
    director->stepFrames(1);
    EXPECT_NEAR(bar->percentage, 90 - 80.0f / 30, 1e-3);
    framesUntilIdle(*bar);
    EXPECT_FLOAT_EQ(bar->percentage, 10);

    auto plain = addNode();  // not a progress target: the action only takes its time
    plain->runAction(ProgressTo::create(0.5f, 80));
    EXPECT_EQ(framesUntilIdle(*plain), 30);
}

TEST_F(ActionTest, JumpArcsPeakAtHalfOfEachJump) {
    auto node = addNode();
    node->runAction(JumpBy::create(1, {120, 0}, 50, 2));
    std::vector<float> heights;
    for (int frame = 0; frame < 60; ++frame) {
        director->drawFrame();
        // heights[i] is the height after frame i + 1, so index 14 is frame 15.
        heights.push_back(node->getPositionY());
    }
    // Frame 15 is a quarter of the time: the top of the first arc; frame 30 lands.
    EXPECT_NEAR(heights[14], 50, 1e-3);
    EXPECT_NEAR(node->getPositionX(), 120, 1e-3);
    EXPECT_NEAR(heights[29], 0, 1e-3);
    EXPECT_NEAR(heights[44], 50, 1e-3);
    for (float h : heights) EXPECT_LE(h, 50 + 1e-3);
    // At frame 7 the first 30-frame jump is f = 7 / 30 = 0.2333 through; the parabola 4 * 50 * f *
    // (1 - f) gives about 35.8.
    EXPECT_NEAR(heights[6], 50 * 4 * 0.2333333f * (1 - 0.2333333f), 1e-2);  // t = 7/60
}

TEST_F(ActionTest, ByActionsStackAndToActionsLandOnTheirPoint) {
    auto node = addNode();
    node->runAction(MoveBy::create(0.5f, {30, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 30}));
    director->stepFrames(10);
    // A By action adds its own steps to wherever the node is, so the two moves and this shift add
    // up: x = 30 + 100, y = 30. An action that wrote its start plus its progress would undo the
    // shift.
    node->setPosition(node->getPosition() + Vec2{100, 0});  // moved from outside meanwhile
    framesUntilIdle(*node);
    EXPECT_NEAR(node->getPositionX(), 130, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);

    node->runAction(MoveTo::create(0.5f, {0, 0}));
    director->stepFrames(10);
    // A To action ends on its fixed point whatever happened in between, so this jump leaves no
    // trace at the end.
    node->setPosition(500, 500);
    framesUntilIdle(*node);
    EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));
}

TEST_F(ActionTest, EaseCurvesAtKnownPoints) {
    struct Case {
        EaseCurve curve;
        float t, parameter, expected;
    };
    // The power curves: 0.5 ^ 2 = 0.25, 0.25 ^ (1 / 2) = 0.5, and InOut at 0.25 is half of In at
    // 0.5, so 0.125. The back, elastic and exponential Out rows mirror their In rows as 1 - In(1 -
    // t), for example 1 - 0.03125 = 0.96875. SineInOut and ExponentialInOut at 0.25 are again half
    // of their In value at 0.5.
    const Case cases[] = {
        {EaseCurve::In, 0.5f, 2, 0.25f},
        {EaseCurve::Out, 0.25f, 2, 0.5f},
        {EaseCurve::InOut, 0.25f, 2, 0.125f},
        {EaseCurve::InOut, 0.75f, 2, 0.875f},
        {EaseCurve::BackIn, 0.5f, 0, -0.0876975f},
        {EaseCurve::BackOut, 0.5f, 0, 1.0876975f},
        {EaseCurve::BackInOut, 0.5f, 0, 0.5f},
        {EaseCurve::ElasticIn, 0.5f, 0.3f, -0.015625f},
        {EaseCurve::ElasticOut, 0.5f, 0.3f, 1.015625f},
        {EaseCurve::ElasticInOut, 0.5f, 0.3f, 0.5f},
        {EaseCurve::SineIn, 0.5f, 0, 1 - std::sqrt(0.5f)},
        {EaseCurve::SineOut, 0.5f, 0, std::sqrt(0.5f)},
        {EaseCurve::SineInOut, 0.25f, 0, 0.5f * (1 - std::sqrt(0.5f))},
        {EaseCurve::ExponentialIn, 0.5f, 0, 0.03125f},
        {EaseCurve::ExponentialOut, 0.5f, 0, 0.96875f},
        {EaseCurve::ExponentialInOut, 0.25f, 0, 0.015625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        EXPECT_NEAR(easeValue(c.curve, c.t, c.parameter), c.expected, 1e-5);
        // Both ends are compared exactly, so that an eased action starts and lands where the plain
        // one does. Rows whose parameter is 0 are asked with 0.3 here.
        EXPECT_EQ(easeValue(c.curve, 0, c.parameter == 0 ? 0.3f : c.parameter), 0.0f);
        EXPECT_EQ(easeValue(c.curve, 1, c.parameter == 0 ? 0.3f : c.parameter), 1.0f);
    }

    // Through a running action: half the time of a rate-2 ease-in is a quarter of the way.
    auto node = addNode();
    node->runAction(EaseIn::create(MoveTo::create(1, {100, 0}), 2));
    director->stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    // A back ease dips below the start before it goes.
    auto back = addNode();
    back->runAction(EaseBackIn::create(MoveBy::create(1, {100, 0})));
    director->stepFrames(30);
    // This is -0.0876975 of 100, the BackIn row above.
    EXPECT_NEAR(back->getPositionX(), -8.76975f, 1e-3);

    // A rate of 0, a missing inner action and an inner action without an end are refused at
    // creation: easing remaps progress over a duration, and an endless action has none.
    EXPECT_THROW(EaseIn::create(MoveBy::create(1, {}), 0), std::invalid_argument);
    EXPECT_THROW(EaseElasticOut::create(nullptr), std::invalid_argument);
    EXPECT_THROW(EaseSineIn::create(RepeatForever::create(DelayTime::create(1))),
                 std::invalid_argument);
}

TEST_F(ActionTest, AnEaseThatOvershootsCarriesTheLastChildOfASequencePastItsEnd) {
    auto node = addNode();
    node->runAction(EaseElasticOut::create(
        Sequence::create({MoveBy::create(0.25f, {50, 0}), MoveBy::create(0.25f, {50, 0})})));
    float highest = 0;
    // An eased progress of 1.25 is 0.625 s into a 0.5 s sequence. The second move began at 0.25 s
    // and is then 1.5 of its way along, giving 50 + 75 = 125. Were progress held at 1, the highest
    // x would be 100.
    for (int frame = 0; frame < 30; ++frame) {
        director->drawFrame();
        highest = std::max(highest, node->getPositionX());
    }
    EXPECT_GT(highest, 110);  // the curve peaks near 1.25 early on
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
}

TEST_F(ActionTest, SpeedChangesTheTimingOfARunningSequence) {
    auto node = addNode();
    int calledAtFrame = 0;
    auto speed = Speed::create(
        Sequence::create({MoveBy::create(1, {60, 0}), CallFunc::create([&] {
                              calledAtFrame = static_cast<int>(director->getFrameCount());
                          })}),
        1);
    node->runAction(speed);
    const auto start = director->getFrameCount();
    director->stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    speed->setSpeed(2);  // the remaining half second of action time takes 15 frames
    // 30 frames at speed 1 and 14 at speed 2 give 30 + 28 = 58; the 15th supplies the last 2 and
    // also the call, on frame 45 of the run.
    director->stepFrames(14);
    EXPECT_EQ(calledAtFrame, 0);
    EXPECT_NEAR(node->getPositionX(), 58, 1e-3);
    director->stepFrames(1);
    EXPECT_EQ(calledAtFrame - static_cast<int>(start), 45);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);

    auto held = Speed::create(MoveBy::create(1, {60, 0}), 0);
    node->runAction(held);
    director->stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_THROW(held->setSpeed(-1), std::invalid_argument);
    EXPECT_THROW(held->setSpeed(NAN), std::invalid_argument);
}

TEST_F(ActionTest, SequenceHandsTheRestOfAFrameToTheNextChild) {
    // 0.1 s is 6 frames; with a 1/40 s frame (0.025) the first move ends inside the 4th frame.
    director->setAnimationInterval(0.025);
    auto node = addNode();
    node->runAction(
        Sequence::create({MoveBy::create(0.09f, {9, 0}), MoveBy::create(0.1f, {0, 10})}));
    director->stepFrames(4);  // 0.1 s: 0.09 for the first, 0.01 into the second
    EXPECT_NEAR(node->getPositionX(), 9, 1e-3);
    // 0.01 s of the second move's 0.1 s is a tenth of 10. Without the hand-over inside the frame y
    // would still be 0 here.
    EXPECT_NEAR(node->getPositionY(), 1, 1e-3);
}

TEST_F(ActionTest, RepeatForeverCarriesTimeOverAndNeverEnds) {
    auto node = addNode();
    int runs = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] { ++runs; })})));
    // One second holds ten rounds of 0.1 s, the tenth call falling in frame 60. Time lost between
    // rounds would make the count fall short; the looser tolerance on x leaves room for float
    // error.
    director->stepFrames(60);
    EXPECT_EQ(runs, 10);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // The idle bob of a battle unit: up and down around its place, at the battle's speed.
    auto unit = addNode();
    auto bob = Speed::create(RepeatForever::create(Sequence::create(
                                 {EaseInOut::create(MoveTo::create(0.4f, {0, 5}), 2),
                                  EaseInOut::create(MoveTo::create(0.4f, {0, -5}), 2)})),
                             2);
    unit->runAction(bob);
    director->stepFrames(12);  // 0.4 s of action time at speed 2
    EXPECT_NEAR(unit->getPositionY(), 5, 1e-3);
    director->stepFrames(12);
    EXPECT_NEAR(unit->getPositionY(), -5, 1e-3);
}

TEST_F(ActionTest, ReverseAndClone) {
    struct Case {
        const char* what;
        ActionPtr action;
        Vec2 afterBoth;  // running the action, then its reverse, from (0, 0)
    };
    const Case cases[] = {
        {"MoveBy", MoveBy::create(0.1f, {10, 5}), {0, 0}},
        {"JumpBy", JumpBy::create(0.1f, {10, 5}, 20, 2), {0, 0}},
        {"BezierBy", BezierBy::create(0.1f, {{0, 10}, {10, 10}, {10, 0}}), {0, 0}},
        // Forward ends on the place; the reverse places first, then moves back.
        {"Sequence",
         Sequence::create({MoveBy::create(0.1f, {10, 0}), Place::create({3, 3})}),
         {-7, 3}},
        {"Spawn",
         Spawn::create({MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.05f, {0, 4})}),
         {0, 0}},
        {"Repeat", Repeat::create(MoveBy::create(0.05f, {2, 0}), 3), {0, 0}},
        {"Ease", EaseIn::create(MoveBy::create(0.1f, {10, 0}), 3), {0, 0}},
        {"Speed", Speed::create(MoveBy::create(0.1f, {10, 0}), 3), {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = addNode();
        node->runAction(c.action);
        framesUntilIdle(*node);
        // The reverse starts from where the forward run ended. In the Sequence case that is (3,
        // 3): reversed, Place sets (3, 3) again and the move then takes x to 3 - 10 = -7.
        node->runAction(c.action->reverse());
        framesUntilIdle(*node);
        EXPECT_NEAR(node->getPositionX(), c.afterBoth.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.afterBoth.y, 1e-3);
        // A clone runs on its own, even beside the original.
        auto other = addNode();
        other->runAction(c.action->clone());
        node->runAction(c.action);
        framesUntilIdle(*other);
        EXPECT_NE(other->getPosition(), (Vec2{0, 0}));
    }
    // An absolute target says nothing of where the node came from, so it has no reverse, and a
    // Sequence holding such a child has none either.
    EXPECT_THROW(MoveTo::create(1, {})->reverse(), std::logic_error);
    EXPECT_THROW(Sequence::create({MoveBy::create(1, {}), ScaleTo::create(1, 2)})->reverse(),
                 std::logic_error);
    auto fadeIn = FadeIn::create(1);
    EXPECT_NE(std::dynamic_pointer_cast<FadeOut>(fadeIn->reverse()), nullptr);
}

TEST_F(ActionTest, BadArgumentsAreRejected) {
    EXPECT_THROW(MoveBy::create(-1, {}), std::invalid_argument);
    EXPECT_THROW(DelayTime::create(INFINITY), std::invalid_argument);
    EXPECT_THROW(Sequence::create({MoveBy::create(1, {}), nullptr}), std::invalid_argument);
    EXPECT_THROW(Spawn::create({RepeatForever::create(DelayTime::create(1))}),
                 std::invalid_argument);
    EXPECT_THROW(Repeat::create(nullptr, 2), std::invalid_argument);
    EXPECT_THROW(Speed::create(nullptr, 1), std::invalid_argument);
    auto node = addNode();
    EXPECT_THROW(node->runAction(nullptr), std::invalid_argument);
    auto move = MoveBy::create(1, {1, 0});
    node->runAction(move);
    // A running action is tied to its node, so this is misuse of a valid action: logic_error,
    // where bad arguments give invalid_argument.
    EXPECT_THROW(addNode("other")->runAction(move), std::logic_error);  // run a clone instead
    EXPECT_EQ(Sequence::create({})->getDuration(), 0.0f);
}

TEST_F(ActionTest, TagsBelongToTheirActionOnly) {
    // Tags sit in a table beside the actions: each action reads back its own, children of a
    // composite included, and a freed action leaves nothing for the next one made.
    auto first = MoveBy::create(1, {1, 0});
    auto second = MoveBy::create(1, {0, 1});
    auto sequence = Sequence::create({first, second});
    EXPECT_EQ(first->getTag(), Action::kInvalidTag);
    first->setTag(7);
    second->setTag(-5);
    sequence->setTag(0);
    EXPECT_EQ(first->getTag(), 7);
    EXPECT_EQ(second->getTag(), -5);
    EXPECT_EQ(sequence->getTag(), 0);
    EXPECT_EQ(sequence->getActions()[0]->getTag(), 7);
    second->setTag(Action::kInvalidTag);
    EXPECT_EQ(second->getTag(), Action::kInvalidTag);
    EXPECT_EQ(sequence->clone()->getTag(), Action::kInvalidTag);  // tags are not cloned

    // Each round frees a tagged action and makes another of the same kind. A tag left behind in
    // the table would show on the new action if it got the same address, and many rounds make such
    // a reuse likelier.
    for (int round = 0; round < 100; ++round) {
        auto tagged = DelayTime::create(1);
        tagged->setTag(round);
        // Only compared, never followed, once the action is gone: it lets a failure message tell
        // whether the address was reused.
        const Action* address = tagged.get();
        tagged.reset();
        // Freed blocks are handed out again first: the same size may land on the same place.
        auto next = DelayTime::create(1);
        EXPECT_EQ(next->getTag(), Action::kInvalidTag) << (next.get() == address);
    }
}

TEST_F(ActionTest, HandlesTakenOnAnotherThreadWhileActionsRun) {
    // An action's count shares a word with the flags its frames change: handles taken and
    // dropped on another thread meanwhile must neither free the tree early nor keep it.
    auto token = std::make_shared<int>(0);
    // After token.reset() the only strong hold is the copy in the call's lambda, so watch tells
    // whether the action tree still lives.
    std::weak_ptr<int> watch = token;
    auto node = addNode();
    // One round lasts a single frame, so the steps keep ending the sequence and starting it again
    // while the other thread takes handles.
    auto forever = RepeatForever::create(Sequence::create(
        {MoveBy::create(1.0f / 60, {1, 0}), CallFunc::create([token] {}), Show::create()}));
    token.reset();
    node->runAction(forever);
    std::atomic<bool> stop{false};
    std::thread other([&] {
        while (!stop.load()) {
            for (int i = 0; i < 100; ++i) {
                auto inner = forever->getInnerAction();
                // auto copies the vector, so a handle to every child is taken and dropped each
                // time round.
                auto steps = std::static_pointer_cast<Sequence>(inner)->getActions();
            }
        }
    });
    director->stepFrames(300);
    stop = true;
    // The thread must have ended before the checks below, as a handle it still held would keep the
    // tree alive.
    other.join();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    // The manager's hold went with stopAllActions; this handle is the last.
    forever.reset();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace platform
