/*
 * Checks how a unit in battle follows its record and its orders: the anger and HP bars, buff
 * effects, attack and idle states, depth, names and card scale. Most tests build a BattleField,
 * change the record or run an order through the war controller, then advance time with step or
 * stepUntil and read the nodes back. What is read before the first step is what changes at once;
 * what is read after it has been animated. The battle speed is set when the field is built, and
 * several tests raise it to tell timings that follow it from those that do not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BattleField.h"
#include "app/cache/Cache.h"
#include "app/core/fight/WarConfig.h"
#include "app/core/fight/WarController.h"
#include "app/order/OrderFactory.h"
#include "app/skill/SkillObject.h"
#include "app/utils/FunctionsEvents.h"
#include "platform/Action.h"
#include "platform/Director.h"
#include "platform/ui/LoadingBar.h"
#include "support/TouchInjector.h"

namespace qorble {
namespace {

using platform::Value;
using testsupport::attackOf;
using testsupport::BattleField;
using testsupport::Calls;
using testsupport::onScreen;
using testsupport::target;
using testsupport::unit;

// Reads both kinds of bar in use, the LoadingBar and the ProgressTimer. The -1 for other nodes
// cannot be mistaken for an empty bar, which is 0.
float percentOf(const platform::NodePtr& node) {
    if (auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(node))
        return bar->getPercent();
    if (auto timer = std::dynamic_pointer_cast<platform::ui::ProgressTimer>(node))
        return timer->getPercentage();
    return -1;
}

// "1100": which of the four pips are on screen.
std::string pips(BattleField& b, bool isAttack, int slot) {
    // A digit's place is the pip's number, so "0001" means that only pip 4 is on screen.
    std::string shown;
    for (int p = 1; p <= 4; ++p)
        shown += onScreen(b.panelNode(isAttack, slot, "ArmatureNode_power" + std::to_string(p)))
                     ? '1'
                     : '0';
    return shown;
}

// Looks at the attacker in slot 1 only, so a test must change the anger of that unit.
float angerBar(BattleField& b) { return percentOf(b.panelNode(true, 1, "LoadingBar_power")); }

// One to four points stand at 20, 50, 78 and 100 on the bar, and the step to a point lights the
// pip of that number. From 1 to 5, the step to 2 comes at once (50, pip 2) and the step to 3
// within 0.3 s (78, pips 2 and 3). The number does not wait for the steps: "/5" is there from the
// start.
TEST(Warrior, AngerFillsTheBarInPipStepsAtAPlainPaceAndShowsTheNumberFromFive) {
    struct Case {
        double from, to;
        float barAtOnce;
        const char* pipsAtOnce;
        float barLater;  // 0.3 s later, at battle speed 3
        const char* pipsLater;
        std::string number;
    };
    for (const auto& c : {
             Case{3, 3, 78, "0000", 78, "0000", "<hidden>"},  // as created: no steps
             Case{3, 6, 100, "0001", 100, "0001", "/6"},
             Case{0, 2, 20, "1000", 50, "1100", "<hidden>"},
             Case{1, 5, 50, "0100", 78, "0110", "/5"},
             Case{2, 1, 20, "0000", 20, "0000", "<hidden>"},  // a fall: at once, no pip
         }) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // The anger given here is only the starting value and lights no pips, which is why a rise
        // from 3 to 6 shows pip 4 alone.
        BattleField b({unit(1, 100, 100, c.from)}, {unit(1, 100, 100)}, {}, 3);
        b.unitAt(true, 1)->getWarriorData()->setBaseAttribute("Anger", c.to);
        EXPECT_EQ(angerBar(b), c.barAtOnce);
        EXPECT_EQ(pips(b, true, 1), c.pipsAtOnce);
        EXPECT_EQ(testsupport::shownText(b.panelNode(true, 1, "AtlasLabel_power")), c.number);
        b.step(0.3);
        EXPECT_EQ(angerBar(b), c.barLater);
        EXPECT_EQ(pips(b, true, 1), c.pipsLater);
    }
}

TEST(Warrior, AFallingAngerEmptiesTheBarAtOnceWhilePipsStayAndANewChangeEndsTheSteps) {
    BattleField b({unit(1, 100, 100, 0)}, {unit(1, 100, 100)}, {}, 1);
    auto record = b.unitAt(true, 1)->getWarriorData();
    auto full = b.layerNode(true, 1, "ArmatureNode_powerfull");
    record->setBaseAttribute("Anger", 4);
    // At speed 1, 0.35 s again brings two steps, as 0.3 s does at speed 3 in the test above. The
    // pace of the steps therefore does not depend on the battle speed.
    b.step(0.35);
    EXPECT_EQ(pips(b, true, 1), "1100") << "two of four steps so far";
    // A change while the rise still steps: the rest of the rise shows at once, then the fall.
    record->setBaseAttribute("Anger", 0);
    EXPECT_EQ(angerBar(b), 0);
    EXPECT_EQ(pips(b, true, 1), "1111");
    EXPECT_FALSE(full->isVisible()) << "below 4 points";
    // A full second is more than the two steps left over from the rise would need, so a step that
    // was still scheduled would have moved the bar by now.
    b.step(1);
    EXPECT_EQ(angerBar(b), 0) << "no step of the old rise comes back";
    record->setBaseAttribute("Anger", 4);
    // The full mark is read without any step in between: it follows the points in the record, not
    // the bar, which has only begun to rise.
    EXPECT_TRUE(full->isVisible());
}

// The unit's own anger change loses the two points every action gains; a hit target's does
// not; an entry without anger shows nothing.
TEST(Warrior, AngerTextsOfTheActorAndItsTargets) {
    // Both the actor and its first target go from 2 to 3. For the target that is +1; for the
    // actor, less the two points, it is 3 - 2 - 2 = -1, so no "+" text may appear over it. The
    // second target carries no anger fields.
    Value actor = attackOf(true, 1,
                           {[] {
                                Value t = target(1, false, 100, 10);
                                t.set("anger", 2);
                                t.set("nextAnger", 3);
                                return t;
                            }(),
                            target(2, false, 100, 10)});
    actor.set("anger", 2);
    actor.set("nextAnger", 3);
    BattleField b({unit(1, 100, 100, 2)}, {unit(1, 100, 100, 2), unit(2, 100, 100, 2)}, {actor});
    std::set<std::string> seen;
    // The condition returns false each time, so the full 3 seconds run and the lambda serves as a
    // sampler. The texts are short-lived and would be missed by a single look at the end. The set
    // keeps a text once, however many frames it stays.
    b.stepUntil(
        [&] {
            for (auto [isAttack, slot, who] :
                 {std::tuple{true, 1, "actor"}, {false, 1, "hit"}, {false, 2, "no anger"}}) {
                const std::string text =
                    testsupport::shownText(b.layerNode(isAttack, slot, "AtlasLabel_hit_num_1"));
                if (text != "<hidden>" &&
                    onScreen(b.layerNode(isAttack, slot, "sprite_add")))
                    seen.insert(std::string(who) + " +" + text);
            }
            return false;
        },
        3);
    EXPECT_EQ(seen, (std::set<std::string>{"hit +1"}));
    // The records take nextAnger as it is, so the actor ends at 3 like the target, whatever its
    // text says. The target without anger fields keeps the 2 it was created with.
    EXPECT_EQ(b.unitAt(true, 1)->getWarriorData()->getBaseAttribute("Anger"), Value(3));
    EXPECT_EQ(b.unitAt(false, 1)->getWarriorData()->getBaseAttribute("Anger"), Value(3));
    EXPECT_EQ(b.unitAt(false, 2)->getWarriorData()->getBaseAttribute("Anger"), Value(2));
}

// Buff table rows: two buffs share effect 7001; a third has its own.
std::vector<std::pair<std::string, Value>> buffTables() {
    auto row = [](int id, int effect, const char* text, int showNum) {
        return Value::record(
            {{"id", id}, {"effectsId", effect}, {"text", text}, {"showNum", showNum}, {"keyValues", ""}});
    };
    return {{"BuffConfig",
             Value::record({{"2600911", row(2600911, 0, "", 0)},
                            {"11", row(11, 7001, "#buff_zhongdu.png", 1)},
                            {"12", row(12, 7001, "#buff_gongji.png", 0)},
                            {"13", row(13, 7002, "#buff_xuanyun.png", 0)},
                            {"14", row(14, 0, "#buff_zhuoshao.png", 1)}})}};
}

// The value may be left out where a test is only about which buffs stay or go, since id and type
// alone decide that.
Value buff(int id, int type, Value value = Value()) {
    return Value::record({{"buffId", id}, {"type", type}, {"value", value}});
}

Value listOf(std::initializer_list<Value> items) { return Value::list(items); }

// Sends the unit a hit's end perform with the two buff lists and waits for it.
void hitWithBuffs(BattleField& b, const Value& before, const Value& after) {
    // The hit takes no HP, which leaves the two buff lists as the point of the entry.
    Value entry = target(1, false, 100, 0, 0);
    entry.set("buffList", before);
    entry.set("nextBuffList", after);
    auto order = mmo::createWarOrderWithTarget(
        b.unitAt(false, 1)->getObjectID(), "RefreshAttackPerform",
        SkillObject::getAttackPerformData(WAR_ATTACK_TYPE::HIT, WAR_ATTACK_STEP::END, entry));
    b.f.war().runOrder(order);
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the call still run and may fail as well.
    ASSERT_TRUE(b.stepUntil([&] { return !order->isActive(); }, 5));
}

// Lists the ids of the effects the defender in slot 1 holds. One that is held but no longer has a
// parent node is marked "(loose)", so an effect missing from the screen fails the comparison too.
std::string effects(BattleField& b) {
    std::string ids;
    for (const auto& [id, effect] : b.unitAt(false, 1)->getBuffEffects())
        ids += (ids.empty() ? "" : " ") + id + (effect->getParent() ? "" : "(loose)");
    return ids;
}

// Each call's before list repeats the after list of the call above it, so that the lists stay in
// step with the effects already on the unit.
TEST(Warrior, BuffsAreKeptAddedAndRemovedByIdAndTypeAndShareTheirEffect) {
    BattleField b({unit(1, 100, 100)}, {unit(1, 100, 100)}, {}, 1, buffTables());
    // Added: 11 (its name) and 13 (its name); their effects start as their texts show.
    std::vector<std::string> names;
    hitWithBuffs(b, Value::table(), listOf({buff(11, 301), buff(13, 501)}));
    EXPECT_EQ(effects(b), "7001 7002");
    // 11 stays; 13 goes; 12 comes and shares 11's effect; the same id with another type is a
    // new buff, and the old pair goes.
    hitWithBuffs(b, listOf({buff(11, 301), buff(13, 501)}),
                 listOf({buff(11, 301), buff(12, 201), buff(13, 502)}));
    EXPECT_EQ(effects(b), "7001 7002") << "13/502 is added, so its effect comes back";
    // Buffs 11 and 13 go and 12 stays. Effect 7002 loses its only buff, but 7001 is still needed
    // by 12, so removing 11 must not take it away.
    hitWithBuffs(b, listOf({buff(11, 301), buff(12, 201), buff(13, 502)}),
                 listOf({buff(12, 201)}));
    EXPECT_EQ(effects(b), "7001") << "the shared effect stays while one of its buffs is kept";
    // With 12 gone no buff uses 7001 any more, and only now may the effect end.
    hitWithBuffs(b, listOf({buff(12, 201)}), Value::table());
    EXPECT_EQ(effects(b), "");
    hitWithBuffs(b, Value::table(), listOf({buff(14, 301, 50)}));
    EXPECT_EQ(effects(b), "") << "effect id 0 shows none";

    // Matching needs both id and type. 1/1 has no partner in the second list and is removed, 1/2
    // is new and is added, and 2/1 appears twice in the second list and counts as kept both times.
    auto change = Warrior::compareBuffs(listOf({buff(1, 1), buff(2, 1)}),
                                        listOf({buff(2, 1), buff(1, 2), buff(2, 1)}));
    EXPECT_EQ(change.added.size(), 1u);
    EXPECT_EQ(change.added[0].get("type"), Value(2));
    ASSERT_EQ(change.removed.size(), 1u);
    EXPECT_EQ(change.removed[0].get("buffId"), Value(1));
    EXPECT_EQ(change.kept.size(), 2u) << "every after entry that matches a before entry";
}

TEST(Warrior, HPStaysWithinItsBoundsAndNoMaximumShowsEmptyBars) {
    struct Case {
        double hp, maxHp;
        Value change;
        double hpAfter;
        float bar;
    };
    for (const auto& c : {
             Case{900, 1000, 500, 1000, 100},
             Case{900, 1000, -5000, 0, 0},
             Case{900, 1000, -0.5, 899, 89.9f},  // rounded down
             Case{900, 1000, "12", 900, 90},     // no number: nothing
             Case{900, 1000, 0, 900, 90},
             Case{50, 0, 10, 0, 0},  // no maximum: no HP, empty bars
             Case{1500, 1000, 0, 1000, 100},  // created above its maximum
         }) {
        SCOPED_TRACE(c.change.toText());
        BattleField b({unit(1, c.hp, c.maxHp)}, {unit(1, 100, 100)});
        auto record = b.unitAt(true, 1)->getWarriorData();
        record->changeHP(c.change);
        // The trailing bar takes half a second to catch up, so 0.6 s lets both bars be compared
        // with the same value.
        b.step(0.6);
        EXPECT_EQ(record->getBaseAttribute("HP"), Value(c.hpAfter));
        EXPECT_NEAR(percentOf(b.panelNode(true, 1, "LoadingBar_hp")), c.bar, 0.01);
        EXPECT_NEAR(b.unitAt(true, 1)->getTrailingBar()->getPercentage(), c.bar, 0.01);
    }
}

// HP comes before MaxHP in both lists. If each pair were checked on its own, 150 would be cut to
// the old maximum of 100 before the 200 arrived, so the bounds may apply only after the whole list
// is set.
TEST(Warrior, TheRefreshOfAnAttackSetsItsListAndThenKeepsHPWithinTheNewMaximum) {
    BattleField b({unit(1, 80, 100)}, {unit(1, 100, 100)});
    auto record = b.unitAt(true, 1)->getWarriorData();
    // Each pair is an attribute name and its new value, not a difference. The order has to finish
    // within the 0.05 s step.
    auto send = [&](const Value& pairs) {
        auto order = mmo::createWarOrderWithTarget(
            record->getObjectID(), "RefreshAttributeUI",
            Value::record({{"refreshUIData", pairs}, {"isAttack", true}}));
        b.f.war().runOrder(order);
        b.step(0.05);
        EXPECT_FALSE(order->isActive());
    };
    send(listOf({listOf({"HP", 150}), listOf({"MaxHP", 200})}));
    EXPECT_EQ(record->getBaseAttribute("HP"), Value(150)) << "the maximum grows in the same list";
    send(listOf({listOf({"HP", 150}), listOf({"MaxHP", 120})}));
    // The same 150 now exceeds the new maximum and is cut to 120.
    EXPECT_EQ(record->getBaseAttribute("HP"), Value(120));
}

// The fall from 100 to 40 is half done after 0.25 s, at 70. If the half second were divided by
// speed 3, the bar would already have reached 40 by then.
TEST(Warrior, TheTrailingBarFollowsInHalfASecondWhateverTheSpeed) {
    BattleField b({unit(1, 100, 100)}, {unit(1, 100, 100)}, {}, 3);
    auto u = b.unitAt(true, 1);
    EXPECT_EQ(u->getTrailingBar()->getPercentage(), 100) << "filled from empty at the start";
    EXPECT_FALSE(u->ui("LoadingBar_hplv")->isVisible());
    // The HP bar is drawn over the trailing bar, so the trailing one is seen only where it is
    // still longer.
    EXPECT_GT(u->ui("LoadingBar_hp")->getLocalZOrder(), u->getTrailingBar()->getLocalZOrder());
    u->getWarriorData()->changeHP(-60);
    EXPECT_EQ(percentOf(u->ui("LoadingBar_hp")), 40) << "the bar at once";
    b.step(0.25);
    EXPECT_NEAR(u->getTrailingBar()->getPercentage(), 70, 2) << "half way at speed 3 too";
    b.step(0.3);
    EXPECT_EQ(u->getTrailingBar()->getPercentage(), 40);
}

// The two attacks carry different HP so that the result tells them apart: the first leaves 100 -
// 10 = 90, while the second would leave 90 - 10 = 80.
TEST(Warrior, ASecondAttackWhileAttackingFinishesAtOnceAndTheFirstPlaysOn) {
    BattleField b({unit(1, 100, 100)}, {unit(1, 100, 100)});
    auto u = b.unitAt(true, 1);
    auto first = mmo::createWarBaseOrder("WarriorAttack", attackOf(true, 1, {target(1, false, 100, 10)}));
    auto second = mmo::createWarBaseOrder("WarriorAttack", attackOf(true, 1, {target(1, false, 90, 10)}));
    b.f.war().runOrder(first);
    // The first attack needs a moment to put the unit into its attack state, and the second is
    // refused only because of that state.
    b.step(0.05);
    ASSERT_EQ(u->getState(), "attack");
    b.f.war().runOrder(second);
    b.step(0.05);
    EXPECT_FALSE(second->isActive()) << "finished at once";
    EXPECT_TRUE(first->isActive());
    ASSERT_TRUE(b.stepUntil([&] { return !first->isActive(); }, 3));
    // The return to idle is read one short step after the order ends, not in the same frame.
    b.step(0.05);
    EXPECT_EQ(u->getState(), "idle");
    EXPECT_EQ(b.unitAt(false, 1)->getWarriorData()->getBaseAttribute("HP"), Value(90))
        << "only the first attack's hit";
}

TEST(Warrior, ASkipDuringAnAttackLeavesTheEndStateAsTheRecordSaysIt) {
    // The hit time of 1 keeps the hit still to come when the skip is tapped 0.3 s into the attack.
    Value rows = Value::record({{"1", Value::record({{"id", 1}, {"triggetHitTime", 1}})}});
    // The end list gives the defender 400, a value the attack cannot reach: its own hit would
    // leave 1000 - 100 = 900. The final HP thus shows which of the two set it.
    BattleField b({unit(1, 1000, 1000)}, {unit(1, 1000, 1000)},
                  {attackOf(true, 1, {target(1, false, 1000, 100)}, 1)}, 1, {{"SkillConfig", rows}},
                  Value::record({{"endAttList", Value::list({unit(1, 1000, 1000)})},
                                 {"endDefList", Value::list({unit(1, 400, 1000)})}}));
    b.step(0.3);
    ASSERT_EQ(b.unitAt(true, 1)->getState(), "attack");
    ASSERT_TRUE(b.f.h.tap("FIGHT_VIEW", "btn_Button_pass"));
    // Two seconds go well past the hit time, so a hit still pending after the skip would have
    // changed the HP by now.
    b.step(2);
    EXPECT_EQ(b.unitAt(false, 1)->getWarriorData()->getBaseAttribute("HP"), Value(400))
        << "the attack's hit must not land after the skip";
    EXPECT_EQ(b.unitAt(true, 1)->getState(), "idle");
}

TEST(Warrior, TheIdleBobFollowsTheSpeedAndTheDepthFollowsTheHeight) {
    BattleField b({unit(1, 100, 100)}, {unit(1, 100, 100)}, {}, 3);
    auto u = b.unitAt(true, 1);
    auto layer = u->getWarriorLayer();
    // The idle action is fetched anew on each call, because a change of speed may put another
    // action in its place.
    auto bob = [&] { return std::dynamic_pointer_cast<platform::Speed>(u->getIdleAction()); };
    ASSERT_TRUE(bob());
    EXPECT_EQ(bob()->getSpeed(), 3);
    b.f.war().changeSpeed(2);
    EXPECT_EQ(bob()->getSpeed(), 2) << "re-sped on global_speed";
    // Changing the speed must not leave a second bob running beside the first, which would move
    // the layer twice.
    EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);

    // The depth runs from 100 at the bottom of the window towards 0 at the top, so lower units are
    // drawn in front. With a window 960 high, y = 480 gives 50, and y = 959 gives about 0.1, cut
    // to 0.
    const float height = platform::Director::getInstance().getWinSize().height;
    for (float y : {0.f, 480.f, 959.f}) {
        // A running bob would move the layer away from the height set here before the depth is
        // worked out in the next frame.
        layer->stopAllActions();
        layer->setPositionY(y);
        b.f.h.stepFrames(1);
        EXPECT_EQ(layer->getLocalZOrder(), static_cast<int>(100 * (height - y) / height)) << y;
    }
}

// Records the name events of the battle screen.
class NameProbe : public ClientMessage {
    PLATFORM_METHODS(NameProbe)
  public:
    // Kept in order of arrival, so the tests also check that the attacking side is told before the
    // defending one.
    Calls events;
    void onShow(const platform::Args& a) { events.push_back("show:" + a.at(0).get("isAttack").toText()); }
    void onHide(const platform::Args& a) { events.push_back("hide:" + a.at(0).get("isAttack").toText()); }
};
// listenGlobalEvent is given its handler as a name, so both handlers have to be entered here under
// the same names.
PLATFORM_DEFINE_METHODS(NameProbe, (ClientMessage)) {
    t.add("onShow", &NameProbe::onShow);
    t.add("onHide", &NameProbe::onHide);
}

// The press alone raises the show events, one for each side, and the release raises the matching
// hide events. A cancelled touch ends without any hide event.
TEST(Warrior, HoldingACardShowsTheNamesOfBothSidesAndACancelledTouchNothing) {
    BattleField b({unit(1, 100, 100)}, {unit(1, 100, 100)});
    auto probe = std::make_shared<NameProbe>();
    probe->listenGlobalEvent("global_war_show_name", "onShow");
    probe->listenGlobalEvent("global_war_hide_name", "onHide");
    auto card = b.layerAt(true, 1)->getCard();
    // The card is dereferenced below to find its centre, so the test has to stop here if there is
    // none.
    ASSERT_TRUE(card);
    testsupport::TouchInjector finger;
    const auto at = testsupport::TouchInjector::centerOf(*card);
    finger.press(at);
    EXPECT_EQ(probe->events, (Calls{"show:true", "show:false"}));
    for (bool isAttack : {true, false})
        EXPECT_TRUE(onScreen(b.layerNode(isAttack, 1, "Text_monster_name"))) << isAttack;
    finger.release(at);
    EXPECT_EQ(probe->events, (Calls{"show:true", "show:false", "hide:true", "hide:false"}));
    EXPECT_FALSE(onScreen(b.layerNode(false, 1, "Text_monster_name")));
    // Cleared so that the second press is compared on its own, without the four events of the
    // first touch.
    probe->events.clear();
    finger.press(at);
    finger.cancel();
    EXPECT_EQ(probe->events, (Calls{"show:true", "show:false"})) << "a cancel raises nothing";
}

// The list holds one scale per star, so star 2 takes the second entry, 1.25. A list that is too
// short, an entry that is not a number, and a zero or negative one all fall back to 1.
TEST(WarriorHitText, TheCardScalesByItsStarAndTheTextsKeepTheirSize) {
    struct Case {
        Value content;
        double scale;
    };
    // Stage 50051's monster has star 2 in the fixture's table.
    for (const auto& c : {Case{"0.8;1.25;1.5", 1.25}, Case{"0.8", 1}, Case{"0.8;big", 1},
                          Case{"0.8;0", 1}, Case{"0.8;-2", 1}, Case{Value(), 1}}) {
        SCOPED_TRACE(c.content.toText());
        Value games = Value::table();
        // A nil content leaves row 58 out of the table altogether, which tests a missing row
        // rather than an empty one.
        if (!c.content.isNil())
            games.set("58", Value::record({{"id", 58}, {"value", 0}, {"content", c.content}}));
        BattleField b({unit(1, 100, 100)}, {unit(1, 100, 100)}, {}, 1,
                      {{"GameConfig", games},
                       {"MonsterStageConfig",
                        Value::record({{"50051", Value::record({{"id", 50051}, {"monsterId", 4003},
                                                                {"name", "Slime"},
                                                                {"icon", ""}})}})},
                       {"MonsterConfig",
                        Value::record({{"4003", Value::record({{"id", 4003}, {"star", 2},
                                                               {"name", "Slime"}})}})}});
        auto layer = b.layerAt(true, 1);
        EXPECT_FLOAT_EQ(layer->getInitScaleX(), static_cast<float>(c.scale));
        EXPECT_FLOAT_EQ(layer->getScaleY(), static_cast<float>(c.scale));
        // The node undoes the card's scale: 1 / 1.25 / 1.2 is about 0.667, and under a card scaled
        // by 1.25 that comes to 1 / 1.2, about 0.833. An unscaled card gives the same size.
        EXPECT_FLOAT_EQ(layer->ui("node_hit_init_pos")->getScaleX(),
                        static_cast<float>(1 / c.scale / 1.2));
    }
}

}  // namespace
}  // namespace qorble
