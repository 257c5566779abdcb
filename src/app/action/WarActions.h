#pragma once

// The battle's named actions in `mma`: one builder per action id that skill presentation rows
// name ("202" -> get202), and the support functions they share (time base, positions on the
// battle screen, mirroring by side, the aim angle, the big-skill pop-ups, the share of a hit one
// strike shows). A builder only builds; the battle's action manager runs what it returns on the
// order's target at the order's speed.
//
//   mma::registerWarActions();                                   // the battle controller does
//   auto jump = mma::create(Value::list({"202", actorID, targetIDs, extra}));
//   auto bob = mma::getWarriorIdleAction(restPosition);          // at the battle's speed
//
// Builders take (actor id, list of target ids, extra data {soundID, globalEffect, index,
// hitOrderID}). Times are base seconds: a builder multiplies them by BASE_TIME, and the order's
// speed divides them. A builder is written for an actor of the attacking side (below the
// effect centre) and mirrored for a defender. Builders that need a target's position and get no
// target build nothing; a unit that is gone stands at (0, 0).

#include <optional>

#include "app/common/ClientObjectID.h"
#include "app/core/FrameAnimation.h"
#include "platform/Action.h"
#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble::mma {

// Registers get101-get108, get201-get206, get301-get311, get401-get404, get1001 and get1003.
void registerWarActions();

// time x BASE_TIME.
double getBaseTime(double time);
// A scale-to over the base time to sx (and sy) times the initial scale of the unit's visual
// layer; plain factors for an object that is no battle unit.
platform::ActionPtr getScaleToAction(const platform::Value& unitID, double time, double sx,
                                     std::optional<double> sy = std::nullopt);

// Positions. The screen position of the effect centre.
platform::Vec2 getWarEffectNodeWorldPos();
// The battle screen's named node in the coordinates of the parent of the actor's visual layer.
platform::Vec2 getWarNodePosByWarrior(const platform::Value& actorID, std::string_view nodeName);
// The target's visual layer in the coordinates of the parent of the actor's visual layer.
platform::Vec2 getWarriorLayerEndPos(const platform::Value& actorID,
                                     const platform::Value& targetID);
// The unit's rest position.
platform::Vec2 getWarriorLayerInitPos(const platform::Value& unitID);
// The screen position of the unit's effect node.
platform::Vec2 getTraceEffectPosByTargetID(const platform::Value& unitID);
// The target's effect node in the coordinates of the actor's effect node (an object without an
// effect node stands for itself).
platform::Vec2 getEffectEndPos(const platform::Value& actorID, const platform::Value& targetID);
// The other node's position taken to the screen and into the space of the node's parent.
platform::Vec2 convertLocalPositon(const platform::Node& node, const platform::Node& other);

// The aim angle in degrees, clockwise from straight up: arccos of dy / (1 + distance), turned
// to 360 - angle for dx < 0, (dx, dy) being getEffectEndPos.
double getAdjustAngle(const platform::Value& actorID, const platform::Value& targetID);
double adjustAngle(platform::Vec2 delta);
// a + b for a unit of the attacking side, a - b otherwise.
double __addByTarget(const platform::Value& unitID, double a, double b);

// A new effect from the battle's effect manager at the battle's speed, not yet added anywhere.
FrameAnimationPtr createEffect(const platform::Value& effectID);
// The extra data's soundID (0 or none: nothing).
void playEffectSound(const platform::Value& extraData);
// The effect's animation 0 from the start, without removal, then playEffectSound.
void playEffectWithSound(const platform::NodePtr& effect, const platform::Value& extraData);
// The big-skill effect of the extra data's globalEffect on the head layer at (0, 55).
void playGlobalEffect(const platform::Value& extraData);
// The skill-name and portrait pop-ups of a unit on the head layer; null when the unit's stage
// row has no such picture.
platform::NodePtr createSkillName(const platform::Value& unitID, platform::Vec2 position,
                                  double scale = 1);
platform::NodePtr createRoleIcon(const platform::Value& unitID, platform::Vec2 position,
                                 double scale = 1);
// Runs the action on the node at the battle's speed.
void runAction(const platform::NodePtr& node, const platform::ActionPtr& action);
// The packed hit order of the extra data's hitOrderID, run again with every RefreshAttackPerform
// leaf showing the share of its HP change; nothing without that order.
void performHitWithHPPercent(const platform::Value& extraData, double share = 1);

// The unit's idle bob about its rest position, at the battle's current speed.
platform::ActionPtr getWarriorIdleAction(platform::Vec2 restPosition);
// The floating number's rise from a start position.
platform::ActionPtr getHitNumberAction(platform::Vec2 start = {0, 0});
// The campaign boss bubble's pop every 3 seconds (plain seconds), mirrored with the node.
platform::ActionPtr getPassSpeakAction(const platform::Node& node);

}  // namespace qorble::mma
