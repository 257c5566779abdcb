/*
 * Builds the timed sequences that move battle units, fly effects and land hits. registerWarActions
 * wraps each row of a static builder table as an `mma` factory taking actor, targets and extra
 * data, so mma::create reaches them by name. Unit paths use the coordinates of the unit layer's
 * parent, while effect paths use world points. Builders read positions when the action is built,
 * except inside callbacks, which look units up again when their step runs. Hits are callbacks too:
 * they store a share in the hit order named by the extra data and execute it again.
 */
#include "app/action/WarActions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "app/Config.h"
#include "app/action/ActionDefine.h"
#include "app/cache/Cache.h"
#include "app/core/BaseUI.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarMap.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorData.h"
#include "app/core/fight/WarriorHitText.h"
#include "app/manager/AudioManager.h"
#include "app/order/Order.h"
#include "app/order/OrderContainer.h"
#include "platform/ActionEase.h"
#include "platform/ActionInstant.h"
#include "platform/ActionInterval.h"
#include "platform/ui/ImageView.h"

namespace qorble::mma {

using platform::ActionPtr;
using platform::Args;
using platform::NodePtr;
using platform::Value;
using platform::Vec2;
using namespace platform;  // the action classes

namespace {

// Durations in the builders are base seconds; this applies BASE_TIME once, so a value passed here
// must not be scaled already.
float seconds(double base) { return static_cast<float>(getBaseTime(base)); }
float warSpeed() { return static_cast<float>(WarController::getInstance().getCurrentSpeed()); }

ActionPtr pause(double base) { return DelayTime::create(seconds(base)); }
ActionPtr seq(std::vector<ActionPtr> steps) { return Sequence::create(std::move(steps)); }
ActionPtr together(std::vector<ActionPtr> steps) { return Spawn::create(std::move(steps)); }
ActionPtr call(std::function<void()> f) { return CallFunc::create(std::move(f)); }
ActionPtr callOnNode(std::function<void(Node&)> f) {
    // The function is moved into the callback because the action outlives the builder that made
    // it.
    return CallFunc::createWithNode([f = std::move(f)](const NodePtr& node) {
        if (node) f(*node);
    });
}
// A jump of height 50, once.
ActionPtr jumpTo(double base, Vec2 point) { return JumpTo::create(seconds(base), point, 50, 1); }
// An ease-in (rate 1.5) move to the point.
ActionPtr flyTo(double base, Vec2 point) {
    return EaseIn::create(MoveTo::create(seconds(base), point), 1.5f);
}

// Units are looked up by id at each use rather than held, so a unit can be gone by the time a step
// runs and callers must test for null.
std::shared_ptr<Warrior> unitOf(const Value& id) {
    return functions::getObjectByIDAs<Warrior>(id.asInt());
}
bool isAttacker(const Value& unitID) {
    auto unit = unitOf(unitID);
    // A unit that is not found counts as a defender, which also decides the sign in __addByTarget
    // and the 180 degrees of sideRotation.
    return unit && unit->isAttack();
}
// The rotation of an effect turned by its actor's side.
float sideRotation(const Value& actorID) { return isAttacker(actorID) ? 0.f : 180.f; }

Vec2 worldOf(const Node& node) {
    const Node* parent = node.getParent();
    // A node's position is relative to its parent; without a parent it already is the world
    // position.
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}
// A world point in the coordinates of the node's parent.
Vec2 intoParentOf(const Node& node, Vec2 world) {
    const Node* parent = node.getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

std::vector<Value> targetsOf(const Value& list) {
    if (const auto& table = list.asTable()) return table->array();
    return {};
}
// The first target id; none for an empty list (a position of (0, 0)).
Value firstOf(const Value& list) {
    const auto& table = list.asTable();
    return table && table->length() > 0 ? table->at(1) : Value();
}

// The actor's jump to the effect centre: 80 below it for an attacker, 10 for a defender.
Vec2 centreStop(const Value& actorID, Vec2 centre, double x) {
    return {static_cast<float>(x), centre.y - (isAttacker(actorID) ? 80.f : 10.f)};
}
// Just in front of the first target: 50 short of its layer, on the actor's side.
Vec2 inFront(const Value& actorID, const Value& targetID) {
    const Vec2 end = getWarriorLayerEndPos(actorID, targetID);
    // With the target's layer at y 400, an attacker stops at 350 and a defender at 450.
    return {end.x, static_cast<float>(__addByTarget(actorID, end.y, -50))};
}

ActionPtr scaleTo(const Value& actorID, double base, double s) {
    return getScaleToAction(actorID, base, s);
}
// Jump to the centre's stop while scaling up to 1.5 and back to 1.3.
ActionPtr jumpInScaled(const Value& actorID, Vec2 point) {
    // The two halves run side by side and both last 0.5: the scaling is 0.25 + 0.25. Changing one
    // duration means changing the other to keep the landing in step.
    return together(
        {jumpTo(0.5, point), seq({scaleTo(actorID, 0.25, 1.5), scaleTo(actorID, 0.25, 1.3)})});
}
ActionPtr jumpHome(const Value& actorID) {
    return together({jumpTo(0.3, getWarriorLayerInitPos(actorID)), scaleTo(actorID, 0.3, 1)});
}
// 201's approach: an ease back-in on the jump in front of the target, scaling back to 1.
ActionPtr approach(const Value& actorID, const Value& targetID) {
    return EaseBackIn::create(
        together({jumpTo(0.5, inFront(actorID, targetID)), scaleTo(actorID, 0.5, 1)}));
}

// Plays animation 0 of an effect node with its row's loop setting; nothing on other nodes.
ActionPtr startAnimation() {
    return callOnNode([](Node& node) {
        if (auto* effect = dynamic_cast<FrameAnimation*>(&node)) effect->playWithIndex(0);
    });
}
ActionPtr flipX(float factor) {
    // Multiplies the scale the node has when the step runs, so its size is kept and a second flip
    // by -1 restores it.
    return callOnNode([factor](Node& node) { node.setScaleX(node.getScaleX() * factor); });
}
ActionPtr placeAtActorEffect(const Value& actorID) {
    return callOnNode(
        [actorID](Node& node) { node.setPosition(getTraceEffectPosByTargetID(actorID)); });
}
ActionPtr aimAt(const Value& actorID, const Value& targetID) {
    // The angle is fixed when the action is built; the zero duration makes the turn a single step.
    return RotateTo::create(0, static_cast<float>(getAdjustAngle(actorID, targetID)));
}
ActionPtr shareStrike(const Value& extra, double share) {
    // The extra data and the share are captured by value, as the strike happens long after the
    // builder has returned.
    return callOnNode([extra, share](Node& node) {
        playEffectWithSound(node.sharedNode(), extra);
        performHitWithHPPercent(extra, share);
    });
}
// Each pair is {share of the hit, wait after it}. For {{0.45, 0.8}, {0.55, 0.8}} the strikes land
// at 0 and 0.8 and the sequence ends at 1.6. The shares of one hit should add up to 1.
ActionPtr shares(const Value& extra, std::initializer_list<std::pair<double, double>> strikes) {
    std::vector<ActionPtr> steps;
    for (auto [share, wait] : strikes) {
        steps.push_back(shareStrike(extra, share));
        steps.push_back(pause(wait));
    }
    return seq(std::move(steps));
}

// --- builders -------------------------------------------------------------------------------

using Builder =
    std::function<ActionPtr(const Value& actor, const Value& targets, const Value& extra)>;

ActionPtr afterPauses(const Value& actor, double extraPause) {
    // The waits let the hits play before the unit shrinks back: with an extra pause of 1.5 the
    // whole takes 0.2 + 1.5 + 0.3 = 2 base seconds.
    return seq({pause(0.2), pause(extraPause), scaleTo(actor, 0.3, 1)});
}

// The pop-ups and the global effect run on nodes of their own, so this sequence does not wait for
// them by itself. The closing pause of 2 covers the pop-ups, whose steps add up to 1.5 base
// seconds.
ActionPtr get106(const Value& actor, const Value&, const Value& extra) {
    return seq({call([actor, extra] {
                    createSkillName(actor, {-30, 40});
                    createRoleIcon(actor, {0, 250});
                    playGlobalEffect(extra);
                }),
                pause(2)});
}

ActionPtr get107(const Value& actor, const Value&, const Value&) {
    const Vec2 centre = getWarNodePosByWarrior(actor, "Node_war_effect");
    return seq({jumpInScaled(actor, centreStop(actor, centre, centre.x)), Show::create(),
                startAnimation()});
}

using Builder =
    std::function<ActionPtr(const Value& actor, const Value& targets, const Value& extra)>;

// 202 and its kin: into the centre's stop at x, a pause, home.
ActionPtr centreTrip(const Value& actor, double x, double wait) {
    // Stop and home are both fixed at build time. A trip with a wait of 1.0 takes 0.5 + 1.0 + 0.3
    // = 1.8 base seconds.
    const Vec2 centre = getWarNodePosByWarrior(actor, "Node_war_effect");
    return seq({jumpInScaled(actor, centreStop(actor, centre, x)), pause(wait), jumpHome(actor)});
}

ActionPtr get202(const Value& actor, const Value&, const Value&) {
    return centreTrip(actor, getWarNodePosByWarrior(actor, "Node_war_effect").x, 1.0);
}

// 203 and 205: the trip to the centre's height under the first target.
Builder targetTrip(double wait) {
    // Returns a builder that remembers the wait, so one body serves both table rows. Only x comes
    // from the target; the height is still the centre's stop.
    return [wait](const Value& actor, const Value& targets, const Value&) {
        return centreTrip(actor, getWarriorLayerEndPos(actor, firstOf(targets)).x, wait);
    };
}

ActionPtr get204(const Value& actor, const Value& targets, const Value&) {
    // After the approach the unit swings from 0 to -45, to 45 and back to 0 degrees. The middle
    // swing covers 90 degrees in 0.8 and the outer ones 45 in 0.4, so the average pace is the
    // same. The last one must end at 0, or the unit would jump home tilted.
    return seq({approach(actor, firstOf(targets)),
                EaseOut::create(RotateTo::create(seconds(0.4), -45), 1.5f),
                EaseInOut::create(RotateTo::create(seconds(0.8), 45), 1.5f),
                EaseIn::create(RotateTo::create(seconds(0.4), 0), 1.5f),
                jumpTo(0.3, getWarriorLayerInitPos(actor))});
}

// Effect paths put screen positions on their node (its parent, the unit layer, has them).
ActionPtr get302(const Value& actor, const Value& first) {
    // The effect takes its x from the target and its height from the centre: with the centre at y
    // 300, an attacker's effect stands at 500 and a defender's at 100. It stays hidden until it
    // has been turned and placed.
    const Vec2 w = getWarEffectNodeWorldPos();
    const Vec2 t = getTraceEffectPosByTargetID(first);
    return seq({Hide::create(), RotateTo::create(0, sideRotation(actor)), pause(0.7),
                Place::create({t.x, static_cast<float>(__addByTarget(actor, w.y, 200))}),
                Show::create(), flipX(-1), startAnimation(), pause(1.1)});
}

ActionPtr get304(const Value& actor, const Value& extra) {
    // The effect plays twice, mirrored between the plays, and the pauses add up to 0.5 + 0.4 + 0.8
    // + 0.4 = 2.1 base seconds.
    return seq({Hide::create(), RotateTo::create(0, sideRotation(actor)), pause(0.5),
                placeAtActorEffect(actor), Show::create(), pause(0.4),
                callOnNode([actor, extra](Node& node) {
                    // Starting from scale 1, an attacker's effect plays at -1 and a defender's at
                    // 1; the second callback negates whichever it was, giving 1 and -1.
                    node.setScaleX(node.getScaleX() * (isAttacker(actor) ? -1.f : 1.f));
                    playEffectWithSound(node.sharedNode(), extra);
                }),
                pause(0.8), callOnNode([extra](Node& node) {
                    node.setScaleX(-node.getScaleX());
                    playEffectWithSound(node.sharedNode(), extra);
                }),
                pause(0.4)});
}

// 307 and 308: flights from the actor's effect position, read when the first step runs.
ActionPtr flights(const Value& actor, const Value& first, const Value& extra, int count,
                  double lastPause, bool withSound) {
    // Shared by the callbacks: the first step writes the start point and the later flights read
    // it, all after this function has returned. The end point and the angle, by contrast, are
    // fixed now.
    auto from = std::make_shared<Vec2>();
    const Vec2 to = getTraceEffectPosByTargetID(first);
    std::vector<ActionPtr> steps = {callOnNode([actor, from](Node& node) {
                                        *from = getTraceEffectPosByTargetID(actor);
                                        node.setPosition(*from);
                                    }),
                                    aimAt(actor, first)};
    for (int i = 0; i < count; ++i) {
        // The first flight is already placed and visible. Each later one starts from a node hidden
        // at the target, so it goes back to the start before it is shown again.
        if (i > 0) {
            steps.push_back(callOnNode([from](Node& node) { node.setPosition(*from); }));
            steps.push_back(Show::create());
        }
        if (withSound) steps.push_back(call([extra] { playEffectSound(extra); }));
        steps.push_back(flyTo(0.5, to));
        steps.push_back(Hide::create());
    }
    // With the flights of 0.5 each, 307 takes 2 x 0.5 + 0.5 = 1.5 base seconds and 308 takes 3 x
    // 0.5 + 1.0 = 2.5.
    steps.push_back(pause(lastPause));
    return seq(std::move(steps));
}

// The builders that read the first target's effect node build nothing without one.
Builder needsTarget(std::function<ActionPtr(const Value&, const Value&, const Value&)> build) {
    return
        [build = std::move(build)](const Value& actor, const Value& targets, const Value& extra) {
            // The wrapped builder receives the first target's id in place of the list. The null
            // action for an empty list makes mma::create return null, and the order then finishes
            // without an action.
            const auto list = targetsOf(targets);
            return list.empty() ? ActionPtr() : build(actor, list.front(), extra);
        };
}

const std::vector<std::pair<const char*, Builder>>& builders() {
    // Built on the first call and shared from then on, so builders must not keep state of a single
    // run; each gets its data through the arguments.
    static const std::vector<std::pair<const char*, Builder>> table = {
        {"get101",
         [](const Value& a, const Value&, const Value&) {
             return seq({scaleTo(a, 0.4, 1.4), scaleTo(a, 0.4, 1.3)});
         }},
        {"get102", [](const Value& a, const Value&, const Value&) { return afterPauses(a, 0); }},
        {"get103", [](const Value& a, const Value&, const Value&) { return afterPauses(a, 1.0); }},
        {"get104", [](const Value& a, const Value&, const Value&) { return afterPauses(a, 1.5); }},
        {"get105",
         [](const Value& a, const Value& t, const Value&) {
             // Leaves 0.2 for each target: three targets give 0.2 + 0.6 + 0.3 = 1.1 base seconds
             // in all.
             return afterPauses(a, 0.2 * static_cast<double>(targetsOf(t).size()));
         }},
        {"get106", get106},
        {"get107", get107},
        {"get108",
         [](const Value& a, const Value& t, const Value&) {
             return seq(
                 {pause(0.2), pause(0.2 * static_cast<double>(targetsOf(t).size())), jumpHome(a)});
         }},
        {"get1001",
         [](const Value& a, const Value&, const Value&) { return scaleTo(a, 0.3, 1.3); }},
        {"get1003",
         [](const Value& a, const Value&, const Value& extra) {
             // The hit is performed after both scalings, at 0.2, and only for a share of 0.55; no
             // effect is played with it.
             return seq({scaleTo(a, 0.1, 1.3), scaleTo(a, 0.1, 1),
                         call([extra] { performHitWithHPPercent(extra, 0.55); })});
         }},
        {"get201",
         [](const Value& a, const Value& t, const Value&) {
             return seq(
                 {approach(a, firstOf(t)), pause(0.2), jumpTo(0.3, getWarriorLayerInitPos(a))});
         }},
        {"get202", get202},
        {"get203", targetTrip(1.0)},
        {"get204", get204},
        {"get205", targetTrip(1.4)},
        {"get206", get202},
        {"get301", needsTarget([](const Value&, const Value& first, const Value&) {
             const Vec2 w = getWarEffectNodeWorldPos();
             // Uses the centre's x and a height 80 below the first target's effect node, whichever
             // side the actor is on.
             return seq({Hide::create(), pause(0.7),
                         Place::create({w.x, getTraceEffectPosByTargetID(first).y - 80}),
                         Show::create(), startAnimation(), pause(1.1)});
         })},
        {"get302", needsTarget([](const Value& a, const Value& first, const Value&) {
             return get302(a, first);
         })},
        {"get303", needsTarget([](const Value& a, const Value& first, const Value&) {
             // The node is placed before it is turned and flown. Start, angle and end are all
             // taken at build time, so a target that moves during the 0.8 is not followed.
             return seq({Place::create(getTraceEffectPosByTargetID(a)), aimAt(a, first),
                         flyTo(0.8, getTraceEffectPosByTargetID(first))});
         })},
        {"get304", needsTarget([](const Value& a, const Value&, const Value& extra) {
             return get304(a, extra);
         })},
        {"get305", needsTarget([](const Value& a, const Value& first, const Value&) {
             const Vec2 w = getWarEffectNodeWorldPos();
             const float x = getTraceEffectPosByTargetID(first).x;
             // Shown at the centre's height in the target's column, then moved 500 away from it:
             // from y 300 an attacker's effect ends at 800 and a defender's at -200.
             return seq({Hide::create(), RotateTo::create(0, sideRotation(a)), pause(0.7),
                         Place::create({x, w.y}), Show::create(), startAnimation(),
                         EaseIn::create(
                             MoveTo::create(seconds(1.0),
                                            {x, static_cast<float>(__addByTarget(a, w.y, 500))}),
                             1.2f)});
         })},
        {"get306",
         [](const Value& a, const Value&, const Value&) {
             const Vec2 w = getWarEffectNodeWorldPos();
             // The 50 depends on the side but the 75 does not: with the centre at y 300, an
             // attacker gets 250 + 75 = 325 and a defender 350 + 75 = 425.
             const float y = static_cast<float>(__addByTarget(a, w.y, -50) + 75);
             return seq({Hide::create(), RotateTo::create(0, sideRotation(a)), pause(0.7),
                         Place::create({w.x, y}), Show::create(), callOnNode([a](Node& node) {
                             auto unit = unitOf(a);
                             // The order is read when the step runs and set one lower than the
                             // actor's layer, which draws the effect behind the unit when both
                             // share a parent.
                             if (unit && unit->getWarriorLayer())
                                 node.setLocalZOrder(unit->getWarriorLayer()->getLocalZOrder() - 1);
                             if (auto* effect = dynamic_cast<FrameAnimation*>(&node))
                                 effect->playWithIndex(0);
                         }),
                         pause(0.8)});
         }},
        {"get307", needsTarget([](const Value& a, const Value& first, const Value& extra) {
             return flights(a, first, extra, 2, 0.5, false);
         })},
        {"get308", needsTarget([](const Value& a, const Value& first, const Value& extra) {
             return flights(a, first, extra, 3, 1.0, true);
         })},
        {"get309",
         [](const Value& a, const Value& t, const Value&) -> ActionPtr {
             const auto list = targetsOf(t);
             if (list.empty()) return nullptr;
             std::vector<ActionPtr> steps;
             // One node serves the targets in turn, going back to the actor before each flight.
             // Three targets take 3 x 0.2 = 0.6 base seconds; an empty list was turned away above
             // because it would leave no steps.
             for (const Value& target : list) {
                 steps.push_back(Hide::create());
                 steps.push_back(Place::create(getTraceEffectPosByTargetID(a)));
                 steps.push_back(Show::create());
                 steps.push_back(aimAt(a, target));
                 steps.push_back(flyTo(0.2, getTraceEffectPosByTargetID(target)));
             }
             return seq(std::move(steps));
         }},
        {"get310",
         [](const Value& a, const Value&, const Value&) {
             const Vec2 w = getWarEffectNodeWorldPos();
             // With the centre at y 300, an attacker's effect stands at 450 and a defender's at
             // 150.
             return seq({Hide::create(), pause(0.7),
                         Place::create({w.x, static_cast<float>(__addByTarget(a, w.y, 150))}),
                         Show::create(), startAnimation(), pause(1.1)});
         }},
        {"get311",
         [](const Value&, const Value&, const Value&) {
             // Sets no position, so the effect plays wherever its creator put it.
             return seq({Hide::create(), pause(0.5), Show::create(), startAnimation(), pause(2.0)});
         }},
        {"get401",
         [](const Value&, const Value&, const Value& e) {
             return shares(e, {{0.45, 0.8}, {0.55, 0.8}});
         }},
        {"get402",
         [](const Value&, const Value&, const Value& e) {
             return shares(e, {{0.45, 0.5}, {0.55, 0.5}});
         }},
        {"get403",
         [](const Value&, const Value&, const Value& e) {
             return shares(e, {{0.25, 0.5}, {0.35, 0.5}, {0.4, 0.5}});
         }},
        {"get404",
         [](const Value&, const Value&, const Value& e) {
             // The hits on successive targets land 0.2 apart.
             const double index = std::max<double>(1, e.get("index").toNumber().value_or(1));
             // An index that is missing, no number or below 1 counts as 1 and does not wait; index
             // 3 waits 0.2 x 2 = 0.4. Each strike performs its hit whole, with a share of 1.
             return seq({Hide::create(), pause(0.2 * (index - 1)), Show::create(),
                         shareStrike(e, 1), pause(0.2)});
         }},
    };
    return table;
}

}  // namespace

// Fills the registry of the current runtime, so it has to run again for each new runtime and
// before the first battle action is created. Calling it twice only replaces the same names.
void registerWarActions() {
    for (const auto& entry : builders())
        registerFactory(entry.first, [build = entry.second](const Args& args) {
            // Arguments left out become nil, so the builders can take three values whatever the
            // configuration's length: {"101", actor} passes nil for targets and extra data.
            auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : Value(); };
            return build(arg(0), arg(1), arg(2));
        });
}

// --- support -------------------------------------------------------------------------------

double getBaseTime(double time) { return time * config().baseTime; }

// Scales are relative to the layer's initial scale: 1.5 on a layer that began at 0.8 ends at 1.2,
// and 1 restores the initial look, including a mirrored x. Without sy both axes use sx; without a
// unit layer the plain factors apply.
ActionPtr getScaleToAction(const Value& unitID, double time, double sx, std::optional<double> sy) {
    double x = sx, y = sy.value_or(sx);
    if (auto unit = unitOf(unitID); unit && unit->getWarriorLayer()) {
        x *= unit->getWarriorLayer()->getInitScaleX();
        y *= unit->getWarriorLayer()->getInitScaleY();
    }
    return ScaleTo::create(seconds(time), static_cast<float>(x), static_cast<float>(y));
}

// In world coordinates; convert with intoParentOf before using it for a unit layer. (0, 0) stands
// for a missing map or centre node.
Vec2 getWarEffectNodeWorldPos() {
    auto map = WarController::getInstance().getCurrentWarMap();
    auto centre = map ? map->getEffectNode() : nullptr;
    return centre ? worldOf(*centre) : Vec2{0, 0};
}

Vec2 getWarNodePosByWarrior(const Value& actorID, std::string_view nodeName) {
    auto map = WarController::getInstance().getCurrentWarMap();
    auto node = map ? map->ui(nodeName) : nullptr;
    auto unit = unitOf(actorID);
    if (!node || !unit || !unit->getWarriorLayer()) return {0, 0};
    // Goes through world space because the map node and the unit layer may have different parents,
    // and a move action needs a point in the moving layer's parent.
    return intoParentOf(*unit->getWarriorLayer(), worldOf(*node));
}

Vec2 getWarriorLayerEndPos(const Value& actorID, const Value& targetID) {
    auto actor = unitOf(actorID);
    auto target = unitOf(targetID);
    if (!actor || !target || !actor->getWarriorLayer() || !target->getWarriorLayer()) return {0, 0};
    // The target's layer as seen from the actor's parent, so the actor can move straight to it.
    return intoParentOf(*actor->getWarriorLayer(), worldOf(*target->getWarriorLayer()));
}

Vec2 getWarriorLayerInitPos(const Value& unitID) {
    auto unit = unitOf(unitID);
    return unit ? unit->getInitPos() : Vec2{0, 0};
}

Vec2 getTraceEffectPosByTargetID(const Value& unitID) {
    auto unit = unitOf(unitID);
    auto effect = unit ? unit->getEffectNode() : nullptr;
    // A world point, unlike the two layer positions above. A missing unit or effect node gives (0,
    // 0), which callers cannot tell from a real position.
    return effect ? worldOf(*effect) : Vec2{0, 0};
}

namespace {
// The effect node of a unit; any other node stands for itself.
NodePtr effectNodeOf(const Value& id) {
    auto object = functions::getObjectByID(id.asInt());
    // Tested before the plain node cast: a unit answers with its effect node, even a null one, and
    // never with itself.
    if (auto unit = std::dynamic_pointer_cast<Warrior>(object)) return unit->getEffectNode();
    return std::dynamic_pointer_cast<Node>(object);
}
}  // namespace

Vec2 getEffectEndPos(const Value& actorID, const Value& targetID) {
    auto from = effectNodeOf(actorID);
    auto to = effectNodeOf(targetID);
    if (!from || !to) return {0, 0};
    // The target in the actor node's own space, so the result is already the offset from actor to
    // target that adjustAngle expects. The node's own rotation and scale take part in the
    // conversion.
    return from->convertToNodeSpace(worldOf(*to));
}

Vec2 convertLocalPositon(const Node& node, const Node& other) {
    return BaseUI::convertLocalPositon(node, other);
}

// Degrees clockwise from straight up, in 0 to 360. An offset of (100, 0) gives 90 and (-100, 0)
// gives 270; (0, 0) gives 90. The added 1 bends short distances slightly: (0, 99) gives
// acos(0.99), about 8 degrees, instead of 0.
double adjustAngle(Vec2 delta) {
    const double dx = delta.x, dy = delta.y;
    // The distance plus 1: a target on the actor itself still has an angle.
    const double cosine = dy / (1 + std::sqrt(dx * dx + dy * dy));
    double angle = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi;
    // acos only covers 0 to 180, the right half, so offsets to the left are mirrored.
    if (dx < 0) angle = 360 - angle;
    return angle;
}

double getAdjustAngle(const Value& actorID, const Value& targetID) {
    return adjustAngle(getEffectEndPos(actorID, targetID));
}

double __addByTarget(const Value& unitID, double a, double b) {
    // "Forward" is up for an attacker and down for a defender: a = 300 with b = -50 gives 250 and
    // 350.
    return isAttacker(unitID) ? a + b : a - b;
}

FrameAnimationPtr createEffect(const Value& effectID) {
    auto effect = WarController::getInstance().getEffectManager()->createEffect(effectID);
    // The battle speed is taken once, at creation; a later change of speed has to be applied to
    // the effect separately.
    if (effect) effect->changeSpeed(warSpeed());
    return effect;
}

void playEffectSound(const Value& extraData) {
    const Value sound = extraData.get("soundID");
    // Nil, 0 and text that is no number all mean silence.
    if (sound.isNil() || sound.toNumber().value_or(0) == 0) return;
    AudioManager::getInstance().playSoundByID(sound);
}

void playEffectWithSound(const NodePtr& effect, const Value& extraData) {
    // The sound below does not depend on this cast, so a strike on a node that is no animation is
    // still heard.
    if (auto animation = std::dynamic_pointer_cast<FrameAnimation>(effect))
        animation->playWithIndexWithoutRemove(0, -1);
    playEffectSound(extraData);
}

namespace {
NodePtr headLayer() {
    auto map = WarController::getInstance().getCurrentWarMap();
    return map ? map->ui("Node_effect_head") : nullptr;
}

// A pop-up picture of the unit's stage row on the head layer, played through its steps.
NodePtr popUp(const Value& unitID, std::string_view field, Vec2 position, double scale, int z,
              std::vector<ActionPtr> steps) {
    auto unit = unitOf(unitID);
    auto record = unit ? unit->getWarriorData() : nullptr;
    auto head = headLayer();
    // The steps were already built by the caller; they are simply dropped when the unit's record,
    // the head layer or the picture path is missing, and the caller gets null.
    if (!record || !head) return nullptr;
    const Value path =
        Cache::getMonsterStageDataByID(record->getBaseAttribute("WarriorID")).get(field);
    if (!path.isText() || path.textView().empty()) return nullptr;
    auto image = ui::ImageView::create(path.asText());
    image->setPosition(position);
    image->setScale(static_cast<float>(scale));
    head->addChild(image, z);
    image->stopAllActions();
    runAction(image, seq(std::move(steps)));
    return image;
}
}  // namespace

NodePtr createSkillName(const Value& unitID, Vec2 position, double scale) {
    // Drops in from scale 7 to 0.6, settles at 0.9, holds and fades: 0.2 + 0.3 + 0.3 + 0.4 + 0.3 =
    // 1.5 base seconds. Its order of 11 keeps it above the role icon's 10.
    return popUp(unitID, "skillNamePath", position, scale, 11,
                 {Hide::create(), pause(0.2), ScaleTo::create(0, 7), Show::create(),
                  ScaleTo::create(seconds(0.3), 0.6f), ScaleTo::create(seconds(0.3), 0.9f),
                  pause(0.4), FadeOut::create(seconds(0.3)), Hide::create()});
}

NodePtr createRoleIcon(const Value& unitID, Vec2 position, double scale) {
    // Grows from 0.1 to 2 and settles at 1.5, with the same step times as the skill name so that
    // the two appear and fade together.
    return popUp(unitID, "icon", position, scale, 10,
                 {Hide::create(), pause(0.2), ScaleTo::create(0, 0.1f), Show::create(),
                  ScaleTo::create(seconds(0.3), 2), ScaleTo::create(seconds(0.3), 1.5f), pause(0.4),
                  FadeOut::create(seconds(0.3)), Hide::create()});
}

void playGlobalEffect(const Value& extraData) {
    const Value id = extraData.get("globalEffect");
    if (id.isNil() || id.toText().empty()) return;
    auto head = headLayer();
    // The effect is created only when there is a head layer to hold it.
    auto effect = head ? createEffect(id) : nullptr;
    if (!effect) return;
    effect->setPosition(0, 55);
    head->addChild(effect);
    effect->playWithIndex(0);
}

void runAction(const NodePtr& node, const ActionPtr& action) {
    // Wraps the action in the battle speed of this moment. The action must not carry that speed
    // already, or it would be applied twice.
    if (node && action) node->runAction(Speed::create(action, warSpeed()));
}

// Performs one share of a hit. The share is written into the order's data before the execution
// that reads it, and the reset lets the same order run again: get403 calls this three times on one
// id, with 0.25, 0.35 and 0.4.
void performHitWithHPPercent(const Value& extraData, double share) {
    auto hit = functions::getObjectByIDAs<ClientEvent>(extraData.get("hitOrderID").asInt());
    if (!hit) return;
    std::vector<std::shared_ptr<ClientEvent>> leaves = {hit};
    if (auto container = std::dynamic_pointer_cast<OrderContainer>(hit))
        leaves = container->getOrderList();
    // In a container only the "RefreshAttackPerform" orders take the share; the others keep their
    // data, yet they run again with each strike.
    for (const auto& leaf : leaves)
        if (auto order = std::dynamic_pointer_cast<Order>(leaf);
            order && order->getEventName() == "RefreshAttackPerform")
            order->getEventData().set("__play_percent__", share);
    hit->executeWithReset();
}

// Swings between 5 above and 5 below the point, 0.8 base seconds a cycle: y 100 moves between 105
// and 95. It never ends by itself, so it has to be stopped, and it keeps the battle speed of its
// creation.
ActionPtr getWarriorIdleAction(Vec2 p) {
    auto up = EaseInOut::create(MoveTo::create(seconds(0.4), {p.x, p.y + 5}), 2);
    auto down = EaseInOut::create(MoveTo::create(seconds(0.4), {p.x, p.y - 5}), 2);
    return Speed::create(RepeatForever::create(seq({up, down})), warSpeed());
}

ActionPtr getHitNumberAction(Vec2 p) {
    // Starts 80 below the point and rises 20: for y 200 the number moves from 120 to 140 and is
    // then hidden, not removed.
    return seq({Show::create(), Place::create({p.x, p.y - 80}),
                MoveBy::create(seconds(0.5), {0, 20}), Hide::create()});
}

ActionPtr getPassSpeakAction(const Node& node) {
    // A bubble mirrored on the other side stays mirrored. Plain seconds: no battle runs.
    const float s = node.getScaleX() > 0 ? 1.f : -1.f;
    // Rests 3 seconds at its current scale, collapses to 0, overshoots to 1.2 and settles at 1, so
    // a cycle takes 3.13 seconds. The side is read once at build time and a scale of exactly 0
    // counts as mirrored, so build this while the bubble has its resting scale.
    return RepeatForever::create(seq({DelayTime::create(3), ScaleTo::create(0, 0),
                                      EaseIn::create(ScaleTo::create(0.1f, 1.2f * s, 1), 10),
                                      ScaleTo::create(0.03f, s, 1)}));
}

}  // namespace qorble::mma
