/*
 * Turns one battle event into a tree of orders that plays a skill: analysis chains the prepare,
 * start, trace and hit stages, each built from the skill's config row and the event. Building runs
 * none of it, so units and targets are those found at build time. The trace and the packed strokes
 * stand outside the tree and are reached by object id. A packed stroke is meant to be run by the
 * hit effect's action; eventRunHitOrder comes after the effect, runs the stroke if nothing else
 * has, and holds the sequence until it ends.
 */
#include "app/skill/SkillObject.h"

#include <algorithm>

#include "app/cache/Cache.h"
#include "app/common/FunctionsData.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarMap.h"
#include "app/core/fight/WarRecordReader.h"
#include "app/core/fight/Warrior.h"
#include "app/core/fight/WarriorData.h"
#include "app/order/OrderFactory.h"
#include "app/order/OrderManager.h"

namespace qorble {

using platform::Args;
using platform::Value;

namespace {

// A text field of the row; empty when absent or no text.
std::string textOf(const Value& row, std::string_view field) {
    const Value value = row.get(field);
    return value.isText() ? value.asText() : std::string();
}

// A missing or non-numeric field gives the fallback, so the stage builders can read timings from a
// nil row.
double numberOf(const Value& row, std::string_view field, double fallback = 0) {
    return checkedNumber(row.get(field)).value_or(fallback);
}

std::vector<Value> entriesOf(const Value& list) {
    // Anything that is not a table counts as an empty list, so the loops over targets simply do
    // not run.
    if (const auto& table = list.asTable()) return table->array();
    return {};
}

std::shared_ptr<Warrior> unitOf(ObjectId id) { return functions::getObjectByIDAs<Warrior>(id); }

// The id helpers return 0 for a unit or node that is gone; the orders are then built with target
// or parent 0 instead of being dropped.
ObjectId layerOf(ObjectId unitID) {
    auto unit = unitOf(unitID);
    return unit ? unit->getWarriorLayerID() : 0;
}

ObjectId effectNodeOf(ObjectId unitID) {
    auto unit = unitOf(unitID);
    auto node = unit ? unit->getEffectNode() : nullptr;
    return node ? ClientObjectID::extends(node) : 0;
}

// The action config {action, actor, targets, extra}.
Value actionConfig(const std::string& action, ObjectId actorID, const Value& targets,
                   const Value& extra) {
    // The four fields are read by position, so their order must stay as it is.
    return Value::list({action, actorID, targets, extra});
}

// The sound travels inside an action's extra data. A caller that passes this to an effect's action
// therefore adds no separate sound order for that effect.
Value stageExtra(const Value& row, const Value& sound) {
    return Value::record({{"soundID", sound}, {"globalEffect", row.get("bigSkillEffect")}});
}

// A missing sound, one that is no number and the number 0 all count as silence.
bool hasSound(const Value& sound) { return checkedNumber(sound).value_or(0) != 0; }

std::shared_ptr<Order> soundOrder(const Value& sound) {
    return mmo::createSoundOrder("PlaySound", Value::record({{"soundID", sound}}));
}

std::shared_ptr<Order> effectOrder(const Value& row, const std::string& effect, ObjectId parentID,
                                   const Value& config, std::optional<int> zOrder = std::nullopt) {
    return mmo::createWarEffectOrder("PlayNormalEffect",
                                     SkillObject::getEffectData(row, effect, parentID, config, zOrder));
}

std::shared_ptr<Order> actionOn(ObjectId targetID, const Value& config) {
    return mmo::createWarActionOrderByTarget("RunNormalAction", config, targetID);
}

}  // namespace

PLATFORM_DEFINE_METHODS(SkillObject, (GameObject)) {
    // The methods are registered under their text names, and the callbacks in eventRunHitOrder
    // name "onPackedHitEnd" as text, so renaming one means changing both places.
    t.add("eventRunHitOrder", &SkillObject::eventRunHitOrder);
    t.add("onPackedHitEnd", &SkillObject::onPackedHitEnd);
}

std::shared_ptr<SkillObject> SkillObject::create() { return std::make_shared<SkillObject>(); }

SkillObject::SkillObject() = default;

// --- helpers ---------------------------------------------------------------------------------

Value SkillObject::getData(const Value& skillID) {
    // Only a numeric 0 ends here with nil; a missing id is still passed on to the cache.
    if (checkedNumber(skillID) == 0.0) return Value();
    return Cache::getSkillConfig(skillID);
}

bool SkillObject::isAttack(const Value& event) { return event.get("attacker").asBool(false); }

bool SkillObject::isTargetAttack(const Value& event, const Value& entry) {
    return functions::isTargetAttack(isAttack(event), entry.get("friend").asBool(false));
}

Value SkillObject::getTargetListID(const Value& event) {
    Value ids = Value::table();
    auto& war = WarController::getInstance();
    for (const Value& entry : entriesOf(event.get("targetList"))) {
        const auto index = checkedWhole(entry.get("index"));
        // Positions run from 1 to 6. An entry outside them, or without a warrior in its place, is
        // left out, so the result can be shorter than targetList. Repeats stay: entries for
        // positions 2, 2 and 5 on one side give three ids, the first two equal.
        auto unit = index && *index >= 1 && *index <= 6
                        ? war.getWarriorByIndex(isTargetAttack(event, entry), static_cast<int>(*index))
                        : nullptr;
        if (unit) ids.asTable()->push(unit->getObjectID());
    }
    return ids;
}

Value SkillObject::getAttackPerformData(int performType, int performStep, const Value& data) {
    // Works on a copy because callers may pass an entry of the event itself, and the two marker
    // keys must not end up in it. The copy is shallow: nested tables are still shared with the
    // event.
    Value copy = data.isTable() ? Value(data.asTable()->shallowCopy()) : Value::table();
    copy.set("__attack_type__", performType);
    copy.set("__attack_step__", performStep);
    return copy;
}

Value SkillObject::getEffectData(const Value& row, const Value& effectID, ObjectId parentID,
                                 const Value& config, std::optional<int> zOrder) {
    // A config table makes an action drive the effect. That one test switches the fields together:
    // time -2 with actionConfig, or time -1 with isLoop 0.
    const bool driven = config.isTable();
    Value data = Value::record({{"skillData", row},
                                {"effectID", effectID.toText()},
                                {"effectParentID", parentID},
                                {"time", driven ? -2 : -1},
                                {"isWait", true},
                                {"isAutoRemove", true}});
    if (driven)
        data.set("actionConfig", config);
    else
        data.set("isLoop", 0);
    if (zOrder) data.set("zOrder", *zOrder);
    return data;
}

SkillObject::OrderPtr SkillObject::pauseOrder(double seconds) {
    // A negative time in the row is raised to 0, so the delay never runs below zero.
    return mmo::createWarActionOrder("RunNormalAction",
                                     Value::list({"DelayTime", std::max(seconds, 0.0)}));
}

// --- the tree ----------------------------------------------------------------------------------

std::shared_ptr<SequenceOrder> SkillObject::analysis(ObjectId actorID, const Value& event) {
    auto root = SequenceOrder::create({}, "skill");
    root->setTriggerOrderByEvent(event);
    // A builder with nothing to play returns null, and the null goes straight into addOrder here
    // and in the stages below.
    root->addOrder(getPrepareOrder(actorID, event));
    root->addOrder(getAttackStartOrder(actorID, event));
    // When the event marks the actor as dead, the start stage already ends in its "Die" order, so
    // the tree stops there, without trace or hits.
    if (event.get("dead").asBool(false)) return root;
    root->addOrder(getTraceOrder(actorID, event));
    root->addOrder(getHitOrder(actorID, event));
    return root;
}

SkillObject::OrderPtr SkillObject::getPrepareOrder(ObjectId actorID, const Value& event) {
    const Value row = getData(event.get("skillId"));
    const std::string action = textOf(row, "preAction");
    if (action.empty()) return nullptr;
    // The prepare action runs on the whole map, unlike the start and trace actions, which run on
    // the actor's own layer.
    auto map = WarController::getInstance().getCurrentWarMap();
    // No sound id: a prepare action that plays its own sound plays nothing.
    return actionOn(map ? map->getObjectID() : 0,
                    actionConfig(action, actorID, getTargetListID(event),
                                 Value::record({{"globalEffect", row.get("bigSkillEffect")}})));
}

SkillObject::OrderPtr SkillObject::getAttackStartOrder(ObjectId actorID, const Value& event) {
    const Value row = getData(event.get("skillId"));
    auto stage = SequenceOrder::create();
    // Opens the actor's attack display; the END step in getHitOrder closes it. On the dead path
    // below no END follows.
    stage->addOrder(mmo::createWarOrderWithTarget(
        actorID, "RefreshAttackPerform",
        getAttackPerformData(WAR_ATTACK_TYPE::ATTACK, WAR_ATTACK_STEP::START,
                             Value::record({{"buffList", event.get("buffList")}}))));
    if (event.get("dead").asBool(false)) {
        stage->addOrder(mmo::createWarBaseOrder(
            "Die", Value::record({{"isAttack", isAttack(event)}, {"index", event.get("index")}})));
        return stage;
    }
    const Value targets = getTargetListID(event);
    const Value sound = row.get("startSound");
    auto together = SqawnOrder::create();
    if (const std::string action = textOf(row, "startAction"); !action.empty())
        together->addOrder(
            actionOn(layerOf(actorID), actionConfig(action, actorID, targets, stageExtra(row, sound))));
    if (const std::string effect = textOf(row, "startEffect"); !effect.empty()) {
        Value config;
        // An effect action takes the sound along in its config. A plain effect has nothing to
        // carry it, so a sound order is added beside the effect, and config stays nil.
        if (const std::string action = textOf(row, "startEffectAction"); !action.empty())
            config = actionConfig(action, actorID, targets, stageExtra(row, sound));
        else if (hasSound(sound))
            together->addOrder(soundOrder(sound));
        together->addOrder(effectOrder(row, effect, effectNodeOf(actorID), config));
    }
    stage->addOrder(together);
    return stage;
}

SkillObject::OrderPtr SkillObject::getTraceOrder(ObjectId actorID, const Value& event) {
    const Value row = getData(event.get("skillId"));
    const Value targets = getTargetListID(event);
    const Value sound = row.get("traceSound");
    auto trace = SqawnOrder::create({}, "trace");
    if (const std::string action = textOf(row, "traceAction"); !action.empty())
        trace->addOrder(
            actionOn(layerOf(actorID), actionConfig(action, actorID, targets, stageExtra(row, sound))));
    if (const std::string effect = textOf(row, "traceEffect"); !effect.empty()) {
        auto map = WarController::getInstance().getCurrentWarMap();
        auto fight = map ? map->ui("Node_fight") : nullptr;
        const ObjectId parent = fight ? ClientObjectID::extends(fight) : 0;
        const std::string action = textOf(row, "traceEffectAction");
        // Called once per effect, so its sound is added once per effect too: three targets under
        // type 1 without an effect action give three effects and three sound orders.
        auto addEffect = [&](const Value& aimedAt) {
            Value config;
            if (!action.empty())
                config = actionConfig(action, actorID, aimedAt, stageExtra(row, sound));
            else if (hasSound(sound))
                trace->addOrder(soundOrder(sound));
            trace->addOrder(effectOrder(row, effect, parent, config, MAX_ROLE_Z_ORDER));
        };
        // Type 1 sends one effect to each target, each with a list of just that target. Other
        // types send a single effect aimed at the full list. With no targets, type 1 adds no
        // effect, while the others still add one with an empty list.
        if (numberOf(row, "traceEffectType") == 1) {
            for (const Value& target : entriesOf(targets)) addEffect(Value::list({target}));
        } else {
            addEffect(targets);
        }
    }
    // Nothing waits for the trace; the battle's teardown releases it if its pause never ends.
    OrderManager::getInstance().addTempOrder(TEMP_ORDER_TYPE::WAR, trace);
    // Only the pause joins the skill's sequence; the trace is linked to it by id and starts when
    // the pause ends. The hit stage's own pause therefore counts from the same moment: with 0.3
    // for the trace and 0.5 for the hits, the strokes begin about 0.8 after the start stage,
    // however long the trace takes.
    auto wait = pauseOrder(numberOf(row, "triggetTraceTime"));
    wait->setNextOrder(trace->getObjectID());
    return SequenceOrder::create({wait}, "trace pause");
}

std::vector<std::vector<Value>> SkillObject::__getHitTempTargetList(const Value& targetList) {
    std::vector<std::vector<Value>> groups;
    for (const Value& entry : entriesOf(targetList)) {
        // Two entries belong together when both position and side match. Groups keep the order of
        // first appearance, and strokes keep their order within a group: positions 2, 5, 2 on one
        // side become {2, 2} and {5}. A group is created with its first entry, so front() is
        // valid.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<Value>& g) {
            return g.front().get("index") == entry.get("index") &&
                   g.front().get("friend") == entry.get("friend");
        });
        if (group == groups.end())
            groups.push_back({entry});
        else
            group->push_back(entry);
    }
    return groups;
}

SkillObject::OrderPtr SkillObject::getHitOrder(ObjectId actorID, const Value& event) {
    const Value row = getData(event.get("skillId"));
    auto stage = SequenceOrder::create({}, "hits");
    stage->addOrder(pauseOrder(numberOf(row, "triggetHitTime")));

    auto together = SqawnOrder::create();
    auto actor = unitOf(actorID);
    if (auto record = actor ? actor->getWarriorData() : nullptr) {
        // The pairs carry only what the event holds: nextHp 80 without maxHp gives the single pair
        // HP, 80. The refresh joins the same group as the strokes, so the actor's bar does not
        // wait for them.
        Value pairs = Value::table();
        for (const char* field : {"nextHp", "maxHp"}) {
            const Value value = event.get(field);
            // A value the record does not carry leaves the attribute as it is.
            if (checkedNumber(value))
                pairs.asTable()->push(Value::list({field == std::string_view("nextHp") ? "HP" : "MaxHP", value}));
        }
        together->addOrder(mmo::createWarOrderWithTarget(
            record->getObjectID(), "RefreshAttributeUI",
            Value::record({{"refreshUIData", pairs}, {"isAttack", isAttack(event)}})));
    }
    const Value hitSound = row.get("hitSound");
    // The ordinal counts targets and the number counts strokes on one target, both from 1. For
    // groups {2, 2} and {5} the strokes get numbers 1 and 2 under ordinal 1, then number 1 under
    // ordinal 2. Strokes on one target follow one another, while the targets' sequences share one
    // group.
    int ordinal = 0;
    for (const auto& group : __getHitTempTargetList(event.get("targetList"))) {
        ++ordinal;
        auto strokes = SequenceOrder::create();
        int number = 0;
        for (const Value& entry : group)
            strokes->addOrder(__getHitSingleOrder(entry, actorID, event, ++number, ordinal, hitSound));
        together->addOrder(strokes);
    }
    stage->addOrder(together);

    // Added after the grouped strokes, so the actor's next anger and buffs show only when these
    // are over.
    stage->addOrder(mmo::createWarOrderWithTarget(
        actorID, "RefreshAttackPerform",
        getAttackPerformData(WAR_ATTACK_TYPE::ATTACK, WAR_ATTACK_STEP::END,
                             Value::record({{"anger", event.get("anger")},
                                            {"nextAnger", event.get("nextAnger")},
                                            {"buffList", event.get("buffList")},
                                            {"nextBuffList", event.get("nextBuffList")}}))));
    // A pause is added only above 0.1. A missing row gives exactly 0.1 and a missing field gives
    // 0, so neither adds one, while 0.5 does.
    const double end = row.isNil() ? 0.1 : numberOf(row, "triggetEndTime");
    if (end > 0.1) stage->addOrder(pauseOrder(end));
    return stage;
}

SkillObject::OrderPtr SkillObject::__getHitSingleOrder(const Value& entry, ObjectId actorID,
                                                       const Value& event, int hitNumber,
                                                       int targetOrdinal, const Value& hitSound) {
    const bool side = isTargetAttack(event, entry);
    const auto index = checkedWhole(entry.get("index"));
    auto unit = index && *index >= 1 && *index <= 6
                    ? WarController::getInstance().getWarriorByIndex(side, static_cast<int>(*index))
                    : nullptr;
    auto record = unit ? unit->getWarriorData() : nullptr;
    // IsDead is read while the tree is built. A unit dead by then gets no order at all, but
    // strokes listed after a deadly one in the same event are still built, because that death is
    // itself an order yet to run.
    if (!unit || !record || record->getBaseAttribute("IsDead").truthy()) return nullptr;

    const Value row = getData(event.get("skillId"));
    const Value targets = getTargetListID(event);
    // Several strokes on one target share a single hit action and hit effect, those of the first.
    // Later strokes bring only the display refresh and, if marked, the death.
    const bool first = hitNumber == 1;
    const ObjectId unitID = unit->getObjectID();
    auto extra = [&] {
        Value data = stageExtra(row, hitSound);
        data.set("index", targetOrdinal);
        return data;
    };

    auto perform = mmo::createWarOrderWithTarget(
        unitID, "RefreshAttackPerform",
        getAttackPerformData(WAR_ATTACK_TYPE::HIT, WAR_ATTACK_STEP::END, entry));
    std::shared_ptr<Order> hitAction;
    if (const std::string action = textOf(row, "hitAction"); first && !action.empty())
        hitAction = actionOn(layerOf(unitID), actionConfig(action, actorID, targets, extra()));
    // Kept apart from the strike, so that both paths below can place it after the strike in a
    // sequence and the unit is struck before it dies.
    std::shared_ptr<Order> death;
    if (entry.get("deaded").asBool(false))
        death = mmo::createWarBaseOrder(
            "Die", Value::record({{"isAttack", side}, {"index", entry.get("index")}}));

    const std::string effect = first ? textOf(row, "hitEffect") : std::string();
    const std::string effectAction = textOf(row, "hitEffectAction");
    auto effects = SqawnOrder::create();

    // Without an effect action nothing needs to time the stroke, so refresh, action and effect go
    // into one group. Every stroke after the first takes this path, as its effect is empty.
    if (effect.empty() || effectAction.empty()) {
        if (!effect.empty()) {
            if (hasSound(hitSound)) effects->addOrder(soundOrder(hitSound));
            effects->addOrder(effectOrder(row, effect, effectNodeOf(unitID), Value()));
        }
        auto strike = SqawnOrder::create();
        strike->addOrder(perform);
        strike->addOrder(hitAction);
        strike->addOrder(effects);
        return SequenceOrder::create({strike, death});
    }

    // The hit-effect action drives the stroke: it runs the packed order once per share.
    auto strike = SqawnOrder::create();
    strike->addOrder(perform);
    strike->addOrder(hitAction);
    auto packed = SequenceOrder::create({strike, death}, "packed hit");
    // Each share runs the order again, so it has to be able to start anew after it has finished.
    packed->setRepeat(true);
    // The effect's config and the closing order know the packed stroke only by its id, and the
    // returned sequence does not contain it. It is retained and registered with the war's
    // temporary orders so that the id still finds it when the effect plays.
    packed->luaRetain();
    OrderManager::getInstance().addTempOrder(TEMP_ORDER_TYPE::WAR, packed);
    Value data = extra();
    data.set("hitOrderID", packed->getObjectID());
    effects->addOrder(effectOrder(row, effect, effectNodeOf(unitID),
                                  actionConfig(effectAction, actorID, targets, data)));
    // Its queue runs from the first packed hit on: most skills never need it.
    turnOnOrder();
    // Addressed to this object itself, and placed after the effects so that the handler can tell
    // whether the action has run the packed stroke.
    auto last = Order::create(getObjectID(), getObjectID(), "RunHitOrder",
                              Value::record({{"hitOrderID", packed->getObjectID()}}));
    return SequenceOrder::create({effects, last});
}

// --- the packed stroke's safety net --------------------------------------------------------

void SkillObject::eventRunHitOrder(const Args& args) {
    const Value event = args.empty() ? Value() : args[0];
    auto packed = functions::getObjectByIDAs<ClientEvent>(event.get("hitOrderID").asInt());
    // An action that does not run its packed order (an effect without a file, a builder that
    // is no share) would lose the stroke and the death.
    if (!packed || packed->isExecute() || packed->isFinished() || packed->isDead()) {
        finishEvent(event);
        return;
    }
    // Both callbacks are set before execute, so an order that ends at once is not missed.
    // Finishing and dying both lead to onPackedHitEnd; without the second, a packed order removed
    // in mid-run would leave this event open and the skill's sequence waiting.
    packed->addFinishedCallbackOnece(getObjectID(), "onPackedHitEnd", {event});
    packed->addDeadCallback(getObjectID(), "onPackedHitEnd", {event});
    packed->execute();
}

void SkillObject::onPackedHitEnd(const Args& args) {
    // The event handed over at registration arrives as the second argument, behind the callback's
    // own first one. A call without it finishes nothing.
    if (args.size() > 1) finishEvent(args[1]);
}

}  // namespace qorble
