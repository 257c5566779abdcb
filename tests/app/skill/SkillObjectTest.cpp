/*
 * Plays whole attacks on a small battlefield and checks what a skill row turns into: which
 * actions, effects, sounds and pauses are asked for, on whom and when. An attack record becomes a
 * WarriorAttack order, the war controller runs it, and the order builds its tree from the
 * SkillConfig row. Most tests put a spy in place of the managers; it logs each request and
 * finishes it after a length set by the test, which lets the next stage begin. The last two use
 * the real managers with an effect file that is present or missing. HP and deaths are read
 * separately from the field's journal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "../core/fight/BattleField.h"
#include "app/cache/Cache.h"
#include "app/core/fight/WarController.h"
#include "app/core/fight/WarMap.h"
#include "app/order/OrderFactory.h"
#include "app/skill/SkillObject.h"
#include "platform/Director.h"
#include "platform/ui/TextAtlas.h"

namespace qorble {
namespace {

using platform::Args;
using platform::Value;
using testsupport::attackOf;
using testsupport::BattleField;
using testsupport::Calls;
using testsupport::target;
using testsupport::unit;

// Stands in for the battle's action and effect managers and the audio manager: it logs what
// the skill's tree asks of them, stamped with the battle time, and finishes each order after
// the length the test gives its action or effect (pauses last their seconds over the order's
// speed), so that a tree's timeline can be read off.
class StageSpy : public GameObject {
    PLATFORM_METHODS(StageSpy)
  public:
    std::map<std::string, double> lengths;  // action or effect id -> base seconds
    // Both functions must be set before the first event or update, since calling an empty
    // std::function throws.
    std::function<std::string(const Value& id)> nameOf;
    std::function<double()> now;
    Calls log;

    void eventRunNormalAction(const Args& args) {
        // The action's config is a table counted from 1: the action id, then the seconds of a
        // pause, then the target list, then the extras.
        const Value e = args.at(0);
        const Value config = e.get("actionConfig");
        const std::string id = config.get(1).toText();
        // An event without a speed plays at 1.
        const double speed = e.get("speed").toNumber().value_or(1);
        if (id == "DelayTime") {
            note("wait " + config.get(2).toText() + " x" + Value(speed).toText());
            // A pause brings its own length, shortened by speed: 0.4 at speed 2 finishes after
            // 0.2. It names no target, so it is logged in its own form.
            later(config.get(2).asNumber() / speed, e);
            return;
        }
        note("action " + id + " on " + nameOf(e.get("actionTargetID")) + extraOf(config));
        later(length(id) / speed, e);
    }
    void eventPlayNormalEffect(const Args& args) {
        const Value e = args.at(0);
        const Value config = e.get("actionConfig");
        const std::string id = e.get("effectID").toText();
        note("effect " + id + " on " + nameOf(e.get("effectParentID")) +
             (config.isTable() ? " by " + config.get(1).toText() + extraOf(config) : "") +
             (e.get("zOrder").isNil() ? "" : " z" + e.get("zOrder").toText()));
        const double speed = e.get("speed").toNumber().value_or(1);
        // With an action on the effect, the action's length decides and the effect's own is
        // ignored.
        later((config.isTable() ? length(config.get(1).toText()) : length(id)) / speed, e);
    }
    void eventPlaySound(const Args& args) {
        note("sound " + args.at(0).get("soundID").toText());
        // Finished inside the call, so a sound never holds up the stage that asked for it.
        finishEvent(args.at(0));
    }
    void update() override {
        GameObject::update();
        for (auto it = pending_.begin(); it != pending_.end();) {
            // The small margin keeps a rounding error in the added times from costing another
            // frame.
            if (it->first > now() + 1e-6) {
                ++it;
                continue;
            }
            const Value event = it->second;
            it = pending_.erase(it);
            finishEvent(event);
        }
    }

  private:
    double length(const std::string& id) const {
        auto it = lengths.find(id);
        // An unknown id lasts 0 seconds, but it still waits for an update to finish it. That is
        // why later stages in the expected timelines start a frame or so after the bare sum of the
        // lengths.
        return it == lengths.end() ? 0 : it->second;
    }
    static std::string extraOf(const Value& config) {
        const Value extra = config.get(4);
        // Only the number of targets is logged. The extras appear when they are present, not when
        // they are non-zero, so a row without a sound can still read "sound 0".
        std::string text = " [" + std::to_string(config.get(3).length()) + " targets";
        if (!extra.get("index").isNil()) text += ", index " + extra.get("index").toText();
        if (!extra.get("hitOrderID").isNil()) text += ", packed";
        if (!extra.get("soundID").isNil()) text += ", sound " + extra.get("soundID").toText();
        return text + "]";
    }
    void note(const std::string& line) {
        char stamp[16];
        std::snprintf(stamp, sizeof stamp, "%.2f ", now());
        // The stamp ends in the first space of the line, which is where timeOf and whatOf split
        // it.
        log.push_back(stamp + line);
    }
    void later(double seconds, const Value& event) {
        pending_.emplace_back(now() + seconds, event);
    }
    // Battle time at which each event is due, with the event to finish then; speed is already
    // divided out.
    std::vector<std::pair<double, Value>> pending_;
};
PLATFORM_DEFINE_METHODS(StageSpy, (GameObject)) {
    // The events are bound by text, so renaming a handler does not rename the event it answers.
    t.add("eventRunNormalAction", &StageSpy::eventRunNormalAction);
    t.add("eventPlayNormalEffect", &StageSpy::eventPlayNormalEffect);
    t.add("eventPlaySound", &StageSpy::eventPlaySound);
}

// A skill row: empty texts, no sounds, no times, unless the test sets them.
Value skillRow(int id, std::initializer_list<std::pair<platform::Key, Value>> fields) {
    Value row = Value::record({{"id", id}});
    for (const char* text : {"preAction", "startAction", "startEffect", "startEffectAction",
                             "traceAction", "traceEffect", "traceEffectAction", "hitAction",
                             "hitEffect", "hitEffectAction", "bigSkillEffect"})
        row.set(text, "");
    for (const char* number : {"startSound", "traceSound", "hitSound", "traceEffectType"})
        row.set(number, 0);
    // Set after the defaults, so a test's value wins.
    for (const auto& [key, value] : fields) row.set(key, value);
    return row;
}

// A field of two attackers and three defenders with the skill rows, the spy in place of the
// managers; attacks are handed to the controller as its process records would.
struct SkillStage {
    SkillStage(std::vector<Value> rows, int speed = 1)
        : b({unit(1, 1000, 1000, 2), unit(2, 1000, 1000)},
            {unit(1, 1000, 1000, 2), unit(2, 1000, 1000, 2), unit(3, 1000, 1000)}, {}, speed,
            {{"SkillConfig", [&] {
                  Value table = Value::table();
                  // Rows are keyed by the text of their id, not by the number.
                  for (auto& row : rows) table.set(row.get("id").toText(), row);
                  return table;
              }()}}) {
        spy = std::make_shared<StageSpy>();
        spy->turnOnOrder();
        // These functions point back at this stage, so it must stay where it was built; the tests
        // create it in place and do not copy it.
        spy->now = [this] { return b.now(); };
        spy->nameOf = [this](const Value& id) { return nameOf(id); };
        for (auto receiver : {mmo::Receiver::WarActionManager, mmo::Receiver::WarEffectManager,
                              mmo::Receiver::AudioManager})
            mmo::setReceiverLookup(receiver, [s = spy] { return s; });
        // Drops the entries made while the field was set up, so a test's first read starts at its
        // attack.
        b.journal();
    }

    std::string nameOf(const Value& id) {
        if (id.textView() == "scene") return "scene";
        // Fetched anew on each call and checked, since ids can only be matched to units when there
        // is a map.
        auto map = b.f.map();
        if (map && id.asInt() == map->getObjectID()) return "map";
        if (map && id.asInt() == ClientObjectID::extends(map->ui("Node_fight"))) return "field";
        for (bool isAttack : {true, false})
            for (const auto& [slot, u] : map->getWarriorList(isAttack)) {
                const std::string side = (isAttack ? "att" : "def") + std::to_string(slot);
                if (id.asInt() == u->getWarriorLayerID()) return side;
                // A unit has two ids, one for its layer and one for its effect node. Keeping them
                // apart lets the log show that actions run on the unit and effects on the node.
                if (id.asInt() == ClientObjectID::extends(u->getEffectNode()))
                    return side + " effect";
            }
        // An unmatched id keeps its text, so a wrong target appears in the failed comparison.
        return "?" + id.toText();
    }

    // Plays the attack to its end; false when it did not end in `limit` seconds.
    bool play(const Value& attack, double limit = 10) {
        // Held by the stage, so the order can still be asked whether it is active while the battle
        // steps.
        attackOrder = mmo::createWarBaseOrder("WarriorAttack", attack);
        b.f.war().runOrder(attackOrder);
        return b.stepUntil([&] { return !attackOrder->isActive(); }, limit);
    }

    BattleField b;
    std::shared_ptr<StageSpy> spy;
    std::shared_ptr<Order> attackOrder;
};

// "0.40 action 102 on att1" -> 0.40.
double timeOf(const std::string& line) { return std::stod(line.substr(0, line.find(' '))); }
// "0.40 action 102 on att1" -> "action 102 on att1".
std::string whatOf(const std::string& line) { return line.substr(line.find(' ') + 1); }

// Lines compared by what they say, their times within two frames.
void expectTimeline(const Calls& actual, const Calls& expected) {
    // A different count ends this helper at once, before the loop could index past the shorter
    // list; the whole log is printed instead.
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(whatOf(actual[i]), whatOf(expected[i])) << i << ": " << actual[i];
        EXPECT_NEAR(timeOf(actual[i]), timeOf(expected[i]), 0.05) << i << ": " << actual[i];
    }
}

// The default row as the shipped configuration describes it.
Value row601006() {
    return skillRow(601006, {{"preAction", "106"},
                             {"startAction", "101"},
                             {"startEffect", "104"},
                             {"startSound", 2104},
                             {"traceAction", "102"},
                             {"hitEffect", "316"},
                             {"hitSound", 2209},
                             {"bigSkillEffect", "504"},
                             {"triggetTraceTime", 0},
                             {"triggetHitTime", 0.4},
                             {"triggetEndTime", 0.2}});
}

TEST(SkillObject, TheDefaultRowPlaysItsStagesInTheirTimeline) {
    SkillStage s({row601006()});
    s.spy->lengths = {{"106", 2}, {"101", 0.8}, {"104", 0.6}, {"102", 0.5}, {"316", 0.3}};
    Value attack = attackOf(true, 1, {target(1, false, 1000, 100)}, 777);  // no row: 601006
    // The actor's own HP after the attack. It is applied as the hit stage begins, which gives the
    // att1 entry at 3.28.
    attack.set("nextHp", 1000);
    attack.set("maxHp", 1000);
    ASSERT_TRUE(s.play(attack));
    // Each stage waits for the longest part of the one before: the prepare takes 2 seconds, then
    // the start takes 0.8 from its action, not 0.6 from its effect. The hit is timed differently:
    // the 0.4 pause starts along with the trace action at 2.87, so the hit falls at 3.28 although
    // that action lasts 0.5. The target's number then holds the tree until 3.78, and the closing
    // 0.2 ends it near 3.98.
    expectTimeline(s.spy->log, {
                                   "0.02 action 106 on map [1 targets]",
                                   "2.03 action 101 on att1 [1 targets, sound 2104]",
                                   "2.03 sound 2104",
                                   "2.03 effect 104 on att1 effect",
                                   "2.85 wait 0 x1",
                                   "2.87 action 102 on att1 [1 targets, sound 0]",
                                   "2.87 wait 0.4 x1",
                                   "3.28 sound 2209",
                                   "3.28 effect 316 on def1 effect",
                                   "3.78 wait 0.2 x1",  // after the target's number (0.5)
                               });
    expectTimeline(s.b.journal("HP"), {"3.28 att1 HP=1000", "3.30 def1 HP=900"});
    EXPECT_NEAR(s.b.now(), 3.98, 0.05) << "the closing pause ends the attack";
    EXPECT_EQ(s.b.unitAt(true, 1)->getState(), "idle");
}

TEST(SkillObject, PausesAndTheClosingPauseKeepTheSpeedOfWhenTheTreeWasBuilt) {
    struct Case {
        int speed;
        double trace, hit, end;
        double hitsAt, endsAt;  // after the start stage
    };
    // At speed 2 the pauses of 0.4 and 1.0 take 0.2 and 0.5, so the hit comes at 0.7, and the
    // closing 0.2 adds 0.1. At speed 3 it is 0.6 / 3 = 0.2 and then 0.1 more. In the middle row
    // hit and end are both 1.4: a closing time of 0.1 at speed 1 adds no pause.
    for (const auto& c : {Case{2, 0.4, 1.0, 0.2, 0.7, 0.8}, Case{1, 0.4, 1.0, 0.1, 1.4, 1.4},
                          Case{3, 0, 0.6, 0.3, 0.2, 0.3}}) {
        SCOPED_TRACE(c.speed);
        SkillStage s({skillRow(1, {{"triggetTraceTime", c.trace},
                                   {"triggetHitTime", c.hit},
                                   {"triggetEndTime", c.end}})},
                     c.speed);
        // Without a shown number there is no half second between the hit and the closing pause, so
        // the end time measures the pause alone.
        Value attack = attackOf(true, 1, {target(2, false, 1000, 10, 0)}, 1);  // shows nothing
        ASSERT_TRUE(s.play(attack));
        const Calls hp = s.b.journal("HP");
        ASSERT_EQ(hp.size(), 1u);
        EXPECT_NEAR(timeOf(hp[0]), c.hitsAt, 0.07);
        EXPECT_NEAR(s.b.now(), c.endsAt, 0.08);
        // A speed change reaches the next tree only.
        s.spy->log.clear();
        Value again = attackOf(true, 2, {target(2, false, 990, 10, 0)}, 1);
        auto next = mmo::createWarBaseOrder("WarriorAttack", again);
        s.b.f.war().changeSpeed(c.speed);
        s.b.f.war().runOrder(next);
        // These frames must pass before the speed drops to 1: the tree takes its speed when it is
        // built, so its first pause still reads, for example, "wait 0.4 x2".
        s.b.f.h.stepFrames(2);  // the tree is built
        s.b.f.war().changeSpeed(1);
        s.b.stepUntil([&] { return !next->isActive(); });
        EXPECT_EQ(whatOf(s.spy->log.at(0)), "wait " + Value(c.trace).toText() + " x" +
                                                 std::to_string(c.speed));
    }
}

TEST(SkillObject, TraceEffectsArePerTargetForTypeOneAndOneForAllOtherwise) {
    struct Case {
        int type;
        const char* action;
        Calls log;
    };
    // Four entries for three units, as unit 1 comes twice. Type 1 therefore makes four effects,
    // while type 2 makes a single one whose action receives all four targets.
    const std::vector<Value> targets = {target(1, false, 1000, 1), target(2, false, 1000, 1),
                                        target(1, false, 999, 1), target(3, false, 1000, 1)};
    for (const auto& c : {
             // Without an action the sound is requested on its own before each effect. With action
             // 303 it travels inside the action's extras and no separate sound line appears.
             Case{1, "", {"sound 9", "effect 777 on field z100", "sound 9",
                          "effect 777 on field z100", "sound 9", "effect 777 on field z100",
                          "sound 9", "effect 777 on field z100"}},
             Case{2, "", {"sound 9", "effect 777 on field z100"}},
             Case{1, "303", {"effect 777 on field by 303 [1 targets, sound 9] z100",
                             "effect 777 on field by 303 [1 targets, sound 9] z100",
                             "effect 777 on field by 303 [1 targets, sound 9] z100",
                             "effect 777 on field by 303 [1 targets, sound 9] z100"}},
             Case{2, "303", {"effect 777 on field by 303 [4 targets, sound 9] z100"}},
         }) {
        SCOPED_TRACE(std::to_string(c.type) + c.action);
        SkillStage s({skillRow(1, {{"traceEffect", "777"},
                                   {"traceEffectAction", c.action},
                                   {"traceEffectType", c.type},
                                   {"traceSound", 9},
                                   {"triggetHitTime", 1}})});
        ASSERT_TRUE(s.play(attackOf(true, 1, targets, 1)));
        Calls what;
        // rfind from position 0 can match only at the start, so this drops the pauses and keeps
        // the effects and sounds.
        for (const auto& line : s.spy->log)
            if (whatOf(line).rfind("wait", 0) != 0) what.push_back(whatOf(line));
        EXPECT_EQ(what, c.log) << "a repeated target counts once per entry";
    }
}

TEST(SkillObject, StrokesOnOneTargetFollowEachOtherAndItsHitShowsOnceAtTheFirst) {
    SkillStage s({skillRow(1, {{"hitAction", "1001"}, {"hitEffect", "778"}, {"hitSound", 5}})});
    s.spy->lengths = {{"1001", 0.3}, {"778", 0.2}};
    // The third argument is the HP before the stroke and the fourth the damage, so this one takes
    // 500 from 500 and leaves 0. It goes last in the list, behind another unit's stroke, to show
    // that strokes are chained by target and not by position.
    Value last = target(2, false, 500, 500);
    last.set("deaded", true);
    ASSERT_TRUE(s.play(
        attackOf(true, 1, {target(2, false, 1000, 500), target(1, false, 1000, 100), last}, 1)));
    // Three targets but only two hit actions: the second entry for def2 adds a stroke without
    // repeating the action, sound or effect. Different units are hit at the same moment.
    expectTimeline(s.spy->log, {
                                   "0.03 wait 0 x1",
                                   "0.03 wait 0 x1",
                                   "0.05 action 1001 on def2 [3 targets, index 1, sound 5]",
                                   "0.05 sound 5",
                                   "0.05 effect 778 on def2 effect",
                                   "0.05 action 1001 on def1 [3 targets, index 2, sound 5]",
                                   "0.05 sound 5",
                                   "0.05 effect 778 on def1 effect",
                               });
    // def2's second stroke waits for the first one's number (0.5) and its death follows the
    // second one's. The record carries no HP or anger of the actor: those stay.
    expectTimeline(s.b.journal(), {"0.05 def1 HP=900", "0.05 def2 HP=500", "0.55 def2 HP=0",
                                   "1.05 def2 IsDead=true"});
    // A unit is hidden once its death has played.
    EXPECT_FALSE(s.b.unitAt(false, 2)->isVisible());
}

TEST(SkillObject, AnActorThatDiesAtItsStartShowsItsPrepareAndItsDeathOnly) {
    SkillStage s({row601006()});
    s.spy->lengths = {{"106", 2}};
    Value attack = attackOf(true, 1, {target(1, false, 1000, 100)}, 601006);
    // Marks the actor itself as dead, unlike "deaded", which belongs to a target's entry.
    attack.set("dead", true);
    ASSERT_TRUE(s.play(attack));
    // The prepare still plays its full 2 seconds and the death follows at 2.05. No start, trace or
    // hit stage is built, so the target's HP is untouched.
    expectTimeline(s.spy->log, {"0.02 action 106 on map [1 targets]"});
    expectTimeline(s.b.journal(), {"2.05 att1 IsDead=true"});
    EXPECT_EQ(s.b.unitAt(false, 1)->getWarriorData()->getBaseAttribute("HP"), Value(1000));
}

TEST(SkillObject, TargetsThatAreGoneOrDeadGetNoStroke) {
    SkillStage s({skillRow(1, {{"hitEffect", "778"}})});
    // Dead before the attack starts, while the record below also reports a death for it. The
    // journal read that follows throws this change away, so it is not taken for a result.
    s.b.unitAt(false, 3)->getWarriorData()->setBaseAttribute("IsDead", true);
    s.b.journal();
    Value dying = target(3, false, 1000, 1000);
    dying.set("deaded", true);
    // The second argument puts a target on the actor's own side: slot 2 with true is att2.
    ASSERT_TRUE(s.play(attackOf(true, 1, {target(5, false, 1000, 1), dying, target(2, true, 1000, 1)}, 1)));
    Calls what;
    for (const auto& line : s.spy->log) what.push_back(whatOf(line));
    EXPECT_EQ(what, (Calls{"wait 0 x1", "wait 0 x1", "effect 778 on att2 effect"}))
        << "an empty slot and a dead unit are left out; a friend is on the actor's side";
    // The list and the strokes filter differently. Slot 5 has no unit and is left out of both,
    // whereas the dead def3 is skipped for strokes but still listed, giving def3 and att2.
    EXPECT_EQ(SkillObject::getTargetListID(attackOf(true, 1, {target(5, false, 1, 1), dying,
                                                              target(2, true, 1, 1)}))
                  .length(),
              2u)
        << "the dead unit stays in the target list";
}

// The tree's order of a hit whose effect's action is a share builder, with the real managers
// and an effect that plays (its file in the test's folder).
struct ShareStage {
    // No spy is installed here, so the real managers answer. The row only names the effect's file;
    // the test decides whether that file exists.
    ShareStage(const char* effectPath)
        : b({unit(1, 1000, 1000)}, {unit(1, 1000, 1000)}, {}, 1,
            {{"SkillConfig", Value::record({{"1", skillRow(1, {{"hitEffect", "901"},
                                                               {"hitEffectAction", "401"}})}})},
             {"Effect", Value::record({{"901", Value::record({{"id", 901},
                                                              {"path", effectPath},
                                                              {"projectName", "hitfx"},
                                                              {"scaleX", 1},
                                                              {"scaleY", 1},
                                                              {"speed", 1},
                                                              {"isLoop", 0}})}})}}) {}
    BattleField b;
};

// The armature carries the name that the Effect row gives as projectName.
constexpr const char* kHitEffect = R"({"frameRate": 60, "armatures": [{"name": "hitfx",
  "size": [10, 10], "anchor": [0.5, 0.5], "bones": [{"name": "root"}],
  "movements": [{"name": "hit", "duration": 30, "loop": false}]}]})";

TEST(SkillObject, AShareBuilderShowsEachShareAndTheDeathAfterTheFirst) {
    ShareStage s("fx/hitfx.ExportJson");
    // Written before the attack runs, so the file is there when the effect is first asked for.
    s.b.f.h.media.write("fx/hitfx.ExportJson", kHitEffect);
    Value dying = target(1, false, 1000, 1000);
    dying.set("deaded", true);
    auto attack = mmo::createWarBaseOrder("WarriorAttack", attackOf(true, 1, {dying}, 1));
    s.b.f.war().runOrder(attack);
    // The label that shows the damage over the unit; it is read at each step because the journal
    // records HP and not the numbers shown.
    auto number = s.b.layerNode(false, 1, "AtlasLabel_hit_num");
    Calls shown;
    std::string last;
    s.b.stepUntil([&] {
        // A hidden label counts as empty text, so a number is logged when it appears or changes,
        // once per showing, and the same number shown again after a gap would be logged again.
        const std::string text =
            number->getParent()->isVisible() ? testsupport::shownText(number) : "";
        if (!text.empty() && text != last) {
            char stamp[16];
            std::snprintf(stamp, sizeof stamp, "%.2f ", s.b.now());
            shown.push_back(stamp + std::static_pointer_cast<platform::ui::TextAtlas>(number)->getString());
        }
        last = text;
        return !attack->isActive();
    });
    // The shares add up to the whole damage, 450 + 550 = 1000, and come 0.8 seconds apart.
    expectTimeline(shown, {"0.05 450", "0.85 550"});
    // The first share sets the whole HP; the death follows its number; the second share 0.8
    // later shows on the hidden unit.
    expectTimeline(s.b.journal(), {"0.07 def1 HP=0", "0.57 def1 IsDead=true", "0.87 def1 HP=0"});
}

TEST(SkillObject, AHitEffectThatCannotPlayStillShowsItsStrokeAndDeath) {
    ShareStage s("fx/missing.ExportJson");  // the action never runs
    Value dying = target(1, false, 1000, 1000);
    dying.set("deaded", true);
    auto attack = mmo::createWarBaseOrder("WarriorAttack", attackOf(true, 1, {dying}, 1));
    s.b.f.war().runOrder(attack);
    // The limit of 3 seconds is part of the check: an attack that kept waiting for the effect
    // would never become inactive.
    ASSERT_TRUE(s.b.stepUntil([&] { return !attack->isActive(); }, 3));
    // The same half second lies between the stroke and the death as when the effect plays, but the
    // damage comes as one stroke, with a single HP entry.
    expectTimeline(s.b.journal(), {"0.05 def1 HP=0", "0.55 def1 IsDead=true"});
    EXPECT_EQ(s.b.unitAt(false, 1)->getWarriorData()->getBaseAttribute("HP"), Value(0));
    EXPECT_EQ(s.b.unitAt(false, 1)->getWarriorData()->getBaseAttribute("IsDead"), Value(true));
}

}  // namespace
}  // namespace qorble
